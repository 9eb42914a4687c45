#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/grids/DBGrid.h"
#include "database/TFormDatabase.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/ControlHandlers.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

// The sub-pages in page order: the grid, the data source of its list, the table whose rows
// decide whether the sub-page is shown (none: always shown), and whether its rows are
// coloured by their payment state (the documents that can be paid) or only show notes.
struct ArchiveList {
  const char* grid;
  const char* dataSource;
  const char* table;
  bool paymentColours;
};

const ArchiveList kLists[] = {
    {"dbgrdLumeno0", "dsQ_Lumeno", nullptr, true},
    {"dbgrdWZ", "dsQ_Lumeno_zbiorcze", "Lumeno_zbiorcze", true},
    {"dbgrdLumeno1", "dsQ_Lumeno_proforma", "Lumeno_proforma", true},
    {"dbgrdLumeno7", "dsQ_Zakupowe", "Zakupowe", true},
    {"dbgrdLumeno4", "dsQ_Lumeno_koryg", "Lumeno_koryg", false},
    {"dbgrdLumeno3", "dsQ_Lumeno_zal", "Lumeno_zal", true},
    {"dbgrdLumeno2", "dsQ_Lumeno_expo", "Lumeno_expo", true},
    {"dbgrdArchiwumNoty", "dsQ_Noty", "Noty", false},
    {"dbgrdLumeno6", "dsQ_KP", "KP", false},
    {"dbgrdLumenoZagraniczne", "dsQ_Zagraniczne", "Lumeno_zagr", true},
    {"dbgrdKorygujaceRR", "dsQ_Lumeno_koryg_RR", "Lumeno_koryg_RR", false},
};

// The paid box of each document list that has one on this page.
const std::pair<DatasetKind, const char*> kPaidBoxes[] = {
    {DatasetKind::Lumeno, "checkZaplacona0"},          {DatasetKind::Lumeno_zbiorcze, "checkZaplacona1"},
    {DatasetKind::Lumeno_proforma, "checkZaplacona2"},  {DatasetKind::Zakupowe, "checkZaplacona3"},
    {DatasetKind::Lumeno_zal, "checkZaplacona5"},       {DatasetKind::Lumeno_expo, "checkZaplacona6"},
    {DatasetKind::Lumeno_zagr, "checkZaplacona10"},
};

bool tableHasRows(const char* table) {
  if (!table) return true;
  const platform::Dataset* rows = FormDatabase ? FormDatabase->dataset(QLatin1String(table)) : nullptr;
  return rows && rows->isOpen() && !rows->isEmpty();
}

}  // namespace

void ArchivePage::showPaidState(DatasetKind list, bool paid) {
  for (const auto& [kind, name] : kPaidBoxes) {
    if (kind != list) continue;
    auto* box = findChild<QCheckBox*>(QLatin1String(name));
    // Showing the stored state is no click of the user's.
    const QSignalBlocker blocker(box);
    box->setChecked(paid);
  }
}

void ArchivePage::showPaidAmounts(const QString& paid, const QString& remaining) {
  ui->edtWplacono->setText(paid);
  ui->edtPozostalo->setText(remaining);
}

void ArchivePage::showPurchaseRrButtons(bool visible) {
  for (QWidget* button : {ui->btnShowArchiveDocument, ui->btnPrintArchiveDocument, ui->btnPDFArchiveDocument,
                          ui->btnEmailArchiveDocument, ui->btnCorrectionRR})
    button->setVisible(visible);
}

ArchivePage::ArchivePage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::ArchivePage>()) {
  ui->setupUi(this);
  for (const ArchiveList& list : kLists) GridColumns::attach(findChild<QTableView*>(QLatin1String(list.grid)));
  GridColumns::attach(ui->dbgrdWystawionePozycje);
}

ArchivePage::~ArchivePage() = default;

void ArchivePage::bindData() {
  for (const ArchiveList& list : kLists) {
    auto* grid = findChild<QTableView*>(QLatin1String(list.grid));
    bindList(grid, QLatin1String(list.dataSource));
    if (list.paymentColours)
      drawInvoiceColumn(grid, [this] { return model_.colourArchiveRows; }, notePicture());
    else
      drawNoteColumn(grid, notePicture());
  }
  bindGrid(ui->dbgrdWystawionePozycje, QStringLiteral("DS_wystawionePozycje"));
}

void ArchivePage::refreshShown() {
  for (int page = 0; page < ui->ZakladkiArchiwum->count() && page < int(std::size(kLists)); ++page)
    ui->ZakladkiArchiwum->setTabVisible(page, tableHasRows(kLists[page].table));
  handlers_.run(QStringLiteral("ZakladkiArchiwum"));
}
