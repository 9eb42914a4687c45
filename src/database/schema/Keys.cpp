/*
 * Drops the constraints and user triggers of the business database by generated statements, and
 * rebuilds primary keys from a fixed table of names. The drop side asks the engine's system tables
 * for what exists and runs the SQL text that each result row carries. The build side goes table by
 * table: rows with a null key are deleted, the columns become NOT NULL, then the key is added.
 * Each stage is committed before the next because the engine checks a new constraint against
 * committed data and metadata.
 */
#include "database/schema/Keys.h"

#include "database/DataAccess.h"
#include "database/schema/SchemaChange.h"

namespace {

// An empty second name means a key of one column. With two names only the pair must be unique: in
// POZYCJE_ZAK the same LP may occur again under another NR_LUMENO.
const PrimaryKey kKeys[] = {
    {"LUMENO", "NR_LUMENO", ""},
    {"LUMENO_EXPO", "NR_F_EXPO", ""},
    {"LUMENO_KORYG", "NR_F_KORYG", ""},
    {"LUMENO_KORYG_RR", "NR_F_KORYG", ""},
    {"LUMENO_NOTY", "NR_NOTY", ""},
    {"LUMENO_PROFORMA", "NR_F_PROFORMA", ""},
    {"LUMENO_ZAGR", "NR_LUMENO", ""},
    {"LUMENO_ZAL", "NR_F_ZAL", ""},
    {"GRUPYK", "IDENT", ""},
    {"GRUPYT", "IDENT", ""},
    {"GRUPY_KONTR", "ID_GRUPY", "ID_KONTRAHENTA"},
    {"GRUPY_TOWARY", "ID_GRUPY", "ID_TOWARU"},
    {"KONTO_BANKOWE", "ID_BANKU", ""},
    {"KONTRAHENCI", "IDENT", ""},
    {"KP", "ID", ""},
    {"KSIEGA", "NR_KSIEGA", ""},
    {"NOTES", "DATA", ""},
    {"NOTYKSG", "NR_NK", ""},
    {"NUMERACJE", "ID_NUMERACJI", ""},
    {"POZYCJE_ZAK", "NR_LUMENO", "LP"},
    {"POZYCJE_ZBIORCZE", "NR_LUMENO", "LP"},
    {"POZYCJE_ZLECENIA", "NR_LUMENO", "LP"},
    {"SPRZEDAWCY", "IDENT", ""},
    {"TOWARY", "IDENT", ""},
    {"VERSION", "VERSION", ""},
    {"WYST_POZYCJE", "NR_LUMENO", "LP"},
    {"WYST_POZYCJE_EXPO", "NR_F_EXPO", "LP"},
    {"WYST_POZYCJE_KORYG", "NR_F_KORYG", "LP"},
    {"WYST_POZYCJE_KORYG_RR", "NR_F_KORYG", "LP"},
    {"WYST_POZYCJE_PROFORMA", "NR_F_PROFORMA", "LP"},
    {"WYST_POZYCJE_ZAGR", "NR_LUMENO", "LP"},
    {"WYST_POZYCJE_ZAL", "NR_F_ZAL", "LP"},
    {"ZAKUPOWE", "NR_LUMENO", ""},
    {"ZBIORCZE", "NR_LUMENO", ""},
    {"ZDARZENIA", "IDENT", ""},
    {"ZLECENIA", "NR_LUMENO", ""},
};

// The engine lists the constraints of its own system tables too; only the user tables'
// constraints can be dropped (and are meant).
const QString kUserTable = QStringLiteral(
    "exists (select 1 from rdb$relations t where t.rdb$relation_name = r.rdb$relation_name "
    "and coalesce(t.rdb$system_flag, 0) = 0) and ");
// The text ends in an open "and" taken from kUserTable, so a caller must append a condition.
// kUserTable refers to the alias r, which the query around it has to define.
const QString kDropConstraint = QStringLiteral(
    "select 'ALTER TABLE '||r.rdb$relation_name ||' DROP CONSTRAINT '||     r.rdb$constraint_name||';' AS SSQL "
    "from rdb$relation_constraints r WHERE ") + kUserTable;

}  // namespace

// The array lives as long as the program, so the caller frees nothing; count must not be null.
const PrimaryKey* primaryKeys(int* count) {
  *count = int(std::size(kKeys));
  return kKeys;
}

// For GRUPY_KONTR the first step gives PK_GRUPY_KONTR_ID_GRUPY (23 characters) and the second cuts
// the longer text to PK_GRUPY_KONTR_ID_GRUPY_ID_KON. When the first cut already fills 30
// characters, the second column leaves no trace in the name.
QString primaryKeyName(const QString& table, const QString& first, const QString& second) {
  QString name = (QStringLiteral("PK_") + table + QLatin1Char('_') + first).left(30);
  if (!second.isEmpty()) name = (name + QLatin1Char('_') + second).left(30);
  return name;
}

// Results of the single statements are not looked at, so one refused drop does not stop the rest.
// Nothing is committed here; the caller refreshes afterwards.
void runGeneratedStatements(const QString& select) {
  auto query = DataAccessI::newQuery(DatasetKind::StaticQuery, select);
  if (!query) return;
  for (int row = 0; row < query->count(); ++row) {
    DataAccessI::useDynamic(query->getString(QStringLiteral("SSQL")), false, true);
    query->next();
  }
}

void dropConstraints() {
  // Foreign keys go first, since the engine refuses to drop a primary key or unique constraint
  // that a foreign key still refers to.
  for (const char* type : {"FOREIGN KEY", "PRIMARY KEY", "UNIQUE"})
    runGeneratedStatements(kDropConstraint + QStringLiteral("(r.rdb$constraint_type='%1');").arg(QLatin1String(type)));
  // The engine keeps a NOT NULL mark as a constraint that cannot be dropped by name; the
  // column statement removes it. The constraint's column is named in RDB$CHECK_CONSTRAINTS.
  runGeneratedStatements(QStringLiteral(
      "select 'ALTER TABLE '||trim(r.rdb$relation_name)||' ALTER '||trim(c.rdb$trigger_name)||' DROP NOT NULL;' "
      "AS SSQL from rdb$relation_constraints r join rdb$check_constraints c "
      "on c.rdb$constraint_name = r.rdb$constraint_name WHERE ") + kUserTable +
                         QStringLiteral("(r.rdb$constraint_type='NOT NULL');"));
  // Makes the constraint drops count before the triggers are listed. The trigger query leaves out
  // those named in RDB$CHECK_CONSTRAINTS, as they belong to a constraint.
  schemaRefresh();
  // User triggers are dropped by statement; the engine refuses writes to its system tables.
  runGeneratedStatements(QStringLiteral(
      "select 'DROP TRIGGER '||trim(t.rdb$trigger_name)||';' AS SSQL from rdb$triggers t "
      "where (t.rdb$system_flag = 0 or t.rdb$system_flag is null) "
      "and not exists (select 1 from rdb$check_constraints c where c.rdb$trigger_name = t.rdb$trigger_name);"));
  schemaRefresh();
}

// An empty column stands for the missing second key column and makes this a no-op, so
// addPrimaryKey can call it for both columns without a test.
void deleteRowsWithNullKey(const QString& table, const QString& column) {
  if (table.isEmpty() || column.isEmpty()) return;
  DataAccessI::useDynamic(QStringLiteral("DELETE FROM %1 WHERE %2 IS NULL;").arg(table, column), false, true);
}

void setFieldNotNull(const QString& table, const QString& column) {
  if (table.isEmpty() || column.isEmpty()) return;
  // Commit first: the engine checks the existing rows, and the deletes above must count.
  schemaCommit();
  DataAccessI::useDynamic(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL;").arg(table, column), false, true);
}

// Deletes rows for good when a key column is null. If duplicate values then make the engine refuse
// the key, the deletions and NOT NULL marks stay, as they were committed earlier.
void addPrimaryKey(const QString& table, const QString& first, const QString& second) {
  deleteRowsWithNullKey(table, first);
  deleteRowsWithNullKey(table, second);
  setFieldNotNull(table, first);
  setFieldNotNull(table, second);
  // The NOT NULL marks must be committed before the key is made over the columns.
  schemaCommit();
  const QString columns = second.isEmpty() ? first : first + QLatin1Char(',') + second;
  runSchemaStatement(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3);")
                         .arg(table, primaryKeyName(table, first, second), columns),
                     true);
}

// A table whose key fails does not hold up the tables after it.
void createPrimaryKeys() {
  for (const PrimaryKey& key : kKeys)
    addPrimaryKey(QLatin1String(key.table), QLatin1String(key.first), QLatin1String(key.second));
  schemaRefresh();
}
