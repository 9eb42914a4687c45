#pragma once

#include "documents/base/IBasicReport.h"

#include <QList>
#include <QString>

#include <array>

class IFilterPreferences;
namespace platform {
class MemoryDataset;
class Report;
}

// The net sales of a calendar year month by month, one chart page per year (report kind
// 22). With the sales list's filter off: the current year, all sellers and buyers; with it
// on: every year of its period, restricted to its seller and buyer when they are set and
// stored. The months are those of the issue date.
class lumenoWykresy final : public IBasicReport {
 public:
  explicit lumenoWykresy(const IFilterPreferences* preferences) : preferences_(preferences) {}
  std::pair<bool, QString> prepare(OutputMode mode) override;

  // Twelve month rows in the working table WYKRES: the year's sums, 0 for a month without
  // sales; written in one transaction.
  static bool fillChartTable(const std::array<double, 12>& months);

  // With the filter on: prepares one page set per year of the period that has sales, the
  // rows shown through `rows`, and answers the years charted. Throws on a failed query.
  QList<int> prepareYears(platform::Report& report, platform::MemoryDataset& rows);

 private:
  const IFilterPreferences* preferences_;
};

// The monthly net sales of a year (months without sales 0); false when the year has none.
// An empty seller or buyer is no condition. Throws when the query cannot be run.
bool monthlySales(int year, const QString& seller, const QString& buyer, std::array<double, 12>& months);
