#include "records/parties/PartyReferences.h"

#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <QHash>

namespace {

QString latin(const char* name) { return QString::fromLatin1(name); }

bool inEdition(const PartyColumn& column, int edition) { return column.edition < 0 || column.edition == edition; }

// The declared width in characters of every column that names the party, by
// "TABLE.COLUMN". The server refuses a statement whose value is longer than its column
// even when no row would match, so a column narrower than a key is left out of the
// statements about that key (no row of it can hold the key).
class ColumnWidths {
 public:
  explicit ColumnWidths(const PartyReferences& references) {
    QStringList tables;
    auto add = [&tables](const char* table) {
      if (!tables.contains(latin(table))) tables << latin(table);
    };
    for (const PartyColumn& c : references.renamed) add(c.table);
    for (const PartyColumn& c : references.probed) add(c.table);
    QStringList marks;
    QVariantList params;
    for (const QString& table : tables) {
      marks << QStringLiteral("?");
      params << table;
    }
    forEachRow(QStringLiteral("SELECT TRIM(rf.RDB$RELATION_NAME) AS T, TRIM(rf.RDB$FIELD_NAME) AS C, "
                              "COALESCE(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) AS W FROM RDB$RELATION_FIELDS rf "
                              "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                              "WHERE rf.RDB$RELATION_NAME IN (") +
                   marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
               params, [this](platform::Dataset& q) {
                 widths_.insert(q.asString(QStringLiteral("T")) + QLatin1Char('.') + q.asString(QStringLiteral("C")),
                                int(q.asInteger(QStringLiteral("W"))));
               });
  }
  // The width, or -1 when it is not known (then every key is taken to fit).
  int of(const char* table, const char* column) const {
    return widths_.value(latin(table) + QLatin1Char('.') + latin(column), -1);
  }
  bool fits(const char* table, const char* column, const QString& key) const {
    const int width = of(table, column);
    return width < 0 || key.size() <= width;
  }

 private:
  QHash<QString, int> widths_;
};

}  // namespace

bool isPartyUsed(const PartyReferences& references, const QString& key) {
  const int edition = recordEdition();
  const ColumnWidths widths(references);
  QStringList probes;
  QVariantList params;
  for (const PartyColumn& c : references.probed) {
    if (!inEdition(c, edition)) continue;
    QStringList tests;
    for (const char* column : {c.column, c.snapshot}) {
      if (!column || !widths.fits(c.table, column, key)) continue;
      tests << latin(column) + QStringLiteral(" = ?");
      params << key;
    }
    if (tests.isEmpty()) continue;
    const QString condition = tests.join(QStringLiteral(" OR "));
    probes << QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(latin(c.table), condition);
  }
  if (probes.isEmpty()) return false;
  bool found = false;
  const bool answered = forEachRow(
      QStringLiteral("SELECT 1 AS USED FROM RDB$DATABASE WHERE ") + probes.join(QStringLiteral(" OR ")), params,
      [&found](platform::Dataset&) { found = true; });
  if (!answered)
    logRecordError(latin(references.source), latin(references.className) + QStringLiteral("::isUsed"),
                   QStringLiteral("the references of ") + key + QStringLiteral(" could not be read; counted as used"));
  return found || !answered;
}

bool keyFitsReferences(const PartyReferences& references, const QString& formerKey, const QString& key, QString* why) {
  if (key == formerKey) return true;
  const int edition = recordEdition();
  const ColumnWidths widths(references);
  for (const PartyColumn& c : references.renamed) {
    // A column too narrow for the former key holds no row of it.
    if (!inEdition(c, edition) || widths.fits(c.table, c.column, key) || !widths.fits(c.table, c.column, formerKey))
      continue;
    const int width = widths.of(c.table, c.column);
    if (!DataAccessI::exists(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = ?").arg(latin(c.table), latin(c.column)),
                             {formerKey}))
      continue;
    if (why)
      *why = QStringLiteral("the key %1 has %2 characters, %3.%4 holds %5")
                 .arg(key)
                 .arg(key.size())
                 .arg(latin(c.table), latin(c.column))
                 .arg(width);
    return false;
  }
  return true;
}

bool renamePartyReferences(BusinessWork& work, const PartyReferences& references, const QString& formerKey,
                           const QString& key, const QString& versionKey) {
  const int edition = recordEdition();
  const ColumnWidths widths(references);
  // One statement per table, so that a row naming the party in several columns is written
  // once: every assignment sees the row as it was, hence a snapshot is tied where its
  // current column held the former key (now the key) or already held the key.
  struct TableUpdate {
    QString table;
    QStringList assignments;
    QStringList conditions;
    QVariantList setParams;
    QVariantList whereParams;
    QStringList renamed;
  };
  std::vector<TableUpdate> updates;
  auto of = [&updates](const char* table) -> TableUpdate& {
    for (TableUpdate& u : updates)
      if (u.table == latin(table)) return u;
    updates.push_back({latin(table), {}, {}, {}, {}, {}});
    return updates.back();
  };
  if (key != formerKey) {
    for (const PartyColumn& c : references.renamed) {
      // A column narrower than either key holds no row to move (keyFitsReferences, asked
      // first, refuses a key that rows of the column would have to take).
      if (!inEdition(c, edition) || !widths.fits(c.table, c.column, key) || !widths.fits(c.table, c.column, formerKey))
        continue;
      TableUpdate& u = of(c.table);
      u.assignments << QStringLiteral("%1 = CASE WHEN %1 = ? THEN ? ELSE %1 END").arg(latin(c.column));
      u.setParams << formerKey << key;
      u.conditions << latin(c.column) + QStringLiteral(" = ?");
      u.whereParams << formerKey;
      u.renamed << latin(c.column);
    }
  }
  if (versionKey != key) {
    for (const PartySnapshot& s : references.snapshots) {
      TableUpdate& u = of(s.table);
      const QString current = latin(s.current);
      const bool moved = u.renamed.contains(current);
      // Rows saved by older programs may hold an empty text instead of NULL; both mean that
      // the row shows the party's current data.
      const QString tied = QStringLiteral("%1 IN (?, ?) AND (%2 IS NULL OR %2 = '')").arg(current, latin(s.snapshot));
      u.assignments << QStringLiteral("%1 = CASE WHEN %2 THEN ? ELSE %1 END").arg(latin(s.snapshot), tied);
      u.setParams << key << (moved ? formerKey : key) << versionKey;
      u.conditions << QLatin1Char('(') + tied + QLatin1Char(')');
      u.whereParams << key << (moved ? formerKey : key);
    }
  }
  for (const TableUpdate& u : updates) {
    if (!work.run(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                      .arg(u.table, u.assignments.join(QStringLiteral(", ")), u.conditions.join(QStringLiteral(" OR "))),
                  u.setParams + u.whereParams))
      return false;
  }
  return true;
}

bool commitPartyRename(const PartyReferences& references, const QString& formerKey, const QString& key,
                       const QString& versionKey) {
  QString why;
  if (!keyFitsReferences(references, formerKey, key, &why)) {
    logRecordError(latin(references.source), latin(references.className) + QStringLiteral("::renameReferences"), why);
    return false;
  }
  BusinessWork work;
  return renamePartyReferences(work, references, formerKey, key, versionKey) && work.commit();
}
