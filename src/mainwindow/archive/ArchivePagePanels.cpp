// The panels of the archive's sub-pages 0 to 9: moving through a list, refreshing it, the
// Delete key on its grid and ordering it by a column title. The buttons are named by the
// sub-page's prefix (the refresh button's name without "Refresh") and First, Prior, Next,
// Last, Refresh and Delete; refreshing and deleting run the list's commands.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/forms/FormSupport.h"
#include "documents/notes/CorrectingNote.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/filters/PeriodFilters.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace {

QString prefixOf(const ArchiveSubTab& tab) {
  return QString::fromLatin1(tab.refreshHandler).chopped(int(qstrlen("Refresh")));
}

// The sub-pages whose panel is wired here (the RR corrections wire their own).
bool hasPanel(const ArchiveSubTab& tab) { return tab.index != archive::KorygujaceRR; }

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
  using Move = void (platform::DataGrid::*)();
  const std::pair<const char*, Move> moves[] = {
      {"First", &platform::DataGrid::selectFirstRow},
      {"Prior", &platform::DataGrid::selectPriorRow},
      {"Next", &platform::DataGrid::selectNextRow},
      {"Last", &platform::DataGrid::selectLastRow},
  };
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    if (!hasPanel(tab)) continue;
    const QString prefix = prefixOf(tab);
    QTableView* view = gridOf(tab.index);
    for (const auto& [suffix, move] : moves)
      connect(findChild<QAbstractButton*>(prefix + QLatin1String(suffix)), &QAbstractButton::clicked, this,
              [view, move = move] {
                if (platform::DataGrid* grid = platform::DataGrid::of(view)) (grid->*move)();
              });
    const int index = tab.index;
    connect(findChild<QAbstractButton*>(QLatin1String(tab.refreshHandler)), &QAbstractButton::clicked, this,
            [this, index] { commands_.run(ListCommand::Refresh, index); });

    forms::onKey(view, [this, index](const QKeyEvent& key) {
      if (key.key() != Qt::Key_Delete) return false;
      deleteKeyDown(index);
      return true;
    });
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, index](int column) { titleClick(index, column); });
  }
}

void ArchivePage::deleteKeyDown(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  platform::DataGrid* grid = platform::DataGrid::of(gridOf(subTab));
  if (!tab || !grid) return;
  // The corrections' list deletes first and marks the row it is left on afterwards.
  if (subTab != archive::Korygujace) grid->selectCurrentRow();
  commands_.run(ListCommand::Delete, subTab);
  if (subTab == archive::Korygujace && grid->dataset() && grid->dataset()->isOpen() && grid->dataset()->hasCurrentRow())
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
  if (subTab == archive::Noty) {
    CorrectingNote::openQuery(field);
  } else if (tab->list == 21) {
    getSortKasa().setOrder(field);
    reloadCashList();
  } else if (model_.sorting) {
    model_.sorting->getPreferences(tab->list).setOrder(field);
    refreshListGrid(model_, tab->list, view);
  }
}
