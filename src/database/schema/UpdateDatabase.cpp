#include "database/schema/UpdateDatabase.h"

#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/schema/AppliedMigrations.h"
#include "database/schema/CreatedTables.h"
#include "database/schema/Keys.h"
#include "database/schema/SchemaChange.h"
#include "database/schema/SchemaSteps.h"
#include "database/views/ReportViews.h"
#include "platform/firebird/Connection.h"
#include "platform/text/ErrorText.h"

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\UpdateDatabaseF updateDatabase ");

std::function<void()>& dropAllViewsHook() {
  static std::function<void()> hook = dropAllViews;
  return hook;
}

void createWhenMissing(const char* table) {
  if (!tableExists(QLatin1String(table))) {
    createTableByName(QLatin1String(table));
    schemaRefresh();
  }
}

// Frame steps 3 to 10 on the open connection; the outcome shows in the start-up error
// state. Errors of the metadata reads (a broken connection) are thrown to the caller.
void runChain(int edition, IIniFile* iniFile, ILogging& log) {
  if (edition == 2) {
    createWhenMissing("TOCARRA");
    createWhenMissing("WARUNKI_TOCARRAU");
  }
  if (edition == 1) createWhenMissing("SAMOCHODY");
  createWhenMissing("VERSION");

  const int stored = DataAccessI::getDatabaseVersion();
  if (stored < 0) {
    // Without a readable version nothing is known about the schema: change nothing.
    log.error(kSource + QStringLiteral("the schema version cannot be read"));
    raiseErrorLevel(4, stored);
    return;
  }
  ensureAppliedMigrations(stored);
  schemaCommit();

  if (stored < 133) {
    if (dropAllViewsHook()) dropAllViewsHook()();
    dropConstraints();
  }
  const int current = runSchemaSteps(stored, iniFile);
  if (current < kCurrentSchemaVersion) raiseErrorLevel(4, current);
  if (stored != kCurrentSchemaVersion) {
    DataAccessI::useDynamic(QStringLiteral("UPDATE VERSION SET VERSION=") + QString::number(current), false, true);
    schemaCommit();
    if (schemaRefreshMode() == SchemaRefresh::Reconnect) DataAccessI::reconnectDatabase();
  }
}

}  // namespace

void setDropAllViews(std::function<void()> dropAllViews) { dropAllViewsHook() = std::move(dropAllViews); }

bool updateDatabase(platform::Connection& database, ILogging* log, IConfiguration* configuration, IIniFile* iniFile) {
  ILogging& logging = log ? *log : getLogging();
  setSchemaDatabase(database);
  try {
    database.open();
  } catch (const std::exception& e) {
    raiseErrorLevel(3, 0);
    logging.error(kSource + platform::errorText(e));
    return false;
  }
  try {
    runChain(configuration ? configuration->getEdition() : 0, iniFile, logging);
  } catch (const std::exception& e) {
    // A connection that breaks while the metadata is read: the version stays as stored,
    // so the next start resumes where this one was.
    logging.error(kSource + platform::errorText(e));
    raiseErrorLevel(4, 0);
  }
  return getErrorLevel() == 7;
}
