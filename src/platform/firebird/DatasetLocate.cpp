// Finding a row of a dataset by the value of one column: by reading and comparing the
// rows (locate), or by asking the server (locateOnServer), so that a long list is neither
// sorted again nor compared row by row to find one document. A windowed dataset reads the
// row found by one statement on the server and makes it current without the rows before it;
// a sequential one learns from the server where the row stands and reads up to it.

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/ListOrder.h"
#include "platform/firebird/SqlText.h"
#include "platform/text/Cp1250.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform {

namespace {

// A condition on the server that every row the client comparison accepts also meets
// (trailing blanks and the server's letter case may let a few more through; the client
// compares those again). None where the server cannot say it: the client reads and
// compares the rows itself.
struct Condition {
  bool impossible = false;
  QString sql;
  QVariantList params;
};

std::optional<Condition> serverCondition(const ColumnInfo& column, const QVariant& value, int options) {
  const bool caseless = options & LocateCaseInsensitive;
  const bool partial = options & LocatePartialKey;
  if (!value.isValid() || column.isBlob()) return std::nullopt;
  const QString ref = derivedColumn(column.name);
  if (column.isText() && !column.isOctets()) {
    // A typed value is compared as that type, not as text: the client does that.
    if (value.typeId() != QMetaType::QString && !caseless && !partial) return std::nullopt;
    const QString text = value.toString();
    const qsizetype bytes = toCp1250(text).size();
    if (!caseless) {
      if (bytes > qsizetype(column.length)) return Condition{true, {}, {}};
      return Condition{false, ref + (partial ? QStringLiteral(" STARTING WITH ?") : QStringLiteral(" = ?")), {text}};
    }
    if (bytes > 32000) return std::nullopt;
    // Letter case by the rules of Windows-1250, also for a column of character set NONE
    // whose bytes are Windows-1250 text.
    return Condition{false,
                     QStringLiteral("UPPER(CAST(%1 AS VARCHAR(%2) CHARACTER SET WIN1250)) %3 "
                                    "UPPER(CAST(? AS VARCHAR(%4) CHARACTER SET WIN1250))")
                         .arg(ref)
                         .arg(std::max(1u, column.length))
                         .arg(partial ? QStringLiteral("STARTING WITH") : QStringLiteral("="))
                         .arg(std::max<qsizetype>(1, bytes)),
                     {text}};
  }
  if (column.isInteger() && !partial) {
    bool ok = false;
    qint64 number = 0;
    if (value.typeId() == QMetaType::QString) {
      // The client compares the text as the column shows it: only the plain form matches.
      const QString text = value.toString();
      number = text.toLongLong(&ok);
      if (!ok || QString::number(number) != text) return Condition{true, {}, {}};
    } else {
      switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
          number = value.toLongLong(&ok);
          break;
        default:
          break;
      }
      if (!ok) return std::nullopt;
    }
    return Condition{false, ref + QStringLiteral(" = ?"), {number}};
  }
  return std::nullopt;
}

}  // namespace

bool Dataset::matches(const QVariant& have, int column, const QVariant& wanted, int options) const {
  if (!have.isValid()) return !wanted.isValid();
  const bool caseless = options & LocateCaseInsensitive;
  const bool partial = options & LocatePartialKey;
  if (wanted.typeId() == QMetaType::QString || caseless || partial) {
    const Qt::CaseSensitivity cs = caseless ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString text = wanted.toString();
    const QString shown = formatValue(have, column);
    const QString raw = have.toString();
    if (partial) return shown.startsWith(text, cs) || raw.startsWith(text, cs);
    return shown.compare(text, cs) == 0 || raw.compare(text, cs) == 0;
  }
  if (have.typeId() == QMetaType::Double || wanted.typeId() == QMetaType::Double) return have.toDouble() == wanted.toDouble();
  return have == wanted;
}

int Dataset::findRow(int column, const QVariant& wanted, int options, int from, int end) {
  for (int i = std::max(0, from); end < 0 || i < end; ++i) {
    while (i >= recordCount())
      if (!fetchMore()) return -1;
    if (matches(rows_[size_t(i)][size_t(column)], column, wanted, options)) return i;
  }
  return -1;
}

void Dataset::makeCurrent(int row) {
  current_ = row;
  bof_ = isFirstRow(row);
  eof_ = false;
  scrolled();
}

bool Dataset::moveToFirstMatch(int column, const QVariant& value, int options) {
  const int row = findRow(column, value, options, 0, -1);
  if (row < 0) return false;
  makeCurrent(row);
  return true;
}

bool Dataset::locate(const QString& field, const QVariant& value, int options) {
  const int column = requireColumn(field);
  checkBrowse();
  if (windowed_) return scanWindowed(column, value, options);
  return moveToFirstMatch(column, value, options);
}

std::optional<Dataset::ServerPlace> Dataset::serverPlace(int column, const QVariant& value, int options) {
  const std::optional<Condition> condition = serverCondition(columns_[size_t(column)], value, options);
  if (!condition) return std::nullopt;
  if (condition->impossible) return ServerPlace{};
  const OrderedSql parts = splitOrderBy(sql_);
  const std::optional<std::vector<OrderKey>> order = plainOrdering(parts, columns_);

  // The matching rows in the dataset's order, with their ordering columns; the first that
  // the client comparison accepts is the row looked for.
  QStringList selected;
  if (order)
    for (const OrderKey& key : *order) selected << derivedColumn(columns_[size_t(key.column)].name);
  selected << derivedColumn(columns_[size_t(column)].name);
  Statement candidates(requireConnection(), &transaction());
  candidates.prepare(QStringLiteral("SELECT %1 FROM (%2) D WHERE %3")
                         .arg(selected.join(QStringLiteral(", ")), parts.statement, condition->sql));
  candidates.open(params_ + condition->params);
  Row found;
  bool any = false;
  for (Row row; candidates.fetch(row);) {
    if (matches(row.back(), column, value, options)) {
      found = std::move(row);
      any = true;
      break;
    }
  }
  candidates.closeCursor();
  if (!any) return ServerPlace{};
  if (!order) return ServerPlace{true, 0, -1};

  // Its place: the rows that come before it in the ordering, and those that share its
  // ordering values (among which it may stand anywhere). NULLs come first in an ascending
  // ordering and last in a descending one.
  QStringList before;
  QVariantList beforeParams;
  QStringList equal;
  QVariantList equalParams;
  for (size_t i = 0; i < order->size(); ++i) {
    const OrderKey& key = (*order)[i];
    const ColumnInfo& info = columns_[size_t(key.column)];
    const QString ref = derivedColumn(info.name);
    const QVariant& v = found[i];
    QString earlier;
    QVariantList earlierParams;
    if (!v.isValid()) {
      if (key.descending) earlier = ref + QStringLiteral(" IS NOT NULL");
    } else if (key.descending) {
      earlier = ref + QStringLiteral(" > ?");
      earlierParams << v;
    } else {
      earlier = info.nullable ? QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(ref) : ref + QStringLiteral(" < ?");
      earlierParams << v;
    }
    if (!earlier.isEmpty()) {
      before << QLatin1Char('(') + QStringList(equal + QStringList{earlier}).join(QStringLiteral(" AND ")) + QLatin1Char(')');
      beforeParams << equalParams << earlierParams;
    }
    equal << (v.isValid() ? ref + QStringLiteral(" = ?") : ref + QStringLiteral(" IS NULL"));
    if (v.isValid()) equalParams << v;
  }
  const QString same = QLatin1Char('(') + equal.join(QStringLiteral(" AND ")) + QLatin1Char(')');
  Statement place(requireConnection(), &transaction());
  place.prepare(QStringLiteral("SELECT COUNT(*), SUM(IIF(%1, 1, 0)) FROM (%2) D WHERE %3")
                    .arg(same, parts.body, QStringList(before + QStringList{same}).join(QStringLiteral(" OR "))));
  place.open(equalParams + params_ + beforeParams + equalParams);
  Row counts;
  if (!place.fetch(counts)) return ServerPlace{true, 0, -1};
  place.closeCursor();
  const int upTo = int(counts[0].toLongLong());
  const int ties = int(counts[1].toLongLong());
  return ServerPlace{true, upTo - ties, upTo};
}

bool Dataset::locateOnServer(const QString& field, const QVariant& value, int options) {
  const int column = requireColumn(field);
  checkBrowse();
  if (windowed_) return locateWindowed(column, value, options);
  return locateSequentialOnServer(column, value, options);
}

bool Dataset::locateWindowed(int column, const QVariant& value, int options) {
  std::optional<Condition> condition = serverCondition(columns_[size_t(column)], value, options);
  if (!condition) return scanWindowed(column, value, options);
  if (condition->impossible) return false;
  // A text compared without regard to case, in a list ordered by it: every row that matches
  // sorts at or after the text in capitals (the program's texts are ordered by their
  // Windows-1250 bytes, where a capital comes before its small letter), so the server reads
  // the list's order from there instead of from its first row.
  const ColumnInfo& info = columns_[size_t(column)];
  const OrderKey& lead = order_->keys().front();
  if ((options & LocateCaseInsensitive) && lead.column == column && !lead.descending && info.isText() &&
      !info.isOctets() && info.charset != 0) {
    const qsizetype bytes = toCp1250(value.toString()).size();
    if (bytes > 0 && bytes <= 32000) {
      condition->sql += QStringLiteral(" AND %1 >= UPPER(CAST(? AS VARCHAR(%2) CHARACTER SET WIN1250))")
                            .arg(derivedColumn(info.name))
                            .arg(bytes);
      condition->params << value.toString();
    }
  }
  // The key itself, or another column that keys its table, compared exactly names one row at
  // most: no ordering is needed, so the server reads it through the key's index alone. Any
  // other condition may hold for several rows, of which the first in the list's order is
  // the one.
  const bool exact = !(options & LocatePartialKey) && !(options & LocateCaseInsensitive);
  const bool byKey = exact && ((keyIndexes_.size() == 1 && keyIndexes_.front() == column) || columnsAreUnique({column}));
  Statement& st = cachedStatement(readStatements_, byKey ? order_->where(condition->sql)
                                                         : order_->select(condition->sql, false, false));
  st.open(params_ + condition->params);
  ++statistics_.readStatements;
  std::optional<Row> found;
  for (Row row; st.fetch(row);) {
    ++statistics_.rowsFetched;
    if (matches(row[size_t(column)], column, value, options)) {
      found = std::move(row);
      break;
    }
  }
  if (st.isCursorOpen()) st.closeCursor();
  if (!found) return false;
  jumpToRow(std::move(*found));
  makeCurrent(current_);
  return true;
}

// Reads the list from its first row, the window moving along, until a row matches; where
// none does, the row current before stays current.
bool Dataset::scanWindowed(int column, const QVariant& value, int options) {
  const RowKey before = currentKey();
  placeWindow({}, 0, Place::Exact, true, false);
  openForward(true);
  current_ = -1;
  for (int i = 0;;) {
    if (i >= int(rows_.size())) {
      // Standing on the last row compared lets the window drop the rows before it.
      current_ = int(rows_.size()) - 1;
      if (!fetchForwardBlock()) break;
      i = current_ + 1;
    }
    if (matches(rows_[size_t(i)][size_t(column)], column, value, options)) {
      makeCurrent(i);
      return true;
    }
    ++i;
  }
  if (before.isValid() && !before.values().isEmpty()) {
    if (std::optional<Row> row = readByKey(before.values())) {
      jumpToRow(std::move(*row));
      return false;
    }
  }
  current_ = rows_.empty() ? -1 : 0;
  return false;
}

bool Dataset::locateSequentialOnServer(int column, const QVariant& value, int options) {
  // Changes kept in memory are not on the server, and reading the rows again would drop
  // them: the rows held are searched.
  if (hasPendingUpdates()) return moveToFirstMatch(column, value, options);
  std::optional<ServerPlace> place;
  try {
    place = serverPlace(column, value, options);
  } catch (const DatabaseError&) {
    // A statement the server cannot take as a derived table (unnamed or repeated columns,
    // a common table expression) is searched the way locate searches it.
    place.reset();
  }
  if (!place) {
    refresh();
    return moveToFirstMatch(column, value, options);
  }
  if (!place->found) return false;

  // The rows held (and those the open cursor still gives) first; read again only when
  // the row is not where the server puts it.
  bool reread = false;
  int row = findRow(column, value, options, place->first, place->end);
  if (row < 0) {
    refresh();
    reread = true;
    row = findRow(column, value, options, place->first, place->end);
  }
  // Rows of equal ordering values that come back in another order, or a change between
  // the questions: search them all.
  if (row < 0 && place->end >= 0) row = findRow(column, value, options, 0, -1);
  if (row < 0) return false;
  if (!reread) {
    readBack(rows_[size_t(row)]);
    emit rowChanged(row);
  }
  makeCurrent(row);
  return true;
}

}  // namespace platform
