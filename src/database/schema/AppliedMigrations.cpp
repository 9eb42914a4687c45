/*
 * Keeps a table of the names of data changes already made and runs a list of statements only when
 * its name is not there. Both ensureAppliedMigrations and runDataMigration create the table when
 * it is missing, but only the former fills in what an older database already had, and only when it
 * creates the table itself; it therefore has to come first.
 */
#include "database/schema/AppliedMigrations.h"

#include "database/DataAccess.h"
#include "database/schema/SchemaChange.h"
#include "platform/firebird/Connection.h"

const QString kMigrationInvoiceTypes = QStringLiteral("ITYP_RENUMBER");
const QString kMigrationDiscountSign = QStringLiteral("RABAT_SIGN");
const QString kMigrationBankAccounts = QStringLiteral("BANK_ACCOUNTS");

namespace {

const QString kTable = QStringLiteral("MIGRACJE");

// Each migration with the version its step brings.
struct KnownMigration {
  const QString* name;
  int broughtVersion;
};
// The bank-account move is not listed, so it is not inferred from a stored version.
const KnownMigration kKnown[] = {{&kMigrationInvoiceTypes, 40}, {&kMigrationDiscountSign, 79}};

// Creates the record table when missing; true when it was created now.
bool createRecordTable() {
  if (tableExists(kTable)) return false;
  return runSchemaStatement(QStringLiteral("CREATE TABLE MIGRACJE (NAZWA VARCHAR(60));"), true);
}

}  // namespace

void ensureAppliedMigrations(int storedVersion) {
  if (!createRecordTable()) return;
  // A stored version of 50 records only the step to 40; one of 79 or more records both.
  for (const KnownMigration& m : kKnown)
    if (storedVersion >= m.broughtVersion) recordMigration(*m.name);
  schemaCommit();
}

bool recordMigration(const QString& name) {
  return DataAccessI::useDynamic(QStringLiteral("INSERT INTO MIGRACJE (NAZWA) VALUES (?)"), false, true, {name});
}

bool migrationApplied(const QString& name) {
  return DataAccessI::exists(QStringLiteral("SELECT NAZWA FROM MIGRACJE WHERE NAZWA = ?"), {name});
}

bool runDataMigration(const QString& name, const QStringList& statements, int broughtVersion) {
  createRecordTable();
  if (migrationApplied(name)) return true;
  if (!schemaCommit()) return false;
  bool ok = true;
  for (const QString& sql : statements) {
    if (!DataAccessI::useDynamic(sql, false, true)) {
      ok = false;
      break;
    }
  }
  // The record and the version are written before the commit, so a failure of either undoes the
  // statements too.
  if (ok) ok = recordMigration(name);
  if (ok && broughtVersion >= 0)
    ok = DataAccessI::useDynamic(QStringLiteral("UPDATE VERSION SET VERSION = ?"), false, true, {broughtVersion});
  if (ok) return schemaCommit();
  // Undo the part of the migration that ran; the work before it was committed above.
  schemaRollback();
  return false;
}
