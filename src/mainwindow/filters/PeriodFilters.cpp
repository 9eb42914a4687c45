/*
 * Keeps a period box, its two date pickers and the list's stored preferences in step, and reloads
 * the list from them. applyPeriod turns the box's index into dates, stores all three and refreshes
 * the grid's dataset; storePeriod stops before the refresh. A date changed by the user passes
 * through onDateEdited to the page's handler, and setPeriodOther then switches the box to "Inne"
 * and runs the box's own handler. That handler must have been registered first, which
 * connectPeriodRow does.
 */
#include "mainwindow/filters/PeriodFilters.h"

#include "core/utils/Vclmethods.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/ControlValues.h"
#include "platform/widgets/DataGrid.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QSignalBlocker>
#include <QTableView>

#include <memory>

// A row's position is not its list number: index 8 holds list 9 and index 9 holds list 8. Digits
// in control names can differ as well, as cbbOkres10 belongs to list 7, so go by the list field.
const std::array<PeriodRow, 10>& periodRows() {
  static const std::array<PeriodRow, 10> rows = {{
      {"cbbOkres0", "sortDateOd0", "sortDateDo0", 0, "dbgrdLumeno0", "cbbOkres0Change", "changeSortingDate0"},
      {"cbbPeriodWz", "sortDateOd1", "sortDateDo1", 1, "dbgrdWZ", "cbbPeriodWzChange", "changeSortingDateWz"},
      {"cbbPeriod2", "sortDateOd2", "sortDateDo2", 2, "dbgrdLumeno1", "cbbPeriod2Change", "changeSortingDate2"},
      {"cbbPeriod3", "sortDateOd3", "sortDateDo3", 3, "dbgrdLumeno7", "cbbPeriod3Change", "changeSortingDate3"},
      {"cbbPeriod4", "sortDateOd4", "sortDateDo4", 4, "dbgrdLumeno4", "cbbPeriod4Change", "changeSortingDate4"},
      {"cbbPeriod5", "sortDateOd5", "sortDateDo5", 5, "dbgrdLumeno3", "cbbPeriod5Change", "changeSortingDate5"},
      {"cbbPeriod6", "sortDateOd6", "sortDateDo6", 6, "dbgrdLumeno2", "cbbPeriod6Change", "changeSortingDate6"},
      {"cbbOkres10", "sortDateOd10", "sortDateDo10", 7, "dbgrdLumenoZagraniczne", "cbbOkres10Change",
       "changeSortingDate10"},
      {"cbbPeriodKorygujaceRR", "dtpSortBeginningKorygujaceRR", "dtpSortEndingKorygujaceRR", 9, "dbgrdKorygujaceRR",
       "cbbPeriodKorygujaceRRChange", "changeSortingDateKorygujaceRR"},
      {"cbbOkres20", "sortDateOd20", "sortDateDo20", 8, "dbgrdArchiwum20", "cbbOkres20Change", "sortDateOd20Change"},
  }};
  return rows;
}

// applyPeriod and storePeriod save the box's index as the period, so an item's position is its
// code: "Bieżący miesiąc" is 3. Reordering would change what stored numbers mean.
const QStringList& periodItems() {
  static const QStringList items = {
      QStringLiteral("Inne"),           QStringLiteral("Dzisiejszy dzień"),  QStringLiteral("Bieżący tydzień"),
      QStringLiteral("Bieżący miesiąc"), QStringLiteral("Bieżący kwartał"),  QStringLiteral("Bieżący rok"),
      QStringLiteral("Poprzedni tydzień"), QStringLiteral("Poprzedni miesiąc"), QStringLiteral("Poprzedni kwartał"),
      QStringLiteral("Poprzedni rok"),  QStringLiteral("Wszystkie")};
  return items;
}

namespace {

// The preset's dates into the pickers without running their handlers.
void setPickersQuietly(int period, QDateEdit* from, QDateEdit* to) {
  // Both blocks last until the function returns, so dateChanged from either picker does not reach
  // the connections made by onDateEdited.
  const QSignalBlocker blockFrom(from);
  const QSignalBlocker blockTo(to);
  setDateRange(period, from, to);
}

}  // namespace

void refreshListGrid(MainWindowModel& model, int list, QTableView* grid) {
  platform::DataGrid* helper = grid ? platform::DataGrid::of(grid) : nullptr;
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  // A missing grid, helper, dataset or sorting ends the reload silently.
  if (!rows || !model.sorting) return;
  model.sorting->refresh(list, *rows);
  grid->viewport()->update();
}

void PeriodFilters::applyPeriod(QComboBox* combo, QDateEdit* from, QDateEdit* to, int list, QTableView* grid) {
  const int period = combo->currentIndex();
  setPickersQuietly(period, from, to);
  // A reference, so the setters write into the list's own preferences. They must run before the
  // refresh, which would otherwise load by the old filter.
  FilterPreferences& preferences = model_.sorting->getPreferences(list);
  preferences.setPeriod(period);
  // Read back from the pickers, so with "Inne" the dates the user left there are the ones stored.
  preferences.setDateFrom(from->date());
  preferences.setDateTo(to->date());
  refreshListGrid(model_, list, grid);
}

void PeriodFilters::storePeriod(QComboBox* combo, QDateEdit* from, QDateEdit* to, int list) {
  const int period = combo->currentIndex();
  setPickersQuietly(period, from, to);
  FilterPreferences& configuration = getSortConfig(list);
  configuration.setPeriod(period);
  configuration.setDateFrom(from->date());
  configuration.setDateTo(to->date());
}

void PeriodFilters::setPeriodOther(QComboBox* combo, QDateEdit* from, QDateEdit* to) {
  // Set quietly because the handler is run once, explicitly, at the end.
  controls::setItemIndexQuietly(combo, combo->findText(periodItems().first(), Qt::MatchExactly));
  {
    // limitDateFrom may move the from-date; unblocked, that change would announce itself and could
    // lead back into this method.
    const QSignalBlocker blockFrom(from);
    limitDateFrom(from, to);
  }
  runPeriodHandler(combo);
}

void PeriodFilters::runPeriodHandler(const QComboBox* combo) const {
  // A box without a registered handler is passed over.
  const auto handler = periodHandlers_.find(combo);
  if (handler != periodHandlers_.end()) handler->second();
}

void onDateEdited(QDateEdit* picker, QObject* context, std::function<void()> action) {
  // Shared by both lambdas and kept alive by them, as they run long after this function has
  // returned.
  auto pending = std::make_shared<bool>(false);
  QObject::connect(picker, &QDateEdit::dateChanged, context, [picker, pending, action] {
    // Focus alone does not mean typing: a day clicked in the open calendar counts as a finished
    // choice. calendarPopup() is asked first because without a popup there is no calendar widget
    // to query.
    const bool typing = picker->hasFocus() && !(picker->calendarPopup() && picker->calendarWidget()->isVisible());
    if (typing)
      *pending = true;
    else
      action();
  });
  QObject::connect(picker, &QDateEdit::editingFinished, context, [pending, action] {
    // editingFinished also comes when focus leaves an unchanged picker; then nothing is pending.
    // Three typed changes followed by Enter run the action once.
    if (!*pending) return;
    *pending = false;
    // The flag is already cleared, so a second editingFinished caused by the action does not
    // repeat it.
    action();
  });
}

void connectPeriodRow(QWidget* page, PeriodFilters& periods, const PeriodRow& row, std::function<void()> comboHandler,
                      std::function<void()> fromHandler, std::function<void()> toHandler) {
  auto* combo = page->findChild<QComboBox*>(QLatin1String(row.combo));
  periods.setPeriodHandler(combo, comboHandler);
  // activated is sent for a user's choice only, not for an index set by code, so loading settings
  // does not run the handler this way.
  QObject::connect(combo, &QComboBox::activated, page, [comboHandler] { comboHandler(); });
  for (const auto& [name, dateHandler] : {std::pair{row.from, fromHandler}, std::pair{row.to, toHandler}})
    onDateEdited(page->findChild<QDateEdit*>(QLatin1String(name)), page, dateHandler);
}
