#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/grids/DBGrid.h"
#include "mainwindow/archive/ArchiveDialogs.h"
#include "mainwindow/archive/ArchiveReports.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "database/TFormDatabase.h"
#include "mainwindow/columns/ArchiveColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/model/MainWindowModel.h"

void ArchivePage::showPaidAmounts(const QString& paid, const QString& remaining) {
  ui->edtWplacono->setText(paid);
  ui->edtPozostalo->setText(remaining);
}

void ArchivePage::showPurchaseRrButtons(bool visible) {
  for (QWidget* button : {ui->btnShowArchiveDocument, ui->btnPrintArchiveDocument, ui->btnPDFArchiveDocument,
                          ui->btnEmailArchiveDocument, ui->btnCorrectionRR})
    button->setVisible(visible);
}

ArchivePage::ArchivePage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent),
      ui(std::make_unique<Ui::ArchivePage>()),
      periods_(model),
      ownDialogs_(std::make_unique<ArchiveDialogs>(this, model.iniFile, model.documentPrintSettings)),
      dialogs_(ownDialogs_.get()),
      ownReports_(std::make_unique<ArchiveReports>(this, model.iniFile)),
      reports_(ownReports_.get()) {
  ui->setupUi(this);
  using Handler = void (ArchivePage::*)();
  const std::pair<Handler, Handler> periodHandlers[] = {
      {&ArchivePage::cbbOkres0Change, &ArchivePage::changeSortingDate0},
      {&ArchivePage::cbbPeriodWzChange, &ArchivePage::changeSortingDateWz},
      {&ArchivePage::cbbPeriod2Change, &ArchivePage::changeSortingDate2},
      {&ArchivePage::cbbPeriod3Change, &ArchivePage::changeSortingDate3},
      {&ArchivePage::cbbPeriod4Change, &ArchivePage::changeSortingDate4},
      {&ArchivePage::cbbPeriod5Change, &ArchivePage::changeSortingDate5},
      {&ArchivePage::cbbPeriod6Change, &ArchivePage::changeSortingDate6},
      {&ArchivePage::cbbOkres10Change, &ArchivePage::changeSortingDate10},
      {&ArchivePage::cbbPeriodKorygujaceRRChange, &ArchivePage::changeSortingDateKorygujaceRR},
  };
  for (std::size_t n = 0; n < std::size(periodHandlers); ++n) {
    const auto [combo, date] = periodHandlers[n];
    connectPeriodRow(
        this, periods_, periodRows()[n], [this, combo = combo] { (this->*combo)(); },
        [this, date = date] { (this->*date)(); }, [this, date = date] { (this->*date)(); });
  }
  for (const ArchiveSubTab& tab : archive::subTabs()) attachArchiveColumns(gridOf(tab.index));
  attachArchiveColumns(ui->dbgrdWystawionePozycje);
  wireSubTabs();
  bindCommands();
  wireConfirmationLinks();
  wirePanels();
  wireFilters();
  wirePaidBoxes();
  wireCashFilter();
  wireMenus();
  wireRrCorrections();
}

ArchivePage::~ArchivePage() = default;

void ArchivePage::bindData() {
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    QTableView* grid = gridOf(tab.index);
    bindList(grid, QLatin1String(tab.dataSource));
    if (tab.paymentColours)
      drawInvoiceColumn(grid, [this] { return model_.colourArchiveRows; }, notePicture());
    else
      drawNoteColumn(grid, notePicture());
  }
  bindGrid(ui->dbgrdWystawionePozycje, QStringLiteral("DS_wystawionePozycje"));
  installListGrids();
}

// ---------------------------------------------------------------- periods

void ArchivePage::cbbOkres0Change() {
  periods_.storePeriod(ui->cbbOkres0, ui->sortDateOd0, ui->sortDateDo0, 0);
  periods_.applyPeriod(ui->cbbOkres0, ui->sortDateOd0, ui->sortDateDo0, 0, ui->dbgrdLumeno0);
}
void ArchivePage::changeSortingDate0() { periods_.setPeriodOther(ui->cbbOkres0, ui->sortDateOd0, ui->sortDateDo0); }
void ArchivePage::cbbPeriodWzChange() {
  periods_.applyPeriod(ui->cbbPeriodWz, ui->sortDateOd1, ui->sortDateDo1, 1, ui->dbgrdWZ);
}
void ArchivePage::changeSortingDateWz() { periods_.setPeriodOther(ui->cbbPeriodWz, ui->sortDateOd1, ui->sortDateDo1); }
void ArchivePage::cbbPeriod2Change() {
  periods_.applyPeriod(ui->cbbPeriod2, ui->sortDateOd2, ui->sortDateDo2, 2, ui->dbgrdLumeno1);
}
void ArchivePage::changeSortingDate2() { periods_.setPeriodOther(ui->cbbPeriod2, ui->sortDateOd2, ui->sortDateDo2); }
void ArchivePage::cbbPeriod3Change() {
  periods_.applyPeriod(ui->cbbPeriod3, ui->sortDateOd3, ui->sortDateDo3, 3, ui->dbgrdLumeno7);
}
void ArchivePage::changeSortingDate3() { periods_.setPeriodOther(ui->cbbPeriod3, ui->sortDateOd3, ui->sortDateDo3); }
void ArchivePage::cbbPeriod4Change() {
  periods_.applyPeriod(ui->cbbPeriod4, ui->sortDateOd4, ui->sortDateDo4, 4, ui->dbgrdLumeno4);
}
void ArchivePage::changeSortingDate4() { periods_.setPeriodOther(ui->cbbPeriod4, ui->sortDateOd4, ui->sortDateDo4); }
void ArchivePage::cbbPeriod5Change() {
  periods_.applyPeriod(ui->cbbPeriod5, ui->sortDateOd5, ui->sortDateDo5, 5, ui->dbgrdLumeno3);
}
void ArchivePage::changeSortingDate5() { periods_.setPeriodOther(ui->cbbPeriod5, ui->sortDateOd5, ui->sortDateDo5); }
void ArchivePage::cbbPeriod6Change() {
  periods_.applyPeriod(ui->cbbPeriod6, ui->sortDateOd6, ui->sortDateDo6, 6, ui->dbgrdLumeno2);
}
void ArchivePage::changeSortingDate6() { periods_.setPeriodOther(ui->cbbPeriod6, ui->sortDateOd6, ui->sortDateDo6); }
void ArchivePage::cbbOkres10Change() {
  periods_.applyPeriod(ui->cbbOkres10, ui->sortDateOd10, ui->sortDateDo10, 7, ui->dbgrdLumenoZagraniczne);
}
void ArchivePage::changeSortingDate10() {
  periods_.setPeriodOther(ui->cbbOkres10, ui->sortDateOd10, ui->sortDateDo10);
}
void ArchivePage::cbbPeriodKorygujaceRRChange() {
  periods_.applyPeriod(ui->cbbPeriodKorygujaceRR, ui->dtpSortBeginningKorygujaceRR, ui->dtpSortEndingKorygujaceRR, 9,
                       ui->dbgrdKorygujaceRR);
}
void ArchivePage::changeSortingDateKorygujaceRR() {
  periods_.setPeriodOther(ui->cbbPeriodKorygujaceRR, ui->dtpSortBeginningKorygujaceRR, ui->dtpSortEndingKorygujaceRR);
}

