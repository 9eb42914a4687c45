// The register pages of sellers, purchasers and wares over the shipped database: search and
// type-ahead, delete, show/hide, loading into the issue tab (a recording stand-in), copying
// between the registers, the wares put into the document and their stock colours.
#include "RegisterPagesFixture.h"

#include "core/app/Weakmethods.h"
#include "mainwindow/registers/PurchasersPage.h"
#include "mainwindow/registers/SellersPage.h"
#include "mainwindow/registers/WaresPage.h"
#include "records/wares/Ware.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class RegisterPagesTest : public RegisterPagesFixture {
 protected:
  void TearDown() override {
    Ware::setWarehouseMode(false);
    Ware::setGroupFilter(QStringLiteral("--wszystkie--"));
    RegisterPagesFixture::TearDown();
  }
  QString removedOf(const char* table, const QString& ident) {
    const QVariant flag =
        value(QStringLiteral("SELECT USUNIETY FROM %1 WHERE IDENT = ?").arg(QLatin1String(table)), {ident});
    return flag.isValid() ? flag.toString() : QStringLiteral("gone");
  }
  void type(QWidget* field, const QString& text) {
    for (const QChar character : text)
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
};

// Each key in the search field reopens the list with the field's text and tells what it
// found; '%' and '_' are letters like any other; the clear button shows the whole list.
TEST_F(RegisterPagesTest, TheSearchReopensTheListAndTellsWhatItFound) {
  for (const char* ident : {"KOWAL_1", "KOWAL 2", "KOWAL_3", "NOWAK", "RABAT 50%", "RABAT 500"}) purchaser(QLatin1String(ident));
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  auto* field = control<QLineEdit>("edtWantedPurchaser");
  auto* label = control<QLabel>("lblFoundPurchasers");
  struct Case {
    const char* text;
    QStringList idents;
    const char* label;
  };
  const Case cases[] = {
      {"kowal", {"KOWAL 2", "KOWAL_1", "KOWAL_3"}, "Znaleziono 3 rekordy"},
      {"kowal_", {"KOWAL_1", "KOWAL_3"}, "Znaleziono 2 rekordy"},
      {"50%", {"RABAT 50%"}, "Znaleziono 1 rekord"},
      {"xyz", {}, "Brak rekordów z szukanym hasłem: xyz\""},
  };
  for (const Case& c : cases) {
    field->clear();
    type(field, QLatin1String(c.text));
    QApplication::processEvents();
    EXPECT_EQ(identsOf(grid), c.idents) << c.text;
    EXPECT_EQ(label->text(), QString::fromUtf8(c.label)) << c.text;
  }
  QTest::mouseClick(control<QAbstractButton>("btnClearSearchNabywcy"), Qt::LeftButton);
  EXPECT_EQ(field->text(), QString());
  EXPECT_EQ(label->text(), QString());
  EXPECT_EQ(identsOf(grid).size(), 6);
}

// Keys typed on the grid within two seconds of the first one are one prefix of an ident,
// found in any letter case; a key after that starts a new prefix (the program's clock).
TEST_F(RegisterPagesTest, TypeAheadFindsTheFirstIdentOfThePrefixTypedWithinTwoSeconds) {
  for (const char* ident : {"ADAM", "KAROL", "kogut", "KONRAD", "olek"}) purchaser(QLatin1String(ident));
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  const QDateTime start(QDate(2017, 3, 15), QTime(12, 0));
  setCurrentDateTime(start);
  QTest::keyClick(grid, Qt::Key_K);
  setCurrentDateTime(start.addMSecs(800));
  QTest::keyClick(grid, Qt::Key_O);
  EXPECT_TRUE(currentIdentOf(grid).toUpper().startsWith(QStringLiteral("KO"))) << currentIdentOf(grid).toStdString();
  EXPECT_TRUE(timer1->isActive());
  EXPECT_EQ(gridOf(grid)->selectedCount(), 0);

  setCurrentDateTime(start.addSecs(10));
  QTest::keyClick(grid, Qt::Key_K);
  setCurrentDateTime(start.addSecs(10).addMSecs(2100));
  QTest::keyClick(grid, Qt::Key_O);
  EXPECT_EQ(currentIdentOf(grid), QStringLiteral("olek"));
}

// Three purchasers deleted at once: the two no document names are gone, the one an invoice
// names is only marked removed (message 114) and shows grey; the boxes are filled anew.
TEST_F(RegisterPagesTest, DeletingKeepsAPurchaserThatDocumentsUseAsRemoved) {
  for (const char* ident : {"ALFA", "BETA", "GAMMA"}) purchaser(QLatin1String(ident));
  invoiceOf(QStringLiteral("BETA"));
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  select(grid, {"ALFA", "BETA", "GAMMA"}, "ALFA");
  shown.clear();
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(shown, QStringList({"Czy na pewno usunąć 3 wybrane pozycje?", message(114)}));
  EXPECT_EQ(removedOf("KONTRAHENCI", "ALFA"), "gone");
  EXPECT_EQ(removedOf("KONTRAHENCI", "GAMMA"), "gone");
  EXPECT_EQ(removedOf("KONTRAHENCI", "BETA"), "1");
  EXPECT_EQ(identsOf(grid), QStringList({"BETA"}));
  EXPECT_EQ(colourOf(grid, "BETA"), gridcolors::grey);
  EXPECT_EQ(issueTab.calls, QStringList({"refillPurchasers"}));
}

// A purchaser that others name as their receiver goes only after question 5; declining the
// confirmation or the question keeps it; with no row selected the page says so.
TEST_F(RegisterPagesTest, DeletingAReceiverAsksFirst) {
  purchaser(QStringLiteral("ODBIORCA"));
  purchaser(QStringLiteral("PLATNIK"), 0, QStringLiteral("ODBIORCA"));
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  struct Case {
    std::deque<bool> answers;
    int questions;
    const char* left;
  };
  const Case cases[] = {{{false}, 1, "0"}, {{true, false}, 2, "0"}, {{true, true}, 2, "gone"}};
  for (const Case& c : cases) {
    select(grid, {"ODBIORCA"}, "ODBIORCA");
    answers = c.answers;
    shown.clear();
    QTest::mouseClick(control<QAbstractButton>("btnKontrahenciDelete"), Qt::LeftButton);
    EXPECT_EQ(shown.size(), c.questions) << shown.join('|').toStdString();
    EXPECT_EQ(removedOf("KONTRAHENCI", "ODBIORCA"), QLatin1String(c.left));
  }
  gridOf(grid)->clearSelection();
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnKontrahenciDelete"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({message(116)}));
}

// A page whose removal fails outright: message 118, and the boxes are still filled anew.
class FailingPurchasersPage : public PurchasersPage {
 public:
  using PurchasersPage::PurchasersPage;

 protected:
  bool removeCurrent(platform::Dataset*) override { throw std::runtime_error("the connection was lost"); }
};

TEST_F(RegisterPagesTest, AFailedRemovalIsToldAndTheBoxesAreStillRefilled) {
  purchaser(QStringLiteral("ALFA"));
  open<FailingPurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  select(grid, {"ALFA"}, "ALFA");
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnKontrahenciDelete"), Qt::LeftButton);
  EXPECT_EQ(shown.last(), message(118));
  EXPECT_EQ(issueTab.calls, QStringList({"refillPurchasers"}));
  EXPECT_EQ(removedOf("KONTRAHENCI", "ALFA"), "0");
}

// A ware inside a collective package is refused (message 99); the others go.
TEST_F(RegisterPagesTest, AWareInAPackageIsNotDeleted) {
  ware(QStringLiteral("SRUBA"));
  ware(QStringLiteral("KLUCZ"));
  exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, ZESTAW, IDENT2, MINIMUM, MAGAZYN, USUNIETY) "
                      "VALUES ('ZESTAW SRUB', 'Zestaw', 10, 'SRUBA', -1, 0, 0)"));
  open<WaresPage>();
  QTableView* grid = control<QTableView>("DBGrid_Towary");
  select(grid, {"KLUCZ", "SRUBA"}, "KLUCZ");
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnTowaryDelete"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({"Czy na pewno usunąć 2 wybrane pozycje?", message(99)}));
  EXPECT_EQ(removedOf("TOWARY", "KLUCZ"), "gone");
  EXPECT_EQ(removedOf("TOWARY", "SRUBA"), "0");
  EXPECT_EQ(issueTab.calls, QStringList({"refillWares"}));
}

// Show/hide writes the opposite of the current row's flag into every selected row.
TEST_F(RegisterPagesTest, ShowHideFollowsTheCurrentRow) {
  purchaser(QStringLiteral("UKRYTY"), 1);
  purchaser(QStringLiteral("WIDOCZNY"));
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  select(grid, {"UKRYTY", "WIDOCZNY"}, "UKRYTY");
  QTest::mouseClick(control<QAbstractButton>("btnShowHidePurchaser"), Qt::LeftButton);
  EXPECT_EQ(removedOf("KONTRAHENCI", "UKRYTY"), "0");
  EXPECT_EQ(removedOf("KONTRAHENCI", "WIDOCZNY"), "0");
  select(grid, {"UKRYTY", "WIDOCZNY"}, "WIDOCZNY");
  QTest::mouseClick(control<QAbstractButton>("btnShowHidePurchaser"), Qt::LeftButton);
  EXPECT_EQ(removedOf("KONTRAHENCI", "UKRYTY"), "1");
  EXPECT_EQ(removedOf("KONTRAHENCI", "WIDOCZNY"), "1");
  EXPECT_EQ(issueTab.argumentsOf("refillPurchasers").size(), 0);
  EXPECT_EQ(issueTab.calls.count(QStringLiteral("refillPurchasers")), 2);
}

// A hidden seller is not loaded into the issue tab (message 115); shown again it is, and
// the issue tab is chosen.
TEST_F(RegisterPagesTest, AHiddenSellerIsLoadedOnlyAfterItIsShown) {
  seller(QStringLiteral("FIRMA"), 1);
  open<SellersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Sprzedawcy");
  select(grid, {"FIRMA"}, "FIRMA");
  shown.clear();
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(shown, QStringList({message(115)}));
  EXPECT_TRUE(issueTab.argumentsOf("setWystawSprzedawca").isEmpty());
  EXPECT_NE(pages->currentIndex(), 0);

  QTest::mouseClick(control<QAbstractButton>("btnShowHideVendor"), Qt::LeftButton);
  QTest::mouseClick(control<QAbstractButton>("btnWczytaj"), Qt::LeftButton);
  EXPECT_EQ(issueTab.argumentsOf("setWystawSprzedawca"), QStringList({"FIRMA"}));
  EXPECT_EQ(pages->currentIndex(), 0);
}

// Copying two sellers to the purchasers where the second cannot be read any more (deleted
// meanwhile): message 54 names it, and there is no message 55.
TEST_F(RegisterPagesTest, CopyingSellersTellsEachFailureAndSuccessOnlyWhenAllSucceeded) {
  seller(QStringLiteral("ALFA"));
  seller(QStringLiteral("BETA"));
  open<SellersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Sprzedawcy");
  select(grid, {"ALFA", "BETA"}, "ALFA");
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY WHERE IDENT = 'BETA'"));
  shown.clear();
  control<QMenu>("popupMenuSprzedawcy")->findChild<QAction*>(QStringLiteral("pmCopyToPurchasers"))->trigger();
  EXPECT_TRUE(shown.contains(message(54, QStringLiteral("BETA"))));
  EXPECT_FALSE(shown.contains(message(55)));
  EXPECT_EQ(count(QStringLiteral("KONTRAHENCI WHERE IDENT = 'ALFA'")), 1);

  select(grid, {"ALFA"}, "ALFA");
  shown.clear();
  control<QMenu>("popupMenuSprzedawcy")->findChild<QAction*>(QStringLiteral("pmCopyToPurchasers"))->trigger();
  EXPECT_EQ(shown, QStringList({message(55)}));
  EXPECT_EQ(count(QStringLiteral("KONTRAHENCI WHERE IDENT STARTING WITH 'ALFA'")), 2);
}

// Wares into the document: exactly the selected rows and the current row once, hidden ones
// left out with message 115; nothing on a continued advance invoice (message 57).
TEST_F(RegisterPagesTest, TheSelectedWaresAndTheCurrentOneBecomeItems) {
  for (const char* ident : {"A", "B", "C", "D"}) ware(QLatin1String(ident));
  exec(QStringLiteral("UPDATE TOWARY SET USUNIETY = 1 WHERE IDENT = 'B'"));
  open<WaresPage>();
  QTableView* grid = control<QTableView>("DBGrid_Towary");
  struct Case {
    QStringList selected;
    const char* current;
    bool changeable;
    QStringList added;
    QStringList messages;
  };
  const Case cases[] = {
      {{"A", "B", "C"}, "A", true, {"A", "C"}, {message(115)}},
      {{"A", "C"}, "D", true, {"A", "C", "D"}, {}},
      {{"A"}, "A", false, {}, {message(57)}},
  };
  for (const Case& c : cases) {
    select(grid, c.selected, QLatin1String(c.current));
    issueTab.calls.clear();
    issueTab.itemsChangeable = c.changeable;
    shown.clear();
    QTest::mouseClick(control<QAbstractButton>("btnDoLumeno"), Qt::LeftButton);
    EXPECT_EQ(issueTab.argumentsOf("addWare"), c.added) << c.current;
    EXPECT_EQ(shown, c.messages) << c.current;
  }
  EXPECT_EQ(pages->currentIndex(), pages->count() - 1);
}

// In warehouse mode a ware is black above its minimum, blue while some stock is left, red
// without; outside it black; hidden grey in both.
TEST_F(RegisterPagesTest, StockColoursInWarehouseMode) {
  struct Case {
    const char* ident;
    double stock;
    double minimum;
    int removed;
    QColor warehouse;
  };
  const Case cases[] = {
      {"S5M5", 5, 5, 0, gridcolors::blue}, {"S0M-1", 0, -1, 0, gridcolors::black}, {"S0M3", 0, 3, 0, gridcolors::red},
      {"S6M5", 6, 5, 0, gridcolors::black}, {"S-1M3", -1, 3, 0, gridcolors::red},  {"UKRYTY", 0, 3, 1, gridcolors::grey},
  };
  for (const Case& c : cases) ware(QLatin1String(c.ident), c.stock, c.minimum, c.removed);
  open<WaresPage>();
  QTableView* grid = control<QTableView>("DBGrid_Towary");
  for (const bool warehouse : {true, false}) {
    Ware::setWarehouseMode(warehouse);
    for (const Case& c : cases) {
      const QColor expected = warehouse || c.removed ? c.warehouse : gridcolors::black;
      EXPECT_EQ(colourOf(grid, QLatin1String(c.ident)), expected) << c.ident << " warehouse " << warehouse;
    }
  }
}

// Editors: a saved new purchaser is shown on the issue tab; edit needs a selected row; the
// ware editors take the issue tab's price basis; a cancelled editor changes nothing.
TEST_F(RegisterPagesTest, TheEditorsHandTheSavedIdentToTheIssueTab) {
  purchaser(QStringLiteral("ALFA"));
  ware(QStringLiteral("MLOTEK"));
  PurchasersPage& purchasers = open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  dialogs.savedIdent = QStringLiteral("NOWY");
  purchasers.addClick();
  EXPECT_EQ(issueTab.argumentsOf("refreshNabywcy"), QStringList({"NOWY"}));
  gridOf(grid)->clearSelection();
  shown.clear();
  QTest::keyClick(grid, Qt::Key_F4);  // the key marks the current row first
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(dialogs.opened.last(), QStringLiteral("editPurchaser(ALFA)"));

  WaresPage& wares = open<WaresPage>();
  issueTab.basis = 1;
  issueTab.calls.clear();
  dialogs.savedIdent.clear();
  wares.addClick();
  EXPECT_EQ(dialogs.opened.last(), QStringLiteral("addWare/1()"));
  EXPECT_TRUE(issueTab.calls.isEmpty());
  dialogs.savedIdent = QStringLiteral("MLOTEK 2");
  select(control<QTableView>("DBGrid_Towary"), {"MLOTEK"}, "MLOTEK");
  wares.Klonujtowar1Click();
  EXPECT_EQ(dialogs.opened.last(), QStringLiteral("cloneWare/1(MLOTEK)"));
  EXPECT_EQ(issueTab.argumentsOf("refreshTowary"), QStringList({"MLOTEK 2"}));
  wares.btnKartaGwarancyjnaClick();
  EXPECT_EQ(dialogs.opened.last(), QStringLiteral("warrantyCard(Towar MLOTEK)"));
}

// The column captions of the printouts follow the boxes: an own text only while ticked.
TEST_F(RegisterPagesTest, ColumnCaptionsFollowTheirBoxes) {
  open<WaresPage>();
  auto* check = control<QCheckBox>("checkNaglowekPkwiu");
  auto* edit = control<QLineEdit>("edtNaglowekPkwiu");
  EXPECT_FALSE(edit->isEnabled());
  check->setChecked(true);
  edit->setText(QStringLiteral("Symbol"));
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_EQ(print.getPkwiuCaption(), QStringLiteral("Symbol"));
  check->setChecked(false);
  EXPECT_EQ(print.getPkwiuCaption(), QStringLiteral("PKWiU"));
  EXPECT_FALSE(edit->isEnabled());
  control<QCheckBox>("checkNaglowekMiara")->setChecked(true);
  control<QLineEdit>("edtNaglowekMiara")->setText(QStringLiteral("J.m."));
  EXPECT_EQ(print.getMeasureCaption(), QStringLiteral("J.m."));
}

}  // namespace
