// The highest number a family still uses below its counter, found by asking for the numbers
// the counter would have formed, from the counter down, each through the index of the
// number column (a handful of rows), instead of reading every number of the period: a
// deletion that steps a counter back usually finds the number just below it.

#include "records/numbering/Numeration.h"

#include "core/convert/Converter.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/NumberFamilies.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Numbers asked for before the period's numbers are read instead: first the two below the
// counter (the last number deleted and the one before it, where a step-back usually ends),
// then a batch at a time.
constexpr int kProbes = 32;
constexpr int kFirstBatch = 2;
constexpr int kBatch = 10;
// Numbers of a period formed differently on different days (a day in the format): asked
// for on each day up to a month's days, else the period's numbers are read.
constexpr size_t kRuns = 31;
// Rows a question may give back (a format whose counter ends the number finds the numbers
// that begin with the same digits too; the right ones are told apart on the client).
constexpr int kCandidates = 64;

// The days of [from, to) whose numbers share everything but the counter: one run for a
// format without a day or a month of the period, one per day or month otherwise.
struct DateRun {
  QDate first;
  QDate end;
};

std::vector<DateRun> dateRuns(const QString& format, const QDate& from, const QDate& to) {
  std::vector<DateRun> runs;
  QString shape;
  for (QDate day = from; day < to; day = day.addDays(1)) {
    const QString dayShape = expandNumberFormat(1, day, format);
    if (runs.empty() || dayShape != shape) {
      runs.push_back({day, day.addDays(1)});
      shape = dayShape;
    } else {
      runs.back().end = day.addDays(1);
    }
  }
  return runs;
}

}  // namespace

int Numeration::highestUsedBelow(const DocumentTypes& types, const QDate& from, const QDate& to, int limit) const {
  if (familyOf(types) == NumberFamily::Collective || limit <= 1) return 0;
  const std::vector<NumberSource> sources = sourcesOf(familyOf(types), commonEu_);
  const std::vector<DateRun> runs = dateRuns(format_, from, to);
  if (sources.empty() || runs.empty()) return 0;
  const QString scheme = storedName_.isEmpty() ? name_ : storedName_;
  int n = limit - 1;
  while (runs.size() <= kRuns && n >= 1 && n >= limit - kProbes) {
    // The counters [lowest, n] in one question: a number that begins with what a counter
    // forms on its date, one index range of the number column per counter and run (a
    // format with a day asks for fewer counters at a time, the question staying within
    // kRuns ranges). The date bounds are no index range (+ 0): the period may hold every
    // document, the number's beginning a handful.
    const int batch = std::min(n == limit - 1 ? kFirstBatch : kBatch, std::max(1, int(kRuns / runs.size())));
    const int lowest = std::max(1, n - batch + 1);
    QStringList selects;
    QVariantList params;
    for (const NumberSource& s : sources) {
      QStringList ranges;
      for (int counter = n; counter >= lowest; --counter) {
        for (const DateRun& run : runs) {
          ranges << QStringLiteral("(%1 STARTING WITH ? AND %2 + 0 >= ? AND %2 + 0 < ?)")
                        .arg(QLatin1String(s.number), QLatin1String(s.date));
          params << formedText(counter, run.first) << run.first << run.end;
        }
      }
      QString select = QStringLiteral("SELECT FIRST %1 %2 AS NR, %3 AS DATA_WYST FROM %4 AND (%5)")
                           .arg(kCandidates)
                           .arg(QLatin1String(s.number), QLatin1String(s.date), QLatin1String(s.from),
                                ranges.join(QStringLiteral(" OR ")));
      if (*s.seller) {
        select += QStringLiteral(" AND %1 IN (SELECT IDENT FROM SPRZEDAWCY WHERE ID_NUMERACJI = ?)").arg(QLatin1String(s.seller));
        params << scheme;
      }
      selects << QStringLiteral("SELECT NR, DATA_WYST FROM (%1)").arg(select);
    }
    int candidates = 0;
    int found = 0;
    const bool read =
        forEachKeptRow(selects.join(QStringLiteral(" UNION ALL ")), params, [&](const std::vector<QVariant>& row) {
          ++candidates;
          // The same test as for every number of the period.
          const int carried = counterCarried(row[0].toString(), row[1].toDate());
          if (carried >= lowest && carried <= n) found = std::max(found, carried);
        });
    // A question the server did not answer, or rows cut at the limit (a higher counter's
    // number may be among those cut): not known.
    if (!read || candidates >= kCandidates) break;
    if (found) return found;
    n = lowest - 1;
  }
  // Every counter below the limit asked for, none used.
  if (n < 1) return 0;
  // Far below the counter, or a question the rows did not answer: every number of the period.
  int highest = 0;
  for (const UsedNumber& used : usedNumbers(types, from, to, QString())) {
    const int n = counterCarried(used.number, used.date);
    if (n > highest && n < limit) highest = n;
  }
  return highest;
}
