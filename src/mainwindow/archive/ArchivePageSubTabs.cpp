// The archive's sub-pages: offering them, switching between them, reloading and refreshing
// their lists, and the selection check the operations on their documents start with.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/notes/CorrectingNote.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/grids/GridBinding.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/ControlValues.h"
#include "platform/widgets/DataGrid.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTableView>

namespace {

bool tableHasRows(const char* table) {
  if (!table) return true;
  const platform::Dataset* rows = FormDatabase ? FormDatabase->dataset(QLatin1String(table)) : nullptr;
  return rows && rows->isOpen() && !rows->isEmpty();
}

platform::Dataset* rowsOf(QTableView* grid) {
  platform::DataGrid* helper = grid ? platform::DataGrid::of(grid) : nullptr;
  return helper ? helper->dataset() : nullptr;
}

// The state of the sub-page's filter switch; without one, the list's stored state.
bool filterSwitchState(const QCheckBox* box, bool stored) { return box ? box->isChecked() : stored; }

}  // namespace

int ArchivePage::shownSubTab() const { return ui->ZakladkiArchiwum->currentIndex(); }

void ArchivePage::showSubTabQuietly(int subTab) { controls::setPageQuietly(ui->ZakladkiArchiwum, subTab); }

void ArchivePage::setKindList(const QStringList& kinds) {
  QComboBox* box = viewOf(archivetab::Basic)->kindBox();
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(kinds);
  box->setCurrentIndex(0);
}

QTableView* ArchivePage::gridOf(int subTab) const {
  const DocumentListView* view = viewOf(subTab);
  return view ? view->grid() : nullptr;
}

QCheckBox* ArchivePage::filterSwitchOf(int subTab) const {
  if (subTab == archivetab::CashReceipts) return ui->checkFiltruj8;
  const DocumentListView* view = viewOf(subTab);
  return view ? view->filterSwitch() : nullptr;
}

void ArchivePage::wireSubTabs() {
  connect(ui->ZakladkiArchiwum, &QTabWidget::currentChanged, this, [this] { ZakladkiArchiwumChange(); });
}

// The lists' own operations, per sub-page: the reload of the filter switch, the refresh
// button's reload that finds the current document again, and the delete button's.
void ArchivePage::bindListCommands() {
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    const int index = tab.index;
    commands_.set(ListCommand::Reload, index, [this, index] { reloadSubTab(index); });
    commands_.set(ListCommand::Refresh, index, [this, index] { refreshSubTab(index); });
  }
  // The correcting notes have no filter switch: their reload is their refresh button's.
  commands_.set(ListCommand::Reload, archivetab::CorrectingNotes, [this] { refreshSubTab(archivetab::CorrectingNotes); });
  // The RR corrections reload through their own filter box and refresh through their own button.
  commands_.set(ListCommand::Reload, archivetab::RrCorrections, [this] { chkFiltrujKorygujaceRRClick(); });
  commands_.set(ListCommand::Refresh, archivetab::RrCorrections, [this] { btnKorygujaceRRRefreshClick(); });
  bindDeleteCommands();
}

// Offers the first sub-page and every other one whose table holds a document, then shows
// the chosen one as if it had been picked.
void ArchivePage::refreshShown() {
  {
    // Hiding the shown sub-page chooses another one, which is shown once, below.
    const QSignalBlocker blocker(ui->ZakladkiArchiwum);
    for (const ArchiveSubTab& tab : archive::subTabs())
      if (tab.index < ui->ZakladkiArchiwum->count())
        ui->ZakladkiArchiwum->setTabVisible(tab.index, tableHasRows(tab.table));
  }
  ZakladkiArchiwumChange();
}

void ArchivePage::ZakladkiArchiwumChange() {
  try {
    const ArchiveSubTab* tab = archive::subTab(shownSubTab());
    if (!tab) return;
    model_.tabHistory.record(archive::kArchivePage, tab->index);
    showButtonsOf(*tab);
    refillFilterCombos(*tab);
    commands_.run(ListCommand::Reload, tab->index);
    focusControl(gridOf(tab->index));
    // The purchase list shows the items, amounts and paid flag of its current document at once.
    if (tab->index == archivetab::Purchase && FormDatabase)
      if (platform::Dataset* rows = rowsOf(gridOf(tab->index)); rows && rows->isOpen())
        FormDatabase->Q_ZakupoweAfterScroll(*rows);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "ZakladkiArchiwumChange", __LINE__, e);
    // The reason, not the start-up state's text: the sub-page stays as far as it got.
    showMessageBox(MessageType::Error,
                   QStringLiteral("Nie udało się wyświetlić listy dokumentów:\n") + QString::fromUtf8(e.what()));
  }
}

void ArchivePage::showButtonsOf(const ArchiveSubTab& tab) {
  for (QWidget* output : {ui->btnShowArchiveDocument, ui->btnPrintArchiveDocument, ui->btnPDFArchiveDocument,
                          ui->btnEmailArchiveDocument})
    output->setVisible(true);
  ui->btnWczytajFakture->setVisible(tab.offersReopen);
  ui->btnWystawNowa->setVisible(tab.offersIssueAsNew);
  ui->btnNotaKorygZakupowe->setVisible(tab.offersPurchaseNote);
  ui->btnWystawFakture->setVisible(tab.invoiceHint != nullptr);
  if (tab.invoiceHint) ui->btnWystawFakture->setToolTip(QString::fromUtf8(tab.invoiceHint));
}

void ArchivePage::refillFilterCombos(const ArchiveSubTab& tab) {
  const DocumentListView* view = viewOf(tab.index);
  if (!view->sellerBox()) return;
  Purchaser::fillComboBox(view->buyerBox(), QStringLiteral("-- wszyscy --"), true);
  Vendor::fillComboBox(view->sellerBox(), true);
}

void ArchivePage::reloadSubTab(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  QTableView* grid = gridOf(subTab);
  platform::Dataset* rows = rowsOf(grid);
  if (!tab || !rows || !model_.sorting || !isStartupOk()) return;
  if (tab->index == archivetab::CorrectingNotes) {
    CorrectingNote::reopenQuery();
  } else if (tab->list == 21) {
    getSortKasa().filterOn = filterSwitchState(filterSwitchOf(subTab), getSortKasa().filterOn);
    refreshDocumentList(21, *rows);
  } else {
    FilterPreferences& preferences = model_.sorting->getPreferences(tab->list);
    const bool on = filterSwitchState(filterSwitchOf(subTab), preferences.getFilterOn());
    preferences.setFilterOn(on);
    if (on && tab->periodHandler)
      periods_.runPeriodHandler(viewOf(subTab)->periodBox());
    else
      model_.sorting->refresh(tab->list, *rows);
  }
  if (platform::DataGrid* helper = platform::DataGrid::of(grid)) helper->selectCurrentRow();
  grid->viewport()->update();
}

void ArchivePage::refreshSubTab(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  platform::Dataset* rows = rowsOf(gridOf(subTab));
  if (!tab || !rows) return;
  const QString number = rows->isOpen() && rows->hasCurrentRow() ? rows->asString(QLatin1String(tab->numberColumn)) : QString();
  reloadSubTab(subTab);
  // A document deleted or filtered out meanwhile leaves the list on its last row, silently.
  if (!number.isEmpty() && tab->locateInList(number, false))
    if (platform::DataGrid* helper = platform::DataGrid::of(gridOf(subTab))) {
      helper->clearSelection();
      helper->selectCurrentRow();
    }
}

bool ArchivePage::checkGridSelection(bool markCurrent) {
  const ArchiveSubTab* tab = archive::subTab(shownSubTab());
  if (!tab) return false;
  platform::DataGrid* helper = platform::DataGrid::of(gridOf(tab->index));
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  if (markCurrent && rows && rows->isOpen() && rows->hasCurrentRow()) helper->selectCurrentRow();
  if (helper && helper->selectedCount() > 0) return true;
  showMessageById(89);
  return false;
}

void ArchivePage::refreshShownList() {
  const ArchiveSubTab* tab = archive::subTab(shownSubTab());
  platform::Dataset* rows = tab ? rowsOf(gridOf(tab->index)) : nullptr;
  reloadKeepingRow(rows, [this, tab] { commands_.run(ListCommand::Refresh, tab->index); });
}
