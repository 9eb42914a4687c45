/*
 * Keeps one running number per declared total, values_[i] belonging to totals_[i]. start() sets
 * the first values, addRow() adds to them, and the resets clear page or group totals to 0. Names
 * match regardless of case.
 */
#include "platform/report/ReportTotals.h"

namespace platform {

void ReportTotals::start(const IExpressionContext& context) {
  for (size_t i = 0; i < totals_.size(); ++i)
    values_[i] = totals_[i].start.isEmpty() ? 0.0 : toNumber(totals_[i].start.evaluate(context));
}

void ReportTotals::addRow(const QString& dataset, const IExpressionContext& context) {
  for (size_t i = 0; i < totals_.size(); ++i) {
    const ReportTotal& total = totals_[i];
    if (total.dataset.compare(dataset, Qt::CaseInsensitive) != 0) continue;
    // A count goes up by one per row without evaluating its expression.
    if (total.function == ReportTotal::Function::Count) values_[i] += 1;
    else values_[i] += toNumber(total.value.evaluate(context));
  }
}

void ReportTotals::resetPage() {
  for (size_t i = 0; i < totals_.size(); ++i)
    if (totals_[i].reset == ReportTotal::Reset::Page) values_[i] = 0;
}

void ReportTotals::resetGroup(const QString& group) {
  for (size_t i = 0; i < totals_.size(); ++i)
    if (totals_[i].reset == ReportTotal::Reset::Group && totals_[i].group.compare(group, Qt::CaseInsensitive) == 0)
      values_[i] = 0;
}

QVariant ReportTotals::value(const QString& name) const {
  const int i = indexOf(name);
  // An unknown name gives an invalid QVariant, unlike a total of 0.
  if (i < 0) return {};
  if (totals_[i].function == ReportTotal::Function::Count) return static_cast<qlonglong>(values_[i]);
  return values_[i];
}

void ReportTotals::addDifference(const Snapshot& before, const Snapshot& after) {
  // With 10 before and 25 after, 15 is added to the present value, so what a reset left there
  // stays counted.
  for (size_t i = 0; i < values_.size() && i < before.size() && i < after.size(); ++i) values_[i] += after[i] - before[i];
}

int ReportTotals::indexOf(const QString& name) const {
  // Of totals with the same name, the first declared is found.
  for (size_t i = 0; i < totals_.size(); ++i)
    if (totals_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
