#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class IIniFile;

// The numbered steps of the version chain as data. A step is guarded by a range of
// versions; it runs its operations in order, stops at the first counted operation that
// fails, and only when none failed moves the current version to its "then" value.

enum class SchemaOpKind {
  Add,          // addField: 1 or 2 succeed; 2 marks the column as new
  Retype,       // alterFieldType
  AddOrRetype,  // addOrAlterField
  Drop,         // dropField
  Set,          // setFieldValue (every row; refresh after)
  Sql,          // a direct statement
  IniSql,       // a direct statement whose one parameter is an INI value
  Refresh,      // make the work so far visible (commit or reconnect)
  CreateTable,  // create the table when missing (a created table counts as new)
  Migration,    // a one-time data migration, run as one unit and recorded
  DropTable,    // dropTable: the table was missing or is dropped
  Special,      // a hand-written operation (run); true when it succeeded
};

struct SchemaOp {
  SchemaOpKind kind;
  QString table;
  QString column;
  QString text;  // the type (Add, Retype, AddOrRetype), the value (Set), the statement (Sql, IniSql)
  bool counted = true;
  // Runs only when the last Add or CreateTable of the step added its column or table.
  bool whenNew = false;
  bool refreshAfter = false;  // Sql: refresh after the statement
  QVariantList params;        // Sql: bound parameters
  QStringList iniKey;         // IniSql: section, key, default
  QStringList statements;     // Migration: its statements; text is its name
  std::function<bool(IIniFile*)> run;  // Special: the operation; text is its name
};

struct SchemaStep {
  int from;
  int to;
  int then;
  std::vector<SchemaOp> ops;
  bool accepts(int version) const { return version >= from && version <= to; }
};

// Every step the program knows, in the order the chain runs them.
const std::vector<SchemaStep>& schemaSteps();
// The version a database has once every known step ran.
int latestKnownSchemaVersion();
// The steps for versions 0 to 57.
void appendSchemaSteps0To57(std::vector<SchemaStep>& steps);
// The steps for versions 58 to 133 (the last brings 134).
void appendSchemaSteps58To134(std::vector<SchemaStep>& steps);
// The steps from version 134 on.
void appendSchemaSteps135On(std::vector<SchemaStep>& steps);

// Adds the number of units a document's rate is quoted for (PRZELICZNIK, 1 in every row
// already stored) to each document table with a rate; true when every table has it. The
// views read it, so it comes before the views are made.
bool addQuoteUnitColumns();

// Runs one step; true when no counted operation failed.
bool runSchemaStep(const SchemaStep& step, IIniFile* iniFile);
// Runs every step in order from the given version; returns the version reached.
int runSchemaSteps(int version, IIniFile* iniFile);
