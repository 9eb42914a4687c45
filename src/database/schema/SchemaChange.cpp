/*
 * Wraps changes to the business database so that they can be repeated: most operations first look
 * in the system tables, then run a statement only if the wanted state is not there yet. Statements
 * go through the data module, while existence tests, commits and rollbacks use the connection kept
 * here, so setSchemaDatabase must come first. runSchemaStatement joins the two by refreshing after
 * a successful change. The connection and the refresh mode are shared by all functions of the
 * file.
 */
#include "database/schema/SchemaChange.h"

#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "platform/firebird/Connection.h"
#include "platform/text/ErrorText.h"

#include <QStringList>

namespace {

// Not owned: the connection must outlive its use here. Null until setSchemaDatabase is called.
platform::Connection* theSchemaDatabase = nullptr;
SchemaRefresh theRefresh = SchemaRefresh::Commit;

// Whether one row answers a metadata question on the schema connection. Errors (a broken
// connection) reach the caller: the chain cannot go on without the answer.
bool metadataHasRow(const QString& sql, const QVariantList& params) {
  // Uses the pointer without a test, so callers check it first. The queries select the constant 1,
  // so a valid value means that a row was found.
  return theSchemaDatabase->selectValue(sql, params).isValid();
}

}  // namespace

void setSchemaDatabase(platform::Connection& database) { theSchemaDatabase = &database; }
platform::Connection* schemaDatabase() { return theSchemaDatabase; }

void setSchemaRefresh(SchemaRefresh mode) { theRefresh = mode; }
SchemaRefresh schemaRefreshMode() { return theRefresh; }

// Without an open connection the answer is false and nothing is logged.
bool schemaCommit() {
  if (!theSchemaDatabase || !theSchemaDatabase->isOpen()) return false;
  try {
    theSchemaDatabase->defaultTransaction().commit();
    return true;
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("CommonCode\\database\\SchemaChange schemaCommit ") + platform::errorText(e));
  }
  // Reached only after an exception, because a successful commit has already returned.
  schemaRollback();
  return false;
}

// Exceptions end here in the log, so schemaCommit can call this on its failure path and still
// return false.
void schemaRollback() {
  if (!theSchemaDatabase) return;
  try {
    theSchemaDatabase->defaultTransaction().rollback();
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("CommonCode\\database\\SchemaChange schemaRollback ") + platform::errorText(e));
  }
}

bool schemaRefresh() {
  if (theRefresh == SchemaRefresh::Commit) return schemaCommit();
  DataAccessI::reconnectDatabase();
  return true;
}

// A failed statement is not followed by a refresh, so work pending before it stays uncommitted.
// Without refreshAfter, true says that the statement ran, not that it is committed. A refresh by
// commit covers the whole transaction, including earlier statements, and a refusal undoes those
// too.
bool runSchemaStatement(const QString& sql, bool refreshAfter, const QVariantList& params) {
  // A change the engine refuses only at commit has not been made either.
  const bool ok = DataAccessI::useDynamic(sql, false, true, params);
  return ok && (!refreshAfter || schemaRefresh());
}

// Views are left out by the RDB$VIEW_BLR test. TRIM is needed because the engine pads names with
// blanks. False is also the answer without a connection, so it does not prove that the table is
// missing.
bool tableExists(const QString& table) {
  if (!DataAccessI::isConnected() || !theSchemaDatabase) return false;
  return metadataHasRow(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                       "AND RDB$VIEW_BLR IS NULL AND LOWER(TRIM(RDB$RELATION_NAME)) = LOWER(?)"),
                        {table});
}

// Unlike tableExists this does not exclude views, so a view's column is found as well.
bool fieldExists(const QString& table, const QString& column) {
  if (!DataAccessI::isConnected() || !theSchemaDatabase) return false;
  return metadataHasRow(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE LOWER(TRIM(RDB$RELATION_NAME)) = "
                                       "LOWER(?) AND LOWER(TRIM(RDB$FIELD_NAME)) = LOWER(?)"),
                        {table, column});
}

// A missing column is a failure here, whereas dropField and setFieldValue count it as success.
bool alterFieldType(const QString& table, const QString& column, const QString& type) {
  if (!DataAccessI::isConnected()) return false;
  if (!fieldExists(table, column)) return false;
  return runSchemaStatement(QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3;").arg(table, column, type), true);
}

// Result 1 leaves the existing column's type as it is; addOrAlterField builds on that to retype
// it.
int addField(const QString& table, const QString& column, const QString& type) {
  if (!DataAccessI::isConnected()) return 0;
  if (fieldExists(table, column)) return 1;
  return runSchemaStatement(QStringLiteral("ALTER TABLE %1 ADD %2 %3;").arg(table, column, type), true) ? 2 : 0;
}

// True means that the table is gone, whether this call dropped it or it never existed.
bool dropTable(const QString& table) {
  if (!DataAccessI::isConnected()) return false;
  if (!tableExists(table)) return true;
  return runSchemaStatement(QStringLiteral("DROP TABLE %1;").arg(table), true);
}

bool dropField(const QString& table, const QString& column) {
  if (!DataAccessI::isConnected()) return false;
  if (!fieldExists(table, column)) return true;
  return runSchemaStatement(QStringLiteral("ALTER TABLE %1 DROP %2;").arg(table, column), true);
}

// Overwrites every row. The value is put between quotes whatever the column's type, so the engine
// converts it: '-1' becomes -1 in a SMALLINT column. It must not contain an apostrophe.
bool setFieldValue(const QString& table, const QString& column, const QString& value) {
  if (!DataAccessI::isConnected()) return false;
  if (!fieldExists(table, column)) return true;
  return runSchemaStatement(QStringLiteral("UPDATE %1 SET %2 = '%3';").arg(table, column, value), true);
}

bool addOrAlterField(const QString& table, const QString& column, const QString& type) {
  const int added = addField(table, column, type);
  if (added == 1) return alterFieldType(table, column, type);
  return added == 2;
}

// Only a column added by this call is filled, so running the step again keeps values stored since.
// The result speaks for the column alone, not for the filling.
bool addFieldWithValue(const QString& table, const QString& column, const QString& type, const QString& value) {
  const int added = addField(table, column, type);
  if (added == 2) setFieldValue(table, column, value);
  return added != 0;
}

// Neither tests for the column nor commits; the caller has to commit the trimmed values.
bool trimField(const QString& table, const QString& column) {
  return DataAccessI::useDynamic(QStringLiteral("UPDATE %1 SET %2 = TRIM(%2)").arg(table, column), false, true);
}

void trimPartyKeys(const QString& table, bool withRecipients) {
  for (const char* column : {"ID_SPRZEDAWCY", "ID_KONTRAHENTA", "ID_SPRZEDAWCY2", "ID_KONTRAHENTA2"})
    trimField(table, QLatin1String(column));
  if (withRecipients) {
    trimField(table, QStringLiteral("ID_ODBIORCY"));
    trimField(table, QStringLiteral("ID_ODBIORCY2"));
  }
}

// Trims run one by one and a failure does not stop the others. LUMENO with parties 2 takes seven
// updates: its own key, four party columns and two recipient columns. LUMENO_ZAGR with parties 1
// takes five.
void trimAllKeys() {
  // Party keys: 0 none, 1 without recipients, 2 with recipients.
  struct Trim {
    const char* table;
    QStringList columns;
    int parties;
  };
  const Trim trims[] = {
      {"LUMENO", {"NR_LUMENO"}, 2},
      {"LUMENO_EXPO", {"NR_F_EXPO"}, 2},
      {"LUMENO_KORYG", {"NR_F_KORYG", "NR_LUMENO"}, 1},
      {"LUMENO_KORYG_RR", {"NR_F_KORYG", "NR_LUMENO"}, 1},
      {"LUMENO_NOTY", {"NR_NOTY"}, 0},
      {"LUMENO_PROFORMA", {"NR_F_PROFORMA"}, 2},
      {"LUMENO_ZAGR", {"NR_LUMENO"}, 1},
      {"LUMENO_ZAL", {"NR_F_ZAL"}, 2},
      {"GRUPYK", {"IDENT"}, 0},
      {"GRUPYT", {"IDENT"}, 0},
      {"GRUPY_KONTR", {"ID_GRUPY", "ID_KONTRAHENTA"}, 0},
      {"GRUPY_TOWARY", {"ID_GRUPY", "ID_TOWARU"}, 0},
      {"KONTO_BANKOWE", {"ID_BANKU"}, 0},
      {"KONTRAHENCI", {"IDENT"}, 0},
      {"KP", {"ID"}, 0},
      {"KSIEGA", {"NR_KSIEGA", "NR_DOKUMENTU"}, 1},
      {"NOTYKSG", {"NR_NK", "WYSTAWCA", "ODBIORCA"}, 0},
      {"NUMERACJE", {"ID_NUMERACJI"}, 0},
      {"POZYCJE_ZAK", {"NR_LUMENO"}, 0},
      {"POZYCJE_ZBIORCZE", {"NR_LUMENO"}, 0},
      {"POZYCJE_ZLECENIA", {"NR_LUMENO"}, 0},
      {"SPRZEDAWCY", {"IDENT", "ID_NUMERACJI", "ID_BANK_POD", "ID_BANK_ZAG"}, 0},
      {"TOWARY", {"IDENT", "IDENT2"}, 0},
      {"WYST_POZYCJE", {"NR_LUMENO"}, 0},
      {"WYST_POZYCJE_EXPO", {"NR_F_EXPO"}, 0},
      {"WYST_POZYCJE_KORYG", {"NR_F_KORYG"}, 0},
      {"WYST_POZYCJE_KORYG_RR", {"NR_F_KORYG"}, 0},
      {"WYST_POZYCJE_PROFORMA", {"NR_F_PROFORMA"}, 0},
      {"WYST_POZYCJE_ZAGR", {"NR_LUMENO"}, 0},
      {"WYST_POZYCJE_ZAL", {"NR_F_ZAL"}, 0},
      {"ZAKUPOWE", {"NR_LUMENO"}, 1},
      {"ZBIORCZE", {"NR_LUMENO"}, 2},
      {"ZDARZENIA", {"IDENT"}, 0},
      {"ZLECENIA", {"NR_LUMENO"}, 2},
  };
  for (const Trim& t : trims) {
    const QString table = QLatin1String(t.table);
    for (const QString& column : t.columns) trimField(table, column);
    if (t.parties > 0) trimPartyKeys(table, t.parties == 2);
  }
}

// Stops at the first column that cannot be added; those added before it stay. A later call finds
// them present and does not reset them to -1.
bool addPrintFlagFields(const QString& table) {
  for (const char* column : {"DRUKUJ_KURS", "DRUKUJ_TABELE", "PRZELICZ_WALUTE"})
    if (!addFieldWithValue(table, QLatin1String(column), QStringLiteral("SMALLINT"), QStringLiteral("-1")))
      return false;
  return true;
}
