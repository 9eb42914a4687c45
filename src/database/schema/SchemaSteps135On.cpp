// The steps from version 134 on.

#include "database/schema/SchemaChange.h"
#include "database/schema/SchemaStepBuilders.h"
#include "database/views/ReportViews.h"
#include "platform/firebird/Connection.h"

using namespace schema_steps;

namespace {

const QString kUnits = QStringLiteral("PRZELICZNIK");

bool isNullable(const QString& table, const QString& column) {
  platform::Connection* db = schemaDatabase();
  return db && !db->selectValue(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND "
                                               "RDB$FIELD_NAME = ? AND COALESCE(RDB$NULL_FLAG, 0) = 1"),
                                {table, column})
                     .isValid();
}

// A chain run again from below the keys' version has dropped the NOT NULL mark of a column
// added before: every row gets its 1 back and the mark is set again.
bool restoreNotNull(const QString& table) {
  if (!isNullable(table, kUnits)) return true;
  return runSchemaStatement(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %2 IS NULL;").arg(table, kUnits), true) &&
         runSchemaStatement(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL;").arg(table, kUnits), true);
}

}  // namespace

bool addQuoteUnitColumns() {
  // The document tables that store a currency rate (KURS).
  static const char* const tables[] = {"LUMENO",       "LUMENO_PROFORMA", "LUMENO_ZAL",  "LUMENO_EXPO", "LUMENO_KORYG",
                                       "LUMENO_KORYG_RR", "LUMENO_ZAGR", "ZAKUPOWE", "ZLECENIA", "ZBIORCZE"};
  for (const char* name : tables) {
    const QString table = QLatin1String(name);
    const int added = addField(table, kUnits, QStringLiteral("INTEGER DEFAULT 1 NOT NULL"));
    if (added == 0 || (added == 1 && !restoreNotNull(table))) return false;
  }
  return true;
}

namespace {

// Views made before the rates were quoted per unit multiply by the bare rate: they are
// made again from the program's statements.
bool remakeViews() {
  dropAllViews();
  return createAllViews();
}

}  // namespace

void appendSchemaSteps135On(std::vector<SchemaStep>& s) {
  // A rate is stored for the units it is quoted for (1,1033 zł for 100 HUF): documents keep
  // that number, every document stored so far keeps 1 and its amounts.
  s.push_back({134, 134, 135,
               ops(special(QStringLiteral("quote units"), addQuoteUnitColumns),
                   special(QStringLiteral("views per unit"), remakeViews))});
  // The sales register's views take the documents first and sum each one's items for it
  // alone, so a period's register (and its audit file) costs what the period holds, not
  // what the whole database holds. The rows they give are the same.
  s.push_back({135, 135, 136, ops(special(QStringLiteral("views by document"), remakeViews))});
  // Goods-release notes kept after they were merged into an invoice are linked to it: the
  // invoice took over their stock, and deleting either document later moves no stock twice.
  s.push_back({136, 136, 137, ops(create(QStringLiteral("ZBIORCZE_FAKTURY")))});
}
