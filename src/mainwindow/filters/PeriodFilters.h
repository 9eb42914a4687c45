#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>

class MainWindowModel;
class QComboBox;
class QDateEdit;
class QTableView;
class QWidget;

// The date filter of one document list: its period box, its two date pickers, the list's
// number in the filter settings and its grid, with the names of the two handlers the page
// declares for them.
struct PeriodRow {
  const char* combo;
  const char* from;
  const char* to;
  int list;
  const char* grid;
  const char* comboHandler;
  const char* dateHandler;  // the from picker's; the service orders' to picker has its own
};

// The nine archive lists' rows and the service orders' row (list 8).
const std::array<PeriodRow, 10>& periodRows();

// The items of every period box, in period-code order ("Inne" is 0, "Wszystkie" 10).
const QStringList& periodItems();

// Reloads list 0..9 into the dataset of its grid (no data module: nothing to reload).
void refreshListGrid(MainWindowModel& model, int list, QTableView* grid);

// The period and date-range operations the lists' handlers share. Dates set by code never
// announce themselves, so a preset never turns into "Inne" on its way in.
class PeriodFilters {
 public:
  explicit PeriodFilters(MainWindowModel& model) : model_(model) {}

  // The combo's period into the pickers (none for "Inne"), then period and dates into list
  // n's preferences, then the list reloaded.
  void applyPeriod(QComboBox* combo, QDateEdit* from, QDateEdit* to, int list, QTableView* grid);
  // The combo's period into the pickers, then period and dates into list n's sort
  // configuration: the same object applyPeriod writes.
  void storePeriod(QComboBox* combo, QDateEdit* from, QDateEdit* to, int list);
  // After a date was edited by hand: "Inne" chosen, the from-date kept before the to-date,
  // and the combo's change handler run.
  void setPeriodOther(QComboBox* combo, QDateEdit* from, QDateEdit* to);

  // The change handler of a period box, run when the user picks a period, when a date is
  // edited by hand and when its list is reloaded with the filter on.
  void setPeriodHandler(const QComboBox* combo, std::function<void()> handler) {
    periodHandlers_[combo] = std::move(handler);
  }
  void runPeriodHandler(const QComboBox* combo) const;

 private:
  MainWindowModel& model_;
  std::map<const QComboBox*, std::function<void()>> periodHandlers_;
};

// Runs the action when the user has chosen a date in the picker: a date picked at once, a
// typed one once, when its edit is finished (a typed date changes with every key).
void onDateEdited(QDateEdit* picker, QObject* context, std::function<void()> action);

// Wires a row's controls to its page's handlers and keeps the combo handler with the period
// filters: the user's choice in the combo runs the combo handler; a date the user picks runs
// the date handler at once, a typed one once when its edit is finished.
void connectPeriodRow(QWidget* page, PeriodFilters& periods, const PeriodRow& row, std::function<void()> comboHandler,
                      std::function<void()> fromHandler, std::function<void()> toHandler);
