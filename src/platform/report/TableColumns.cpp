/*
 * Lays out the columns of each table from left to right and keeps the x and width of those shown.
 * Fixed columns are measured first, then widened as far as the stretching ones can spare, and
 * these share the rest equally. Results are looked up by column name until the next compute().
 */
#include "platform/report/TableColumns.h"

#include <algorithm>

namespace platform {

namespace {
// The stretching columns keep at least this width each when other columns widen.
constexpr double kMinStretchWidth = 20.0;
}  // namespace

namespace {

// A column is shown when it is visible itself and, when it follows another column, that
// column is shown too.
bool columnShown(const ReportTable& table, const ReportObject& column, int depth = 0) {
  if (!column.isVisible()) return false;
  const QString& leader = column.spec().follows;
  // The depth limit ends a circle of columns following each other, which then counts as shown.
  if (leader.isEmpty() || depth > 16) return true;
  for (const auto& other : table.columns)
    if (other.name() == leader) return columnShown(table, other, depth + 1);
  return true;
}

}  // namespace

void TableColumns::compute(const std::deque<ReportTable>& tables, const QHash<QString, double>& wanted) {
  known_.clear();
  visible_.clear();
  QHash<QString, double> extra;
  // A wanted width is the full width: a column of 20 with 26 wanted asks for 6 extra.
  for (const auto& table : tables)
    for (const auto& column : table.columns)
      if (wanted.contains(column.name()))
        extra.insert(column.name(), std::max(0.0, wanted.value(column.name()) - column.geometry().width()));
  for (const auto& table : tables) {
    double fixed = 0;
    int stretching = 0;
    for (const auto& column : table.columns) {
      known_.insert(column.name());
      if (!columnShown(table, column)) continue;
      if (column.spec().columnStretch) ++stretching;
      else fixed += column.geometry().width();
    }
    // Widening comes out of what the stretching columns can spare.
    const double spare = stretching > 0 ? std::max(0.0, table.width - fixed - stretching * kMinStretchWidth) : 0.0;
    double asked = 0;
    for (const auto& column : table.columns)
      if (columnShown(table, column) && !column.spec().columnStretch) asked += extra.value(column.name(), 0.0);
    // If 80 is asked and 50 spare, each request gets 0.625 of its extra.
    const double granted = asked > 0 ? std::min(1.0, spare / asked) : 0.0;
    double widened = 0;
    for (const auto& column : table.columns)
      if (columnShown(table, column) && !column.spec().columnStretch) widened += extra.value(column.name(), 0.0) * granted;
    const double share = stretching > 0 ? std::max(0.0, table.width - fixed - widened) / stretching : 0;
    double x = table.x;
    for (const auto& column : table.columns) {
      if (!columnShown(table, column)) continue;
      const double width = column.spec().columnStretch ? share
                                                        : column.geometry().width() + extra.value(column.name(), 0.0) * granted;
      visible_.insert(column.name(), QRectF(x, 0, width, 0));
      x += width;
    }
  }
}

const QRectF* TableColumns::find(const QString& column) const {
  const auto it = visible_.find(column);
  // The pointer leads into visible_ and is good until the next compute().
  return it == visible_.end() ? nullptr : &it.value();
}

}  // namespace platform
