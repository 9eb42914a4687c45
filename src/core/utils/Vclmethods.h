#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

// Helpers for controls: focus, required fields, combo boxes, balloon tips and the date
// range presets of the lists and reports.

// Gives the control the input focus when it can take it (visible and enabled).
void focusControl(QWidget* control);
// True when the trimmed text is not empty; otherwise shows the message, focuses the
// control and answers false.
bool requireEditText(QLineEdit* edit, int messageId);
bool requireComboText(QComboBox* combo, int messageId);

// Reads the non-empty trimmed values of a column of a table, ordered by their lower-cased
// value; nothing when the query could not be opened. The database layer registers it
// (the core cannot reach the database itself); table and column are fixed names of the
// schema chosen by the program, never user input.
using TableColumnReader = std::function<std::optional<QStringList>(const QString& table, const QString& column)>;
void setTableColumnReader(TableColumnReader reader);
// Appends the values of the column to the combo box (only after a sound start-up), then
// selects the given text (letter case ignored) and, when nothing is selected, the first item.
void fillComboFromTable(QComboBox* combo, const QString& table, const QString& column, const QString& selectText);
// The index of the first item equal to the text ignoring letter case; -1 when none.
int findComboItem(QComboBox* combo, const QString& text);
QString getItemText(const QStringList& items, int index);  // empty outside the list

// A balloon tip that shows whenever the mouse rests over the control: the title with an
// information icon over the text, on a light background. 0 when it could not be added.
int addBalloonTip(QWidget* control, const QString& title, const QString& text);

// The date range of a preset around today: 1 today, 2 this week (Monday to Sunday),
// 3 this month, 4 this quarter, 5 this year, 6 last week, 7 last month, 8 last quarter,
// 9 last year, 10 from 2000-01-01 to a year (365 days) from today; nothing for any other preset.
std::optional<std::pair<QDate, QDate>> dateRangeOfPreset(int preset, const QDate& today);
// Sets the two pickers to the preset's range around the program's today.
void setDateRange(int preset, QDateEdit* from, QDateEdit* to);
// When the from-date is later than the to-date, sets it one day before the to-date.
void limitDateFrom(QDateEdit* from, QDateEdit* to);
