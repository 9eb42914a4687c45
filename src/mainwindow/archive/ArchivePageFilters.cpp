// The filter groups and search groups of the archive's document sub-pages. Every control
// stores its value in its list's filter settings and reloads the list; the settings are the
// one holder of a list's filter state.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "core/forms/FormSupport.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/filters/PeriodFilters.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/widgets/DataGrid.h"
#include "records/classification/CodeTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A flag box of a list's filter group: the name without the sub-page's suffix, and what it
// switches in the list's settings.
struct FlagBox {
  const char* name;
  void (FilterPreferences::*set)(bool);
};

const FlagBox kFlagBoxes[] = {
    {"checkPrzelewowe", &FilterPreferences::setTransferOnly},
    {"checkNiezaplacone", &FilterPreferences::setUnpaidOnly},
    {"checkTerminMinal", &FilterPreferences::setOverdueOnly},
    {"checkDataSprzedazy", &FilterPreferences::setBySaleDate},
    {"checkKoncowa", &FilterPreferences::setFinalOnly},
    {"checkSprzedawca", &FilterPreferences::setSellerFilter},
    {"checkNabywca", &FilterPreferences::setBuyerFilter},
    {"checkRodzaj", &FilterPreferences::setKindFilter},
};

// The search group of a sub-page. The number radio carries no state: the number is searched
// when neither of the others is chosen.
struct SearchGroup {
  int subTab;
  const char* group;
  const char* numberRadio;
  const char* purchaserRadio;  // null: no search by purchaser
  const char* itemsRadio;
  const char* edit;
  const char* clear;
};

const SearchGroup kSearchGroups[] = {
    {archive::Podstawowe, "gbSearchInvoices", "rbNumber", "rbPurchaser", "rbItem", "edtWantedInvoice", "btnClearSearchInvoices"},
    {archive::WZ, "gbSearchWZ", "rbNumberWZ", "rbPurchaserWZ", "rbItemWZ", "edtWantedWZ", "btnClearSearchWZ"},
    {archive::ProForma, "gbSearchProForma", "rbNumberProForma", "rbPurchaserProForma", "rbItemProForma", "edtWantedProForma",
     "btnClearSearchProForma"},
    {archive::Zakupowe, "gbSearchZakupowe", "rbNumberZakupowe", "rbPurchaserZakupowe", "rbItemZakupowe", "edtWantedZakupowe",
     "btnClearSearchZakupowe"},
    {archive::Korygujace, "gbSearchKoryg", "rbNumberKoryg", nullptr, "rbItemKoryg", "edtWantedKoryg", "btnCleanSearchKoryg"},
    {archive::Zaliczkowe, "gbSearchZaliczkowe", "rbNumberZal", "rbPurchaserZal", "rbItemZal", "edtWantedZal", "btnClearSearchZal"},
    {archive::Eksportowe, "gbSearchExpo", "rbNumberExpo", "rbPurchaserExpo", "rbItemExpo", "edtWantedExpo", "btnClearSearchExpo"},
    {archive::Zagraniczne, "gbSearchZagraniczne", "rbNumberZagraniczne", "rbPurchaserZagraniczne", "rbItemZagraniczne",
     "edtWantedZagraniczne", "btnClearSearchZagraniczne"},
};

const SearchGroup* searchGroupOf(int subTab) {
  for (const SearchGroup& group : kSearchGroups)
    if (group.subTab == subTab) return &group;
  return nullptr;
}

// The suffix of a sub-page's filter controls: its filter switch's name without "checkFiltruj".
QString suffixOf(const ArchiveSubTab& tab) {
  return tab.filterBox ? QString::fromLatin1(tab.filterBox).mid(int(qstrlen("checkFiltruj"))) : QString();
}

// The period boxes switched with the filter; the others keep their enabled state.
const char* switchedPeriodBox(int subTab) {
  switch (subTab) {
    case archive::Podstawowe: return "cbbOkres0";
    case archive::WZ: return "cbbPeriodWz";
    case archive::Zagraniczne: return "cbbOkres10";
    case archive::Wplaty: return "cbbOkres8";
    default: return nullptr;
  }
}

constexpr int kSearchByNumber = 0;
constexpr int kSearchByPurchaser = 1;
constexpr int kSearchInItems = 2;

}  // namespace

void ArchivePage::wireFilters() {
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    if (!tab.filterBox || tab.index == archive::KorygujaceRR) continue;
    const int index = tab.index;
    const QString suffix = suffixOf(tab);
    auto* filter = findChild<QCheckBox*>(QLatin1String(tab.filterBox));
    // Code that ticks the switch (the settings at start-up) runs its handler too, as a click would.
    connect(filter, &QAbstractButton::toggled, this, [this, index] { filterSwitchClick(index); });
    enableFilterControls(index, filter->isChecked());
    if (tab.list == 21) continue;

    for (const FlagBox& flag : kFlagBoxes) {
      auto* box = findChild<QCheckBox*>(QLatin1String(flag.name) + suffix);
      if (!box) continue;
      connect(box, &QAbstractButton::toggled, this, [this, index, set = flag.set](bool on) {
        const ArchiveSubTab* row = archive::subTab(index);
        if (!model_.sorting) return;
        (model_.sorting->getPreferences(row->list).*set)(on);
        refreshListGrid(model_, row->list, gridOf(index));
      });
    }
    // The seller and purchaser boxes: the user's pick or typing is stored as typed text; the
    // boxes refilled or set from the settings store nothing.
    const std::pair<const char*, void (FilterPreferences::*)(const QString&)> parties[] = {
        {tab.sellerCombo, &FilterPreferences::setSeller}, {tab.purchaserCombo, &FilterPreferences::setBuyer}};
    for (const auto& [name, set] : parties) {
      auto* combo = name ? findChild<QComboBox*>(QLatin1String(name)) : nullptr;
      if (!combo) continue;
      auto store = [this, index, combo, set = set] {
        const ArchiveSubTab* row = archive::subTab(index);
        if (!model_.sorting) return;
        (model_.sorting->getPreferences(row->list).*set)(combo->currentText());
        refreshListGrid(model_, row->list, gridOf(index));
      };
      connect(combo, &QComboBox::activated, this, store);
      if (combo->lineEdit()) connect(combo->lineEdit(), &QLineEdit::textEdited, this, store);
    }
    if (const SearchGroup* group = searchGroupOf(index)) {
      for (const char* radio : {group->numberRadio, group->purchaserRadio, group->itemsRadio})
        if (radio) connect(findChild<QRadioButton*>(QLatin1String(radio)), &QAbstractButton::clicked, this,
                           [this, index] { searchClick(index); });
      forms::onKeyUp(findChild<QLineEdit*>(QLatin1String(group->edit)), [this, index] { searchClick(index); });
      auto* edit = findChild<QLineEdit*>(QLatin1String(group->edit));
      connect(findChild<QPushButton*>(QLatin1String(group->clear)), &QAbstractButton::clicked, this,
              [this, index, edit] {
                edit->clear();
                searchClick(index);
              });
    }
  }
  connect(ui->cbbRodzaj0, &QComboBox::activated, this, [this] {
    if (!model_.sorting) return;
    model_.sorting->getPreferences(0).setKind(documentTypeFromName(ui->cbbRodzaj0->currentText()));
    refreshListGrid(model_, 0, ui->dbgrdLumeno0);
  });
}

void ArchivePage::enableFilterControls(int subTab, bool on) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  if (!tab) return;
  const QString suffix = suffixOf(*tab);
  QStringList names = {QStringLiteral("sortDateOd") + suffix, QStringLiteral("sortDateDo") + suffix};
  for (const FlagBox& flag : kFlagBoxes) names << QLatin1String(flag.name) + suffix;
  for (const char* name : {tab->sellerCombo, tab->purchaserCombo, switchedPeriodBox(subTab)})
    if (name) names << QLatin1String(name);
  if (subTab == archive::Podstawowe) names << QStringLiteral("cbbRodzaj0");
  if (subTab == archive::Wplaty)
    names << QStringLiteral("rgSortKwota8") << QStringLiteral("edtKwotaKasa")
          << QStringLiteral("edtKasaSzukajPoNumerzeLumeno");
  for (const QString& name : names)
    if (auto* control = findChild<QWidget*>(name)) control->setEnabled(on);
}

void ArchivePage::filterSwitchClick(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  auto* filter = tab && tab->filterBox ? findChild<QCheckBox*>(QLatin1String(tab->filterBox)) : nullptr;
  if (!filter) return;
  enableFilterControls(subTab, filter->isChecked());
  // The reload stores the switch, runs the period box while on and marks the current row.
  reloadSubTab(subTab);
}

void ArchivePage::searchClick(int subTab) {
  const ArchiveSubTab* tab = archive::subTab(subTab);
  const SearchGroup* group = searchGroupOf(subTab);
  if (!tab || !group || !model_.sorting) return;
  const auto checked = [this](const char* name) {
    auto* radio = name ? findChild<QRadioButton*>(QLatin1String(name)) : nullptr;
    return radio && radio->isChecked();
  };
  const int mode = checked(group->itemsRadio)       ? kSearchInItems
                   : checked(group->purchaserRadio) ? kSearchByPurchaser
                                                    : kSearchByNumber;
  FilterPreferences& preferences = model_.sorting->getPreferences(tab->list);
  preferences.setSearchText(findChild<QLineEdit*>(QLatin1String(group->edit))->text());
  preferences.setSearchMode(mode);
  refreshListGrid(model_, tab->list, gridOf(subTab));
}
