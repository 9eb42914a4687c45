/*
 * Works out how the controls of the issue tab should look for a given document type, as data only:
 * no widget is touched here. layoutSteps() builds an ordered list of partial states: a full
 * default, the differences of the document kind, those of a correction if there is one, and a
 * closing rule that depends on the ones before. fold() merges such a list into one result in which
 * the later step wins for each control, while actions pile up in order. Because of this, a kind
 * states only what differs from the default.
 */
#include "mainwindow/issue/WystawLayout.h"

#include <initializer_list>

namespace wystawlayout {

namespace {

using Names = std::initializer_list<const char*>;

void set(std::map<QString, bool>& states, Names names, bool on) {
  // Inserts or overwrites, so when one step names a control twice in the same map, the later call
  // counts.
  for (const char* name : names) states[QLatin1String(name)] = on;
}

void show(Step& s, Names names) { set(s.visible, names, true); }
void hide(Step& s, Names names) { set(s.visible, names, false); }
void enable(Step& s, Names names) { set(s.enabled, names, true); }
void disable(Step& s, Names names) { set(s.enabled, names, false); }
// Control names are plain ASCII and go through Latin-1; captions arrive as QString because several
// hold Polish letters outside Latin-1.
void text(Step& s, const char* name, const QString& value) { s.texts[QLatin1String(name)] = value; }
void tabs(Step& s, Names names, bool offered) { set(s.tabs, names, offered); }

// "Odbiorca" unticked and disabled; its handler disables the recipient box with it.
void noReceiver(Step& s) {
  s.actions.push_back(Action::UntickReceiver);
  // Overrides the default, which enables the recipient box whenever receiverTicked is set.
  disable(s, {"checkOdbiorca", "cbbWystawOdbiorca"});
}

// The purchase side of the ledger for a new document: the purchase event and column "14".
void purchaseLedger(Step& s, const Input& in) {
  // base() has already queued SalesEventAndColumn for the same new document, so the purchase
  // action must come from a later step to follow it in the list. With newDocument false neither is
  // queued, and the ledger choice is left alone.
  if (in.newDocument) s.actions.push_back(Action::PurchaseEventAndColumn);
}

// The labels of a document the user receives rather than issues: the parties change sides.
void partiesSwapped(Step& s) {
  text(s, "lblSprzedawca", QStringLiteral("Nabywca"));
  text(s, "lblNabywcaNIP", QStringLiteral("Sprzedawca"));
  text(s, "lblZlecenie", QStringLiteral("Numer dokumentu"));
}

// The default that the other steps build on. A control that some kind hides, disables or relabels
// needs its normal state here, or switching from that kind to another would leave the old state on
// screen. Visibility, enabling, captions and offered tabs are separate maps, so a control can be
// enabled yet hidden.
Step base(const Input& in) {
  Step s;
  enable(s, {"DBGrid_Pozycje", "btnPodglad", "btnDrukujSmall", "sbtnDrukujPDF", "sbtnMail", "cbbWystawSprzedawca",
             "cbbWystawGrupyNabywcow", "cbbWystawNabywca", "DateTimePicker3", "checkOdbiorca", "GroupBox5",
             "checkUwagi", "dbimgLogo", "edtWystawUwagi", "btnUwagiTekst", "btnUwagiObraz", "GroupBox9", "comboRodzaj",
             "CB_Waluta", "checkProforma", "Liczod", "edtWystawWplacono", "cbbPodpisSprzedawcy",
             "chkDrukujImieNabywcy", "edtPodpisNabywcy", "checkDrukujKurs", "checkTabelaKursy", "Zdarzenie",
             "Kolumna", "cbTaxExemptionVisibility"});
  // The recipient box follows its tick box; kinds without a recipient switch both off afterwards.
  s.enabled[QStringLiteral("cbbWystawOdbiorca")] = in.receiverTicked;
  show(s, {"cbbWystawSprzedawca", "btnEdytujSprzedawceWystaw", "lblSprzedawca", "btnRefreshNumberWystaw", "TypLumeno",
           "comboRodzaj", "checkDuplikat", "checkProforma", "ED_MiejscWyst", "lblMiejsceWyst", "lblZlecenie",
           "checkOdbiorca", "cbbWystawOdbiorca", "ED_Zamowienie", "edtWystawWplacono", "edtWystawPozostalo",
           "lblWystawPozostalo", "checkWplacono", "GroupBox4", "btnUwagiObraz",
           // Shown again after a kind that hid them; the Part's list shows them with their fields.
           "lblWplacono", "lblNrDokumentu", "edtWystawNumerDokumentu"});
  // The registration number is offered in editions 1 and 2 only; kind 31 hides it again whatever
  // the edition.
  const bool registration = in.edition == 1 || in.edition == 2;
  set(s.visible, {"lblNrRejestrPojazdu", "cbRejestracja"}, registration);
  hide(s, {"chkDrukujRachunek", "edtWystawStaryNumer", "lblNrDokKor", "ComboJezyk", "checkNIPNabywcy",
           "edtWplaconoBefore", "ComboZlecenie", "checkRR", "Labelkorekta", "cbbTypZagraniczne", "cbbWystawRodzajGB",
           "cbbWystawRodzajIrlandia", "cbbWystawRodzajNiemcy", "cbbWystawZaliczkowaType", "cbWydanie", "chbCeny"});
  tabs(s, {"WS", "TabSheet20", "TabSheet22", "TabSheet7"}, false);
  text(s, "lblSprzedawca", QStringLiteral("Sprzedawca"));
  text(s, "lblNabywcaNIP", QStringLiteral("Nabywca / NIP"));
  text(s, "lblZlecenie", QStringLiteral("Zlecenie"));
  text(s, "lblVendorName", QStringLiteral("Imię i nazwisko sprzedawcy"));
  text(s, "chkDrukujImieNabywcy", QStringLiteral("Imię i nazwisko nabywcy"));
  text(s, "lblDataDostWykUslugi", QStringLiteral("Data dostawy/wyk. usługi"));
  text(s, "lblWplacono", QStringLiteral("Wpłacono"));
  text(s, "lblWplaconoBefore", QStringLiteral("Dotychczas wpłacono"));
  text(s, "cbbWystawGrupyNabywcow", QStringLiteral("-- wszyscy --"));
  s.page = Summary;
  // Assigns the whole list, so further actions have to be pushed after this line.
  s.actions = {Action::RecomputePaymentDate, Action::TaxExemptionVisibility};
  if (in.newDocument) s.actions.push_back(Action::SalesEventAndColumn);
  return s;
}

// Returns only the differences of one kind. Whatever a case leaves out keeps the value from
// base(), and a page left unset keeps Summary.
Step ofKind(const Input& in) {
  Step s;
  const DocumentTypes& t = in.types;
  switch (t.kind) {
    case 6: {
      show(s, {"edtWplaconoBefore", "cbbWystawZaliczkowaType"});
      hide(s, {"checkWplacono"});
      disable(s, {"checkUwagi", "dbimgLogo", "edtWystawUwagi"});
      text(s, "lblWplacono", QStringLiteral("Kwota zaliczki"));
      text(s, "lblWplaconoBefore", QStringLiteral("Suma poprzednich zaliczek"));
      // The grid opens only if canModifyItems() allows it, replacing the default of enabled. The
      // two exemption fields need the tick as well: modifiable but unticked gives an enabled grid
      // and disabled fields.
      const bool modifiable = canModifyItems(t);
      set(s.enabled, {"DBGrid_Pozycje", "cbTaxExemptionVisibility"}, modifiable);
      set(s.enabled, {"cbbTaxExemption", "edtTaxExemption"}, modifiable && in.exemptionTicked);
      break;
    }
    case 5:
    case 9:
    case 32:
    case 33:
      hide(s, {"TypLumeno"});
      show(s, {"checkRR"});
      s.actions.push_back(Action::RunFundClick);
      // Kinds 32 and 33 share the set-up of 5 and 9, then turn the parties round. For a new
      // document of kind 32 the folded actions are: payment date, exemption visibility, sales
      // ledger, fund click, untick receiver, purchase ledger.
      if (t.kind == 32 || t.kind == 33) {
        partiesSwapped(s);
        text(s, "lblVendorName", QStringLiteral("Imię i nazwisko nabywcy"));
        text(s, "chkDrukujImieNabywcy", QStringLiteral("Imię i nazwisko sprzedawcy"));
        noReceiver(s);
        purchaseLedger(s, in);
      }
      break;
    case 3:
      s.page = Summary;
      break;
    case 8:
      show(s, {"ComboJezyk"});
      break;
    case 11:
      partiesSwapped(s);
      disable(s, {"btnPodglad", "btnDrukujSmall", "sbtnDrukujPDF", "sbtnMail"});
      purchaseLedger(s, in);
      noReceiver(s);
      hide(s, {"ComboJezyk", "TypLumeno"});
      break;
    case 16:
      hide(s, {"TypLumeno", "ComboJezyk"});
      show(s, {"cbWydanie", "chbCeny"});
      text(s, "lblZlecenie", QStringLiteral("Nr zamówienia"));
      // Unlike noReceiver(), this queues no untick, so the tick itself stays as it was.
      disable(s, {"cbbWystawOdbiorca", "checkOdbiorca"});
      break;
    case 12:
      tabs(s, {"TabSheet20"}, true);
      s.page = ExportData;
      disable(s, {"GroupBox9", "checkDrukujKurs", "checkTabelaKursy"});
      show(s, {"ComboJezyk"});
      hide(s, {"TypLumeno"});
      break;
    case 13:
      text(s, "lblZlecenie", QStringLiteral("Nr zamówienia"));
      disable(s, {"GroupBox5", "checkUwagi", "btnUwagiTekst", "btnUwagiObraz", "edtWystawUwagi", "dbimgLogo",
                  "cbbWystawOdbiorca", "checkOdbiorca", "GroupBox9"});
      show(s, {"ComboZlecenie"});
      tabs(s, {"TabSheet22"}, true);
      s.actions.push_back(Action::ZeroPreviousAdvances);
      // Adds the WS tab to TabSheet22 in edition 2 only; the page opened is OrderData either way.
      if (in.edition == 2) tabs(s, {"WS"}, true);
      s.page = OrderData;
      hide(s, {"TypLumeno"});
      break;
    case 7:
      hide(s, {"lblZlecenie", "ED_Zamowienie", "checkDuplikat", "checkProforma", "TypLumeno"});
      show(s, {"checkNIPNabywcy"});
      break;
    case 4:
      show(s, {"chkDrukujRachunek"});
      hide(s, {"TypLumeno"});
      break;
    case 31:
      show(s, {"cbbTypZagraniczne"});
      // base() hid all three variant boxes, so at most one appears; a country other than 0, 1 or 2
      // shows none. The place of issue stays visible for country 1 and is hidden for 0 and 2.
      if (t.foreignCountry == 0) {
        show(s, {"cbbWystawRodzajGB"});
        hide(s, {"ED_MiejscWyst", "lblMiejsceWyst", "GroupBox4"});
      } else if (t.foreignCountry == 1) {
        show(s, {"cbbWystawRodzajNiemcy"});
      } else if (t.foreignCountry == 2) {
        show(s, {"cbbWystawRodzajIrlandia"});
        hide(s, {"lblMiejsceWyst", "ED_MiejscWyst"});
      }
      hide(s, {"TypLumeno", "ComboJezyk", "checkDuplikat", "checkProforma", "ComboZlecenie", "Labelkorekta",
               "chkDrukujRachunek", "checkRR", "checkNIPNabywcy", "cbRejestracja", "lblNrRejestrPojazdu",
               "checkOdbiorca", "cbbWystawOdbiorca", "lblZlecenie", "ED_Zamowienie", "edtWystawPozostalo",
               "edtWystawWplacono", "checkWplacono", "lblWystawPozostalo", "lblWplacono", "btnUwagiObraz",
               "dbimgLogo"});
      // A correction still gets TabSheet7, since its step is folded after this one and offers it
      // again.
      tabs(s, {"TabSheet7", "TabSheet20", "TabSheet22", "WS"}, false);
      disable(s, {"Liczod"});
      s.actions.push_back(Action::NetPricesAndApply);
      enable(s, {"edtWystawUwagi"});
      show(s, {"edtWystawUwagi"});
      disable(s, {"Zdarzenie", "Kolumna", "checkDrukujKurs", "checkTabelaKursy", "cbbPodpisSprzedawcy",
                  "chkDrukujImieNabywcy", "edtPodpisNabywcy"});
      break;
    default:
      s.page = Summary;
      show(s, {"TypLumeno"});
      break;
  }
  return s;
}

// Runs after the kind's step, so its page, tab and locked fields win over those of the kind. The
// seller controls are hidden, while buyer and currency are only disabled and keep the visibility
// they had.
Step ofCorrection(const Input& in) {
  Step s;
  hide(s, {"comboRodzaj", "TypLumeno", "lblSprzedawca", "btnRefreshNumberWystaw", "cbbWystawSprzedawca",
           "btnEdytujSprzedawceWystaw"});
  show(s, {"Labelkorekta", "lblNrDokKor", "edtWystawStaryNumer", "lblNrDokumentu"});
  tabs(s, {"TabSheet7"}, true);
  enable(s, {"edtWystawNumerDokumentu"});
  disable(s, {"CB_Waluta", "cbbWystawNabywca", "cbbWystawGrupyNabywcow", "GroupBox9"});
  s.actions.push_back(Action::UntickProForma);
  disable(s, {"checkProforma"});
  s.page = CorrectionData;
  switch (in.types.correction) {
    case 1:
      hide(s, {"chkDrukujRachunek", "checkRR"});
      // The language box is hidden by default and depends here on the kind of the corrected
      // document, not on types.kind.
      if (in.correctedKind == 8) show(s, {"ComboJezyk"});
      break;
    case 2:
      hide(s, {"cbbWystawZaliczkowaType"});
      disable(s, {"cbbWystawOdbiorca", "checkOdbiorca"});
      break;
    case 3:
      hide(s, {"checkRR"});
      disable(s, {"cbbWystawOdbiorca", "checkOdbiorca"});
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

std::vector<Step> layoutSteps(const Input& input) {
  std::vector<Step> steps{base(input), ofKind(input)};
  if (input.types.correction != 0) steps.push_back(ofCorrection(input));
  // The label of the earlier advances goes with its field.
  Step last;
  // Folding the steps so far gives the field's final visibility, whichever step set it last. For
  // kind 6 the field ends up shown and the label follows; where only base() has set it, both stay
  // hidden. The rule must therefore come after the kind and correction steps.
  const Result sofar = fold(steps);
  const auto field = sofar.visible.find(QStringLiteral("edtWplaconoBefore"));
  last.visible[QStringLiteral("lblWplaconoBefore")] = field != sofar.visible.end() && field->second;
  steps.push_back(last);
  return steps;
}

// Names that no step mentions are absent from the result, which differs from being false.
Result fold(const std::vector<Step>& steps) {
  Result r;
  for (const Step& s : steps) {
    for (const auto& [name, on] : s.visible) r.visible[name] = on;
    for (const auto& [name, on] : s.enabled) r.enabled[name] = on;
    for (const auto& [name, value] : s.texts) r.texts[name] = value;
    for (const auto& [name, on] : s.tabs) r.tabs[name] = on;
    // An unset page means no opinion, so the last step that set one decides: kind 12 with a
    // correction ends on CorrectionData, not ExportData.
    if (s.page) r.page = *s.page;
    // Actions are appended without removing duplicates or cancelling earlier ones, so their order
    // is the order of the steps.
    r.actions.insert(r.actions.end(), s.actions.begin(), s.actions.end());
  }
  return r;
}

}  // namespace wystawlayout
