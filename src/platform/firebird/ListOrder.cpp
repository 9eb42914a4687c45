/*
 * Turns a list's ordering into SQL that reads on from a known row by its ordering values.
 * plainOrdering resolves the order items to result columns or gives none; a ListOrder built from
 * such keys takes a row's values with valuesOf, and after or before turn them into conditions. A
 * condition then goes into one of the statement builders, its parameters bound after the body's
 * own. The backward flag given there must match the choice of after or before, or the rows come in
 * the wrong order.
 */
#include "platform/firebird/ListOrder.h"

#include <QDate>
#include <QRegularExpression>

#include <limits>

namespace platform {

QString derivedColumn(const QString& name) {
  QString inner = name;
  // A quote inside the name is doubled so that it does not end the identifier: A"B becomes
  // D."A""B".
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QStringLiteral("D.\"") + inner + QLatin1Char('"');
}

int uniqueColumn(const std::vector<ColumnInfo>& columns, const QString& name) {
  int found = -1;
  for (int i = 0; i < int(columns.size()); ++i) {
    if (columns[size_t(i)].name.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (found >= 0) return -1;  // two columns of that name: no derived table holds them
    found = i;
  }
  return found;
}

std::optional<std::vector<OrderKey>> plainOrdering(const OrderedSql& sql, const std::vector<ColumnInfo>& columns) {
  static const QRegularExpression limited(QStringLiteral(R"(^\s*SELECT\s+(FIRST|SKIP)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
  // Capture 1 is the column without its qualifier, capture 2 the direction. The anchors at both
  // ends make an item with further words, such as NULLS FIRST, fail as a whole.
  static const QRegularExpression item(
      QStringLiteral(R"(^(?:(?:"(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_$]*)\s*\.\s*)?)"
                     R"(("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_$]*|[0-9]+)(?:\s+(ASC|ASCENDING|DESC|DESCENDING))?$)"),
      QRegularExpression::CaseInsensitiveOption);
  if (sql.items.isEmpty() || limited.match(sql.body).hasMatch()) return std::nullopt;
  std::vector<OrderKey> keys;
  for (const QString& text : sql.items) {
    const QRegularExpressionMatch m = item.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString name = m.captured(1);
    int column = -1;
    if (name[0].isDigit()) {
      // Column numbers count from 1, so "2" is index 1. "0" gives -1, and so does a number too
      // large for int, since toInt then returns 0.
      column = name.toInt() - 1;
      if (column < 0 || column >= int(columns.size())) return std::nullopt;
    } else {
      // An unquoted name is compared in upper case, as the server folds it; a quoted one keeps its
      // case and loses the doubling of its inner quotes.
      const QString wanted = name.startsWith(QLatin1Char('"'))
                                 ? name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                                 : name.toUpper();
      for (int i = 0; i < int(columns.size()); ++i) {
        if (columns[size_t(i)].name != wanted) continue;
        // A name that fits two result columns is ambiguous, so the whole ordering is given up.
        if (column >= 0) return std::nullopt;
        column = i;
      }
      if (column < 0) return std::nullopt;
    }
    if (columns[size_t(column)].isBlob()) return std::nullopt;
    keys.push_back({column, m.captured(2).startsWith(QLatin1Char('D'), Qt::CaseInsensitive)});
  }
  return keys;
}

ListOrder::ListOrder(QString body, std::vector<OrderKey> keys, const std::vector<ColumnInfo>& columns)
    : body_(std::move(body)), keys_(std::move(keys)) {
  for (const OrderKey& k : keys_) {
    const ColumnInfo& c = columns.at(size_t(k.column));
    refs_.push_back({k.column, k.descending, c.nullable, c.isDay() || c.isInteger(), c.isDay(), derivedColumn(c.name)});
  }
}

QVariantList ListOrder::valuesOf(const Row& row) const {
  QVariantList values;
  for (const Key& k : refs_) values << row.at(size_t(k.column));
  return values;
}

namespace {

// The next or the previous whole value; none at the end of the type's range.
std::optional<QVariant> stepped(const QVariant& v, bool isDate, int step) {
  if (isDate) {
    const QDate d = v.toDate();
    if (!d.isValid()) return std::nullopt;
    return QVariant(d.addDays(step));
  }
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  if (!ok) return std::nullopt;
  // A step past either end of the 64-bit range would overflow; with no neighbour to name, parts
  // uses the strict comparison with the value itself.
  if ((step > 0 && n == std::numeric_limits<qint64>::max()) || (step < 0 && n == std::numeric_limits<qint64>::min()))
    return std::nullopt;
  return QVariant(n + step);
}

}  // namespace

// With two ascending integer columns A and B, neither nullable, and the row (3, 7), reading
// forward gives "A = 3 AND B >= 8", then "A >= 4"; backward gives "A = 3 AND B <= 6", then "A <=
// 2".
std::vector<KeysetPart> ListOrder::parts(const QVariantList& values, bool backward) const {
  std::vector<KeysetPart> out;
  // The deepest level first: the rows that share every ordering value but the last come
  // next to the row, those that differ already in the first come farthest.
  for (int level = int(refs_.size()) - 1; level >= 0; --level) {
    QStringList prefix;
    QVariantList prefixParams;
    for (int j = 0; j < level; ++j) {
      const QVariant& v = values.at(j);
      if (v.isValid()) {
        prefix << refs_[size_t(j)].ref + QStringLiteral(" = ?");
        prefixParams << v;
      } else {
        // "= ?" is never true for NULL, so a NULL value needs its own test and adds no parameter.
        prefix << refs_[size_t(j)].ref + QStringLiteral(" IS NULL");
      }
    }
    const Key& k = refs_[size_t(level)];
    const QVariant& v = values.at(level);
    // Whether the rows wanted hold greater values of this column (ascending forward,
    // descending backward) or smaller ones; NULLs stand before every value.
    const bool greater = k.descending == backward;
    const auto add = [&](const QString& condition, const QVariantList& params) {
      QStringList all = prefix;
      all << condition;
      out.push_back({all.join(QStringLiteral(" AND ")), prefixParams + params});
    };
    if (!v.isValid()) {
      // Rows that are NULL here too belong to the deeper levels. Nothing stands before NULL, so
      // the other direction adds no part.
      if (greater) add(k.ref + QStringLiteral(" IS NOT NULL"), {});
      continue;
    }
    const std::optional<QVariant> next = k.discrete ? stepped(v, k.isDate, greater ? 1 : -1) : std::nullopt;
    if (greater) {
      if (next)
        add(k.ref + QStringLiteral(" >= ?"), {*next});
      else
        add(k.ref + QStringLiteral(" > ?"), {v});
    } else {
      if (next)
        add(k.ref + QStringLiteral(" <= ?"), {*next});
      else
        add(k.ref + QStringLiteral(" < ?"), {v});
      // The comparison above never matches NULL, yet NULLs stand before the smallest value. They
      // follow as a separate part, which keeps each part a single index range.
      if (k.nullable) add(k.ref + QStringLiteral(" IS NULL"), {});
    }
  }
  return out;
}

std::vector<KeysetPart> ListOrder::after(const QVariantList& values) const { return parts(values, false); }

std::vector<KeysetPart> ListOrder::before(const QVariantList& values) const { return parts(values, true); }

QString ListOrder::orderBy(bool backward) const {
  QStringList items;
  // Reversing flips every item, and the server's placing of NULLs turns round with it, as parts
  // expects.
  for (const Key& k : refs_) items << k.ref + ((k.descending != backward) ? QStringLiteral(" DESC") : QString());
  return items.join(QStringLiteral(", "));
}

QString ListOrder::select(const QString& condition, bool backward, bool limited) const {
  QString sql = QStringLiteral("SELECT D.* FROM (%1) D").arg(body_);
  if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
  sql += QStringLiteral(" ORDER BY ") + orderBy(backward);
  if (limited) sql += QStringLiteral(" ROWS ? TO ?");
  return sql;
}

QString ListOrder::count(const QString& condition) const {
  QString sql = QStringLiteral("SELECT COUNT(*) FROM (%1) D").arg(body_);
  if (!condition.isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
  return sql;
}

QString ListOrder::countLimited(const QString& condition, bool backward) const {
  QString inner = QStringLiteral("SELECT 1 AS N FROM (%1) D").arg(body_);
  if (!condition.isEmpty()) inner += QStringLiteral(" WHERE ") + condition;
  inner += QStringLiteral(" ORDER BY ") + orderBy(backward) + QStringLiteral(" ROWS ?");
  // The limit has to stand in the inner query: on the outer one it would apply to the single row
  // that COUNT returns.
  return QStringLiteral("SELECT COUNT(*) FROM (%1) L").arg(inner);
}

QString ListOrder::where(const QString& condition) const {
  // One arg call fills both places, so a "%2" inside the body is not taken for a marker.
  return QStringLiteral("SELECT D.* FROM (%1) D WHERE %2").arg(body_, condition);
}

}  // namespace platform
