/*
 * Works on rows by position, moving the dataset's own cursor and posting through it, so the
 * current row changes with each step.
 */
#include "documents/items/ItemRows.h"

#include "platform/firebird/Dataset.h"

#include <QVariant>

#include <algorithm>
#include <vector>

namespace {

std::vector<QVariant> rowValues(const platform::Dataset& rows, int row) {
  std::vector<QVariant> values;
  for (int field = 0; field < rows.fieldCount(); ++field) values.push_back(rows.valueAt(row, field));
  return values;
}

void writeRow(platform::Dataset& rows, int row, const std::vector<QVariant>& values) {
  rows.gotoBookmark(row);
  rows.edit();
  // Values are matched to columns by index alone, so they must come from rowValues on the same
  // dataset.
  for (int field = 0; field < rows.fieldCount(); ++field) rows.setValue(rows.fieldName(field), values[size_t(field)]);
  rows.post();
}

}  // namespace

void exchangeItemRows(platform::Dataset& rows, int from, int to) {
  // Both rows are read before either is written; otherwise the first write would destroy values
  // the second still needs.
  const std::vector<QVariant> moving = rowValues(rows, from);
  const std::vector<QVariant> other = rowValues(rows, to);
  writeRow(rows, to, moving);
  writeRow(rows, from, other);
  rows.gotoBookmark(to);
}

int deleteItemRows(platform::Dataset& rows, QList<int> positions) {
  std::sort(positions.begin(), positions.end());
  // unique drops only neighbours, hence the sort first. With {3, 1, 3} left as it is, row 3 would
  // go twice, the second time taking the row that moved up.
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  int deleted = 0;
  for (auto row = positions.crbegin(); row != positions.crend(); ++row) {
    if (!rows.bookmarkValid(*row)) continue;
    rows.gotoBookmark(*row);
    rows.remove();
    ++deleted;
  }
  return deleted;
}
