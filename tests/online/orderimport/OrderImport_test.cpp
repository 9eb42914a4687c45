// The order import into a new document of the issue tab (a stand-in for it): parties found
// by all the digits of their NIP, the order number and the items; a bad file told with its
// line and the tab left untouched; a cancelled file dialog; the folder remembered; the
// button only when switched on.

#include "RecordsFixture.h"

#include "ModalAnswerer.h"
#include "database/TFormDatabase.h"
#include "online/orderimport/IOrderImportTarget.h"
#include "online/orderimport/OrderFile.h"
#include "online/orderimport/OrderImport.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Cp1250.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QWidget>

namespace {

// Records what the import does to the issue tab, in order.
class RecordingIssueTab final : public IOrderImportTarget {
 public:
  void newDocument() override { calls << QStringLiteral("nowy"); }
  void setNetPrices() override { calls << QStringLiteral("netto"); }
  void selectSeller(const QString& ident) override { calls << QStringLiteral("sprzedawca ") + ident; }
  void selectPurchaser(const QString& ident) override { calls << QStringLiteral("nabywca ") + ident; }
  void setOrderNumber(const QString& number) override { calls << QStringLiteral("zamówienie ") + number; }
  // Puts the five fields into one string, for example "pozycja Puszka|2|szt.|10|zw". The calls of
  // arg() are chained, so a later one would also fill a marker such as %2 inside the name; item
  // names in these tests must not hold one.
  void appendItem(const OrderLine& line) override {
    calls << QStringLiteral("pozycja %1|%2|%3|%4|%5")
                 .arg(line.name)
                 .arg(line.quantity)
                 .arg(line.unit)
                 .arg(line.netPrice)
                 .arg(line.vat);
  }
  void confirmItems() override { calls << QStringLiteral("zatwierdź"); }
  // One list for all the methods, so a single comparison checks the values, the order of the calls
  // and that no others were made.
  QStringList calls;
};

// Gives each test a database with two sellers and one purchaser, and a recording tab that starts
// empty, as gtest builds a new fixture object for every test.
class OrderImportTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    // The sellers below name this numbering, so its row goes in first.
    exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT) VALUES ('std', '#N/#YYYY')"));
    // The digits of the first NIP, 5250001234, are also the first ten of the second,
    // 5250001234567. A search by prefix could therefore pick the wrong seller, and the tests below
    // would show it.
    for (const auto& [ident, nip] : {std::pair{"HURT", "525-000-12-34"}, std::pair{"HURT2", "5250001234567"}})
      exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, NIP, WIDOCZNY, USUNIETY) VALUES (?, 'std', ?, 1, 0)"),
           {QString::fromLatin1(ident), QString::fromLatin1(nip)});
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NIP, WIDOCZNY, USUNIETY) VALUES ('BUDOWA', '7250009876', 1, 0)"));
  }
  // Writes the text in the Windows code page, as an order file without a byte order mark is read;
  // a test that needs another encoding passes its bytes to fileOf().
  QString file(const QString& text, const QString& name = QStringLiteral("zamowienie.txt")) {
    return fileOf(platform::toCp1250(text), name);
  }
  // Writes the bytes unchanged into the temporary home and returns the full path. A second call
  // with the same name overwrites the first file. Closing is left to the end of the QFile's life,
  // before the caller uses the path.
  QString fileOf(const QByteArray& bytes, const QString& name = QStringLiteral("zamowienie.txt")) {
    const QString path = home.home().root() + QLatin1Char('/') + name;
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
  }
  RecordingIssueTab tab;
};

TEST_F(OrderImportTest, TheOrderBecomesANewDocumentOfTheIssueTab) {
  // Both NIPs are punctuated differently from their database rows: the seller has no dashes here
  // and has them there, the purchaser the other way round. They match because digits alone are
  // compared.
  const QString path = file(QStringLiteral("5250001234\n725-000-98-76\nZAM/15\nPrzewód YDY 3x2,5#100#m#2.35#23\n\n"
                                           "Puszka#2#szt.#10#zw#uwagi\n"));
  ASSERT_TRUE(importOrderFile(path, *ini, tab));
  // The document is made and switched to net prices before anything is filled in, and the items
  // are confirmed once, after the last of them. The supplier's remark in the sixth field is not
  // passed on.
  EXPECT_EQ(tab.calls, (QStringList{"nowy", "netto", "sprzedawca HURT", "nabywca BUDOWA", "zamówienie ZAM/15",
                                    "pozycja Przewód YDY 3x2,5|100|m|2.35|23", "pozycja Puszka|2|szt.|10|zw",
                                    "zatwierdź"}));
  EXPECT_TRUE(shownTexts().isEmpty());
  // The folder is remembered with its closing slash and without the file name, ready for the next
  // file dialog.
  EXPECT_EQ(ini->getString(QStringLiteral("e-zelkor"), QStringLiteral("sciezka"), QString()),
            home.home().root() + QLatin1Char('/'));
}

TEST_F(OrderImportTest, ANipMatchesOnAllItsDigitsOnly) {
  // Letters, spaces and dashes are ignored, so "PL 525-000-12-34" finds HURT. 525000123 is one
  // digit short of it and finds nobody, and the 13 digits find HURT2 although HURT's ten are their
  // beginning. An empty ident means not found.
  const struct {
    const char* nip;
    const char* seller;
  } cases[] = {{"5250001234", "HURT"}, {"PL 525-000-12-34", "HURT"}, {"5250001234567", "HURT2"}, {"5252", ""},
               {"525000123", ""}};
  for (const auto& c : cases) EXPECT_EQ(sellerIdentByNip(QLatin1String(c.nip)), QLatin1String(c.seller)) << c.nip;

  // Not found: told once for each party, and the import goes on.
  const QString path = file(QStringLiteral("5252\n999\n\nKabel#1#m#1#23\n"));
  ASSERT_TRUE(importOrderFile(path, *ini, tab));
  EXPECT_EQ(shownTexts(), (QStringList{message(117), message(117)}));
  EXPECT_EQ(tab.calls, (QStringList{"nowy", "netto", "pozycja Kabel|1|m|1|23", "zatwierdź"}));
}

TEST_F(OrderImportTest, ABadLineIsToldWithItsNumberAndTheTabIsLeftAlone) {
  // The first three items are good and the fourth has no rate. None of them may reach the tab,
  // because the file is checked to its end before the new document is made.
  const QString path = file(QStringLiteral("5250001234\n7250009876\nZAM\nA#1#m#1#23\nB#1#m#1#23\nC#1#m#1#23\nD#1#m#1\n"));
  EXPECT_FALSE(importOrderFile(path, *ini, tab));
  EXPECT_TRUE(tab.calls.isEmpty());
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("wiersz 7"))) << shownTexts().first().toStdString();
  // A failed import does not remember the folder.
  EXPECT_TRUE(ini->getString(QStringLiteral("e-zelkor"), QStringLiteral("sciezka"), QString()).isEmpty());
  // A path with no file behind it ends the same way: false, and no call to the tab.
  EXPECT_FALSE(importOrderFile(home.home().root() + QStringLiteral("/brak.txt"), *ini, tab));
  EXPECT_TRUE(tab.calls.isEmpty());
}

// A UTF-8 file with texts the database would not keep: the question names them before the
// tab changes; No leaves the tab alone, Yes imports what the database will keep.
TEST_F(OrderImportTest, TextsOutsideTheCodePageAreAskedAboutBeforeTheTabChanges) {
  const QString pizza = QString::fromUcs4(U"\U0001F355", 1);
  // The mark is needed: without it the UTF-8 bytes would be read as characters of the Windows code
  // page, and there would be nothing to ask about.
  const QString path = fileOf(QByteArray("\xEF\xBB\xBF") +
                              QStringLiteral("5250001234\n7250009876\nZAM/1\nPizza ") .toUtf8() + pizza.toUtf8() +
                              QByteArray("#1#szt.#10#23\n"));
  // The test sets the reply before the import, since the question is asked and answered inside
  // importOrderFile().
  answer = MessageBoxRequest::Answer::No;
  EXPECT_FALSE(importOrderFile(path, *ini, tab));
  EXPECT_TRUE(tab.calls.isEmpty());
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("wiersz 4, nazwa"))) << shownTexts().first().toStdString();
  // The question also shows the form that would be stored, so the user can judge the loss.
  EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("„Pizza ?”")));

  // The same file again. The refused run left tab.calls empty, so whatever is found there now
  // comes from this one.
  answer = MessageBoxRequest::Answer::Yes;
  ASSERT_TRUE(importOrderFile(path, *ini, tab));
  EXPECT_TRUE(tab.calls.contains(QStringLiteral("pozycja Pizza ?|1|szt.|10|23"))) << tab.calls.join(' ').toStdString();
}

// A file larger than any order is refused before it is read.
TEST_F(OrderImportTest, AFileTooLargeIsRefusedUnread) {
  const QString path = file(QStringLiteral("5250001234\n7250009876\nZAM/1\nKabel#1#m#1#23\n"));
  QFile grown(path);
  ASSERT_TRUE(grown.open(QIODevice::ReadWrite));
  // Growing the file leaves the valid order at its start, so only the size can be the reason for
  // the refusal.
  ASSERT_TRUE(grown.resize(kMaxOrderFileBytes + 1));
  // Closed first, so the import does not meet a file that the test still holds open for writing.
  grown.close();
  EXPECT_FALSE(importOrderFile(path, *ini, tab));
  EXPECT_TRUE(tab.calls.isEmpty());
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("najwyżej 8 MB"))) << shownTexts().first().toStdString();
}

TEST_F(OrderImportTest, TheButtonComesWithTheSettingAndACancelledDialogChangesNothing) {
  QWidget window;
  int clicks = 0;
  // The setting is absent here, which counts as off, so no button is made.
  EXPECT_EQ(createZelkorButton(&window, *ini, [&] { ++clicks; }), nullptr);
  ini->setBool(QStringLiteral("e-zelkor"), QStringLiteral("zelkor"), true);
  QAbstractButton* button = createZelkorButton(&window, *ini, [&] { ++clicks; });
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->objectName(), QStringLiteral("zelkor"));
  EXPECT_EQ(button->text(), QStringLiteral("e-zelkor"));
  EXPECT_EQ(button->geometry(), QRect(0, 0, 96, 47));
  // click() calls the handler before it returns, so the count can be checked on the next line.
  button->click();
  EXPECT_EQ(clicks, 1);

  ini->setString(QStringLiteral("e-zelkor"), QStringLiteral("sciezka"), home.home().root() + QLatin1Char('/'));
  QString startFolder;
  // Must exist before zelkorOnClick(), which does not return while its file dialog is open. The
  // lambda notes the folder the dialog opened in and then rejects it, which ends the dialog.
  ModalAnswerer<QFileDialog> cancel([&](QFileDialog* dialog) {
    startFolder = dialog->directory().absolutePath();
    dialog->reject();
  });
  zelkorOnClick(&window, *ini, tab);
  EXPECT_EQ(cancel.answered(), 1);
  // The setting ends in a slash and absolutePath() gives none, so the expected folder goes through
  // QDir as well.
  EXPECT_EQ(startFolder, QDir(home.home().root()).absolutePath());
  EXPECT_TRUE(tab.calls.isEmpty());
}

TEST_F(OrderImportTest, ItemsGoIntoTheWorkingItemsAsTheNextPositions) {
  platform::Dataset& items = *module->dataset(QStringLiteral("pozycje"));
  appendWorkingItem({QStringLiteral("Przewód"), 2.5, QStringLiteral("m"), 10, QStringLiteral("23")});
  appendWorkingItem({QStringLiteral("Puszka"), 1, QStringLiteral("szt."), 3.5, QStringLiteral("zw")});
  // Loads the remaining rows, so that recordCount() covers both items.
  items.fetchAll();
  ASSERT_EQ(items.recordCount(), 2);
  // moveTo() counts from 0 and LP from 1, so record 1 is the item at position 2.
  items.moveTo(1);
  EXPECT_EQ(items.asInteger(QStringLiteral("LP")), 2);
  EXPECT_EQ(items.asString(QStringLiteral("NAZWA")), QStringLiteral("Puszka"));
  EXPECT_DOUBLE_EQ(items.asDouble(QStringLiteral("NETTO_JEDN")), 3.5);
  EXPECT_EQ(items.asString(QStringLiteral("VAT")), QStringLiteral("zw"));
}

}  // namespace
