#pragma once

#include <QString>

// Puts the keys of the business database into a known state around schema upgrades:
// dropConstraints removes every foreign key, primary key, unique and NOT NULL constraint
// and every user trigger; createPrimaryKeys gives the 36 key tables their primary keys.
// Every statement's failure is logged and otherwise ignored.

void dropConstraints();
void createPrimaryKeys();
void addPrimaryKey(const QString& table, const QString& first, const QString& second);
void deleteRowsWithNullKey(const QString& table, const QString& column);
void setFieldNotNull(const QString& table, const QString& column);
// Runs the statement that each row of the query carries in its column SSQL.
void runGeneratedStatements(const QString& select);
// "PK_", the table, "_", the first column, cut to 30; then "_" and the second column,
// cut again.
QString primaryKeyName(const QString& table, const QString& first, const QString& second);

struct PrimaryKey {
  const char* table;
  const char* first;
  const char* second;
};
// The 36 key tables in the order of processing.
const PrimaryKey* primaryKeys(int* count);
