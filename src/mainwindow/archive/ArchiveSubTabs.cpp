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

constexpr const char* kToInvoiceFromReleases = "Wystaw fakturę VAT z faktur zbiorczych oraz WZ dla wybranego kontrahenta";
constexpr const char* kToInvoiceFromProForma = "Wystaw fakturę VAT z faktur pro-forma dla wybranego kontrahenta";

// clang-format off
const std::array<ArchiveSubTab, kSubTabCount> kSubTabs = {{
    {Podstawowe, "ArchiwumPodstawowe", "Faktury podstawowe", 0, "dbgrdLumeno0", "dsQ_Lumeno", nullptr, "NR_LUMENO",
     &IInvoiceDocument::locateInList, true,
     "cbbSprzedawca0", "cbbNabywca0", "checkFiltruj0", "cbbOkres0",
     "btnLumenoPRefresh",
     true, true, nullptr, false, true},
    {WZ, "ArchiwumWZ", "Dokumenty WZ", 1, "dbgrdWZ", "dsQ_Lumeno_zbiorcze", "Lumeno_zbiorcze", "NR_LUMENO",
     &wydanie::locateInList, true,
     "cbbSprzedawca1", "cbbNabywca1", "checkFiltruj1", nullptr,
     "btnZbiorczeRefresh",
     false, true, kToInvoiceFromReleases, false, true},
    {ProForma, "ArchiwumProForma", "Pro-forma", 2, "dbgrdLumeno1", "dsQ_Lumeno_proforma", "Lumeno_proforma",
     "NR_F_PROFORMA", &fakturaProForma::locateInList, true,
     "cbbSprzedawca2", "cbbNabywca2", "checkFiltruj2", nullptr,
     "btnProformaRefresh",
     false, true, kToInvoiceFromProForma, false, true},
    {Zakupowe, "ArchiwumZakupowe", "Zakupowe", 3, "dbgrdLumeno7", "dsQ_Zakupowe", "Zakupowe", "NR_LUMENO",
     &IReversedInvoice::locateInList, true,
     "cbbSprzedawca3", "cbbNabywca3", "checkFiltruj3", nullptr,
     "btnZakupoweRefresh",
     true, true, nullptr, true, false},
    {Korygujace, "ArchiwumKorygujace", "Korygujące", 4, "dbgrdLumeno4", "dsQ_Lumeno_koryg", "Lumeno_koryg",
     "NR_F_KORYG", &ISalesCorrectionDocument::locateInList, false,
     nullptr, nullptr, "checkFiltruj4", nullptr,
     "btnKorygujaceRefresh",
     false, true, nullptr, false, true},
    {Zaliczkowe, "ArchiwumZaliczkowe", "Zaliczkowe", 5, "dbgrdLumeno3", "dsQ_Lumeno_zal", "Lumeno_zal", "NR_F_ZAL",
     &fakturaZal::locateInList, true,
     "cbbSprzedawca5", "cbbNabywca5", "checkFiltruj5", nullptr,
     "btnZaliczkoweRefresh",
     false, true, nullptr, false, true},
    {Eksportowe, "ArchiwumEksportowe", "Eksportowe", 6, "dbgrdLumeno2", "dsQ_Lumeno_expo", "Lumeno_expo", "NR_F_EXPO",
     &InvoiceExport::locateInList, true,
     "cbbSprzedawca6", "cbbNabywca6", "checkFiltruj6", nullptr,
     "btnEksportoweRefresh",
     true, true, nullptr, false, true},
    {Noty, "ArchiwumNoty", "Noty korygujące", -1, "dbgrdArchiwumNoty", "dsQ_Noty", "Noty", "NR_NOTY",
     &CorrectingNote::locateInList, false,
     nullptr, nullptr, nullptr, nullptr,
     "btnNotyKorygRefresh",
     false, true, nullptr, false, false},
    {Wplaty, "ArchiwumWplaty", "Wpłaty KP", 21, "dbgrdLumeno6", "dsQ_KP", "KP", "ID",
     &CashRegisterReceipt::locateInList, false,
     nullptr, nullptr, "checkFiltruj8", "cbbOkres8",
     "btnWplatyKPRefresh",
     false, false, nullptr, false, false},
    {Zagraniczne, "ArchiwumZagraniczne", "Zagraniczne", 7, "dbgrdLumenoZagraniczne", "dsQ_Zagraniczne", "Lumeno_zagr",
     "NR_LUMENO", &IForeignDocument::locateInList, true,
     "cbbSprzedawca10", "cbbNabywca10", "checkFiltruj10", "cbbOkres10",
     "btnZagraniczneRefresh",
     false, true, nullptr, false, true},
    {KorygujaceRR, "ArchiwumKorygujaceRR", "Korygujące RR", 9, "dbgrdKorygujaceRR", "dsQ_Lumeno_koryg_RR",
     "Lumeno_koryg_RR", "NR_F_KORYG", &InvoiceRRCorrection::locateInList, false,
     nullptr, nullptr, "chkFiltrujKorygujaceRR", nullptr,
     "btnKorygujaceRRRefresh",
     false, true, nullptr, false, false},
}};
// clang-format on

}  // namespace

const std::array<ArchiveSubTab, kSubTabCount>& subTabs() { return kSubTabs; }

const ArchiveSubTab* subTab(int index) {
  return index >= 0 && index < kSubTabCount ? &kSubTabs[std::size_t(index)] : nullptr;
}

}  // namespace archive
