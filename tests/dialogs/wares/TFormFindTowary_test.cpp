// The ware search over the business database: the search and its status, the chosen wares
// added to the document's items in their order, items that may not change, and the edit.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/wares/TFormFindTowary.h"
#include "dialogs/wares/TFormWare.h"
#include "dialogs/wares/WareSearch.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"
#include "platform/widgets/DataGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

namespace {

// The search over the database for items that may not be changed (a later stage of an
// advance invoice).
class FixedItemsSearch final : public IWareSearch {
 public:
  // The real search is borrowed by reference and must outlive this wrapper.
  explicit FixedItemsSearch(WareSearch& real) : real_(real) {}
  platform::Dataset* results() override { return real_.results(); }
  int search(const QString& text) override { return real_.search(text); }
  // The one answer that differs from the real search. addWare still forwards, so a dialog that
  // ignored this refusal would really add an item and the count would show it.
  bool canModifyItems() override { return false; }
  void addWare(const QString& ident) override { real_.addWare(ident); }
  bool edit(QWidget* owner, const QString& ident) override { return real_.edit(owner, ident); }

 private:
  WareSearch& real_;
};

}  // namespace

// Fills the ware table with four known rows and gives each test an empty item list. A WareSearch
// built on that list links the two sides: the window searches the table through it, and the wares
// chosen in the window arrive in items, where itemIdents() reads them back in order.
class TFormFindTowaryTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    items = SmartRef<IDocumentItems>::adopt(newDocumentItems());
    // Ident, name and deleted flag. ABCX carries "abc" in both ident and name but is flagged
    // deleted, so a search for "abc" that finds 2 rows proves it is left out.
    const char* const rows[][3] = {{"ABC1", "Młotek abc", "0"}, {"ABC2", "Śruba", "0"}, {"XYZ", "Klucz 'płaski'", "0"},
                                   {"ABCX", "Usunięty abc", "1"}};
    // Only ABC2 gets a PKWIU code, which lets a search for "25.73" show that this column is
    // searched too.
    for (const auto& r : rows)
      exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, BRUTTO, VAT, JM, ZESTAW, IDENT2, MINIMUM, USUNIETY, PKWIU) "
                          "VALUES (?, ?, 10, 12.3, '23', 'szt.', 1, ?, -1, ?, ?)"),
           {QString::fromLatin1(r[0]), QString::fromUtf8(r[1]), QString::fromLatin1(r[0]), QString::fromLatin1(r[2]),
            QString::fromLatin1(r[0]) == QLatin1String("ABC2") ? QStringLiteral("25.73.abc") : QString()});
  }
  static QString status(QWidget* form) { return child<QStatusBar>(form, "StatusBar1")->currentMessage(); }
  // Types the text as a user would and calls no search itself. Callers read the grid straight
  // afterwards, so the form has to have searched by the time the typing is done.
  static void find(QWidget* form, const QString& text) {
    auto* edit = child<QLineEdit>(form, "edtSzukanyText");
    edit->clear();
    edit->setFocus();
    type(edit, text);
  }
  // Walks the list with its own first() and next() until null, so the idents come in the order the
  // document keeps its items.
  QStringList itemIdents() {
    QStringList idents;
    for (IItem* item = items->first(); item; item = items->next()) idents << item->getIdent();
    return idents;
  }
  SmartRef<IDocumentItems> items;
};

TEST_F(TFormFindTowaryTest, TheSearchAndItsStatus) {
  WareSearch search(items.get(), 0, configuration.get(), nullptr);
  TFormFindTowary form(nullptr, search);
  form.resize(900, 480);
  form.show();
  auto* grid = child<QTableView>(&form, "ListaTowarow");
  EXPECT_EQ(grid->model()->rowCount(), 4);  // every ware of the table, without a status
  EXPECT_EQ(status(&form), QString());
  struct Case {
    const char* typed;
    int found;
    const char* status;
  };
  // "ŚRUBA" must find "Śruba", so letter case is ignored for Polish letters as well. The two
  // phrases with apostrophes must reach the database as plain text: one matches the quotes in the
  // name of XYZ, the other finds nothing and is repeated in the status.
  const Case cases[] = {{"abc", 2, "Znaleziono 2 towarów."},
                        {"ŚRUBA", 1, "Znaleziono 1 towar."},
                        {"25.73", 1, "Znaleziono 1 towar."},
                        {"'płaski'", 1, "Znaleziono 1 towar."},
                        {"a'b", 0, "Brak towarów z poszukiwaną frazą: \"a'b\""}};
  for (const Case& c : cases) {
    find(&form, QString::fromUtf8(c.typed));
    EXPECT_EQ(grid->model()->rowCount(), c.found) << c.typed;
    EXPECT_EQ(status(&form), QString::fromUtf8(c.status)) << c.typed;
  }
  // The last search found nothing; the button brings back the 4 rows seen on opening, this time
  // with a status.
  QTest::mouseClick(child<QToolButton>(&form, "btnRefreshText"), Qt::LeftButton);
  EXPECT_EQ(status(&form), QStringLiteral("Znaleziono 4 towarów."));
  look(&form, QStringLiteral("TFormFindTowary"));
}

// Three selected wares become three items in the order of the list; the search text is
// emptied and the window stays open for more.
TEST_F(TFormFindTowaryTest, SelectedWaresBecomeItemsInTheirOrder) {
  WareSearch search(items.get(), 0, configuration.get(), nullptr);
  TFormFindTowary form(nullptr, search);
  form.show();
  find(&form, QStringLiteral("a"));
  auto* grid = platform::DataGrid::of(child<QTableView>(&form, "ListaTowarow"));
  ASSERT_NE(grid, nullptr);
  grid->clearSelection();
  // Selected out of order on purpose: the items must follow rows 0, 1, 2 of the list and not the
  // order of selection 2, 0, 1.
  for (int row : {2, 0, 1}) grid->setRowSelected(row, true);
  QTest::keyClick(child<QTableView>(&form, "ListaTowarow"), Qt::Key_Return);
  EXPECT_EQ(itemIdents(), (QStringList{QStringLiteral("ABC1"), QStringLiteral("ABC2"), QStringLiteral("XYZ")}));
  EXPECT_EQ(child<QLineEdit>(&form, "edtSzukanyText")->text(), QString());
  EXPECT_TRUE(form.isVisible());
  // With the three rows still selected, Return would have more than one ware to add; without a
  // selection it takes the current row, which brings the items from 3 to 4.
  grid->clearSelection();
  QTest::keyClick(child<QLineEdit>(&form, "edtSzukanyText"), Qt::Key_Return);  // the current row alone
  EXPECT_EQ(items->getCount(), 4);

  // The locked window works on the same item list through the wrapped search, so a count that
  // stays at 4 shows that only message 57 came of the key.
  FixedItemsSearch fixed(search);
  TFormFindTowary locked(nullptr, fixed);
  locked.show();
  QTest::keyClick(child<QLineEdit>(&locked, "edtSzukanyText"), Qt::Key_Return);
  EXPECT_EQ(shownTexts(), QStringList{message(57)});
  EXPECT_EQ(items->getCount(), 4);
}

// F4 edits the current ware; once one was saved, Escape ends the window with OK.
TEST_F(TFormFindTowaryTest, AnEditedWareMakesTheResultOk) {
  WareSearch search(items.get(), 0, configuration.get(), nullptr);
  // Two modal windows are nested here: F4 in the search opens the editor, which this answerer
  // fills in and closes while the other one is still waiting inside its key click. Both must be in
  // place before exec() starts.
  ModalAnswerer<TFormWare> edit([](TFormWare* form) {
    child<QPlainTextEdit>(form, "edtDescription")->setPlainText(QStringLiteral("nowy opis"));
    QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton);
  });
  ModalAnswerer<TFormFindTowary> answer([](TFormFindTowary* form) {
    find(form, QStringLiteral("XYZ"));
    QTest::keyClick(child<QLineEdit>(form, "edtSzukanyText"), Qt::Key_F4);
    EXPECT_TRUE(form->wasEdited());
    EXPECT_EQ(status(form), QStringLiteral("Znaleziono 1 towar."));
    QTest::keyClick(child<QLineEdit>(form, "edtSzukanyText"), Qt::Key_Escape);
  });
  TFormFindTowary form(nullptr, search);
  EXPECT_EQ(form.exec(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT OPIS FROM TOWARY WHERE IDENT = 'XYZ'")), QStringLiteral("nowy opis"));
  // F4 edits the ware only; unlike Return it puts nothing into the document.
  EXPECT_EQ(items->getCount(), 0);
}
