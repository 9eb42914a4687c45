#pragma once

#include <QString>
#include <QVariant>

namespace platform {
class Connection;
}

// The operations through which the version chain changes the business database: tests
// for tables and columns, adding, retyping and dropping columns, dropping tables, filling
// a column, trimming key columns and the print-flag columns (the one-time data
// migrations are in DataMigrations). Table, column, type and value texts are fixed texts
// of the program.
//
// DDL is followed by a refresh of the schema connection (schemaRefresh), so that the next
// existence test and statement see the change.

// The connection whose tables and fields the existence tests read (the business
// connection of the data module); set once per chain run.
void setSchemaDatabase(platform::Connection& database);
platform::Connection* schemaDatabase();

// How the schema connection is refreshed after DDL: by a commit (the default; the
// engine sees committed metadata at once) or by closing and opening the connection.
enum class SchemaRefresh { Commit, Reconnect };
void setSchemaRefresh(SchemaRefresh mode);
SchemaRefresh schemaRefreshMode();
// Makes the work so far visible to the next statement: commit, or reconnect. False when
// the commit was refused.
bool schemaRefresh();
// Commits the schema connection's work; the transaction starts again on its next use (a
// retained transaction kept the deleted rows in the way of a later NOT NULL check). The engine refuses
// some changes only at commit (a key over duplicate values); such a refusal is logged
// and the transaction rolled back whole, so that it is not dragged into later commits.
bool schemaCommit();
// Undoes the schema connection's work since the last commit.
void schemaRollback();
// Runs one statement through the data module's dynamic query (failures logged as errors);
// with refreshAfter the schema connection is refreshed after it.
bool runSchemaStatement(const QString& sql, bool refreshAfter, const QVariantList& params = {});

bool tableExists(const QString& table);
bool fieldExists(const QString& table, const QString& column);
bool alterFieldType(const QString& table, const QString& column, const QString& type);
// 0: failure; 1: the column was there; 2: the column was added by this call.
int addField(const QString& table, const QString& column, const QString& type);
bool dropTable(const QString& table);
bool dropField(const QString& table, const QString& column);
bool setFieldValue(const QString& table, const QString& column, const QString& value);
bool addOrAlterField(const QString& table, const QString& column, const QString& type);
bool addFieldWithValue(const QString& table, const QString& column, const QString& type, const QString& value);
bool trimField(const QString& table, const QString& column);
void trimPartyKeys(const QString& table, bool withRecipients);
void trimAllKeys();
bool addPrintFlagFields(const QString& table);
