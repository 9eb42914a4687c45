// Benchmark: the version chain from version 0 on a fresh version-0 template (made from its
// definitions, with forced writes as a real database has them),
// once refreshing the schema connection by commits and once by reconnects. Prints the
// time of each full run; not a test.

#include "TestDatabase.h"

#include "core/errors/Errors.h"
#include "core/log/Logging.h"
#include "database/TFormDatabase.h"
#include "database/schema/SchemaChange.h"
#include "database/schema/SchemaSteps.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/SqlScript.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

qint64 runOnce(TestDatabaseHome& home, const QString& fileName, SchemaRefresh mode, int& reached) {
  const QString path = home.filePath(fileName);
  platform::createDatabaseFromScript(path, QStringLiteral(TOCARRA_TEMPLATE_SCRIPT));
  TFormDatabase module;
  module.MainDatabase.setDatabaseName(QStringLiteral("localhost:") + path);
  setSchemaRefresh(mode);
  resetErrorLevel();
  QElapsedTimer timer;
  timer.start();
  updateDatabase(module.MainDatabase, &getLogging(), nullptr, nullptr);
  const qint64 elapsed = timer.elapsed();
  reached = module.MainDatabase.selectValue(QStringLiteral("SELECT VERSION FROM VERSION")).toInt();
  module.MainDatabase.close();
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TestDatabaseHome home;
  initLogging(home.filePath(QStringLiteral("benchmark.log")), 1, 0);
  const int rounds = 3;
  for (const auto& [name, mode] : {std::pair{"commits", SchemaRefresh::Commit}, std::pair{"reconnects", SchemaRefresh::Reconnect}}) {
    for (int round = 0; round < rounds; ++round) {
      int reached = 0;
      const qint64 ms = runOnce(home, QStringLiteral("%1-%2.fdb").arg(QLatin1String(name)).arg(round), mode, reached);
      std::printf("chain 0 -> %d with %s: %lld ms\n", reached, name, static_cast<long long>(ms));
    }
  }
  return 0;
}
