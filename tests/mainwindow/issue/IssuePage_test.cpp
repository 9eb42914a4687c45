// The issue tab in the main window: its layout per document kind, its setters, totals and
// paid amounts over an item list in memory, and how it fits the common screen sizes.
#include "MainWindowFixture.h"

#include "documents/items/ADocumentItems.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/DecimalPlaces.h"
#include "documents/parts/Signature.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/issue/IIssueTab.h"
#include "platform/text/Formats.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <map>

namespace {

class IssuePageTest : public MainWindowFixture {
 protected:
  void TearDown() override {
    setDecimalPlaces(2);
    platform::formatSettings().currencyText = QStringLiteral("zł");
    platform::formatSettings().currencyDecimals = 2;
    MainWindowFixture::TearDown();
  }

  IIssueTab& tab(TFormMain& window) { return *window.model().issueTab; }
  IDocumentItems& items(TFormMain& window) { return *window.model().wystawItems; }
  DocumentTypes& types(TFormMain& window) { return items(window).getDocumentType(); }

  static QWidget* widget(TFormMain& window, const QString& name) {
    QWidget* found = window.findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  static bool shown(TFormMain& window, const QString& name) { return !widget(window, name)->isHidden(); }
  static QTabWidget* lowerPages(TFormMain& window) { return control<QTabWidget>(window, QStringLiteral("PageControl2")); }
  static bool tabOffered(TFormMain& window, const char* page) {
    QTabWidget* pages = lowerPages(window);
    return pages->isTabVisible(pages->indexOf(widget(window, QLatin1String(page))));
  }
  static QString textOf(TFormMain& window, const QString& name) {
    QWidget* w = widget(window, name);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    return {};
  }

  // One item of a net unit price and quantity at 23 % VAT.
  static void addItem(IDocumentItems& list, double unitNet, double quantity) {
    list.addEmptyItem();
    IItem* last = nullptr;
    for (IItem* item = list.first(); item; item = list.next()) last = item;
    last->edit();
    last->setVat(QStringLiteral("23"));
    last->setIlosc(quantity);
    last->setNettoJedn(unitNet);
    last->post();
  }
};

// ---------------------------------------------------------------- layout per kind

// What a kind changes on the tab; the rest of the tab has its base layout.
struct KindLayout {
  int kind;
  int group;  // the foreign-country group (kind 31), -1 for any
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
  std::vector<const char*> disabled;
  std::vector<std::pair<const char*, const char*>> texts;
  std::vector<const char*> tabs;  // lower pages offered besides the summary
  int page;
};

const char* const kOutputs[] = {"btnPodglad", "btnDrukujSmall", "sbtnDrukujPDF", "sbtnMail"};

std::vector<KindLayout> kindLayouts() {
  const std::vector<std::pair<const char*, const char*>> sellerSide = {
      {"lblSprzedawca", "Sprzedawca"}, {"lblNabywcaNIP", "Nabywca / NIP"}, {"lblWplacono", "Wpłacono"},
      {"lblVendorName", "Imię i nazwisko sprzedawcy"}, {"lblZlecenie", "Zlecenie"}};
  std::vector<KindLayout> rows = {
      {0, -1, {"TypLumeno", "checkDuplikat", "checkProforma", "edtWystawWplacono", "checkWplacono"},
       {"ComboJezyk", "checkRR", "edtWplaconoBefore", "lblWplaconoBefore", "cbbWystawZaliczkowaType", "cbWydanie"},
       {}, sellerSide, {}, 0},
      {1, -1, {"TypLumeno", "checkDuplikat"}, {"ComboJezyk"}, {}, sellerSide, {}, 0},
      {2, -1, {"TypLumeno", "checkProforma"}, {"ComboJezyk"}, {}, sellerSide, {}, 0},
      {3, -1, {"TypLumeno"}, {"ComboJezyk"}, {}, sellerSide, {}, 0},
      {4, -1, {"chkDrukujRachunek"}, {"TypLumeno"}, {}, {}, {}, 0},
      {5, -1, {"checkRR"}, {"TypLumeno"}, {}, {{"lblSprzedawca", "Sprzedawca"}}, {}, 0},
      {6, -1, {"edtWplaconoBefore", "lblWplaconoBefore", "cbbWystawZaliczkowaType"}, {"checkWplacono"},
       {"checkUwagi", "edtWystawUwagi"},
       {{"lblWplacono", "Kwota zaliczki"}, {"lblWplaconoBefore", "Suma poprzednich zaliczek"}}, {}, 0},
      {7, -1, {"checkNIPNabywcy"}, {"lblZlecenie", "ED_Zamowienie", "checkDuplikat", "checkProforma", "TypLumeno"}, {},
       {}, {}, 0},
      {8, -1, {"ComboJezyk", "TypLumeno"}, {}, {}, {}, {}, 0},
      {9, -1, {"checkRR"}, {"TypLumeno"}, {}, {}, {}, 0},
      {10, -1, {"TypLumeno"}, {}, {}, sellerSide, {}, 0},
      {11, -1, {"btnZapisz"}, {"ComboJezyk", "TypLumeno"},
       {"btnPodglad", "btnDrukujSmall", "sbtnDrukujPDF", "sbtnMail", "checkOdbiorca", "cbbWystawOdbiorca"},
       {{"lblSprzedawca", "Nabywca"}, {"lblNabywcaNIP", "Sprzedawca"}, {"lblZlecenie", "Numer dokumentu"},
        {"Kolumna", "14"}},
       {}, 0},
      {12, -1, {"ComboJezyk"}, {"TypLumeno"}, {"GroupBox9", "checkDrukujKurs", "checkTabelaKursy"}, {}, {"TabSheet20"}, 1},
      {13, -1, {"ComboZlecenie"}, {"TypLumeno"}, {"GroupBox5", "checkUwagi", "GroupBox9", "checkOdbiorca"},
       {{"lblZlecenie", "Nr zamówienia"}}, {"TabSheet22", "WS"}, 3},
      {14, -1, {"TypLumeno"}, {}, {}, sellerSide, {}, 0},
      {16, -1, {"cbWydanie", "chbCeny"}, {"TypLumeno", "ComboJezyk"}, {"checkOdbiorca", "cbbWystawOdbiorca"},
       {{"lblZlecenie", "Nr zamówienia"}}, {}, 0},
      {31, 0, {"cbbTypZagraniczne", "cbbWystawRodzajGB", "edtWystawUwagi"},
       {"ED_MiejscWyst", "lblMiejsceWyst", "GroupBox4", "edtWystawWplacono", "lblWplacono", "TypLumeno",
        "cbbWystawRodzajNiemcy", "cbRejestracja", "checkOdbiorca"},
       {"Liczod", "Zdarzenie", "Kolumna", "cbbPodpisSprzedawcy"}, {{"Liczod", "netto"}}, {}, 0},
      {31, 1, {"cbbTypZagraniczne", "cbbWystawRodzajNiemcy", "ED_MiejscWyst", "GroupBox4"},
       {"cbbWystawRodzajGB", "cbbWystawRodzajIrlandia", "edtWystawPozostalo"}, {"Liczod"}, {}, {}, 0},
      {31, 2, {"cbbTypZagraniczne", "cbbWystawRodzajIrlandia", "GroupBox4"}, {"ED_MiejscWyst", "lblMiejsceWyst"},
       {"Liczod"}, {}, {}, 0},
      {32, -1, {"checkRR"}, {"TypLumeno"}, {"checkOdbiorca", "cbbWystawOdbiorca"},
       {{"lblSprzedawca", "Nabywca"}, {"lblNabywcaNIP", "Sprzedawca"}, {"lblVendorName", "Imię i nazwisko nabywcy"},
        {"chkDrukujImieNabywcy", "Imię i nazwisko sprzedawcy"}, {"Kolumna", "14"}},
       {}, 0},
      {33, -1, {"checkRR"}, {"TypLumeno"}, {"checkOdbiorca"}, {{"lblZlecenie", "Numer dokumentu"}}, {}, 0},
  };
  return rows;
}

// Every kind, as a new document and corrected in the three ways, in each country group: the
// controls shown, enabled and labelled and the lower page in front. The layouts follow one
// another without a new document in between, so none of them may depend on the one before.
TEST_F(IssuePageTest, TheLayoutFollowsTheKindTheCorrectionAndTheCountryGroup) {
  TFormMain& window = startWindow(2);
  for (const KindLayout& row : kindLayouts()) {
    for (int correction = 0; correction <= 3; ++correction) {
      for (int group = 0; group <= 2; ++group) {
        if (row.group >= 0 && row.group != group) continue;
        DocumentTypes& t = types(window);
        t.kind = row.kind;
        t.correction = correction;
        t.foreignCountry = group;
        tab(window).setWystawLayout();
        const std::string name = "kind " + std::to_string(row.kind) + " correction " + std::to_string(correction) +
                                 " group " + std::to_string(group);

        std::map<QString, bool> visible;
        for (const char* n : row.shown) visible[QLatin1String(n)] = true;
        for (const char* n : row.hidden) visible[QLatin1String(n)] = false;
        std::map<QString, bool> enabled;
        for (const char* n : row.disabled) enabled[QLatin1String(n)] = false;
        int page = row.page;
        std::vector<const char*> offered = row.tabs;
        if (correction != 0) {
          for (const char* n : {"Labelkorekta", "edtWystawStaryNumer", "lblNrDokKor", "edtWystawNumerDokumentu"})
            visible[QLatin1String(n)] = true;
          for (const char* n : {"comboRodzaj", "TypLumeno", "cbbWystawSprzedawca", "lblSprzedawca", "btnRefreshNumberWystaw"})
            visible[QLatin1String(n)] = false;
          for (const char* n : {"CB_Waluta", "cbbWystawNabywca", "cbbWystawGrupyNabywcow", "GroupBox9", "checkProforma"})
            enabled[QLatin1String(n)] = false;
          enabled[QStringLiteral("edtWystawNumerDokumentu")] = true;
          if (correction == 1) {
            visible[QStringLiteral("chkDrukujRachunek")] = false;
            visible[QStringLiteral("checkRR")] = false;
          }
          if (correction == 2) {
            visible[QStringLiteral("cbbWystawZaliczkowaType")] = false;
            enabled[QStringLiteral("checkOdbiorca")] = false;
          }
          if (correction == 3) {
            visible[QStringLiteral("checkRR")] = false;
            enabled[QStringLiteral("checkOdbiorca")] = false;
          }
          offered.push_back("TabSheet7");
          page = 2;
          EXPECT_FALSE(control<QAbstractButton>(window, QStringLiteral("checkProforma"))->isChecked()) << name;
        } else {
          for (const char* n : {"Labelkorekta", "edtWystawStaryNumer", "lblNrDokKor"}) visible[QLatin1String(n)] = false;
        }
        for (const auto& [n, on] : visible) EXPECT_EQ(shown(window, n), on) << name << ": " << n.toStdString();
        for (const auto& [n, on] : enabled)
          EXPECT_EQ(widget(window, n)->isEnabled(), on) << name << ": " << n.toStdString() << " enabled";
        if (correction == 0) {
          for (const auto& [n, text] : row.texts)
            EXPECT_EQ(textOf(window, QLatin1String(n)), QString::fromUtf8(text)) << name << ": " << n;
        }
        for (const char* page : {"TabSheet20", "TabSheet7", "TabSheet22", "WS"}) {
          const bool expected = std::find_if(offered.begin(), offered.end(), [page](const char* p) {
                                  return QLatin1String(p) == QLatin1String(page);
                                }) != offered.end();
          // The service-terms page goes with an order only while it is not a correction.
          EXPECT_EQ(tabOffered(window, page), expected) << name << ": tab " << page;
        }
        EXPECT_EQ(lowerPages(window)->currentIndex(), page) << name;
        // The label of the earlier advances goes with their field.
        EXPECT_EQ(shown(window, QStringLiteral("lblWplaconoBefore")), shown(window, QStringLiteral("edtWplaconoBefore")))
            << name;
      }
    }
  }
}

// From an advance invoice back to an invoice, the earlier advances go and "Wpłacono" comes
// back; an advance invoice past "nowa" keeps its items, unless it is corrected.
TEST_F(IssuePageTest, AnAdvanceInvoiceChangesThePaidFieldsAndLocksItsItemsPastTheFirstStage) {
  TFormMain& window = startWindow(2);
  DocumentTypes& t = types(window);
  t.kind = 6;
  tab(window).setWystawLayout();
  EXPECT_EQ(textOf(window, QStringLiteral("lblWplacono")), QStringLiteral("Kwota zaliczki"));
  EXPECT_TRUE(widget(window, QStringLiteral("DBGrid_Pozycje"))->isEnabled());

  struct Stage {
    int stage;
    int correction;
    bool itemsChangeable;
  };
  for (const Stage s : {Stage{1, 0, false}, Stage{2, 0, false}, Stage{1, 2, true}, Stage{0, 0, true}}) {
    t.advanceStage = s.stage;
    t.correction = s.correction;
    tab(window).setWystawLayout();
    EXPECT_EQ(widget(window, QStringLiteral("DBGrid_Pozycje"))->isEnabled(), s.itemsChangeable) << s.stage << s.correction;
    EXPECT_EQ(tab(window).canModifyItems(), s.itemsChangeable) << s.stage << s.correction;
  }
  t = DocumentTypes();
  tab(window).setWystawLayout();
  EXPECT_EQ(textOf(window, QStringLiteral("lblWplacono")), QStringLiteral("Wpłacono"));
  EXPECT_EQ(textOf(window, QStringLiteral("lblWplaconoBefore")), QStringLiteral("Dotychczas wpłacono"));
  EXPECT_FALSE(shown(window, QStringLiteral("edtWplaconoBefore")));
  EXPECT_FALSE(shown(window, QStringLiteral("lblWplaconoBefore")));
  EXPECT_TRUE(shown(window, QStringLiteral("checkWplacono")));
  EXPECT_TRUE(widget(window, QStringLiteral("checkUwagi"))->isEnabled());
}

// The registration box belongs to the service editions; the service-terms page to the
// service edition's orders; a new document takes the sales or purchase side of the ledger.
TEST_F(IssuePageTest, TheEditionAndTheNewDocumentShapeTheLayout) {
  struct Case {
    int edition;
    bool registration;
    bool serviceTerms;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    TFormMain& window = startWindow(c.edition);
    types(window).kind = 13;
    tab(window).setWystawLayout();
    EXPECT_EQ(shown(window, QStringLiteral("cbRejestracja")), c.registration) << c.edition;
    EXPECT_EQ(shown(window, QStringLiteral("lblNrRejestrPojazdu")), c.registration) << c.edition;
    EXPECT_EQ(tabOffered(window, "WS"), c.serviceTerms) << c.edition;
    windows.clear();
  }

  TFormMain& window = startWindow(2);
  auto* column = control<QComboBox>(window, QStringLiteral("Kolumna"));
  types(window).kind = 11;
  tab(window).setWystawLayout();
  EXPECT_EQ(column->currentText(), QStringLiteral("14"));
  types(window).kind = 0;
  tab(window).setWystawLayout();
  EXPECT_EQ(column->currentText(), QStringLiteral("07"));
  // A stored document keeps the column it was stored with.
  column->setCurrentIndex(column->findText(QStringLiteral("12")));
  items(window).setFromArchive(true);
  types(window).kind = 11;
  tab(window).setWystawLayout();
  EXPECT_EQ(column->currentText(), QStringLiteral("12"));
  items(window).setFromArchive(false);
}

// "Umieść podstawę na fakturze" enables the exemption basis and its text; unticked they
// keep what they hold.
TEST_F(IssuePageTest, TheExemptionTickEnablesItsBasis) {
  TFormMain& window = startWindow(2);
  auto* tick = control<QAbstractButton>(window, QStringLiteral("cbTaxExemptionVisibility"));
  auto* basis = control<QLineEdit>(window, QStringLiteral("edtTaxExemption"));
  basis->setText(QStringLiteral("art. 43 ust. 1 pkt 37"));
  tick->setChecked(false);
  EXPECT_FALSE(basis->isEnabled());
  EXPECT_FALSE(widget(window, QStringLiteral("cbbTaxExemption"))->isEnabled());
  EXPECT_EQ(basis->text(), QStringLiteral("art. 43 ust. 1 pkt 37"));
  tick->setChecked(true);
  EXPECT_TRUE(basis->isEnabled());
  EXPECT_TRUE(widget(window, QStringLiteral("cbbTaxExemption"))->isEnabled());
}

// ---------------------------------------------------------------- totals and paid amounts

// The paid amount typed or set is settled when the totals refresh; a paid form pays the
// whole gross, except on an advance invoice.
TEST_F(IssuePageTest, ThePaidAmountFollowsTheGrossAndThePaymentForm) {
  TFormMain& window = startWindow(2);
  IDocumentItems& list = items(window);
  list.clear();
  addItem(list, 100.0, 1.0);  // 100.00 net, 123.00 gross
  auto* paid = control<QLineEdit>(window, QStringLiteral("edtWystawWplacono"));
  auto* remaining = control<QLineEdit>(window, QStringLiteral("edtWystawPozostalo"));
  auto* form = control<QComboBox>(window, QStringLiteral("cbbWystawPaymentForm"));
  form->setEditText(QStringLiteral("przelewem"));

  struct Case {
    const char* name;
    const char* typed;
    int correction;
    const char* paidShown;
    const char* remainingShown;
    int zaplacona;  // -1: not looked at
  };
  const Case cases[] = {
      {"more than due", "200", 0, "123,00", "0,00", 0},
      {"a negative amount", "-5", 0, "0,00", "123,00", 1},
      {"a part", "100,5", 0, "100,50", "22,50", 1},
      {"typed with a point", "23.25", 0, "23,25", "99,75", 1},
      {"unreadable", "abc", 0, "0,00", "123,00", 1},
      {"an advance correction keeps it", "200", 2, "200,00", "-77,00", -1},
  };
  for (const Case& c : cases) {
    list.getDocumentType().correction = c.correction;
    paid->setText(QString::fromUtf8(c.typed));
    tab(window).btnPotwierdzPozClick();
    EXPECT_EQ(control<QLineEdit>(window, QStringLiteral("ED_Brutto"))->text(), QStringLiteral("123,00")) << c.name;
    EXPECT_EQ(paid->text(), QString::fromUtf8(c.paidShown)) << c.name;
    EXPECT_EQ(remaining->text(), QString::fromUtf8(c.remainingShown)) << c.name;
    if (c.zaplacona >= 0) EXPECT_EQ(list.getZaplacona(), c.zaplacona) << c.name;
  }
  list.getDocumentType().correction = 0;

  // A card pays the whole gross, but not the amount of an advance invoice.
  paid->setText(QStringLiteral("0"));
  form->setEditText(QStringLiteral("kartą kredytową"));
  tab(window).btnPotwierdzPozClick();
  EXPECT_EQ(paid->text(), QStringLiteral("123,00"));
  EXPECT_EQ(list.getZaplacona(), 0);
  list.getDocumentType().kind = 6;
  paid->setText(QStringLiteral("50"));
  tab(window).btnPotwierdzPozClick();
  EXPECT_EQ(paid->text(), QStringLiteral("50,00"));
  EXPECT_EQ(list.getZaplacona(), 1);
  list.getDocumentType().kind = 0;

  // Earlier advances lower what is due.
  form->setEditText(QStringLiteral("przelewem"));
  tab(window).setPreviousAdvances(23.0);
  paid->setText(QStringLiteral("123"));
  tab(window).btnPotwierdzPozClick();
  EXPECT_EQ(paid->text(), QStringLiteral("100,00"));
  EXPECT_EQ(control<QLineEdit>(window, QStringLiteral("edtWplaconoBefore"))->text(), QStringLiteral("23,00"));
  EXPECT_EQ(remaining->text(), QStringLiteral("0,00"));
}

// A correction shows its differences against the document it corrects.
TEST_F(IssuePageTest, ACorrectionShowsItsDifferences) {
  TFormMain& window = startWindow(2);
  IDocumentItems& before = *window.model().correctedItems;
  before.clear();
  addItem(before, 100.0, 2.0);  // 200.00 net
  before.recalculate(false);
  before.sumVatRates(false);
  IDocumentItems& after = items(window);
  after.clear();
  addItem(after, 100.0, 1.0);  // 100.00 net
  after.getDocumentType().correction = 1;
  tab(window).btnPotwierdzPozClick();
  EXPECT_EQ(textOf(window, QStringLiteral("edtKorektaNetto")), QStringLiteral("-100,00"));
  EXPECT_EQ(textOf(window, QStringLiteral("edtKorektaVAT")), QStringLiteral("-23,00"));
  EXPECT_EQ(textOf(window, QStringLiteral("edtKorektaBrutto")), QStringLiteral("-123,00"));
  EXPECT_EQ(textOf(window, QStringLiteral("ED_Netto")), QStringLiteral("100,00"));
}

// The precision goes to the item calculations and the process's money texts together, and
// the amount texts of a stored document raise it at most to 4 decimals.
TEST_F(IssuePageTest, ThePrecisionIsSetInAllItsHoldersAndRaisedByAmountTexts) {
  TFormMain& window = startWindow(2);
  tab(window).setPrecision(3);
  EXPECT_EQ(getDecimalPlaces(), 3);
  EXPECT_EQ(platform::formatSettings().currencyDecimals, 3);

  struct Case {
    const char* texts[3];
    int start;
    int expected;
  };
  const Case cases[] = {
      {{"1,234", "1,5", "2"}, 2, 3},
      {{"1.5", "2", "3"}, 2, 2},
      {{"1,23456", "0", "0"}, 2, 4},
  };
  for (const Case& c : cases) {
    tab(window).setPrecision(c.start);
    int code = c.start;
    tab(window).raisePrecisionFromTexts(QString::fromUtf8(c.texts[0]), QString::fromUtf8(c.texts[1]),
                                        QString::fromUtf8(c.texts[2]), code);
    EXPECT_EQ(code, c.expected) << c.texts[0];
    EXPECT_EQ(getDecimalPlaces(), c.expected) << c.texts[0];
    EXPECT_EQ(platform::formatSettings().currencyDecimals, c.expected) << c.texts[0];
  }
}

// ---------------------------------------------------------------- setters

TEST_F(IssuePageTest, TheSettersWriteTheirControlsAndRunTheirHandlers) {
  TFormMain& window = startWindow(2);
  IIssueTab& t = tab(window);
  signature& sign = *window.model().currentSignature;

  t.setPodpisSprzedawcy(QStringLiteral("Anna Nowak"));
  EXPECT_EQ(sign.getSellerPerson(), QStringLiteral("Anna Nowak"));
  auto* printBuyer = control<QAbstractButton>(window, QStringLiteral("chkDrukujImieNabywcy"));
  printBuyer->setChecked(true);
  t.setPodpisNabywcy(QStringLiteral("Jan Kowalski"), false);
  EXPECT_EQ(sign.getBuyerPerson(), QStringLiteral("Jan Kowalski"));
  EXPECT_TRUE(printBuyer->isChecked());
  t.setPodpisNabywcy(QString(), true);
  EXPECT_FALSE(printBuyer->isChecked());
  EXPECT_FALSE(sign.getShowBuyerPerson());
  t.setPodpisNabywcy(QStringLiteral("Jan Kowalski"), true);
  EXPECT_TRUE(sign.getShowBuyerPerson());

  // An empty ident changes nothing.
  EXPECT_FALSE(t.setWystawNabywca(QString()));
  const QString seller = textOf(window, QStringLiteral("cbbWystawSprzedawca"));
  t.setWystawSprzedawca(QString());
  EXPECT_EQ(textOf(window, QStringLiteral("cbbWystawSprzedawca")), seller);

  auto* receiver = control<QAbstractButton>(window, QStringLiteral("checkOdbiorca"));
  t.setWystawOdbiorca(QStringLiteral("ODBIORCA"));
  EXPECT_TRUE(receiver->isChecked());
  EXPECT_TRUE(widget(window, QStringLiteral("cbbWystawOdbiorca"))->isEnabled());
  EXPECT_EQ(textOf(window, QStringLiteral("cbbWystawOdbiorca")), QStringLiteral("ODBIORCA"));
  t.setWystawOdbiorca(QString());
  EXPECT_FALSE(receiver->isChecked());
  EXPECT_FALSE(widget(window, QStringLiteral("cbbWystawOdbiorca"))->isEnabled());

  // The kind by its name; a name the box lacks gives its first kind.
  t.setWystawRodzaj(QStringLiteral("faktura eksport poza UE"));
  EXPECT_EQ(types(window).kind, 12);
  EXPECT_EQ(lowerPages(window)->currentIndex(), 1);
  t.setWystawRodzaj(QStringLiteral("nota księgowa"));
  EXPECT_EQ(types(window).kind, 0);
  EXPECT_EQ(textOf(window, QStringLiteral("comboRodzaj")), QStringLiteral("faktura"));

  t.setLiczOdText(QStringLiteral("BRUTTO"));
  EXPECT_EQ(items(window).getPriceMode(), 1);
  EXPECT_EQ(t.priceBasis(), 1);
  t.setLiczOdText(QString());
  EXPECT_EQ(items(window).getPriceMode(), 0);
  EXPECT_EQ(textOf(window, QStringLiteral("Liczod")), QStringLiteral("netto"));

  t.setIssueDateLock(true);
  EXPECT_TRUE(window.model().issueDateLocked);
  EXPECT_TRUE(shown(window, QStringLiteral("btnLockDataWystawienia")));
  EXPECT_FALSE(shown(window, QStringLiteral("btnUnlockDataWystawienia")));
  t.setIssueDateLock(false);
  EXPECT_FALSE(shown(window, QStringLiteral("btnLockDataWystawienia")));
  EXPECT_TRUE(shown(window, QStringLiteral("btnUnlockDataWystawienia")));
}

// The currency of a stored document comes with its rate; a code the box lacks is named in a
// warning and the document keeps its currency and rate.
TEST_F(IssuePageTest, TheCurrencySetterTakesAKnownCodeWithItsRateAndWarnsOfAnUnknownOne) {
  TFormMain& window = makeWindow(2);
  QFile rates(configuration->getDataFolder() + QStringLiteral("walutynbp.ini"));
  ASSERT_TRUE(rates.open(QIODevice::WriteOnly));
  rates.write("[Ogolne]\r\nIlosc=2\r\nTabela=052/A/NBP/2017\r\nData=2017-03-14\r\n"
              "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3123\r\n");
  rates.close();
  window.initializeProgram();
  IIssueTab& t = tab(window);
  const currency& documentCurrency = items(window).getCurrency();

  t.setWystawWaluta(QStringLiteral("EUR"), QStringLiteral("4,2"));
  EXPECT_EQ(textOf(window, QStringLiteral("CB_Waluta")), QStringLiteral("EUR"));
  EXPECT_EQ(documentCurrency.getCode(false), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(documentCurrency.getRate(), 4.2);
  EXPECT_EQ(textOf(window, QStringLiteral("ED_Kurs")), QStringLiteral("4,2"));
  EXPECT_EQ(platform::formatSettings().currencyText, QStringLiteral("EUR"));

  // An empty rate or code changes nothing.
  t.setWystawWaluta(QStringLiteral("PLN"), QString());
  t.setWystawWaluta(QString(), QStringLiteral("1"));
  EXPECT_EQ(documentCurrency.getCode(false), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(documentCurrency.getRate(), 4.2);

  boxes.clear();
  t.setWystawWaluta(QStringLiteral("USD"), QStringLiteral("3,9"));
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_TRUE(boxes.boxes().front().text.contains(QStringLiteral("USD"))) << boxes.boxes().front().text.toStdString();
  EXPECT_EQ(documentCurrency.getCode(false), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(documentCurrency.getRate(), 4.2);

  // "zł" is the first currency of the box.
  t.setWystawWaluta(QStringLiteral("zł"), QStringLiteral("1"));
  EXPECT_EQ(documentCurrency.getCode(false), QStringLiteral("PLN"));
  EXPECT_EQ(platform::formatSettings().currencyText, QStringLiteral("zł"));
}

// An item list whose recalculation fails.
class FailingItems final : public ADocumentItems {
 public:
  int getCount() override { return 0; }
  IItem* first() override { return nullptr; }
  IItem* next() override { return nullptr; }
  IItem* createItem() override { return nullptr; }
  void append(IItem*) override {}
  void clear() override {}
  platform::Dataset* getDataSet() override { return nullptr; }
  void setChangeEventsEnabled(bool on) override { changeEventsOn = on; }
  IItem* current() override { return nullptr; }
  void beginUpdate() override {}
  void endUpdate() override {}
  void recalculate(bool) override { throw std::runtime_error("the working items cannot be written"); }
  void calculateCurrent() override { throw std::runtime_error("the working items cannot be written"); }

  bool changeEventsOn = true;

 private:
  ~FailingItems() override = default;
};

// However the recalculation ends, the item change events are on again afterwards: left
// off, no typed item would be recalculated for the rest of the run.
TEST_F(IssuePageTest, AFailingRecalculationLeavesTheItemChangeEventsOn) {
  TFormMain& window = startWindow(2);
  auto* failing = new FailingItems;
  window.model().wystawItems = SmartRef<IDocumentItems>::adopt(failing);
  EXPECT_THROW(tab(window).btnPotwierdzPozClick(), std::runtime_error);
  EXPECT_TRUE(failing->changeEventsOn);
  failing->changeEventsOn = false;
  EXPECT_THROW(tab(window).recalculateDocument(), std::runtime_error);
  EXPECT_TRUE(failing->changeEventsOn);
}

// The remarks mode: the text is hidden, not cleared, while a picture stands in its place.
TEST_F(IssuePageTest, TheRemarksModeShowsTheTextOrThePicture) {
  TFormMain& window = startWindow(2);
  IIssueTab& t = tab(window);
  auto* remarks = control<QPlainTextEdit>(window, QStringLiteral("edtWystawUwagi"));
  auto* tick = control<QAbstractButton>(window, QStringLiteral("checkUwagi"));
  remarks->setPlainText(QStringLiteral("Dziękujemy za zakupy"));
  struct Case {
    int mode;
    bool ticked, textShown, textEnabled, pictureShown;
  };
  for (const Case c : {Case{1, true, true, true, false}, Case{2, true, false, true, true}, Case{0, false, false, false, true},
                       Case{1, true, true, true, false}}) {
    t.setUwagiMode(c.mode);
    EXPECT_EQ(window.model().uwagiMode, c.mode);
    EXPECT_EQ(window.model().currentSignature->getRemarksMode(), c.mode);
    EXPECT_EQ(tick->isChecked(), c.ticked) << c.mode;
    EXPECT_EQ(!remarks->isHidden(), c.textShown) << c.mode;
    EXPECT_EQ(remarks->isEnabled(), c.textEnabled) << c.mode;
    EXPECT_EQ(shown(window, QStringLiteral("dbimgLogo")), c.pictureShown) << c.mode;
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("Dziękujemy za zakupy")) << c.mode;
  }
  // The tick chooses the mode whose control is shown.
  tick->setChecked(false);
  EXPECT_EQ(window.model().uwagiMode, 0);
  tick->setChecked(true);
  EXPECT_EQ(window.model().uwagiMode, 1);
}

// The column popup of the items grid shows and hides the column of its caption.
TEST_F(IssuePageTest, TheColumnPopupShowsAndHidesItsColumn) {
  TFormMain& window = startWindow(2);
  auto* grid = control<QTableView>(window, QStringLiteral("DBGrid_Pozycje"));
  QAction* description = nullptr;
  for (QAction* item : control<QMenu>(window, QStringLiteral("Popup_Pozycje"))->actions())
    if (item->text() == QLatin1String("Opis")) description = item;
  ASSERT_NE(description, nullptr);
  const auto opisShown = [grid] {
    for (const GridColumn& c : GridColumns::of(grid)->columns())
      if (c.field == QLatin1String("OPIS")) return c.visible;
    return false;
  };
  EXPECT_FALSE(opisShown());
  description->trigger();
  EXPECT_TRUE(description->isChecked());
  EXPECT_TRUE(opisShown());
  description->trigger();
  EXPECT_FALSE(opisShown());
}

// ---------------------------------------------------------------- fit

// The widgets of the tab that the user sees, with their geometry in the tab's coordinates.
std::vector<QWidget*> shownWidgets(QWidget* sheet) {
  std::vector<QWidget*> found;
  for (QWidget* w : sheet->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    // Qt's own parts (named qt_… or, in tab bars, Scroll…) are laid out by Qt.
    if (!w->isVisible() || name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
        name.startsWith(QLatin1String("Scroll")))
      continue;
    found.push_back(w);
  }
  return found;
}

// The tab at the program's default size and at 1280×800, for the kinds of documents the user
// meets most: nothing is squeezed below what it needs, no two controls of one box overlap,
// the totals stay in sight under the grid whatever lower page is in front, and the grid
// takes the height the window gains. The tab is laid out at the size the window's page
// control gives it at each window size (the frame's own minimum is the frame's concern).
// With TOCARRA_SCREENSHOTS set, each is saved there.
TEST_F(IssuePageTest, TheTabFitsTheDefaultSizeAndGivesTheGridTheFreeHeight) {
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  struct Kind {
    const char* name;
    int kind;
    int correction;
    int group;
  };
  const Kind kinds[] = {{"faktura", 0, 0, 0},  {"zaliczkowa", 6, 0, 0}, {"eksport", 12, 0, 0},
                        {"zlecenie", 13, 0, 0}, {"korekta", 0, 1, 0},    {"zagraniczna", 31, 0, 0},
                        {"wz", 16, 0, 0}};
  TFormMain& window = startWindow(2);
  window.resize(1280, 800);
  window.show();
  QApplication::processEvents();
  QTabWidget* tabs = pages(window);
  QWidget* sheet = tabs->widget(TFormMain::PageWystaw);
  const QSize frame = window.size() - sheet->size();
  // The tab alone, at the size the page control gives it.
  tabs->removeTab(TFormMain::PageWystaw);
  sheet->setParent(nullptr);

  // The items as the user meets them: more rows than fit, a million in every amount.
  auto* grid = sheet->findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje"));
  const QStringList amounts = {"NETTO_JEDN", "NETTO", "KWOTAVAT", "BRUTTO_JEDN", "BRUTTO"};
  QStringList fields;
  for (const GridColumn& c : GridColumns::of(grid)->designTime()) fields << c.field;
  QStandardItemModel millions(20, int(fields.size()));
  millions.setHorizontalHeaderLabels(fields);
  for (int row = 0; row < millions.rowCount(); ++row)
    for (int column = 0; column < millions.columnCount(); ++column)
      millions.setItem(row, column,
                       new QStandardItem(amounts.contains(fields[column]) ? QStringLiteral("1 000 000,00")
                                                                           : QStringLiteral("Śruba M8")));
  grid->setModel(&millions);
  GridColumns::attach(grid);
  // The note under the buttons holding its longest text.
  sheet->findChild<QLabel*>(QStringLiteral("lblWystawKomunikat"))
      ->setText(QStringLiteral("Zapisano dokumentów: 12 (ostatni 12/12/2026/FV)"));

  std::map<int, int> gridHeights;
  for (const QSize size : {QSize(1024, 700), QSize(1280, 800)}) {
    const QSize area = size - frame;
    EXPECT_LE(sheet->minimumSizeHint().width(), area.width()) << size.width();
    EXPECT_LE(sheet->minimumSizeHint().height(), area.height()) << size.width();
    sheet->resize(area);
    sheet->show();
    for (const Kind& k : kinds) {
      DocumentTypes& t = types(window);
      t = DocumentTypes();
      t.kind = k.kind;
      t.correction = k.correction;
      t.foreignCountry = k.group;
      tab(window).setWystawLayout();
      sheet->resize(area);
      QApplication::processEvents();
      const std::string when = std::string(k.name) + " at " + std::to_string(size.width());
      EXPECT_EQ(sheet->size(), area) << when;
      const std::vector<QWidget*> seen = shownWidgets(sheet);
      for (QWidget* w : seen) {
        // The least a layout gives a widget: its own minimum where it has one, else its hint.
        const QSize hint = w->minimumSizeHint();
        const int leastWidth = w->minimumWidth() > 0 ? w->minimumWidth() : hint.width();
        const int leastHeight = w->minimumHeight() > 0 ? w->minimumHeight() : hint.height();
        EXPECT_GE(w->width(), leastWidth) << w->objectName().toStdString() << " " << when;
        EXPECT_GE(w->height(), leastHeight) << w->objectName().toStdString() << " " << when;
        const QRect inSheet(w->mapTo(sheet, QPoint()), w->size());
        EXPECT_TRUE(sheet->rect().contains(inSheet)) << w->objectName().toStdString() << " is cut " << when;
      }
      for (QWidget* a : seen) {
        for (QWidget* b : seen) {
          if (a >= b || a->parentWidget() != b->parentWidget() || a->parentWidget()->inherits("QStackedWidget")) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString() << " " << when;
        }
      }
      // Five whole rows of items at the least, under the titles and above the scroll bar.
      EXPECT_GE(grid->viewport()->height() / grid->rowHeight(0), 5) << when;
      QWidget* gross = sheet->findChild<QWidget*>(QStringLiteral("ED_Brutto"));
      auto* lower = sheet->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
      const int front = lower->currentIndex();
      for (int page = 0; page < lower->count(); ++page) {
        if (!lower->isTabVisible(page)) continue;
        lower->setCurrentIndex(page);
        QApplication::processEvents();
        const QRect total(gross->mapTo(sheet, QPoint()), gross->size());
        const QRect gridArea(grid->mapTo(sheet, QPoint()), grid->size());
        EXPECT_TRUE(gross->isVisible()) << when << " page " << page;
        EXPECT_GE(total.top(), gridArea.bottom()) << when << " page " << page;
        EXPECT_LE(total.bottom(), sheet->height()) << when << " page " << page;
      }
      lower->setCurrentIndex(front);
      QApplication::processEvents();
      gridHeights[size.width()] = grid->height();
      if (!folder.isEmpty())
        sheet->grab().save(QStringLiteral("%1/issue_%2_%3x%4.png").arg(folder, QLatin1String(k.name)).arg(size.width()).arg(size.height()));
    }
  }
  // Every amount and its title whole, also in the larger font many desktops give.
  QFont desktop = grid->font();
  desktop.setPointSize(11);
  grid->setFont(desktop);
  GridColumns::attach(grid);
  for (int column = 0; column < millions.columnCount(); ++column) {
    if (!amounts.contains(fields[column])) continue;
    // What Qt itself gives a column to show its cells and its title whole.
    const int laid = grid->columnWidth(column);
    grid->resizeColumnToContents(column);
    EXPECT_GE(laid, grid->columnWidth(column)) << fields[column].toStdString();
  }
  grid->setModel(nullptr);
  tabs->insertTab(TFormMain::PageWystaw, sheet, QStringLiteral("Wystaw"));
  // The 100 pixels the larger window gains go to the grid.
  EXPECT_GE(gridHeights[1280] - gridHeights[1024], 90);
}

}  // namespace
