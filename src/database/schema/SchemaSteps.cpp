/*
 * Runs the version chain: a list of steps, built once, is walked in order, and each step whose
 * range holds the current version is carried out operation by operation. runOp translates an
 * operation into a call of the schema functions and reports success. A step that succeeds raises
 * the current version, which decides whether the next one applies.
 */
#include "database/schema/SchemaSteps.h"

#include "core/ini/IniFile.h"
#include "database/schema/AppliedMigrations.h"
#include "database/schema/CreatedTables.h"
#include "database/schema/SchemaChange.h"

const std::vector<SchemaStep>& schemaSteps() {
  static const std::vector<SchemaStep> steps = [] {
    // Each range of versions adds its steps here, in order.
    std::vector<SchemaStep> s;
    // The order matters: the runner makes a single pass, and the last step defines the latest
    // known version.
    appendSchemaSteps0To57(s);
    appendSchemaSteps58To134(s);
    appendSchemaSteps135On(s);
    return s;
  }();
  return steps;
}

int latestKnownSchemaVersion() { return schemaSteps().empty() ? 0 : schemaSteps().back().then; }

namespace {

// Runs one operation; `added` carries whether the last Add or CreateTable added.
bool runOp(const SchemaOp& op, const SchemaStep& step, IIniFile* iniFile, bool& added) {
  switch (op.kind) {
    case SchemaOpKind::Add: {
      const int result = addField(op.table, op.column, op.text);
      added = result == 2;
      return result != 0;
    }
    case SchemaOpKind::Retype:
      return alterFieldType(op.table, op.column, op.text);
    case SchemaOpKind::AddOrRetype:
      return addOrAlterField(op.table, op.column, op.text);
    case SchemaOpKind::Drop:
      return dropField(op.table, op.column);
    case SchemaOpKind::Set:
      return setFieldValue(op.table, op.column, op.text);
    case SchemaOpKind::Sql:
      return runSchemaStatement(op.text, op.refreshAfter, op.params);
    // Without an INI file the default, the third entry of iniKey, is bound instead.
    case SchemaOpKind::IniSql: {
      const QString value = iniFile ? iniFile->getString(op.iniKey.value(0), op.iniKey.value(1), op.iniKey.value(2))
                                    : op.iniKey.value(2);
      return runSchemaStatement(op.text, op.refreshAfter, {value});
    }
    case SchemaOpKind::Refresh:
      schemaRefresh();
      return true;
    case SchemaOpKind::CreateTable:
      // Cleared first, so that for an existing table the "when new" operations after it are
      // skipped.
      added = false;
      if (tableExists(op.table)) return true;
      added = createTableByName(op.table);
      return added;
    case SchemaOpKind::Migration:
      // The step's target version goes along so that it can be recorded together with the
      // migration.
      return runDataMigration(op.text, op.statements, step.then);
    case SchemaOpKind::DropTable:
      return dropTable(op.table);
    case SchemaOpKind::Special:
      // An empty function counts as failure.
      return op.run && op.run(iniFile);
  }
  return false;
}

}  // namespace

bool runSchemaStep(const SchemaStep& step, IIniFile* iniFile) {
  bool added = false;
  for (const SchemaOp& op : step.ops) {
    // An operation marked "when new" belongs to the Add or creation before it.
    if (op.whenNew && !added) continue;
    const bool ok = runOp(op, step, iniFile, added);
    // Operations already done are not undone here, so a retried step repeats them from the start.
    if (!ok && op.counted) return false;
  }
  return true;
}

// A failed step leaves the version as it was. If a step from 5 to 6 fails, current stays 5 and a
// following step that accepts only 6 is skipped, while one whose range includes 5 still runs.
int runSchemaSteps(int version, IIniFile* iniFile) {
  int current = version;
  for (const SchemaStep& step : schemaSteps())
    if (step.accepts(current) && runSchemaStep(step, iniFile)) current = step.then;
  return current;
}
