#include "mainwindow/ledger/LedgerPage.h"

#include "ui_LedgerPage.h"

#include "documents/parts/EconomicEvents.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"
#include "platform/widgets/ControlValues.h"
#include "platform/widgets/DataGrid.h"
#include "records/ledger/LedgerRecord.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

LedgerPage::LedgerPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::LedgerPage>()) {
  ui->setupUi(this);
  GridColumns::attach(ui->dbgrdPKPiR);
}

LedgerPage::~LedgerPage() = default;

void LedgerPage::bindData() { bindList(ui->dbgrdPKPiR, QStringLiteral("dsQ_Ksiega")); }

void LedgerPage::refreshShown() {
  Vendor::fillComboBox(ui->cbbFiltrationVendorPKPiR, false);
  Vendor::fillComboBox(ui->cbbVendorPKPiR, false);
  Purchaser::fillComboBox(ui->cbbPurchaserPKPiR, QStringLiteral("-- wszyscy --"), true);
  handlers_.run(QStringLiteral("btnRefreshEconomicEvents"));
  LedgerRecord::filter(ui->dtpBeginningPKPiR->date(), ui->dtpEndingPKPiR->date(),
                        ui->cbbFiltrationVendorPKPiR->currentText());
  // The newest entry is the one selected.
  if (platform::DataGrid* grid = platform::DataGrid::of(ui->dbgrdPKPiR)) grid->selectLastRow();
  controls::setComboTextQuietly(ui->cbbDefaultSalesEconomicEvent, getDefaultSalesEvent());
  controls::setComboTextQuietly(ui->cbbDefaultPurchaseEconomicEvent, getDefaultPurchaseEvent());
}
