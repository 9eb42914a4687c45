// The ware editor over the business database: prices in either basis, collective packages
// at their unit price, what a new ware joins, stock only in warehouse mode, and refusals.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/wares/TFormWare.h"
#include "dialogs/wares/WareDialogs.h"
#include "dialogs/wares/WareEditor.h"
#include "platform/widgets/RadioGroup.h"
#include "records/wares/Ware.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// Works the ware editor against a real ware table, either by building a TFormWare and calling its
// handlers directly or by running the opener functions with an answerer for their modal window.
// Results are read back from the database with stored() and count(), not from the window.
// Warehouse mode and the group filter are static settings of Ware and outlast a test, so they are
// reset on both sides of each one. A ware JEDEN at 10,00 / 12,30 is present from the start.
class TFormWareTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    editor = std::make_unique<WareEditor>(nullptr, configuration.get());
    Ware::setWarehouseMode(false);
    // This value stands for no particular group: a ware added under it gets no group row.
    Ware::setGroupFilter(QStringLiteral("--wszystkie--"));
    ware(QStringLiteral("JEDEN"), 10.0, 12.3);
  }
  // The static settings are put back so that a test that changed them does not affect those that
  // run after it.
  void TearDown() override {
    Ware::setWarehouseMode(false);
    Ware::setGroupFilter(QStringLiteral("--wszystkie--"));
    DialogFixture::TearDown();
  }
  // Writes the row past the editor, so nothing is calculated: the caller must give a gross that
  // fits the fixed 23 % rate, as 10,00 and 12,30 do. Tests rely on the name being "Towar " plus
  // the ident.
  void ware(const QString& ident, double net, double gross) {
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, BRUTTO, VAT, JM, ZESTAW, IDENT2, MINIMUM, MAGAZYN, USUNIETY) "
                        "VALUES (?, ?, ?, ?, '23', 'szt.', 1, ?, -1, 0, 0)"),
         {ident, QStringLiteral("Towar ") + ident, net, gross, ident});
  }
  // A failed load is reported but does not stop the test; the caller then goes on with an empty
  // Ware and its value checks may fail as well.
  Ware stored(const QString& ident) {
    Ware w;
    EXPECT_TRUE(w.load(ident, false)) << ident.toStdString();
    return w;
  }
  // Returns the window unshown, so that a test can call loadWare() before show(). The windows of a
  // test share the one editor and identRef.
  std::unique_ptr<TFormWare> window(PriceBasis basis) {
    auto form = std::make_unique<TFormWare>(nullptr, *editor, basis, identRef);
    return form;
  }
  static void setText(QWidget* form, const char* name, const QString& text) { child<QLineEdit>(form, name)->setText(text); }

  std::unique_ptr<WareEditor> editor;
  QString identRef;
};

TEST_F(TFormWareTest, TheOtherPriceFollowsInEitherBasis) {
  struct Case {
    PriceBasis basis;
    const char* typed;
    const char* vat;
    const char* net;
    const char* gross;
  };
  // The typed price accepts a space between thousands and a point for decimals, while the result
  // has a comma and no grouping: 1000,50 at 8 % gives 1080,54. At the rate "zw." both prices are
  // equal, and text that is no number counts as 0,00.
  const Case cases[] = {{PriceBasis::Net, "100", "23", "100,00", "123,00"},
                        {PriceBasis::Gross, "123", "23", "100,00", "123,00"},
                        {PriceBasis::Net, "1 000.5", "8", "1000,50", "1080,54"},
                        {PriceBasis::Net, "50", "zw.", "50,00", "50,00"},
                        {PriceBasis::Gross, "abc", "23", "0,00", "0,00"}};
  for (const Case& c : cases) {
    auto form = window(c.basis);
    auto* vat = child<QComboBox>(form.get(), "cbbVatRate");
    EXPECT_EQ(vat->currentText(), QStringLiteral("23"));
    // Only the price of the chosen basis can be typed; the other one is always the calculated one.
    EXPECT_EQ(child<QLineEdit>(form.get(), "edtNet")->isEnabled(), c.basis == PriceBasis::Net);
    EXPECT_EQ(child<QRadioButton>(form.get(), "rbGross")->isChecked(), c.basis == PriceBasis::Gross);
    setText(form.get(), c.basis == PriceBasis::Net ? "edtNet" : "edtGross", QString::fromUtf8(c.typed));
    vat->setCurrentIndex(vat->findText(QString::fromUtf8(c.vat)));  // a new rate recalculates
    // In the cases at 23 the rate is already the current one, so Qt signals no change; the direct
    // call makes the prices follow there too.
    form->recalculatePrices();
    EXPECT_EQ(child<QLineEdit>(form.get(), "edtNet")->text(), QString::fromUtf8(c.net)) << c.typed << " " << c.vat;
    EXPECT_EQ(child<QLineEdit>(form.get(), "edtGross")->text(), QString::fromUtf8(c.gross)) << c.typed << " " << c.vat;
  }
}

// 6 pieces of a unit priced net 10,00 at 23 % are stored at 60,00 / 73,80; reopened the
// package shows its unit price and, saved again under a new ident, keeps 60,00 / 73,80.
TEST_F(TFormWareTest, APackageIsSavedAtItsUnitPriceTimesItsPieces) {
  for (PriceBasis basis : {PriceBasis::Net, PriceBasis::Gross}) {
    SCOPED_TRACE(int(basis));
    // Both rounds use one database, and a PACZKA left by the first would occupy the ident in the
    // second. JEDEN has ZESTAW 1 and stays.
    exec(QStringLiteral("DELETE FROM TOWARY WHERE ZESTAW > 1"));
    auto form = window(basis);
    form->show();
    setText(form.get(), "edtIdent", QStringLiteral("PACZKA"));
    // Item 1 is the collective package; choosing it swaps panelData for panelPackage.
    child<RadioGroup>(form.get(), "rdType")->setItemIndex(1);
    EXPECT_FALSE(child<QWidget>(form.get(), "panelPackage")->isHidden());
    EXPECT_TRUE(child<QWidget>(form.get(), "panelData")->isHidden());
    auto* content = child<QComboBox>(form.get(), "cbbPackageContent");
    // The first entry is blank, so a package can stand without a content until the user picks one.
    EXPECT_EQ(content->itemText(0), QString());
    content->setCurrentIndex(content->findText(QStringLiteral("JEDEN")));
    // The handler is called directly, as a change of index from code does not raise the signal Qt
    // keeps for a user's choice.
    form->cbbPackageContentChange();
    setText(form.get(), "edtPackageContentQuantity", QStringLiteral("6"));
    form->btnOkClick();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    Ware package = stored(QStringLiteral("PACZKA"));
    // EXPECT_DOUBLE_EQ allows for the last bits of the product, since 12.3 has no exact binary
    // form.
    EXPECT_DOUBLE_EQ(package.getNet(), 60.0);
    EXPECT_DOUBLE_EQ(package.getGross(), 73.8);
    EXPECT_EQ(package.getPackageContentQuantity(), 6);
    EXPECT_EQ(package.getPackageContent(), QStringLiteral("JEDEN"));
    // No name was typed; the package takes it from the ware it contains.
    EXPECT_EQ(package.getName(), QStringLiteral("Towar JEDEN"));

    auto again = window(basis);
    ASSERT_TRUE(again->loadWare(QStringLiteral("PACZKA")));
    again->show();
    EXPECT_EQ(child<RadioGroup>(again.get(), "rdType")->itemIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(again.get(), "edtNet")->text(), QStringLiteral("10,00"));
    EXPECT_EQ(child<QLineEdit>(again.get(), "edtGross")->text(), QStringLiteral("12,30"));
    // Showing 60,00 as a unit price of 10,00 must not count as a change, or each OK on an
    // untouched package would save it again.
    again->btnOkClick();  // nothing changed
    EXPECT_EQ(again->result(), QDialog::Rejected);
    auto renamed = window(basis);
    ASSERT_TRUE(renamed->loadWare(QStringLiteral("PACZKA")));
    renamed->show();
    // Only the ident changes here, which is enough to make the form save.
    setText(renamed.get(), "edtIdent", QStringLiteral("PACZKA6"));
    renamed->btnOkClick();
    ASSERT_EQ(renamed->result(), QDialog::Accepted);
    package = stored(QStringLiteral("PACZKA6"));
    // The unit price must be multiplied back exactly once: 10,00 would mean the pieces were
    // forgotten, 360,00 that they were applied twice.
    EXPECT_DOUBLE_EQ(package.getNet(), 60.0);
    EXPECT_DOUBLE_EQ(package.getGross(), 73.8);
    exec(QStringLiteral("DELETE FROM TOWARY WHERE IDENT = 'PACZKA6'"));
  }
}

TEST_F(TFormWareTest, APackageNeedsItsWareAndPieces) {
  struct Case {
    const char* content;
    const char* pieces;
    QString message;
  };
  // A missing ware, a missing number and a number below 2 each have their own message.
  const Case cases[] = {{"", "6", message(48)},
                        {"JEDEN", "", message(47)},
                        {"JEDEN", "1", QStringLiteral("Opakowanie zbiorcze musi zawierać co najmniej 2 sztuki.")}};
  // One window serves all the cases, since each refusal has to leave it open.
  auto form = window(PriceBasis::Net);
  form->show();
  setText(form.get(), "edtIdent", QStringLiteral("PACZKA"));
  child<RadioGroup>(form.get(), "rdType")->setItemIndex(1);
  for (const Case& c : cases) {
    auto* content = child<QComboBox>(form.get(), "cbbPackageContent");
    // An empty content finds the blank first entry, which clears the choice; a text that is not in
    // the list would give index -1.
    content->setCurrentIndex(content->findText(QString::fromUtf8(c.content)));
    setText(form.get(), "edtPackageContentQuantity", QString::fromUtf8(c.pieces));
    form->btnOkClick();
    EXPECT_TRUE(form->isVisible()) << c.pieces;
    // The messages of earlier cases stay in the list, so only the last one belongs to this click.
    EXPECT_EQ(shownTexts().last(), c.message) << c.pieces;
  }
  // setText() does not go through the validator of a QLineEdit, so the text stays as given and
  // only hasAcceptableInput() tells that it is refused.
  setText(form.get(), "edtPackageContentQuantity", QStringLiteral("x2"));  // numbers only
  EXPECT_EQ(child<QLineEdit>(form.get(), "edtPackageContentQuantity")->text(), QStringLiteral("x2"));
  EXPECT_FALSE(child<QLineEdit>(form.get(), "edtPackageContentQuantity")->hasAcceptableInput());
  EXPECT_EQ(count(QStringLiteral("TOWARY WHERE IDENT = 'PACZKA'")), 0);
}

// A new ware or a copy joins the group the wares list shows; an unchanged ware saves
// nothing; a copy under its original's ident is refused and the window stays.
TEST_F(TFormWareTest, NewWaresJoinTheShownGroupAndCopiesNeedANewIdent) {
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT, OPIS) VALUES ('NARZEDZIA', 'Narzędzia')"));
  // Goes in as the ident of the ware to open and, after a saved copy, comes back as the ident of
  // the copy.
  QString ident = QStringLiteral("JEDEN");
  {
    // Each answerer lives in its own block, so the one for the edit is gone before another for the
    // same window type is set up.
    ModalAnswerer<TFormWare> answer([](TFormWare* form) { QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton); });
    EXPECT_FALSE(showFormWareEdit(nullptr, nullptr, nullptr, configuration.get(), 0, ident));
  }
  {
    ModalAnswerer<TFormWare> answer([](TFormWare* form) {
      EXPECT_EQ(child<QLineEdit>(form, "edtIdent")->text(), QStringLiteral("JEDEN"));
      // The ident is still that of the original, so this first Enter brings message 97 and leaves
      // the window open; the second one, with KOPIA, saves.
      QTest::keyClick(child<QLineEdit>(form, "edtIdent"), Qt::Key_Return);  // Enter is OK
      EXPECT_TRUE(form->isVisible());
      child<QLineEdit>(form, "edtIdent")->setText(QStringLiteral("KOPIA"));
      QTest::keyClick(child<QLineEdit>(form, "edtIdent"), Qt::Key_Return);
    });
    // The filter is set before the window opens and decides the group the copy is entered in.
    Ware::setGroupFilter(QStringLiteral("NARZEDZIA"));
    EXPECT_TRUE(showFormWareClone(nullptr, nullptr, nullptr, configuration.get(), 0, ident));
  }
  EXPECT_EQ(shownTexts(), QStringList{message(97)});
  EXPECT_EQ(ident, QStringLiteral("KOPIA"));
  EXPECT_EQ(stored(QStringLiteral("KOPIA")).getName(), QStringLiteral("Towar JEDEN"));
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_GRUPY = 'NARZEDZIA' AND ID_TOWARU = 'KOPIA'")), 1);

  // With the filter back at all groups, the new ware must get no row in GRUPY_TOWARY.
  Ware::setGroupFilter(QStringLiteral("--wszystkie--"));
  ModalAnswerer<TFormWare> add([](TFormWare* form) {
    child<QLineEdit>(form, "edtIdent")->setText(QStringLiteral("NOWY"));
    QTest::mouseClick(child<QPushButton>(form, "btnOk"), Qt::LeftButton);
  });
  QString added;
  EXPECT_TRUE(showFormWareAdd(nullptr, nullptr, nullptr, configuration.get(), 1, added));
  EXPECT_EQ(count(QStringLiteral("GRUPY_TOWARY WHERE ID_TOWARU = 'NOWY'")), 0);
  // Nothing but the ident was typed, and outside warehouse mode the minimum is stored as -1.
  EXPECT_DOUBLE_EQ(stored(QStringLiteral("NOWY")).getMinQuantity(), -1.0);
  QString unknown = QStringLiteral("BRAK");
  // An ident that is not in the table makes the opener return false.
  EXPECT_FALSE(showFormWareEdit(nullptr, nullptr, nullptr, configuration.get(), 0, unknown));
}

// Stock and minimum are edited only in warehouse mode; without it every saved ware has stock
// 0 and minimum -1.
TEST_F(TFormWareTest, StockIsKeptOnlyInWarehouseMode) {
  exec(QStringLiteral("UPDATE TOWARY SET MINIMUM = 2, MAGAZYN = 7.5 WHERE IDENT = 'JEDEN'"));
  // The order matters: the round in warehouse mode keeps the stock of 7.5, which the second round
  // still expects to see in the field. Run the other way round, the first save would already have
  // set it to 0.
  for (bool warehouse : {true, false}) {
    SCOPED_TRACE(warehouse);
    Ware::setWarehouseMode(warehouse);
    auto form = window(PriceBasis::Net);
    ASSERT_TRUE(form->loadWare(QStringLiteral("JEDEN")));
    form->show();
    EXPECT_EQ(child<QWidget>(form.get(), "panelWarehouse")->isHidden(), !warehouse);
    EXPECT_TRUE(child<QCheckBox>(form.get(), "chkWarehouse")->isChecked());
    // The stock is loaded into its field in both modes, even when the panel around it is hidden.
    EXPECT_EQ(child<QLineEdit>(form.get(), "edtWarehouse")->text(), QStringLiteral("7,5"));
    // Typed in both modes; without warehouse mode the value must be dropped on saving and -1
    // stored instead.
    setText(form.get(), "edtMinQuantity", QStringLiteral("3,25"));
    // A different description in each round guarantees a change to save. In the second round the
    // minimum already equals the stored 3,25, and an unchanged ware would end with Rejected.
    child<QPlainTextEdit>(form.get(), "edtDescription")->setPlainText(warehouse ? QStringLiteral("a") : QStringLiteral("b"));
    form->btnOkClick();
    ASSERT_EQ(form->result(), QDialog::Accepted);
    const Ware w = stored(QStringLiteral("JEDEN"));
    EXPECT_DOUBLE_EQ(w.getMinQuantity(), warehouse ? 3.25 : -1.0);
    EXPECT_DOUBLE_EQ(w.getStock(), warehouse ? 7.5 : 0.0);
  }
}

TEST_F(TFormWareTest, BothKindsFitBothScreens) {
  // A long name and a description of two lines put the layout under strain.
  exec(QStringLiteral("UPDATE TOWARY SET NAZWA = ?, OPIS = ? WHERE IDENT = 'JEDEN'"),
       {QStringLiteral("Wiertarko-wkrętarka akumulatorowa z udarem, dwa akumulatory litowo-jonowe 18 V, ładowarka i "
                       "walizka transportowa"),
        QStringLiteral("Gwarancja producenta 24 miesiące\nSerwis w Polsce")});
  // Warehouse mode adds the stock panel, so the pictures show the window with the most in it.
  Ware::setWarehouseMode(true);
  auto form = window(PriceBasis::Gross);
  ASSERT_TRUE(form->loadWare(QStringLiteral("JEDEN")));
  form->show();
  look(form.get(), QStringLiteral("TFormWare"));
  // The same window is switched to a package and pictured again under its own name, as the two
  // kinds show different panels.
  child<RadioGroup>(form.get(), "rdType")->setItemIndex(1);
  look(form.get(), QStringLiteral("TFormWare-package"));
  lookInDesktopFont(form.get(), QStringLiteral("TFormWare-package"));
}
