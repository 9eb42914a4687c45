/*
 * Holds one constant row for each archive sub-page, and ArchivePage reads its differences from
 * there instead of branching on every page. A row joins the tab index, the filter list, the
 * database table and number column, the function that finds a document again, the buttons on offer
 * and the control names of the list view. The page walks all rows through subTabs() when it wires
 * signals and binds commands, and fetches a single row through subTab() when the user acts.
 * Nothing changes the rows at run time, so pointers to them can be kept.
 */
#include "mainwindow/archive/ArchiveSubTabs.h"

#include "documents/advance/FakturaZal.h"
#include "documents/base/IInvoiceDocument.h"
#include "documents/cash/CashRegisterReceipt.h"
#include "documents/corrections/ISalesCorrectionDocument.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/export/InvoiceExport.h"
#include "documents/foreign/IForeignDocument.h"
#include "documents/notes/CorrectingNote.h"
#include "documents/proforma/FakturaProForma.h"
#include "documents/purchase/IReversedInvoice.h"
#include "documents/release/Wydanie.h"

namespace archive {

namespace {

using namespace archivetab;
using F = ListFlag;

// The release row carries this text as its invoiceHint, which does two jobs in
// ArchivePage::showButtonsOf: a hint that is not null makes btnWystawFakture visible, and the same
// text becomes its tooltip. Giving another row a hint therefore also offers the button there, and
// setting it to null hides the button. The page decodes the text with QString::fromUtf8, so the
// Polish letters have to reach the program as UTF-8 or the tooltip shows wrong characters.
constexpr const char* kToInvoiceFromReleases = "Wystaw fakturę VAT z faktur zbiorczych oraz WZ dla wybranego kontrahenta";
// The counterpart for the pro-forma row. The two texts differ because the button starts from other
// documents on each page, and the tooltip is replaced whenever a sub-page with a hint is shown. On
// a page without one the old tooltip stays set, which does not matter while the button is hidden.
// Rows store only the pointer, which stays valid because string literals live as long as the
// program.
constexpr const char* kToInvoiceFromProForma = "Wystaw fakturę VAT z faktur pro-forma dla wybranego kontrahenta";

// clang-format off
const std::array<ArchiveSubTab, kCount> kSubTabs = {{
    {.index = Basic, .sheet = "ArchiwumPodstawowe", .caption = "Faktury podstawowe", .list = 0,
     .dataSource = "dsQ_Lumeno", .table = nullptr, .numberColumn = "NR_LUMENO",
     .locateInList = &IInvoiceDocument::locateInList, .paymentColours = true,
     .periodHandler = "cbbOkres0", .periodSwitched = true,
     .offersIssueAsNew = true, .printsEnvelopes = true,
     .view = {"Podstawowe", "dbgrdLumeno0", "btnLumenoP", "checkZaplacona0", "lblSendConfirmation0", "sbtnNotatka1", nullptr,
              {"gbSearchInvoices", "rbNumber", "rbPurchaser", "rbItem", "edtWantedInvoice", "btnClearSearchInvoices"},
              {.group = "grpFiltrujLumeno0", .filterSwitch = "checkFiltruj0", .period = "cbbOkres0",
               .from = "sortDateOd0", .to = "sortDateDo0", .kindSwitch = "checkRodzaj0", .kindBox = "cbbRodzaj0",
               .sellerSwitch = "checkSprzedawca0", .sellerBox = "cbbSprzedawca0",
               .buyerSwitch = "checkNabywca0", .buyerBox = "cbbNabywca0",
               .flags = {{F::TransferOnly, "checkPrzelewowe0"}, {F::UnpaidOnly, "checkNiezaplacone0"},
                         {F::OverdueOnly, "checkTerminMinal0"}, {F::BySaleDate, "checkDataSprzedazy0"}}}}},
    {.index = Release, .sheet = "ArchiwumWZ", .caption = "Dokumenty WZ", .list = 1,
     .dataSource = "dsQ_Lumeno_zbiorcze", .table = "Lumeno_zbiorcze", .numberColumn = "NR_LUMENO",
     .locateInList = &wydanie::locateInList, .paymentColours = true, .periodSwitched = true,
     .invoiceHint = kToInvoiceFromReleases, .printsEnvelopes = true,
     .view = {"WZ", "dbgrdWZ", "btnZbiorcze", "checkZaplacona1", "lblSendConfirmation1", "sbtnNotatka2", nullptr,
              {"gbSearchWZ", "rbNumberWZ", "rbPurchaserWZ", "rbItemWZ", "edtWantedWZ", "btnClearSearchWZ"},
              {.group = "grpFiltrujLumeno1", .filterSwitch = "checkFiltruj1", .period = "cbbPeriodWz",
               .from = "sortDateOd1", .to = "sortDateDo1", .sellerBox = "cbbSprzedawca1", .buyerBox = "cbbNabywca1",
               .flags = {{F::TransferOnly, "checkPrzelewowe1"}, {F::BySaleDate, "checkDataSprzedazy1"},
                         {F::UnpaidOnly, "checkNiezaplacone1"}, {F::OverdueOnly, "checkTerminMinal1"}}}}},
    {.index = ProForma, .sheet = "ArchiwumProForma", .caption = "Pro-forma", .list = 2,
     .dataSource = "dsQ_Lumeno_proforma", .table = "Lumeno_proforma", .numberColumn = "NR_F_PROFORMA",
     .locateInList = &fakturaProForma::locateInList, .paymentColours = true,
     .invoiceHint = kToInvoiceFromProForma, .printsEnvelopes = true,
     .view = {"ProForma", "dbgrdLumeno1", "btnProforma", "checkZaplacona2", "lblSendConfirmation2", "sbtnNotatka3", nullptr,
              {"gbSearchProForma", "rbNumberProForma", "rbPurchaserProForma", "rbItemProForma", "edtWantedProForma",
               "btnClearSearchProForma"},
              {.group = "grpFiltrujLumeno2", .filterSwitch = "checkFiltruj2", .period = "cbbPeriod2",
               .from = "sortDateOd2", .to = "sortDateDo2", .sellerBox = "cbbSprzedawca2", .buyerBox = "cbbNabywca2",
               .flags = {{F::UnpaidOnly, "checkNiezaplacone2"}, {F::OverdueOnly, "checkTerminMinal2"},
                         {F::TransferOnly, "checkPrzelewowe2"}, {F::BySaleDate, "checkDataSprzedazy2"}}}}},
    {.index = Purchase, .sheet = "ArchiwumZakupowe", .caption = "Zakupowe", .list = 3,
     .dataSource = "dsQ_Zakupowe", .table = "Zakupowe", .numberColumn = "NR_LUMENO",
     .locateInList = &IReversedInvoice::locateInList, .paymentColours = true,
     .offersIssueAsNew = true, .offersPurchaseNote = true,
     .view = {"Zakupowe", "dbgrdLumeno7", "btnZakupowe", "checkZaplacona3", "lblSendConfirmation3", "sbtnNotatka4", nullptr,
              {"gbSearchZakupowe", "rbNumberZakupowe", "rbPurchaserZakupowe", "rbItemZakupowe", "edtWantedZakupowe",
               "btnClearSearchZakupowe"},
              {.group = "grpFiltrujLumeno3", .filterSwitch = "checkFiltruj3", .period = "cbbPeriod3",
               .from = "sortDateOd3", .to = "sortDateDo3", .sellerBox = "cbbSprzedawca3", .buyerBox = "cbbNabywca3",
               .flags = {{F::TransferOnly, "checkPrzelewowe3"}, {F::BySaleDate, "checkDataSprzedazy3"},
                         {F::UnpaidOnly, "checkNiezaplacone3"}, {F::OverdueOnly, "checkTerminMinal3"}}}}},
    {.index = Corrections, .sheet = "ArchiwumKorygujace", .caption = "Korygujące", .list = 4,
     .dataSource = "dsQ_Lumeno_koryg", .table = "Lumeno_koryg", .numberColumn = "NR_F_KORYG",
     .locateInList = &ISalesCorrectionDocument::locateInList,
     .printsEnvelopes = true,
     .view = {"Korygujace", "dbgrdLumeno4", "btnKorygujace", nullptr, nullptr, "sbtnNotatka5", nullptr,
              {"gbSearchKoryg", "rbNumberKoryg", nullptr, "rbItemKoryg", "edtWantedKoryg", "btnCleanSearchKoryg"},
              {.group = "grpOkresKorygujace", .filterSwitch = "checkFiltruj4", .period = "cbbPeriod4",
               .from = "sortDateOd4", .to = "sortDateDo4"}}},
    {.index = Advance, .sheet = "ArchiwumZaliczkowe", .caption = "Zaliczkowe", .list = 5,
     .dataSource = "dsQ_Lumeno_zal", .table = "Lumeno_zal", .numberColumn = "NR_F_ZAL",
     .locateInList = &fakturaZal::locateInList, .paymentColours = true,
     .printsEnvelopes = true,
     .view = {"Zaliczkowe", "dbgrdLumeno3", "btnZaliczkowe", "checkZaplacona5", "lblSendConfirmation5", "sbtnNotatka6", nullptr,
              {"gbSearchZaliczkowe", "rbNumberZal", "rbPurchaserZal", "rbItemZal", "edtWantedZal", "btnClearSearchZal"},
              {.group = "grpFiltrujLumeno5", .filterSwitch = "checkFiltruj5", .period = "cbbPeriod5",
               .from = "sortDateOd5", .to = "sortDateDo5", .sellerBox = "cbbSprzedawca5", .buyerBox = "cbbNabywca5",
               .flags = {{F::FinalOnly, "checkKoncowa5"}, {F::TransferOnly, "checkPrzelewowe5"},
                         {F::UnpaidOnly, "checkNiezaplacone5"}, {F::OverdueOnly, "checkTerminMinal5"}}}}},
    {.index = Export, .sheet = "ArchiwumEksportowe", .caption = "Eksportowe", .list = 6,
     .dataSource = "dsQ_Lumeno_expo", .table = "Lumeno_expo", .numberColumn = "NR_F_EXPO",
     .locateInList = &InvoiceExport::locateInList, .paymentColours = true,
     .offersIssueAsNew = true, .printsEnvelopes = true,
     .view = {"Eksportowe", "dbgrdLumeno2", "btnEksportowe", "checkZaplacona6", "lblSendConfirmation6", "sbtnNotatka7", nullptr,
              {"gbSearchExpo", "rbNumberExpo", "rbPurchaserExpo", "rbItemExpo", "edtWantedExpo", "btnClearSearchExpo"},
              {.group = "grpFiltrujLumeno6", .filterSwitch = "checkFiltruj6", .period = "cbbPeriod6",
               .from = "sortDateOd6", .to = "sortDateDo6", .sellerBox = "cbbSprzedawca6", .buyerBox = "cbbNabywca6",
               .flags = {{F::TransferOnly, "checkPrzelewowe6"}, {F::UnpaidOnly, "checkNiezaplacone6"},
                         {F::OverdueOnly, "checkTerminMinal6"}}}}},
    {.index = CorrectingNotes, .sheet = "ArchiwumNoty", .caption = "Noty korygujące", .list = -1,
     .dataSource = "dsQ_Noty", .table = "Noty", .numberColumn = "NR_NOTY",
     .locateInList = &CorrectingNote::locateInList,
     .view = {"Noty", "dbgrdArchiwumNoty", "btnNotyKoryg", nullptr, nullptr, "sbtnNotatka8", nullptr, {}, {}}},
    // The cash receipts' filter group is their own (ArchivePage.ui): amount and invoice number.
    {.index = CashReceipts, .sheet = "ArchiwumWplaty", .caption = "Wpłaty KP", .list = 21,
     .dataSource = "dsQ_KP", .table = "KP", .numberColumn = "ID",
     .locateInList = &CashRegisterReceipt::locateInList, .periodHandler = "cbbOkres8", .periodSwitched = true,
     .offersReopen = false,
     .view = {"Wplaty", "dbgrdLumeno6", "btnWplatyKP", nullptr, nullptr, "sbtnNotatka9", "Notatka do faktury", {}, {}}},
    {.index = Foreign, .sheet = "ArchiwumZagraniczne", .caption = "Zagraniczne", .list = 7,
     .dataSource = "dsQ_Zagraniczne", .table = "Lumeno_zagr", .numberColumn = "NR_LUMENO",
     .locateInList = &IForeignDocument::locateInList, .paymentColours = true,
     .periodHandler = "cbbOkres10", .periodSwitched = true,
     .printsEnvelopes = true,
     .view = {"Zagraniczne", "dbgrdLumenoZagraniczne", "btnZagraniczne", "checkZaplacona10", "lblSendConfirmation10",
              "sbtnNotatka10", nullptr,
              {"gbSearchZagraniczne", "rbNumberZagraniczne", "rbPurchaserZagraniczne", "rbItemZagraniczne",
               "edtWantedZagraniczne", "btnClearSearchZagraniczne"},
              {.group = "grpFiltrujLumeno10", .filterSwitch = "checkFiltruj10", .period = "cbbOkres10",
               .from = "sortDateOd10", .to = "sortDateDo10", .sellerBox = "cbbSprzedawca10", .buyerBox = "cbbNabywca10",
               .flags = {{F::UnpaidOnly, "checkNiezaplacone10"}, {F::OverdueOnly, "checkTerminMinal10"},
                         {F::BySaleDate, "checkDataSprzedazy10"}, {F::TransferOnly, "checkPrzelewowe10", "tylko przelewowe"}}}}},
    {.index = RrCorrections, .sheet = "ArchiwumKorygujaceRR", .caption = "Korygujące RR", .list = 9,
     .dataSource = "dsQ_Lumeno_koryg_RR", .table = "Lumeno_koryg_RR", .numberColumn = "NR_F_KORYG",
     .locateInList = &InvoiceRRCorrection::locateInList,
     .view = {"KorygujaceRR", "dbgrdKorygujaceRR", "btnKorygujaceRR", nullptr, nullptr, "btnKorygujaceRRNotatka", nullptr,
              {"gbSearchKorygRR", "rbNumberKorygRR", nullptr, "rbItemKorygRR", "edtWantedKorygRR", "btnCleanSearchKorygRR"},
              {.group = "grpFiltrujKorygujaceRR", .filterSwitch = "chkFiltrujKorygujaceRR", .period = "cbbPeriodKorygujaceRR",
               .from = "dtpSortBeginningKorygujaceRR", .to = "dtpSortEndingKorygujaceRR",
               .fromLabel = "Od kiedy", .toLabel = "Do kiedy"}}},
}};
// clang-format on

}  // namespace

// Rows come in tab order, and callers rely on getting each sub-page once.
// ArchivePage::bindListCommands first sets the common reload and refresh for every row, then
// replaces those of the correcting notes and RR corrections, so that order must stay.
// ArchivePage::refreshShown hides a tab whose table has no rows; the basic invoices have a null
// table and are therefore offered even when empty. The array is sized by kCount: a surplus row
// does not compile, but a missing one compiles and leaves a last element with defaults only, so
// the constant and the rows have to change together.
const std::array<ArchiveSubTab, kCount>& subTabs() { return kSubTabs; }

// The row is taken by its position, not searched for by its index field, so each row must stand at
// the place its index names, which is also its place in the tab widget. Moving a row alone would
// give one page the columns and buttons of another. The argument is a tab index and must not be
// confused with the list number: subTab(9) gives the foreign invoices, whose list is 7, while the
// RR corrections with list 9 are subTab(10). The list number is no substitute as a key either,
// since the correcting notes have -1 and the cash receipts 21.
const ArchiveSubTab* subTab(int index) {
  // An index outside the table gives null instead of a row, and callers test for it before they
  // read a field. This happens in normal use, because a QTabWidget without a current page reports
  // -1. The lower bound is tested before the cast, as -1 turned into std::size_t would become a
  // huge position. The upper bound excludes kCount itself: with the eleven rows above, 10 is the
  // last index that finds a row and 11 already gives null. The pointer refers to the table's own
  // element, so the caller must not delete it.
  return index >= 0 && index < kCount ? &kSubTabs[std::size_t(index)] : nullptr;
}

}  // namespace archive
