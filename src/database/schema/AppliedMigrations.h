#pragma once

#include <QString>
#include <QStringList>

// The record of one-time data migrations that a database has had. A migration changes
// stored data in a way that must not be repeated (renumbering, sign flips); a database
// whose version is set back (by a repair) passes its step again, so the step asks this
// record instead of the version.
//
// Table MIGRACJE (NAZWA VARCHAR(60)): one row per applied migration.

extern const QString kMigrationInvoiceTypes;  // renumbering of LUMENO.ITYP (to version 40)
extern const QString kMigrationDiscountSign;  // sign of the stored discounts (to version 79)
extern const QString kMigrationBankAccounts;  // the sellers' bank accounts moved to KONTO_BANKOWE (step 89)

// Creates the record table when it is missing. A database that was stored past a
// migration's step already had it: such migrations are recorded as applied.
void ensureAppliedMigrations(int storedVersion);
bool migrationApplied(const QString& name);
// Records the migration as applied, in the running transaction (the caller commits).
bool recordMigration(const QString& name);

// Runs the statements of a migration as one unit in the business connection's
// transaction: the work before it is committed first; when a statement fails, the
// migration's statements are undone and the result is false; on success they are
// committed together with the record (and, when broughtVersion is not below 0, with the
// version the migration brings). A migration already applied runs nothing and succeeds.
bool runDataMigration(const QString& name, const QStringList& statements, int broughtVersion = -1);
