#pragma once

#include "platform/report/ReportTemplate.h"

#include <QString>
#include <QVariant>

#include <vector>

// The running values of a template's totals while its pages are laid out: each data row of
// a total's dataset adds to it; page totals start again on every page, group totals at
// every group header, the others hold from the first row on (from their start value).
// Page breaks that move rows to the next page take their values back with a snapshot.
namespace platform {

class IExpressionContext;

class ReportTotals {
 public:
  using Snapshot = std::vector<double>;

  explicit ReportTotals(const std::vector<ReportTotal>& totals) : totals_(totals), values_(totals.size(), 0.0) {}

  // Every total to its start value (evaluated in the context).
  void start(const IExpressionContext& context);
  // Adds the current row of the dataset (by its template name) to the totals over it.
  void addRow(const QString& dataset, const IExpressionContext& context);
  void resetPage();
  void resetGroup(const QString& group);

  bool has(const QString& name) const { return indexOf(name) >= 0; }
  // The value by name: a number for sums, a whole number for counts.
  QVariant value(const QString& name) const;

  Snapshot snapshot() const { return values_; }
  void restore(const Snapshot& snapshot) { values_ = snapshot; }
  // Adds what happened between two snapshots (rows moved to the next page count there).
  void addDifference(const Snapshot& before, const Snapshot& after);
  bool isEmpty() const { return totals_.empty(); }

 private:
  int indexOf(const QString& name) const;

  const std::vector<ReportTotal>& totals_;
  std::vector<double> values_;
};

}  // namespace platform
