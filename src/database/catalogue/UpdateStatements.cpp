/*
 * Builds four parameterised statements from one catalogue entry. The comma-separated column lists
 * are split, and each column is bound to a parameter of its own name, with OLD_ in front where its
 * old value is meant. Names go into the SQL text unquoted, so entries must hold plain identifiers.
 */
#include "database/catalogue/UpdateStatements.h"

#include <QStringList>

namespace catalogue {

namespace {

QStringList columnsOf(const char* text) {
  return QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Binary columns cannot be compared in a where clause; the other columns identify the row.
bool comparable(const QString& column) { return column != QLatin1String("UWAGI_OBRAZ"); }

// IS NOT DISTINCT FROM also matches null with null, where = would miss the row. "A,B" with old
// gives "A IS NOT DISTINCT FROM :OLD_A AND B IS NOT DISTINCT FROM :OLD_B".
QString everyColumn(const QStringList& columns, bool old) {
  QStringList parts;
  for (const QString& c : columns)
    if (comparable(c)) parts << c + QStringLiteral(" IS NOT DISTINCT FROM :") + (old ? QStringLiteral("OLD_") : QString()) + c;
  return parts.join(QStringLiteral(" AND "));
}

QString whereOf(const char* clause, const UpdateEntry& u) {
  const QString s = QString::fromLatin1(clause);
  if (s == QLatin1String("OLDSET")) return everyColumn(columnsOf(u.modifySet), true);
  if (s == QLatin1String("OLDALL")) return everyColumn(columnsOf(u.refreshColumns), true);
  if (s == QLatin1String("ALL")) return everyColumn(columnsOf(u.refreshColumns), false);
  // "OLD:NR" becomes "NR = :OLD_NR"; a bare "NR" falls through to "NR = :NR".
  if (s.startsWith(QLatin1String("OLD:"))) {
    const QString c = s.mid(4);
    return c + QStringLiteral(" = :OLD_") + c;
  }
  return s + QStringLiteral(" = :") + s;
}

}  // namespace

platform::UpdateSql buildUpdateSql(const UpdateEntry& u) {
  const QString table = QString::fromLatin1(u.table);
  platform::UpdateSql sql;
  const QStringList insert = columnsOf(u.insertColumns);
  QStringList marks;
  for (const QString& c : insert) marks << QLatin1Char(':') + c;
  sql.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, insert.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
  QStringList sets;
  for (const QString& c : columnsOf(u.modifySet)) sets << c + QStringLiteral(" = :") + c;
  // SET binds the current values, so a key column can itself change only when the where clause
  // finds the row by its old value.
  sql.modify = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), whereOf(u.modifyWhere, u));
  sql.remove = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, whereOf(u.deleteWhere, u));
  sql.refresh = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                    .arg(columnsOf(u.refreshColumns).join(QStringLiteral(", ")), table, whereOf(u.refreshWhere, u));
  return sql;
}

}  // namespace catalogue
