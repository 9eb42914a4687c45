// The purchaser search over the business database: the search per key, its status, the
// choice handed to the caller, the edit and the result, and its own list.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "database/TFormDatabase.h"
#include "dialogs/purchasers/PurchaserDialogs.h"
#include "dialogs/purchasers/PurchaserSearch.h"
#include "dialogs/purchasers/TFormFindPurchaser.h"
#include "dialogs/purchasers/TFormPurchaser.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QThreadPool>

class TFormFindPurchaserTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    purchaser(QStringLiteral("ALFA"), QStringLiteral("526-025-02-74"));
    purchaser(QStringLiteral("BETA"), QStringLiteral("123-45-63-218"));
    purchaser(QStringLiteral("GAMMA"), QStringLiteral("7770001234"));
    exec(QStringLiteral("UPDATE KONTRAHENCI SET TELEFON = '601' WHERE IDENT = 'GAMMA'"));
  }
  static QString status(QWidget* form) { return child<QStatusBar>(form, "StatusBar1")->currentMessage(); }
  static void find(QWidget* form, const QString& text) {
    auto* edit = child<QLineEdit>(form, "edtFind");
    edit->clear();
    edit->setFocus();
    type(edit, text);
  }
  static int rows(QWidget* form) { return child<QTableView>(form, "dbgrdResult")->model()->rowCount(); }
};

TEST_F(TFormFindPurchaserTest, EveryKeySearchesAndTheStatusSaysWhatWasFound) {
  QStringList chosen;
  PurchaserSearch search(configuration.get(), nullptr);
  TFormFindPurchaser form(nullptr, search, [&](const QString& ident) { chosen << ident; });
  form.resize(880, 480);
  form.show();
  EXPECT_EQ(rows(&form), 3);
  EXPECT_EQ(status(&form), QStringLiteral("Znaleziono 3 nabywców."));
  struct Case {
    const char* typed;
    int found;
    const char* status;
  };
  const Case cases[] = {
      {"5260250274", 1, "Znaleziono 1 nabywcę."},  // a NIP stored with dashes, typed without
      {"1234563218", 1, "Znaleziono 1 nabywcę."},  // the other dash layout
      {"526025", 1, "Znaleziono 1 nabywcę."},      // its first digits
      {"firma", 3, "Znaleziono 3 nabywców."},
      {"60", 1, "Znaleziono 1 nabywcę."},           // the phone
      {"żółw", 0, "Brak nabywców z poszukiwaną frazą: \"żółw\""},
  };
  for (const Case& c : cases) {
    find(&form, QString::fromUtf8(c.typed));
    EXPECT_EQ(rows(&form), c.found) << c.typed;
    EXPECT_EQ(status(&form), QString::fromUtf8(c.status)) << c.typed;
    if (c.found == 3) look(&form, QStringLiteral("TFormFindPurchaser"));
  }
  // "Wczytaj" on an empty list hands an empty ident and closes as cancelled.
  QTest::keyClick(child<QLineEdit>(&form, "edtFind"), Qt::Key_Return);
  EXPECT_EQ(chosen, QStringList{QString()});
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

// The caller's choice arrives through the callback only; the result says whether a purchaser
// was saved from the window. The main window's purchaser list keeps its own rows.
TEST_F(TFormFindPurchaserTest, TheChoiceGoesToTheCallerAndAnEditMakesTheResultOk) {
  platform::Dataset* shared = FormDatabase->getQuery(DatasetKind::Kontrahenci);
  ASSERT_NE(shared, nullptr);
  shared->close();
  shared->setSql(QStringLiteral("SELECT * FROM KONTRAHENCI WHERE IDENT = 'BETA'"));
  shared->open();

  QStringList chosen;
  {
    ModalAnswerer<TFormFindPurchaser> answer([](TFormFindPurchaser* form) {
      find(form, QStringLiteral("gam"));
      QTest::keyClick(child<QTableView>(form, "dbgrdResult"), Qt::Key_Return);
    });
    EXPECT_FALSE(showFormFindPurchaser(nullptr, nullptr, configuration.get(), nullptr,
                                       [&](const QString& ident) { chosen << ident; }));
  }
  EXPECT_EQ(chosen, QStringList{QStringLiteral("GAMMA")});

  // F4 edits the current purchaser; saved, "Anuluj" then ends with OK and the list shows
  // the search again.
  ModalAnswerer<TFormPurchaser> edit([](TFormPurchaser* form) {
    child<QLineEdit>(form, "edtPhone")->setText(QStringLiteral("999"));
    QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton);
  });
  ModalAnswerer<TFormFindPurchaser> answer([](TFormFindPurchaser* form) {
    find(form, QStringLiteral("alfa"));
    QTest::keyClick(child<QLineEdit>(form, "edtFind"), Qt::Key_F4);
    EXPECT_TRUE(form->wasEdited());
    EXPECT_EQ(status(form), QStringLiteral("Znaleziono 1 nabywcę."));
    QTest::keyClick(child<QLineEdit>(form, "edtFind"), Qt::Key_Escape);
  });
  EXPECT_TRUE(showFormFindPurchaser(nullptr, nullptr, configuration.get(), nullptr, {}));
  EXPECT_EQ(text(QStringLiteral("SELECT TELEFON FROM KONTRAHENCI WHERE IDENT = 'ALFA'")), QStringLiteral("999"));
  EXPECT_EQ(chosen.size(), 1);
  EXPECT_EQ(shared->recordCount(), 1);
  EXPECT_EQ(shared->asString(QStringLiteral("IDENT")), QStringLiteral("BETA"));
}

// A long register: the window opens on its first rows at once, without waiting for the count
// of the whole list, and names their number, which the grid then shows whole, as soon as the
// server has counted them on another thread; a search meanwhile forgets that count.
TEST_F(TFormFindPurchaserTest, ALongRegisterIsShownAtOnceAndItsNumberComesWhenCounted) {
  const int count = kCountedAtOnce + 30;
  {
    platform::Statement insert(FormDatabase->MainDatabase);
    insert.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES (?, 'Firma', 1, 0)"));
    for (int n = 1; n <= count; ++n) insert.execute({QStringLiteral("K%1").arg(n, 5, 10, QLatin1Char('0'))});
    FormDatabase->MainDatabase.defaultTransaction().commitRetaining();
  }
  const int all = count + 3;
  PurchaserSearch search(configuration.get(), nullptr);
  TFormFindPurchaser form(nullptr, search, {});
  form.resize(880, 480);
  form.show();
  const qint64 counts = search.results()->statistics().counts;
  EXPECT_EQ(counts, 0);
  EXPECT_EQ(child<QTableView>(&form, "dbgrdResult")->model()->index(0, 0).data().toString(), QStringLiteral("ALFA"));
  const QString named = QStringLiteral("Znaleziono %1 nabywców.").arg(all);
  QTRY_COMPARE_WITH_TIMEOUT(status(&form), named, 20000);
  EXPECT_EQ(rows(&form), all);
  // A search typed while a count goes on: only its own number is named.
  find(&form, QStringLiteral("k0"));
  EXPECT_EQ(status(&form), QString());
  find(&form, QStringLiteral("alfa"));
  EXPECT_EQ(status(&form), QStringLiteral("Znaleziono 1 nabywcę."));
  // The forgotten count ends and is told to nobody.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
  QCoreApplication::processEvents();
  EXPECT_EQ(status(&form), QStringLiteral("Znaleziono 1 nabywcę."));
  EXPECT_EQ(rows(&form), 1);
}
