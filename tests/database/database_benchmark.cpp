// Prints how long the sales list and its documents take on a large database:
//   database_benchmark [documents]      (default 100 000 documents with 5 items each)
// It makes its own database in a temporary folder with the embedded engine. The figures
// are for reading; nothing here passes or fails.

#include "TestDatabase.h"

#include "core/config/Editions.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Statement.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

void fillDocuments(platform::Connection& db, platform::Transaction* transaction, int first, int count) {
  platform::Statement document(db, transaction);
  document.prepare(QStringLiteral(
      "INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, "
      "DATA_PL, ZAPLACONA, WPLACONO, POZOSTALO, WALUTA, KURS, NOTATKA, WPLACONO_KP) "
      "VALUES (?, 'Sprzedawca', ?, 1, ?, ?, ?, ?, ?, 1, 0, ?, 'PLN', 1, '', 0)"));
  platform::Statement item(db, transaction);
  item.prepare(QStringLiteral(
      "INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO) "
      "VALUES (?, ?, ?, 1, '23', 'szt.', 100, 100, 23, 123)"));
  const QDate start(2017, 1, 1);
  for (int n = first; n < first + count; ++n) {
    const QString number = QStringLiteral("FV %1/2017").arg(n);
    const QDate date = start.addDays(n % 365);
    document.execute({number, QStringLiteral("Kontrahent %1").arg(n % 500), 500.0, 115.0, 615.0, date, date.addDays(14), 615.0});
    for (int lp = 1; lp <= 5; ++lp) item.execute({number, lp, QStringLiteral("Usługa serwisowa nr %1").arg(lp)});
  }
}

void print(const char* what, qint64 ns) { std::printf("%-60s %10.1f ms\n", what, double(ns) / 1e6); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
  const QString source = QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR);

  TestDatabaseHome home;
  const QString programFolder = home.home().root() + QStringLiteral("/program/");
  QDir().mkpath(programFolder + QStringLiteral("db"));
  auto configuration = newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
  platform::createDatabaseFromScript(configuration->getTemporaryDatabase(), source + QStringLiteral("/db/working/Lumenotmp.sql"),
                                     {}, false);
  QDir().mkpath(QFileInfo(configuration->getWorkingDatabase()).absolutePath());
  platform::createDatabaseFromScript(configuration->getWorkingDatabase(),
                                     source + QStringLiteral("/tests/database/business.sql"), {}, false);
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
  auto ini = newIniFile(configuration->getIniPath(), getLogging());

  QElapsedTimer timer;
  {
    platform::Connection db;
    db.setDatabaseName(configuration->getWorkingDatabase());
    db.open();
    timer.start();
    auto unit = db.newTransaction();
    fillDocuments(db, unit.get(), 1, documents);
    unit->commit();
    std::printf("%d sales documents with 5 items each\n", documents);
    print("making the database", timer.nsecsElapsed());
    db.close();
  }

  TFormDatabase module;
  module.init(configuration.get(), ini.get(), &getLogging());
  if (!connectDatabaseFromIni()) {
    std::fprintf(stderr, "cannot connect\n");
    return 1;
  }

  // The list as the data module holds it at start, then sorted by date as the main window
  // shows it (without an index on the date the server sorts before the first row comes).
  timer.restart();
  module.getQuery(DatasetKind::Lumeno)->open();
  for (int i = 1; i < 100; ++i) module.getQuery(DatasetKind::Lumeno)->next();
  print("open the sales list (SQL at start), read its first 100 rows", timer.nsecsElapsed());
  module.getQuery(DatasetKind::Lumeno)->close();

  timer.restart();
  DataAccessI::openQuery(DatasetKind::Lumeno, QStringLiteral("SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NOTATKA, NETTO, WARTOSCVAT, "
                                           "BRUTTO, DATA_WYST, DATA_PL, WPLACONO, POZOSTALO, ZAPLACONA, WALUTA, KURS, "
                                           "RODZAJ, WPLACONO_KP FROM LUMENO ORDER BY DATA_WYST, NR_LUMENO"));
  platform::Dataset* list = module.getQuery(DatasetKind::Lumeno);
  for (int i = 1; i < 100; ++i) list->next();
  print("open the list sorted by date, read its first 100 rows", timer.nsecsElapsed());
  std::printf("%-60s %8d\n", "rows read by then", list->recordCount());

  const QString wanted = QStringLiteral("FV %1/2017").arg(documents * 3 / 4);
  timer.restart();
  const bool found = DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
  print(found ? "locate a document by number in the list" : "locate a document by number (NOT FOUND)", timer.nsecsElapsed());

  timer.restart();
  {
    auto unit = module.MainDatabase.newTransaction();
    fillDocuments(module.MainDatabase, unit.get(), documents + 1, 1000);
    unit->commit();
  }
  print("insert 1 000 documents with items in one transaction", timer.nsecsElapsed());
  return 0;
}
