// The printouts of whole lists on the archive: the sales and purchase lists as the lists'
// filters stand at the click, the monthly sales chart, the VAT registers, and the envelopes
// of the selected sales invoices.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "documents/archive/ArchiveTabs.h"
#include "documents/lists/DocumentLists.h"
#include "documents/lists/SalesChart.h"
#include "mainwindow/archive/ArchiveEnvelopes.h"
#include "mainwindow/archive/IArchiveReports.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"

namespace {

// The filter lists of the sales and purchase sub-pages.
constexpr int kSalesList = 0;
constexpr int kPurchaseList = 3;
constexpr int kSalesRegister = 0;
constexpr int kPurchaseRegister = 1;

}  // namespace

// Each printout is made for its click and reads the list's filter when it prepares, so it
// follows the filter switch, dates and conditions in force now.
void ArchivePage::btnZestawienieFakturClick() {
  if (!model_.sorting) return;
  InvoicesList list(&model_.sorting->getPreferences(kSalesList));
  reports_->preview(list);
}

void ArchivePage::btnWykresyClick() {
  if (!model_.sorting) return;
  lumenoWykresy chart(&model_.sorting->getPreferences(kSalesList));
  reports_->preview(chart);
}

void ArchivePage::btnZestawienieZakupowClick() {
  if (!model_.sorting) return;
  PurchaseInvoicesList list(&model_.sorting->getPreferences(kPurchaseList));
  reports_->preview(list);
}

void ArchivePage::btnRejestrClick() { reports_->vatRegister(kSalesRegister); }

void ArchivePage::btnRejestrZakopowClick() { reports_->vatRegister(kPurchaseRegister); }

void ArchivePage::printEnvelopes1Click() {
  printEnvelopes(gridOf(archivetab::Basic), QStringLiteral("NR_LUMENO"), dialogs());
}
