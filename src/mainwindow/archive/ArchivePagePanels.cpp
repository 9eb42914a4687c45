// The panels of the archive's sub-pages: moving through a list, refreshing it, deleting from
// it (its button and the Delete key on its grid), its note and ordering it by a column title.
// Each sub-page's list view announces what the user did; refreshing and deleting run the
// list's commands, the note the note command every list shares.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "documents/notes/CorrectingNote.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/filters/PeriodFilters.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QTableView>

namespace {

using Move = DocumentListView::Move;

void moveIn(QTableView* view, Move move) {
  platform::DataGrid* grid = platform::DataGrid::of(view);
  if (!grid) return;
  switch (move) {
    case Move::First: grid->selectFirstRow(); break;
    case Move::Prior: grid->selectPriorRow(); break;
    case Move::Next: grid->selectNextRow(); break;
    case Move::Last: grid->selectLastRow(); break;
  }
}

}  // namespace

QStringList ArchivePage::selectedNumbers(int subTab) const {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  return tab ? selectedValues(subTab, tab->numberColumn) : QStringList();
}

QStringList ArchivePage::selectedValues(int subTab, const char* column) const {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(subTab));
  platform::Dataset* rows = grid ? grid->dataset() : nullptr;
  QStringList values;
  if (!rows || !rows->isOpen()) return values;
  const int field = rows->fieldIndex(QLatin1String(column));
  if (field < 0) return values;
  for (int row : grid->selectedRows()) values << rows->valueAt(row, field).toString();
  return values;
}

void ArchivePage::wirePanels() {
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    DocumentListView* view = viewOf(tab.index);
    // Every note button edits the note of the shown list's current row through the one note handler.
    connect(view, &DocumentListView::noteClicked, this, [this] { commands_.run(Command::sbtnNotatka1); });
    // The RR corrections' list has handlers of its own.
    if (tab.index == archivetab::RrCorrections) continue;
    const int index = tab.index;
    QTableView* grid = view->grid();
    connect(view, &DocumentListView::moveClicked, this, [grid](Move move) { moveIn(grid, move); });
    connect(view, &DocumentListView::refreshClicked, this, [this, index] { refreshSubTab(index); });
    connect(view, &DocumentListView::deleteClicked, this, [this, index] { deleteFrom(index); });
    connect(view, &DocumentListView::deleteKeyPressed, this, [this, index] { deleteKeyDown(index); });
    connect(view, &DocumentListView::titleClicked, this, [this, index](int column) { titleClick(index, column); });
  }
}

void ArchivePage::deleteFrom(int subTab) { commands_.run(ListCommand::Delete, subTab); }

void ArchivePage::deleteKeyDown(int subTab) {
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(subTab));
  if (!grid) return;
  // The corrections' list deletes first and marks the row it is left on afterwards.
  if (subTab != archivetab::Corrections) grid->selectCurrentRow();
  deleteFrom(subTab);
  if (subTab == archivetab::Corrections && grid->dataset() && grid->dataset()->isOpen() &&
      grid->dataset()->hasCurrentRow())
    grid->selectCurrentRow();
}

void ArchivePage::titleClick(int subTab, int column) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  QTableView* view = gridOf(subTab);
  platform::DataGrid* grid = platform::DataGrid::of(view);
  if (!tab || !grid) return;
  const QString field = GridColumns::fieldOfSection(view, column);
  if (field.isEmpty()) return;
  grid->boldColumnTitle(column);
  if (subTab == archivetab::CorrectingNotes) {
    CorrectingNote::openQuery(field);
  } else if (tab->list == 21) {
    getSortKasa().setOrder(field);
    reloadCashList();
  } else if (model_.sorting) {
    model_.sorting->getPreferences(tab->list).setOrder(field);
    refreshListGrid(model_, tab->list, view);
  }
}
