// The filter groups and search groups of the archive's document sub-pages. Every control
// stores its value in its list's filter settings and reloads the list; the settings are the
// one holder of a list's filter state.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/filters/PeriodFilters.h"
#include "mainwindow/listview/DocumentListView.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "records/classification/CodeTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

// What a switch of a list's filter group switches in the list's settings.
using FlagSetter = void (FilterPreferences::*)(bool);
FlagSetter setterOf(ListFlag flag) {
  switch (flag) {
    case ListFlag::TransferOnly: return &FilterPreferences::setTransferOnly;
    case ListFlag::UnpaidOnly: return &FilterPreferences::setUnpaidOnly;
    case ListFlag::OverdueOnly: return &FilterPreferences::setOverdueOnly;
    case ListFlag::BySaleDate: return &FilterPreferences::setBySaleDate;
    case ListFlag::FinalOnly: return &FilterPreferences::setFinalOnly;
    case ListFlag::KindFilter: return &FilterPreferences::setKindFilter;
    case ListFlag::SellerFilter: return &FilterPreferences::setSellerFilter;
    case ListFlag::BuyerFilter: return &FilterPreferences::setBuyerFilter;
  }
  return nullptr;
}

}  // namespace

void ArchivePage::wireFilters() {
  // Code that ticks a switch (the settings at start-up) runs its handler too, as a click would.
  connect(ui->checkFiltruj8, &QAbstractButton::toggled, this, [this] { filterSwitchClick(archivetab::CashReceipts); });
  enableFilterControls(archivetab::CashReceipts, ui->checkFiltruj8->isChecked());
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    DocumentListView* view = viewOf(tab.index);
    // The RR corrections' list wires its own.
    if (!view->filterSwitch() || tab.index == archivetab::RrCorrections) continue;
    const int index = tab.index;
    const int list = tab.list;
    connect(view, &DocumentListView::filterSwitched, this, [this, index] { filterSwitchClick(index); });
    enableFilterControls(index, view->filterSwitch()->isChecked());

    // Stores a value through a setter of the list's settings and reloads the list.
    const auto store = [this, list, view](auto set) {
      if (!model_.sorting) return;
      set(model_.sorting->getPreferences(list));
      refreshListGrid(model_, list, view->grid());
    };
    connect(view, &DocumentListView::flagToggled, this, [store](ListFlag flag, bool on) {
      store([flag, on](FilterPreferences& preferences) { (preferences.*setterOf(flag))(on); });
    });
    // The user's pick in or typing into a party box is stored as typed text.
    connect(view, &DocumentListView::sellerChosen, this, [store](const QString& text) {
      store([&text](FilterPreferences& preferences) { preferences.setSeller(text); });
    });
    connect(view, &DocumentListView::buyerChosen, this, [store](const QString& text) {
      store([&text](FilterPreferences& preferences) { preferences.setBuyer(text); });
    });
    connect(view, &DocumentListView::kindChosen, this, [store](const QString& text) {
      store([&text](FilterPreferences& preferences) { preferences.setKind(documentTypeFromName(text)); });
    });
    if (!tab.view.search.group) continue;
    connect(view, &DocumentListView::searchChanged, this, [this, index] { searchClick(index); });
  }
}

void ArchivePage::enableFilterControls(int subTab, bool on) {
  if (subTab == archivetab::CashReceipts) {
    for (QWidget* control : std::initializer_list<QWidget*>{ui->sortDateOd8, ui->sortDateDo8, ui->cbbOkres8, ui->rgSortKwota8,
                                                            ui->edtKwotaKasa, ui->edtKasaSzukajPoNumerzeLumeno})
      control->setEnabled(on);
    return;
  }
  const ArchiveSubTab* tab = archive::subTab(subTab);
  if (tab) viewOf(subTab)->enableFilterControls(on, tab->periodSwitched);
}

void ArchivePage::filterSwitchClick(int subTab) {
  QCheckBox* filter = filterSwitchOf(subTab);
  if (!filter) return;
  enableFilterControls(subTab, filter->isChecked());
  // The reload stores the switch, runs the period box while on and marks the current row.
  reloadSubTab(subTab);
}

void ArchivePage::searchClick(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  if (!tab || !tab->view.search.group || !model_.sorting) return;
  const DocumentListView* view = viewOf(subTab);
  FilterPreferences& preferences = model_.sorting->getPreferences(tab->list);
  preferences.setSearchText(view->searchText());
  preferences.setSearchMode(view->searchMode());
  refreshListGrid(model_, tab->list, view->grid());
}
