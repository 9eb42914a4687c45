#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "database/TFormDatabase.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/options/ControlHandlers.h"

namespace {

// The sub-pages in page order: the grid, the data source of its list and the table whose
// rows decide whether the sub-page is shown (none: always shown).
struct ArchiveList {
  const char* grid;
  const char* dataSource;
  const char* table;
};

const ArchiveList kLists[] = {
    {"dbgrdLumeno0", "dsQ_Lumeno", nullptr},
    {"dbgrdWZ", "dsQ_Lumeno_zbiorcze", "Lumeno_zbiorcze"},
    {"dbgrdLumeno1", "dsQ_Lumeno_proforma", "Lumeno_proforma"},
    {"dbgrdLumeno7", "dsQ_Zakupowe", "Zakupowe"},
    {"dbgrdLumeno4", "dsQ_Lumeno_koryg", "Lumeno_koryg"},
    {"dbgrdLumeno3", "dsQ_Lumeno_zal", "Lumeno_zal"},
    {"dbgrdLumeno2", "dsQ_Lumeno_expo", "Lumeno_expo"},
    {"dbgrdArchiwumNoty", "dsQ_Noty", "Noty"},
    {"dbgrdLumeno6", "dsQ_KP", "KP"},
    {"dbgrdLumenoZagraniczne", "dsQ_Zagraniczne", "Lumeno_zagr"},
    {"dbgrdKorygujaceRR", "dsQ_Lumeno_koryg_RR", "Lumeno_koryg_RR"},
};

bool tableHasRows(const char* table) {
  if (!table) return true;
  const platform::Dataset* rows = FormDatabase ? FormDatabase->dataset(QLatin1String(table)) : nullptr;
  return rows && rows->isOpen() && !rows->isEmpty();
}

}  // namespace

ArchivePage::ArchivePage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::ArchivePage>()) {
  ui->setupUi(this);
  for (const ArchiveList& list : kLists) GridColumns::attach(findChild<QTableView*>(QLatin1String(list.grid)));
  GridColumns::attach(ui->dbgrdWystawionePozycje);
}

ArchivePage::~ArchivePage() = default;

void ArchivePage::bindData() {
  for (const ArchiveList& list : kLists)
    bindGrid(findChild<QTableView*>(QLatin1String(list.grid)), QLatin1String(list.dataSource));
  bindGrid(ui->dbgrdWystawionePozycje, QStringLiteral("DS_wystawionePozycje"));
}

void ArchivePage::refreshShown() {
  for (int page = 0; page < ui->ZakladkiArchiwum->count() && page < int(std::size(kLists)); ++page)
    ui->ZakladkiArchiwum->setTabVisible(page, tableHasRows(kLists[page].table));
  handlers_.run(QStringLiteral("ZakladkiArchiwum"));
}
