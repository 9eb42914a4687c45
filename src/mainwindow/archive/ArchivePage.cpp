/*
 * Builds the archive page and joins its document lists to the shared list view, grid and period
 * code. The constructor sets up each sub-page from the table archive::subTabs(), and bindData
 * later ties the grids to their datasets. The sub-page index is the key throughout: viewOf turns
 * it into a list view, and the period signals carry it back to periodChange and datesChange, which
 * leave the filtering to periods_.
 */
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/grids/DBGrid.h"
#include "database/TFormDatabase.h"
#include "mainwindow/archive/ArchiveDialogs.h"
#include "mainwindow/archive/ArchiveReports.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/columns/ArchiveColumns.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/OptionControl.h"

void ArchivePage::showPaidAmounts(const QString& paid, const QString& remaining) {
  ui->edtWplacono->setText(paid);
  ui->edtPozostalo->setText(remaining);
}

void ArchivePage::showPurchaseRrButtons(bool visible) {
  for (QWidget* button : {ui->btnShowArchiveDocument, ui->btnPrintArchiveDocument, ui->btnPDFArchiveDocument,
                          ui->btnEmailArchiveDocument, ui->btnCorrectionRR})
    button->setVisible(visible);
}

namespace {

// The controls of the page's form that show options of the INI file.
constexpr OptionControlBinding<Ui::ArchivePage> kOptionControls[] = {
    TOCARRA_OPTION_CONTROL(Ui::ArchivePage, ZakladkiArchiwum),
};
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::Archive, kOptionControls),
              "the archive binds every option control it owns, once");

}  // namespace

// The dialogs receive references to the model's pointers, so the model must outlive the page.
// Members are initialised in the order of the header, where each owned object stands before the
// plain pointer taken from it. setDialogs and setReports replace only that plain pointer and take
// no ownership.
ArchivePage::ArchivePage(MainWindowModel& model, CommandTable& commands, QWidget* parent)
    : MainPage(model, commands, parent),
      ui(std::make_unique<Ui::ArchivePage>()),
      periods_(model),
      ownDialogs_(std::make_unique<ArchiveDialogs>(this, model.iniFile, model.documentPrintSettings)),
      dialogs_(ownDialogs_.get()),
      ownReports_(std::make_unique<ArchiveReports>(this, model.iniFile)),
      reports_(ownReports_.get()) {
  ui->setupUi(this);
  model_.optionControls.bind(*ui, kOptionControls);
  // The position in this array is the sub-page index, so the order must match the pages: index 0
  // is the basic list, 8 the cash receipts, 10 the RR corrections.
  views_ = {ui->lvPodstawowe, ui->lvWZ,         ui->lvProForma, ui->lvZakupowe,    ui->lvKorygujace, ui->lvZaliczkowe,
            ui->lvEksportowe, ui->lvNoty,       ui->lvWplaty,   ui->lvZagraniczne, ui->lvKorygujaceRR};
  // The views are configured first, because the steps below ask them for their grids and period
  // boxes.
  for (const ArchiveSubTab& tab : archive::subTabs()) viewOf(tab.index)->configure(tab.view);
  placeOwnPanels();
  wirePeriods();
  for (const ArchiveSubTab& tab : archive::subTabs()) attachArchiveColumns(gridOf(tab.index));
  attachArchiveColumns(ui->dbgrdWystawionePozycje);
  wireSubTabs();
  bindCommands();
  wirePanels();
  wireFilters();
  wirePaidBoxes();
  wireCashFilter();
  wireMenus();
  wireRrCorrections();
}

ArchivePage::~ArchivePage() = default;

// Run by initializeProgram during the start, not by the constructor.
void ArchivePage::bindData() {
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    QTableView* grid = gridOf(tab.index);
    bindList(grid, QLatin1String(tab.dataSource));
    // The lambda reads the setting whenever it is called, so a change of the row colours needs no
    // new binding.
    if (tab.paymentColours)
      drawInvoiceColumn(grid, [this] { return model_.colourArchiveRows; }, notePicture());
    else
      drawNoteColumn(grid, notePicture());
  }
  bindGrid(ui->dbgrdWystawionePozycje, QStringLiteral("DS_wystawionePozycje"));
  installListGrids();
}

// These widgets belong to the page's own form and not to the shared list view, so they are moved
// into the configured views here.
void ArchivePage::placeOwnPanels() {
  using Place = DocumentListView::Place;
  ui->lvPodstawowe->addPanel(Place::BelowGrid, ui->pnlRaportyPodstawowe);
  ui->lvPodstawowe->addPanel(Place::AfterPaid, ui->pnlKwotyPodstawowe);
  ui->lvPodstawowe->addDocumentButton(ui->btnNotaKorygujaca);
  ui->lvPodstawowe->addDocumentButton(ui->btnDuplicate);
  ui->lvZakupowe->addDocumentButton(ui->btnCorrectionRR);
  ui->lvZakupowe->addPanel(Place::AfterDocumentButtons, ui->pnlRaportyZakupowe);
  ui->lvZaliczkowe->addPanel(Place::AfterDocumentButtons, ui->pnlRaportyZaliczkowe);
  ui->lvWplaty->addPanel(Place::AfterDocumentButtons, ui->grpFiltrujWplaty);
  ui->lvWplaty->addPanel(Place::AfterDocumentButtons, ui->pnlRaportyWplaty);
}

DocumentListView* ArchivePage::viewOf(int subTab) const {
  // The range is checked before the cast: an index of -1, as Qt gives for no current tab, would
  // otherwise become a huge unsigned number.
  return subTab >= 0 && subTab < archivetab::kCount ? views_[std::size_t(subTab)] : nullptr;
}

// ---------------------------------------------------------------- periods

// The period boxes and date pickers of the document lists; the period box's handler is kept
// with the period filters, which the date pickers' "Inne" and the filtered reload run.
void ArchivePage::wirePeriods() {
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    const ListFilterNames& names = tab.view.filter;
    // A sub-page without a filter group has no period controls to connect.
    if (!names.group) continue;
    // The handlers capture the index by value, because they run long after this loop has ended.
    const int index = tab.index;
    DocumentListView* view = viewOf(index);
    if (view->periodBox()) periods_.setPeriodHandler(view->periodBox(), [this, index] { periodChange(index); });
    connect(view, &DocumentListView::periodChosen, this, [this, index] { periodChange(index); });
    connect(view, &DocumentListView::dateFromChanged, this, [this, index] { datesChange(index); });
    connect(view, &DocumentListView::dateToChanged, this, [this, index] { datesChange(index); });
  }
}

void ArchivePage::periodChange(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  DocumentListView* view = viewOf(subTab);
  // An index outside the table ends here; tab is tested before the view is dereferenced.
  if (!tab || !view->periodBox()) return;
  // The basic list's period is stored in its sort configuration first (the one holder of its settings).
  if (subTab == archivetab::Basic) periods_.storePeriod(view->periodBox(), view->dateFrom(), view->dateTo(), tab->list);
  // The filter settings go by the list's number, which can differ from the sub-page index: the RR
  // corrections are sub-page 10 but list 9.
  periods_.applyPeriod(view->periodBox(), view->dateFrom(), view->dateTo(), tab->list, view->grid());
}

void ArchivePage::datesChange(int subTab) {
  DocumentListView* view = viewOf(subTab);
  // Choosing "Inne" runs the handler registered in wirePeriods, so a date edited by hand reaches
  // the list through periodChange as well.
  if (view && view->periodBox()) periods_.setPeriodOther(view->periodBox(), view->dateFrom(), view->dateTo());
}
