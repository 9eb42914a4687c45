/*
 * Checks that the main window's controls keep the object names, pages and page order that are
 * written down here. A table groups control names by the page that must hold them; the first test
 * finds each by name from the window and walks up its parents to that page. The second test checks
 * that widget names do not repeat, which lookup by name depends on, and the third ties each page
 * index to an object name and a class. Every test first gets its window from the fixture's
 * makeWindow().
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainPage.h"

#include <QMenu>
#include <QSet>
#include <QTableView>
#include <QTimer>

namespace {

// The controls the frame's start-up, options, column layouts, tabs and toolbar work with,
// by the page that holds them ("" for the frame itself).
struct NamedControls {
  // Must be a string, never null: the test reads its first character to tell the frame from a
  // page.
  const char* page;
  // Looked up as plain QObjects, so a menu or a timer can stand here beside the widgets. Their
  // order has no effect on the result.
  std::vector<const char*> names;
};

// Names must match objectName() exactly, case included. A control may sit at any depth below its
// page, so moving it within the page needs no change here, while moving it to another page means
// moving its name to that group. The frame's group proves only that its names exist, since
// everything found from the window has the window among its parents.
const NamedControls kControls[] = {
    {"",
     {"Panel4", "ZakladkaMain", "btnMainPolacz", "btnMainKoperty", "btnMainExport", "btnMainImport", "btnMainPomoc",
      "btnMainInfo", "btnMainNotes", "btnMainKalkulacje", "btnWyjscie", "btnMainBack", "btnMainNext", "Image1",
      "Image2", "btnWeb", "btnSklep", "btnJpk", "lblWerProgramu", "RichEdit2", "Timer1"}},
    {"TabSheet1",
     {"DBGrid_Pozycje", "Popup_Pozycje", "comboRodzaj", "TypLumeno", "ComboJezyk", "ComboZlecenie", "checkRR",
      "cbbTypZagraniczne", "cbbWystawRodzajGB", "cbbWystawRodzajIrlandia", "cbbWystawSprzedawca", "cbbWystawNabywca",
      "cbbWystawGrupyNabywcow", "cbbWystawGrupyTowarow", "ED_Zamowienie", "lblZlecenie", "lblNrRejestrPojazdu",
      "cbRejestracja", "cbbWystawPaymentForm", "cbbWystawPaymentDate", "Liczod", "CB_Waluta", "rbEcb",
      "checkDrukujKurs", "checkTabelaKursy", "checkWplacono", "chkDrukujImieNabywcy", "chkDodatkowy", "ED_Tekst",
      "edtWystawUwagi", "checkCzysc", "cbbWystawPrintCopy", "GroupBox9", "Zdarzenie", "PageControl2", "WS",
      "GroupBox45", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "dbMemoWS", "checkWarunkiTocarrau",
      "cbTaxExemptionVisibility", "cbbTaxExemption", "edtTaxExemption", "GroupBox13", "GroupBox4", "GroupBox5",
      "lblSprzedawca", "btnEdytujSprzedawceWystaw", "lblNrDokumentu", "edtWystawNumerDokumentu",
      "btnRefreshNumberWystaw", "btnEdytujNumeracjeWystaw", "lblNrDokKor", "edtWystawStaryNumer", "lblGrNabywcow",
      "lblNabywcaNIP", "btnDodajNabywce", "btnSzukajNabywcyWystaw", "btnEdytujKontrahentaWystaw", "checkOdbiorca",
      "cbbWystawOdbiorca", "Labelkorekta", "cbbWystawRodzajNiemcy", "cbbWystawZaliczkowaType", "checkNIPNabywcy",
      "chkDrukujRachunek", "checkDuplikat", "checkProforma", "cbWydanie", "chbCeny", "dtWystawDataWystawienia",
      "DateTimePicker3", "lblDataDostWykUslugi", "dtpPaymentDate", "btnConfigPaymentForm", "btnConfigPaymentDate",
      "btnLockDataWystawienia", "btnUnlockDataWystawienia", "lblMiejsceWyst", "ED_MiejscWyst", "rbNbp", "ED_Kurs",
      "chkArchiwalneWaluty", "dataWalut", "btnPobierzWaluty", "lblTabelaWalut", "Kolumna", "cbbWystawTowary",
      "btnDodajTowar", "btnSzukajTowaryWystaw", "btnEdytujTowarWystaw", "btnDodajPoz", "btnUsunPoz", "btnPotwierdzPoz",
      "btnMoveUp", "btnMoveDown", "ED_Netto", "ED_VAT", "ED_Brutto", "tsPodsumowanie", "lblWplacono",
      "edtWystawWplacono", "lblWplaconoBefore", "edtWplaconoBefore", "lblWystawPozostalo", "edtWystawPozostalo",
      "checkUwagi", "dbimgLogo", "btnUwagiTekst", "btnUwagiObraz", "imgObrazUwagi", "lblVendorName",
      "cbbPodpisSprzedawcy", "edtPodpisNabywcy", "TabSheet20", "DB_Waga", "DB_Warunki", "TabSheet7", "ED_Przyczyna",
      "edtKorektaNetto", "edtKorektaVAT", "edtKorektaBrutto", "TabSheet22", "MemoKlient", "MemoSprzedawca",
      "SpeedButton142", "tsTaxExemption", "btnNowa", "btnZapisz", "btnPodglad", "btnDrukujSmall", "sbtnDrukujPDF",
      "sbtnMail"}},
    {"TabSheet2",
     {"ZakladkiArchiwum", "ArchiwumPodstawowe", "ArchiwumWZ", "ArchiwumProForma", "ArchiwumZakupowe",
      "ArchiwumKorygujace", "ArchiwumZaliczkowe", "ArchiwumEksportowe", "ArchiwumNoty", "ArchiwumWplaty",
      "ArchiwumZagraniczne", "ArchiwumKorygujaceRR", "cbbRodzaj0", "dbgrdLumeno0", "dbgrdWZ", "dbgrdLumeno1",
      "dbgrdLumeno7", "dbgrdLumeno4", "dbgrdLumeno3", "dbgrdLumeno2", "dbgrdArchiwumNoty", "dbgrdLumeno6",
      "dbgrdLumenoZagraniczne", "dbgrdKorygujaceRR", "dbgrdWystawionePozycje"}},
    {"TabSheet3", {"DBGrid_Sprzedawcy"}},
    {"TabSheet4", {"DBGrid_Kontrahenci", "cbKontrahenciFiltruj"}},
    {"TabSheet5", {"DBGrid_Towary", "cbTowaryFiltruj", "checkNaglowekPkwiu", "edtNaglowekPkwiu", "checkNaglowekMiara",
                   "edtNaglowekMiara"}},
    {"Zlecenia", {"dbgrdArchiwum20", "cbbNabywca20", "cbbSprzedawca20"}},
    {"TabSheet21", {"cbbRepairOwner", "cbbRepairOwnerFilter"}},
    {"TabSheet19", {"cbbVehicleOwner", "cbbVehicleOwnerFilter"}},
    {"TabSheet6",
     {"dbgrdPKPiR", "dtpBeginningPKPiR", "dtpEndingPKPiR", "cbbFiltrationPeriodPKPiR", "cbbFiltrationVendorPKPiR",
      "cbbVendorPKPiR", "cbbPurchaserPKPiR", "cbbDefaultSalesEconomicEvent", "cbbDefaultPurchaseEconomicEvent"}},
    {"TabSheet8",
     {"rgArchiwizacja", "edtArchiwizacja", "checkArchiwizacjaDropbox", "checkArchiwizacjaGoogle",
      "rgArchiwizacjaChmura", "edtArchiwizacjaDropbox", "edtArchiwizacjaGoogle", "checkKolorPodswietlenia",
      "cbbColorPicker", "checkPasswd", "cbbStylNaglowkaDokumentu", "checkGradient", "checkNettoPrzedRabatem",
      "checkSwift", "checkMagazyn", "checkSaldo", "checkDrukujWalutowePLN", "chbPodatekOdWartoscDodanej",
      "checkMiesiacDostawy", "checkExtraKolumny", "checkZaplacona", "checkDrukujOryginal", "checkDrukujOpisTowaru",
      "checkTerminPlatnosci", "cbbVatRate", "chkKursy", "checkKolorujLumeno", "edtStopka", "chkStopka", "edtPDFPath",
      "chkAutoPDF", "cbbDrukarka", "cbbRozmiarCzcionki", "rgWydrukNaPapierze", "edtPaperMargin", "chkAktualizacja",
      "edtCurrentVersion", "pnlAktualizuj", "ProgressBar1", "lblInfoAktualizacja", "lblInfoLink",
      "btnStartVersionTest", "btnStopVersionTest"}},
};

class ControlNamesTest : public MainWindowFixture {};

// The search starts at the window and not at the page, so a control on the wrong page is reported
// as misplaced rather than as missing.
TEST_F(ControlNamesTest, EveryNamedControlIsFoundFromTheWindowOnItsPage) {
  TFormMain& window = makeWindow();
  for (const NamedControls& group : kControls) {
    QObject* page = *group.page ? window.findChild<QWidget*>(QLatin1String(group.page)) : &window;
    ASSERT_NE(page, nullptr) << group.page;
    for (const char* name : group.names) {
      QObject* found = window.findChild<QObject*>(QLatin1String(name));
      // Ends the whole test, so one missing name hides the results of the names after it; a
      // misplaced control below is reported and the loop goes on.
      ASSERT_NE(found, nullptr) << name;
      bool onPage = false;
      // Starts at the control itself and runs to the topmost parent. Once the page is met the flag
      // stays true: for control, group box, page, container it goes false, false, true, true.
      for (QObject* o = found; o; o = o->parent()) onPage = onPage || o == page;
      EXPECT_TRUE(onPage) << name << " is not on " << group.page;
    }
  }
  // The loop above ignores types; this lookup also needs the object to be a QTableView.
  EXPECT_NE(window.findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje")), nullptr);
  // actions() counts separators too, so adding one changes the number just as a new entry does.
  EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("Popup_Pozycje"))->actions().size(), 16);
  // In milliseconds: the timer's period is two seconds.
  EXPECT_EQ(window.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 2000);
}

// findChild() returns a single match, so with a repeated name the caller could get the wrong
// control. Only widgets are compared here, not timers or actions.
TEST_F(ControlNamesTest, NoTwoControlsShareAName) {
  TFormMain& window = makeWindow();
  QSet<QString> seen;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    // Unnamed widgets would all collide on the empty name. A control of the program whose name
    // begins with one of these prefixes is not checked either.
    const QString name = w->objectName();
    // Qt names the scroll buttons of every tab bar alike.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("Scroll"))) continue;
    // Tested before the insert, or every name would count as its own duplicate. A name used three
    // times is reported twice.
    EXPECT_FALSE(seen.contains(name)) << name.toStdString();
    seen.insert(name);
  }
}

TEST_F(ControlNamesTest, EachPageIsItsOwnClassInPageOrder) {
  TFormMain& window = makeWindow();
  // Read in step with the class names below: index 5 expects the object name Zlecenia and the
  // class OrdersPage. A new page needs an entry at its index in both arrays, as the loop runs to
  // PageCount.
  const char* const sheets[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
                                "Zlecenia",  "TabSheet21", "TabSheet19", "TabSheet6", "TabSheet8"};
  const char* const classes[] = {"IssuePage",   "ArchivePage", "SellersPage",  "PurchasersPage", "WaresPage",
                                 "OrdersPage",  "DevicesPage", "VehiclesPage", "LedgerPage",     "SettingsPage"};
  for (int i = 0; i < TFormMain::PageCount; ++i) {
    QWidget* page = pages(window)->widget(i);
    EXPECT_EQ(page->objectName(), QLatin1String(sheets[i]));
    // className() gives the most derived class that has Q_OBJECT, so a page class without the
    // macro would show its base's name.
    EXPECT_STREQ(page->metaObject()->className(), classes[i]);
    // The window's own accessor and the page container must agree on the index.
    EXPECT_EQ(static_cast<QWidget*>(window.page(i)), page);
  }
}

}  // namespace
