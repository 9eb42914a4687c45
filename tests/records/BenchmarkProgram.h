#pragma once

// The program a records benchmark runs as: a temporary home with the edition's folders, the
// working database made from its script, the business database copied from the template,
// the log and the INI file. The benchmark fills the business database, then connects the
// data module to it. Both benchmark targets define TOCARRA_BENCHMARK_SOURCE_DIR and
// TOCARRA_TEMPLATE_DB.

#include "BenchmarkDatabase.h"

#include "core/log/Logging.h"
#include "core/messages/MessageBox.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/Connection.h"

#include <cstdio>
#include <memory>

struct BenchmarkProgram : BenchmarkDatabase {
  BenchmarkProgram()
      : BenchmarkDatabase(QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR), QStringLiteral(TOCARRA_TEMPLATE_DB)) {}

  // A connection of its own to the business database, for filling it.
  std::unique_ptr<platform::Connection> openBusiness() const {
    auto db = std::make_unique<platform::Connection>();
    db->setDatabaseName(configuration->getWorkingDatabase());
    db->open();
    return db;
  }

  // The data module on the business database (its schema brought up to date); false when
  // the database cannot be opened. A message the program would show is printed instead, so
  // that a failure ends up in the figures rather than waiting for a click.
  bool connect(TFormDatabase& module) {
    setMessageBoxPresenter([](const MessageBoxRequest& request) {
      std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
      return request.buttons == MessageBoxRequest::Buttons::Ok ? MessageBoxRequest::Answer::Ok
                                                               : MessageBoxRequest::Answer::Yes;
    });
    databaseHooks().startDatabaseServices = nullptr;
    databaseHooks().updateDatabase = updateDatabase;
    module.init(configuration.get(), ini.get(), &getLogging());
    return connectDatabaseFromIni();
  }
};
