/*
 * Reads and stores the planner's weekly notes, addressing each row by the Sunday that ends the
 * week. Opening a week creates its row when there is none, and saving writes all seven texts in
 * one statement. Column names come from plannerColumn, so the index in a WeekNotes array and the
 * column in the table stay in step.
 */
#include "records/planner/PlannerNotes.h"

#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <QStringList>

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("LumenoCode\\forms\\Notes");

QString columnList() {
  QStringList columns;
  for (int day = 0; day < 7; ++day) columns << plannerColumn(day);
  return columns.join(QStringLiteral(", "));
}

// `read` tells a week without a row (true, no notes) from a query that failed (false, no notes);
// openWeek adds a row only in the first case.
std::optional<PlannerNotes::WeekNotes> readWeek(const QDate& sunday, bool& read) {
  std::optional<PlannerNotes::WeekNotes> notes;
  read = forEachRow(QStringLiteral("SELECT %1 FROM NOTES WHERE DATA = ?").arg(columnList()), {sunday},
                    [&](platform::Dataset& row) {
                      PlannerNotes::WeekNotes texts;
                      for (int day = 0; day < 7; ++day) texts[static_cast<size_t>(day)] = row.asString(plannerColumn(day));
                      notes = texts;
                    });
  return notes;
}

}  // namespace

namespace PlannerNotes {

std::optional<WeekNotes> openWeek(const PlannerWeek& week) {
  bool read = false;
  if (std::optional<WeekNotes> notes = readWeek(week.sunday(), read)) return notes;
  // After a failed read the row may well exist, so none is inserted.
  if (!read) return std::nullopt;
  BusinessWork work;
  if (!work.run(QStringLiteral("INSERT INTO NOTES (DATA) VALUES (?)"), {week.sunday()}) || !work.commit()) {
    logRecordError(kSource, QStringLiteral("TFormNotes::dtDataCloseUp"),
                   QStringLiteral("the week of %1 could not be added").arg(week.sunday().toString(Qt::ISODate)));
    return std::nullopt;
  }
  return WeekNotes{};
}

bool saveWeek(const PlannerWeek& week, const WeekNotes& notes) {
  QStringList assignments;
  QVariantList values;
  for (int day = 0; day < 7; ++day) {
    assignments << plannerColumn(day) + QStringLiteral(" = ?");
    values << notes[static_cast<size_t>(day)];
  }
  // Bound last, for the DATA = ? that follows the seven assignments.
  values << week.sunday();
  BusinessWork work;
  const QString update = QStringLiteral("UPDATE NOTES SET %1 WHERE DATA = ?").arg(assignments.join(QStringLiteral(", ")));
  // A week whose row is gone (another program removed it) is written anew.
  if (!DataAccessI::exists(QStringLiteral("SELECT DATA FROM NOTES WHERE DATA = ?"), {week.sunday()})) {
    // The insert shares the unit with the update below, so an empty row is not committed apart
    // from its texts.
    if (!work.run(QStringLiteral("INSERT INTO NOTES (DATA) VALUES (?)"), {week.sunday()})) return false;
  }
  if (!work.run(update, values)) return false;
  return work.commit();
}

QString noteOf(const QDate& date) {
  const QString column = plannerColumn(date);
  // An invalid date has no column and ends here, before a week is worked out from it. A Wednesday
  // reads SR from the row dated four days later.
  if (column.isEmpty()) return QString();
  QString note;
  // The column comes from the fixed list of the weekdays, the date goes as a value.
  forEachRow(QStringLiteral("SELECT %1 FROM NOTES WHERE DATA = ?").arg(column), {PlannerWeek::of(date).sunday()},
             [&](platform::Dataset& row) { note = row.asString(column); });
  return note;
}

}  // namespace PlannerNotes
