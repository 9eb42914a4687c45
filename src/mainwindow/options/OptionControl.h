#pragma once

#include "mainwindow/commands/Command.h"
#include "mainwindow/commands/OwnedRows.h"

#include <cstddef>
#include <iterator>

class QWidget;

// The controls that show the main window's options kept in the INI file (see IniOptions.h).
// Each is named as the control is named and is owned by the page whose form holds it; the
// page binds its own form's control to every value it owns in one table checked by the
// compiler, and the options reach the controls only through those tables.
enum class OptionControl {
  // ---- IssueTab
  TypLumeno,
  ComboJezyk,
  cbbWystawPaymentForm,
  cbbWystawPaymentDate,
  checkCzysc,
  checkDrukujKurs,
  checkTabelaKursy,
  checkWplacono,
  chkDrukujImieNabywcy,
  chkDodatkowy,
  checkWarunkiTocarrau,
  cbTaxExemptionVisibility,
  cbbTaxExemption,
  edtTaxExemption,
  comboRodzaj,
  Liczod,
  cbbTypZagraniczne,
  cbbWystawRodzajGB,
  cbbWystawRodzajIrlandia,
  ComboZlecenie,
  checkRR,
  cbbWystawSprzedawca,
  cbbWystawPrintCopy,
  CB_Waluta,
  rbEcb,
  // ---- Archive
  ZakladkiArchiwum,
  // ---- Purchasers
  cbKontrahenciFiltruj,
  // ---- Wares
  checkNaglowekPkwiu,
  checkNaglowekMiara,
  edtNaglowekMiara,
  edtNaglowekPkwiu,
  cbTowaryFiltruj,
  // ---- Ledger
  cbbDefaultSalesEconomicEvent,
  cbbDefaultPurchaseEconomicEvent,
  dtpBeginningPKPiR,
  dtpEndingPKPiR,
  cbbFiltrationPeriodPKPiR,
  cbbFiltrationVendorPKPiR,
  // ---- Settings
  rgArchiwizacja,
  edtArchiwizacja,
  checkArchiwizacjaDropbox,
  checkArchiwizacjaGoogle,
  rgArchiwizacjaChmura,
  edtArchiwizacjaDropbox,
  edtArchiwizacjaGoogle,
  checkKolorPodswietlenia,
  cbbColorPicker,
  checkPasswd,
  cbbStylNaglowkaDokumentu,
  checkGradient,
  checkNettoPrzedRabatem,
  checkSwift,
  checkMagazyn,
  checkSaldo,
  checkDrukujWalutowePLN,
  chbPodatekOdWartoscDodanej,
  checkMiesiacDostawy,
  checkExtraKolumny,
  checkZaplacona,
  checkDrukujOryginal,
  checkDrukujOpisTowaru,
  checkTerminPlatnosci,
  cbbVatRate,
  chkKursy,
  chkStopka,
  edtPDFPath,
  chkAutoPDF,
  cbbDrukarka,
  cbbRozmiarCzcionki,
  rgWydrukNaPapierze,
  edtPaperMargin,
  checkKolorujLumeno,
  chkAktualizacja,
};

struct OptionControlRow {
  OptionControl control;
  CommandOwner owner;  // the page whose form holds the control
  const char* name;    // the control's object name
};

#define TOCARRA_OPTION_ROW(control, owner) \
  { OptionControl::control, CommandOwner::owner, #control }

// Every option control with its page, in the order of the enum.
inline constexpr OptionControlRow kOptionControlRows[] = {
    TOCARRA_OPTION_ROW(TypLumeno, IssueTab),
    TOCARRA_OPTION_ROW(ComboJezyk, IssueTab),
    TOCARRA_OPTION_ROW(cbbWystawPaymentForm, IssueTab),
    TOCARRA_OPTION_ROW(cbbWystawPaymentDate, IssueTab),
    TOCARRA_OPTION_ROW(checkCzysc, IssueTab),
    TOCARRA_OPTION_ROW(checkDrukujKurs, IssueTab),
    TOCARRA_OPTION_ROW(checkTabelaKursy, IssueTab),
    TOCARRA_OPTION_ROW(checkWplacono, IssueTab),
    TOCARRA_OPTION_ROW(chkDrukujImieNabywcy, IssueTab),
    TOCARRA_OPTION_ROW(chkDodatkowy, IssueTab),
    TOCARRA_OPTION_ROW(checkWarunkiTocarrau, IssueTab),
    TOCARRA_OPTION_ROW(cbTaxExemptionVisibility, IssueTab),
    TOCARRA_OPTION_ROW(cbbTaxExemption, IssueTab),
    TOCARRA_OPTION_ROW(edtTaxExemption, IssueTab),
    TOCARRA_OPTION_ROW(comboRodzaj, IssueTab),
    TOCARRA_OPTION_ROW(Liczod, IssueTab),
    TOCARRA_OPTION_ROW(cbbTypZagraniczne, IssueTab),
    TOCARRA_OPTION_ROW(cbbWystawRodzajGB, IssueTab),
    TOCARRA_OPTION_ROW(cbbWystawRodzajIrlandia, IssueTab),
    TOCARRA_OPTION_ROW(ComboZlecenie, IssueTab),
    TOCARRA_OPTION_ROW(checkRR, IssueTab),
    TOCARRA_OPTION_ROW(cbbWystawSprzedawca, IssueTab),
    TOCARRA_OPTION_ROW(cbbWystawPrintCopy, IssueTab),
    TOCARRA_OPTION_ROW(CB_Waluta, IssueTab),
    TOCARRA_OPTION_ROW(rbEcb, IssueTab),
    TOCARRA_OPTION_ROW(ZakladkiArchiwum, Archive),
    TOCARRA_OPTION_ROW(cbKontrahenciFiltruj, Purchasers),
    TOCARRA_OPTION_ROW(checkNaglowekPkwiu, Wares),
    TOCARRA_OPTION_ROW(checkNaglowekMiara, Wares),
    TOCARRA_OPTION_ROW(edtNaglowekMiara, Wares),
    TOCARRA_OPTION_ROW(edtNaglowekPkwiu, Wares),
    TOCARRA_OPTION_ROW(cbTowaryFiltruj, Wares),
    TOCARRA_OPTION_ROW(cbbDefaultSalesEconomicEvent, Ledger),
    TOCARRA_OPTION_ROW(cbbDefaultPurchaseEconomicEvent, Ledger),
    TOCARRA_OPTION_ROW(dtpBeginningPKPiR, Ledger),
    TOCARRA_OPTION_ROW(dtpEndingPKPiR, Ledger),
    TOCARRA_OPTION_ROW(cbbFiltrationPeriodPKPiR, Ledger),
    TOCARRA_OPTION_ROW(cbbFiltrationVendorPKPiR, Ledger),
    TOCARRA_OPTION_ROW(rgArchiwizacja, Settings),
    TOCARRA_OPTION_ROW(edtArchiwizacja, Settings),
    TOCARRA_OPTION_ROW(checkArchiwizacjaDropbox, Settings),
    TOCARRA_OPTION_ROW(checkArchiwizacjaGoogle, Settings),
    TOCARRA_OPTION_ROW(rgArchiwizacjaChmura, Settings),
    TOCARRA_OPTION_ROW(edtArchiwizacjaDropbox, Settings),
    TOCARRA_OPTION_ROW(edtArchiwizacjaGoogle, Settings),
    TOCARRA_OPTION_ROW(checkKolorPodswietlenia, Settings),
    TOCARRA_OPTION_ROW(cbbColorPicker, Settings),
    TOCARRA_OPTION_ROW(checkPasswd, Settings),
    TOCARRA_OPTION_ROW(cbbStylNaglowkaDokumentu, Settings),
    TOCARRA_OPTION_ROW(checkGradient, Settings),
    TOCARRA_OPTION_ROW(checkNettoPrzedRabatem, Settings),
    TOCARRA_OPTION_ROW(checkSwift, Settings),
    TOCARRA_OPTION_ROW(checkMagazyn, Settings),
    TOCARRA_OPTION_ROW(checkSaldo, Settings),
    TOCARRA_OPTION_ROW(checkDrukujWalutowePLN, Settings),
    TOCARRA_OPTION_ROW(chbPodatekOdWartoscDodanej, Settings),
    TOCARRA_OPTION_ROW(checkMiesiacDostawy, Settings),
    TOCARRA_OPTION_ROW(checkExtraKolumny, Settings),
    TOCARRA_OPTION_ROW(checkZaplacona, Settings),
    TOCARRA_OPTION_ROW(checkDrukujOryginal, Settings),
    TOCARRA_OPTION_ROW(checkDrukujOpisTowaru, Settings),
    TOCARRA_OPTION_ROW(checkTerminPlatnosci, Settings),
    TOCARRA_OPTION_ROW(cbbVatRate, Settings),
    TOCARRA_OPTION_ROW(chkKursy, Settings),
    TOCARRA_OPTION_ROW(chkStopka, Settings),
    TOCARRA_OPTION_ROW(edtPDFPath, Settings),
    TOCARRA_OPTION_ROW(chkAutoPDF, Settings),
    TOCARRA_OPTION_ROW(cbbDrukarka, Settings),
    TOCARRA_OPTION_ROW(cbbRozmiarCzcionki, Settings),
    TOCARRA_OPTION_ROW(rgWydrukNaPapierze, Settings),
    TOCARRA_OPTION_ROW(edtPaperMargin, Settings),
    TOCARRA_OPTION_ROW(checkKolorujLumeno, Settings),
    TOCARRA_OPTION_ROW(chkAktualizacja, Settings),
};

#undef TOCARRA_OPTION_ROW

inline constexpr std::size_t kOptionControlCount = std::size(kOptionControlRows);

// A page's control of one option: the control of the page's form (Ui) that shows it.
template <class Ui>
struct OptionControlBinding {
  OptionControl control;
  QWidget* (*widget)(Ui& form);
};

// The binding of the form's control of the same name as the option control: a control
// renamed or missing on the form does not compile.
#define TOCARRA_OPTION_CONTROL(Ui, control) \
  { OptionControl::control, [](Ui& form) -> QWidget* { return form.control; } }

namespace optioncontrols {

static_assert(commands::rowsFollowTheEnum(kOptionControlRows, &OptionControlRow::control, OptionControl::chkAktualizacja),
              "every option control has one row, in the order of the enum, the last one last");

constexpr std::size_t indexOf(OptionControl control) { return static_cast<std::size_t>(control); }
constexpr const char* nameOf(OptionControl control) { return kOptionControlRows[indexOf(control)].name; }

// True when the bindings hold every option control of the owner once and nothing else. A
// page checks its table with it at compile time:
//   constexpr OptionControlBinding<Ui::Page> kOptionControls[] = {TOCARRA_OPTION_CONTROL(Ui::Page, x), ...};
//   static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::X, kOptionControls), "...");
template <class Ui, std::size_t N>
constexpr bool bindsEveryControlOf(CommandOwner owner, const OptionControlBinding<Ui> (&bindings)[N]) {
  return commands::bindsEveryRowOf(owner, kOptionControlRows, &OptionControlRow::control, bindings,
                                   &OptionControlBinding<Ui>::control);
}

}  // namespace optioncontrols
