// The numbers of a numbering scheme: proposing, formatting, reading back, advancing,
// stepping back and resetting its counters.

#include "records/numbering/Numeration.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/NumberPattern.h"

#include <algorithm>
#include <set>

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassNumeration");
constexpr DatasetKind kNumeracje = DatasetKind::Numeracje;
constexpr int kMaxNumberLength = 25;

// The calendar period [from, to) of a date: its month, or its year.
std::pair<QDate, QDate> periodOf(const QDate& date, bool byMonth) {
  if (byMonth) return {firstDayOfMonth(date.year(), date.month()), firstDayOfNextMonth(date.year(), date.month())};
  return {QDate(date.year(), 1, 1), QDate(date.year() + 1, 1, 1)};
}

// The counter columns in the order in which a new month or year resets them (the
// eighteenth, NR_ZBIORCZEJ, is only ever reset).
const char* const kResetColumns[] = {"AKTUALNY_NUMER", "NRLUMENOEXPO", "NRLUMENOZAL", "NRLUMENOPR",   "NRLUMENOKOR",
                                     "NRNOTYKOR",      "NR_RRFUN",     "NRLUMENOWEW", "NRZLECENIA",   "NR_ZAK",
                                     "NR_NK",          "NR_KP",        "NR_PKPIR",    "NR_ZBIORCZEJ", "NRPARAGONU",
                                     "NR_ZAGRANICZNA", "NR_UNIJNA",    "NR_KORYGUJACE_RR"};

}  // namespace

NumberFamily Numeration::familyOf(const DocumentTypes& types) const { return ::familyOf(types, commonEu_); }

bool Numeration::hasCounter(const DocumentTypes& types) const {
  return counterIndexOf(familyOf(types)) != kNoCounter;
}

bool Numeration::numbersByMonth() const { return monthlyReset_ && format_.contains(QLatin1String("#M")); }

int& Numeration::counterOf(const DocumentTypes& types) {
  const int index = counterIndexOf(familyOf(types));
  if (index == kNoCounter) return noCounter_;
  return counters_[size_t(index)];
}

QString Numeration::formatNumber(const DocumentTypes& types, const QDate& date, const QString& purchaserIdent) {
  const NumberFamily family = familyOf(types);
  int counter = counterOf(types);
  QString suffix = suffixOf(family, types);
  if (family == NumberFamily::Collective) {
    // Collective documents are counted per purchaser in the year (or the month).
    const auto [from, to] = periodOf(date, monthlyReset_);
    counter = 1 + DataAccessI::countRecords(
                      QStringLiteral("SELECT NR_LUMENO FROM ZBIORCZE WHERE ID_KONTRAHENTA = ? AND DATA_WYST >= ? "
                                     "AND DATA_WYST < ?"),
                      {purchaserIdent, from, to});
    suffix = QLatin1Char('/') + purchaserIdent;
  }
  return (expandNumberFormat(counter, date, format_) + suffix).left(kMaxNumberLength);
}

int Numeration::parseCounter(const QString& number, const QString& format) { return matchCounter(number, format); }

std::vector<UsedNumber> Numeration::usedNumbersQuery(const DocumentTypes& types, int month, int year,
                                                     const QString& vendorIdent) const {
  return usedNumbers(types, firstDayOfMonth(year, month), firstDayOfNextMonth(year, month), vendorIdent);
}

std::vector<UsedNumber> Numeration::usedNumbers(const DocumentTypes& types, const QDate& from, const QDate& to,
                                                const QString& vendorIdent) const {
  std::vector<UsedNumber> numbers;
  const auto sources = sourcesOf(familyOf(types), commonEu_);
  QStringList selects;
  QVariantList params;
  for (const NumberSource& s : sources) {
    QString select = QStringLiteral("SELECT %1 AS NR, %2 AS DATA_WYST FROM %3 AND %2 >= ? AND %2 < ?")
                         .arg(QLatin1String(s.number), QLatin1String(s.date), QLatin1String(s.from));
    params << from << to;
    if (*s.seller) {
      // An empty seller stands for every seller that numbers with this scheme.
      if (vendorIdent.isEmpty()) {
        select += QStringLiteral(" AND %1 IN (SELECT IDENT FROM SPRZEDAWCY WHERE ID_NUMERACJI = ?)").arg(QLatin1String(s.seller));
        params << (storedName_.isEmpty() ? name_ : storedName_);
      } else {
        select += QStringLiteral(" AND %1 = ?").arg(QLatin1String(s.seller));
        params << vendorIdent;
      }
    }
    selects << select;
  }
  if (selects.isEmpty()) return numbers;
  const QString sql = QStringLiteral("SELECT NR, DATA_WYST FROM (") + selects.join(QStringLiteral(" UNION ALL ")) +
                      QStringLiteral(") ORDER BY DATA_WYST, CHAR_LENGTH(TRIM(NR)), NR");
  forEachRow(sql, params, [&](platform::Dataset& q) {
    numbers.push_back({q.asString(QStringLiteral("NR")), q.asDateTime(QStringLiteral("DATA_WYST")).date()});
  });
  return numbers;
}

QString Numeration::formedText(int counter, const QDate& date) const {
  return expandNumberFormat(counter, date, format_).left(kMaxNumberLength);
}

int Numeration::counterCarried(const QString& number, const QDate& date) const {
  const int n = matchCounter(number, format_, date);
  return n > 0 && number.startsWith(formedText(n, date)) ? n : 0;
}

int Numeration::highestUsed(const DocumentTypes& types, const QDate& from, const QDate& to, const QString& vendorIdent) const {
  if (familyOf(types) == NumberFamily::Collective) return 0;
  int highest = 0;
  for (const UsedNumber& used : usedNumbers(types, from, to, vendorIdent))
    highest = std::max(highest, counterCarried(used.number, used.date));
  return highest;
}

QString Numeration::generateNumber(const DocumentTypes& types, const QDate& date, const QString& purchaserIdent,
                                   const QString& vendorIdent, bool refresh) {
  if (familyOf(types) == NumberFamily::Collective || (!refresh && isCurrentPeriod(date)))
    return formatNumber(types, date, purchaserIdent);
  // Outside the current period (or asked to look again): one above the highest number the
  // seller used in the date's period, so a proposal never repeats a stored number.
  const auto [from, to] = periodOf(date, numbersByMonth());
  Numeration work(QString(), format_, QString());
  work.commonEu_ = commonEu_;
  work.monthlyReset_ = monthlyReset_;
  work.counterOf(types) = highestUsed(types, from, to, vendorIdent) + 1;
  return work.formatNumber(types, date, purchaserIdent);
}

int Numeration::proposalCounter(const DocumentTypes& types, const QString& number, const QDate& date,
                                const QString& purchaserIdent) {
  if (!hasCounter(types) || formatNumber(types, date, purchaserIdent) != number) return 0;
  return counterOf(types);
}

bool Numeration::numberExists(const DocumentTypes& types, const QString& number) const {
  const QDate today = currentDate();
  for (const NumberSource& s : sourcesOf(familyOf(types), commonEu_)) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 AND %1 = ? AND %3 >= ? AND %3 < ?")
                      .arg(QLatin1String(s.number), QLatin1String(s.from), QLatin1String(s.date));
    QVariantList params{number, QDate(today.year(), 1, 1), QDate(today.year() + 1, 1, 1)};
    if (*s.seller) {
      sql += QStringLiteral(" AND %1 IN (SELECT IDENT FROM SPRZEDAWCY WHERE ID_NUMERACJI = ?)").arg(QLatin1String(s.seller));
      params << (storedName_.isEmpty() ? name_ : storedName_);
    }
    if (DataAccessI::exists(sql, params)) return true;
  }
  return false;
}

bool Numeration::isCurrentPeriod(const QDate& date) const {
  const QDate today = currentDate();
  if (date.year() != today.year()) return false;
  return !monthlyReset_ || date.month() == today.month();
}

bool Numeration::incrementCounterForDate(const DocumentTypes& types, const QDate& date) {
  if (!isCurrentPeriod(date)) return false;
  return incrementCounter(types);
}

int Numeration::advanceStored(int index, BusinessWork& work, int atLeast) {
  // Only the family's own column moves, and from its stored value: a scheme object kept for
  // a long time (the main window's) must not write back counters that others advanced.
  const QString column = QLatin1String(kCounterColumns[index]);
  std::vector<QVariant> stored;
  if (!work.runForRow(QStringLiteral("UPDATE NUMERACJE SET %1 = MAXVALUE(COALESCE(%1, 1), ?) + 1 "
                                     "WHERE ID_NUMERACJI = ? RETURNING %1")
                          .arg(column),
                      {atLeast, name_}, stored))
    return 0;
  return stored.empty() ? 0 : stored.front().toInt();
}

bool Numeration::lockStored(BusinessWork& work) { return readStored(&work); }

bool Numeration::refreshStored() { return readStored(nullptr); }

bool Numeration::readStored(BusinessWork* locking) {
  QStringList columns;
  for (const char* column : kCounterColumns) columns << QLatin1String(column);
  QString sql = QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = ?").arg(columns.join(QStringLiteral(", ")));
  const QVariantList params{storedName_.isEmpty() ? name_ : storedName_};
  std::vector<QVariant> row;
  if (locking) {
    if (!locking->runForRow(sql + QStringLiteral(" WITH LOCK"), params, row)) return false;
  } else {
    forEachRow(sql, params, [&](platform::Dataset& q) {
      for (const QString& column : columns) row.push_back(q.value(column));
    });
  }
  if (row.size() != size_t(kCounterCount)) return false;
  // As load reads them: never below 1 (columns added by an upgrade may still be empty).
  for (int i = 0; i < kCounterCount; ++i) counters_[size_t(i)] = std::max(1, row[size_t(i)].toInt());
  return true;
}

bool Numeration::incrementCounter(const DocumentTypes& types, BusinessWork& work, int atLeast) {
  const int index = counterIndexOf(familyOf(types));
  if (index == kNoCounter) return false;
  // No row: the scheme is gone and nothing was written.
  const int stored = advanceStored(index, work, atLeast);
  if (stored < 1) return false;
  counters_[size_t(index)] = stored;
  return true;
}

bool Numeration::incrementCounter(const DocumentTypes& types) {
  const int index = counterIndexOf(familyOf(types));
  if (index == kNoCounter) return false;
  const int before = counters_[size_t(index)];
  BusinessWork work;
  if (!incrementCounter(types, work)) return false;
  if (!work.commit()) {
    counters_[size_t(index)] = before;
    return writeFailed("Numeration::incrementCounter", QStringLiteral("the commit failed"));
  }
  return true;
}

void Numeration::rollBackCounters(const std::vector<DocumentTypes>& deleted) {
  // Every scheme as stored, in one statement; each is taken into this object in turn.
  std::vector<Numeration> schemes;
  QStringList columns{QStringLiteral("ID_NUMERACJI"), QStringLiteral("FORMAT"), QStringLiteral("NOWY_MIESIAC"),
                      QStringLiteral("WSP_UNIJNE_PODST")};
  for (const char* column : kCounterColumns) columns << QLatin1String(column);
  forEachKeptRow(QStringLiteral("SELECT %1 FROM NUMERACJE ORDER BY ID_NUMERACJI").arg(columns.join(QStringLiteral(", "))),
                 {}, [&](const std::vector<QVariant>& row) {
                   schemes.emplace_back();
                   schemes.back().takeRow([&](const QString& column) { return row[size_t(columns.indexOf(column))]; });
                 });
  bool changed = false;
  for (Numeration& scheme : schemes) {
    *this = std::move(scheme);
    // Asked first without a lock: a scheme none of whose counters can come down is neither
    // locked nor written, so a deletion commits a unit only for the schemes it steps back.
    if (counterSteps(deleted).empty()) continue;
    BusinessWork work;
    work.useKeptStatements();
    // A scheme whose row cannot be locked is left as it stands (the unit is undone). Under
    // the lock the counters and the numbers are read again: another program may have
    // numbered or stepped back since.
    if (!lockStored(work)) continue;
    const std::array<int, kCounterCount> before = counters_;
    if (!stepBackLocked(deleted, work) || !work.commit()) {
      writeFailed("Numeration::rollBackCounters", QStringLiteral("the counters of ") + name_ + QStringLiteral(" stay"));
      continue;
    }
    changed = changed || counters_ != before;
  }
  if (changed) rereadRecords(kNumeracje, kSource, QStringLiteral("Numeration::rollBackCounters"));
}

int Numeration::steppedBack(const DocumentTypes& types, int standing) const {
  // The counters count the scheme's current period; a deletion in an earlier period
  // changes nothing, and no counter goes below the numbers still used in this one. A
  // number typed ahead of the counter does not hold it up: the counter comes down while
  // the number it would form one lower is free.
  const auto [from, to] = periodOf(currentDate(), numbersByMonth());
  return std::min(standing, highestUsedBelow(types, from, to, standing) + 1);
}

std::vector<Numeration::CounterStep> Numeration::counterSteps(const std::vector<DocumentTypes>& deleted) const {
  std::vector<CounterStep> steps;
  std::set<int> asked;
  for (const DocumentTypes& types : deleted) {
    const int index = counterIndexOf(familyOf(types));
    if (index == kNoCounter || !asked.insert(index).second) continue;
    const int standing = counters_[size_t(index)];
    const int next = steppedBack(types, standing);
    if (next < standing) steps.push_back({index, standing, next});
  }
  return steps;
}

bool Numeration::stepBackLocked(const std::vector<DocumentTypes>& deleted, BusinessWork& work) {
  for (const CounterStep& step : counterSteps(deleted)) {
    const QString column = QLatin1String(kCounterColumns[step.index]);
    if (!work.run(QStringLiteral("UPDATE NUMERACJE SET %1 = ? WHERE ID_NUMERACJI = ? AND COALESCE(%1, 1) = ?").arg(column),
                  {step.next, storedName_, step.standing}))
      return false;
    counters_[size_t(step.index)] = step.next;
  }
  return true;
}

void Numeration::resetCounters(const QDate& lastNumberingDate) {
  const QDate today = currentDate();
  const QDate monthStart = firstDayOfMonth(today.year(), today.month());
  if (!(lastNumberingDate < monthStart)) return;
  {
    // Every counter restarts, or none does.
    BusinessWork work;
    // The schemes' rows are locked before the newest issue date is read: a save that
    // numbers meanwhile (it locks its scheme first) has then either committed, and its
    // document is read below, or waits until the reset has ended. Read before the lock,
    // the month's first document another program stored in between would get its number
    // proposed again.
    if (!work.run(QStringLiteral("UPDATE NUMERACJE SET NOWY_MIESIAC = NOWY_MIESIAC")))
      throw platform::DatabaseError(QStringLiteral("the numbering schemes cannot be locked; the counters stay"));
    // A read that fails says nothing about the documents: no counter is touched, or the
    // next numbers would repeat the month's.
    std::vector<QVariant> newestRow;
    if (!work.runForRow(QStringLiteral("SELECT MAX(DATA_WYST) FROM LUMENO"), {}, newestRow))
      throw platform::DatabaseError(QStringLiteral("the newest issue date cannot be read; the counters stay"));
    const QDate newest = newestRow.empty() ? QDate() : newestRow.front().toDateTime().date();
    if (newest.isValid() && !(newest < monthStart)) return;
    // An empty LUMENO counts as a newest date long past.
    const bool newYear = !newest.isValid() || newest.year() < today.year();
    for (const char* column : kResetColumns) {
      QString sql = QStringLiteral("UPDATE NUMERACJE SET %1 = 1").arg(QLatin1String(column));
      // LIKE compares letter case: "#M" in the format, not "#m".
      if (!newYear) sql += QStringLiteral(" WHERE NOWY_MIESIAC = 1 AND FORMAT LIKE '%#M%'");
      if (!work.run(sql)) throw platform::DatabaseError(QStringLiteral("the counters cannot be reset"));
    }
    if (!work.commit()) throw platform::DatabaseError(QStringLiteral("the counters' reset cannot be committed"));
  }
  if (platform::Dataset* table = recordTable(kNumeracje)) {
    try {
      if (table->isOpen()) table->refresh();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("Numeration::resetCounters"), e);
    }
  }
}
