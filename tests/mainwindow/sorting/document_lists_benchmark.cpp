// Prints how long the archive's sales list takes through its filter model on a large archive:
//   document_lists_benchmark [documents]   (TOCARRA_BENCH_DOCUMENTS, default 100 000 invoices
//                                           with 5 items each, 500 purchasers;
//                                           TOCARRA_BENCH_CACHE keeps the filled database)
// The archive is a copy of the template business database of the build in a temporary
// folder, filled by blocks of inserts on the server; the list indexes and the search texts
// are made as the first connect makes them (each timed), then the data module opens it. Each
// operation of the list is printed beside its raw floor, the bare statement that gives the
// same rows, read in the same run, with their ratio; a search key also beside the former
// statement that tested every row. The figures are for reading; nothing here passes or fails.
#include "ArchiveDocuments.h"
#include "BenchmarkFigures.h"
#include "BenchmarkModule.h"
#include "ListStatementFloors.h"

#include "core/ini/IniFile.h"
#include "database/DataAccess.h"
#include "database/indexes/ListIndexes.h"
#include "database/indexes/SearchIndex.h"
#include "mainwindow/sorting/SearchKeys.h"
#include "mainwindow/sorting/Sorting.h"
#include "records/common/RecordSupport.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

// The bare reading of a statement: prepared, opened with its values, every row fetched (or
// the first `rows`).
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents =
      argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_DOCUMENTS", 100000);
  const QString source = QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR);
  const QString programDir = QStringLiteral(TOCARRA_BENCHMARK_PROGRAM_DIR);

  BenchmarkDatabase folders(source, programDir + QStringLiteral("/db/Lumeno.fdb"));
  IIniFile* ini = folders.ini.get();
  if (!hasBenchmarkDatabase(folders)) return 1;
  std::printf("making 500 purchasers: %.0f ms\n", folders.fill(archivebench::partiesBlock()));
  std::printf("making %d invoices with 5 items: %.0f ms\n", documents, folders.fill(archivebench::invoicesBlock(documents)));
  {
    // What the first connect of the program to an archive of that size does for the lists
    // and searches, in its order: the list indexes made, then the texts of the invoices'
    // numbers and items written and packed.
    platform::Connection db;
    db.setDatabaseName(folders.configuration->getWorkingDatabase());
    db.open();
    std::printf("list indexes made in %.0f ms (once, at the first connect)\n",
                milliseconds([&] { makeListIndexes(db, getLogging()); }));
    QStringList written;
    const double spent = milliseconds([&] { written = makeSearchIndex(db, getLogging()); });
    std::printf("search texts of %s written in %.0f ms (once, at the first connect)\n",
                qPrintable(written.filter(QRegularExpression(QStringLiteral("^(LUMENO|WYST_POZYCJE)\\."))).join(QStringLiteral(", "))),
                spent);
    db.close();
  }
  TFormDatabase module;
  if (!connectBenchmarkModule(module, folders)) return 1;
  std::printf("the database file holds %.0f MB, of it %lld searched texts in %.1f MB of packs\n",
              double(QFileInfo(folders.configuration->getWorkingDatabase()).size()) / (1 << 20),
              static_cast<long long>(module.MainDatabase.selectValue(QStringLiteral("SELECT COUNT(*) FROM SZUKANE_TEKSTY"))
                                         .toLongLong()),
              module.MainDatabase.selectValue(QStringLiteral("SELECT SUM(CHAR_LENGTH(TEKSTY)) FROM SZUKANE_PACZKI"))
                      .toDouble() /
                  (1 << 20));
  platform::Connection& db = module.MainDatabase;
  platform::Dataset& list = *module.getQuery(DatasetKind::Lumeno);
  auto sorting = newSorting(*ini);
  sorting->init();
  FilterPreferences& invoices = sorting->getPreferences(0);
  constexpr int kBest = 5;

  printFloorHeading("the sales list through its filter (best of 5)");
  // Shown: reloaded, standing on its newest row, selected; the floor reads the same rows.
  auto shown = [&] {
    sorting->refresh(0, list);
    QCoreApplication::processEvents();
  };
  printAgainstFloor("list 0 shown, newest row current (filter off)", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, invoices.selectSql()); }));
  // The least a windowed list can read: the rows a grid shows, from the last one back.
  const ListStatement newest = newestRowsStatement(invoices.selectSql());
  printAgainstFloor("... beside the bare reading of its last 100 rows", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, newest); }));
  std::printf("  windowed: %s, rows held %d\n", list.isWindowed() ? "yes" : "no", list.heldRows());
  sorting->refresh(0, list);
  int total = 0;
  printAgainstFloor("... and its row count for a grid (counted once)", milliseconds([&] { total = list.recordCount(); }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, {QStringLiteral("SELECT COUNT(*) FROM LUMENO"), {}});
                    }));
  std::printf("  %d rows\n", total);
  invoices.setFilterOn(true);
  invoices.setDateFrom(QDate(2016, 3, 1));
  invoices.setDateTo(QDate(2016, 3, 31));
  printAgainstFloor("a month's range", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, invoices.selectSql()); }));
  invoices.setFilterOn(false);
  sorting->refresh(0, list);
  const QString wanted = QStringLiteral("%1/").arg(documents * 3 / 4);
  const QString wantedNumber = [&] {
    QString number;
    forEachRow(QStringLiteral("SELECT NR_LUMENO FROM LUMENO WHERE NR_LUMENO STARTING WITH ?"), {wanted},
               [&](platform::Dataset& q) { number = q.asString(QStringLiteral("NR_LUMENO")); });
    return number;
  }();
  printAgainstFloor("locate a number 3/4 down the list", bestMilliseconds(kBest, [&] {
                      list.last();
                      DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wantedNumber, 0);
                      QCoreApplication::processEvents();
                    }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, {QStringLiteral("SELECT * FROM LUMENO WHERE NR_LUMENO = ?"), {wantedNumber}});
                    }));
  // A refresh standing on that row with nothing changed, alone and with what a grid asks
  // next: the row's number and the row count.
  const auto refreshed = [&] {
    list.refresh();
    QCoreApplication::processEvents();
  };
  const double keyedRead = bestMilliseconds(kBest, [&] {
    bareRead(db, {QStringLiteral("SELECT * FROM LUMENO WHERE NR_LUMENO = ?"), {wantedNumber}});
  });
  printAgainstFloor("refresh standing on it (nothing changed)", bestMilliseconds(kBest, refreshed), keyedRead);
  printAgainstFloor("... with its row number and the row count for a grid", bestMilliseconds(kBest, [&] {
                      refreshed();
                      list.recNo();
                      list.recordCount();
                    }),
                    keyedRead + bestMilliseconds(kBest, [&] {
                      bareRead(db, {QStringLiteral("SELECT COUNT(*) FROM LUMENO"), {}});
                    }));
  std::printf("  standing on %s, row %d of %d\n", qPrintable(list.asString(QStringLiteral("NR_LUMENO"))), list.recNo(),
              list.recordCount());
  // A key typed into the search box: the list shown on the newest row it finds, and with the
  // count a grid that shows the whole size asks next; the floor reads the same statement's
  // rows a grid shows and counts its rows, bare. Beside it the former statement, which
  // tested every row of the list for the key.
  struct SearchKey {
    const char* what;
    int mode;
    QString text;
  };
  const SearchKey keys[] = {
      {"number search", 0, wanted},
      {"number search, one character", 0, QStringLiteral("7")},
      {"contractor search", 1, QStringLiteral("Kontrahent 17")},
      {"item-name search", 2, QStringLiteral("Towar 3")},
      {"item-name search, a rarer name", 2, QStringLiteral("Towar 37")},
  };
  printFloorHeading("a search key over the sales list (best of 3)");
  constexpr int kSearchBest = 3;
  for (const SearchKey& key : keys) {
    invoices.setSearchMode(key.mode);
    invoices.setSearchText(key.text);
    invoices.setSearchKeyFinder(findSearchKeys);
    const ListStatement statement = invoices.selectSql();
    const ListStatement newestRows = newestRowsStatement(statement);
    const ListStatement count{QStringLiteral("SELECT COUNT(*) FROM (") + statement.sql.section(QStringLiteral(" ORDER BY"), 0, 0) +
                                  QStringLiteral(")"),
                              statement.params};
    int found = 0;
    const double program = bestMilliseconds(kSearchBest, shown);
    const double counted = bestMilliseconds(kSearchBest, [&] {
      shown();
      found = list.recordCount();
    });
    const double floorShown = bestMilliseconds(kSearchBest, [&] { bareRead(db, newestRows); });
    const double floorCounted = bestMilliseconds(kSearchBest, [&] {
      bareRead(db, newestRows);
      bareRead(db, count);
    });
    const QString shownKey = list.hasCurrentRow() ? list.asString(QStringLiteral("NR_LUMENO")) : QString();
    std::printf("%s \"%s\": %d rows%s\n", key.what, qPrintable(key.text), found,
                statement.sql.contains(QStringLiteral(" IN (CAST")) ? ", found by their keys" : "");
    printAgainstFloor("  shown on its newest row", program, floorShown);
    printAgainstFloor("  ... and its rows counted", counted, floorCounted);
    invoices.setSearchKeyFinder({});
    int formerFound = 0;
    const double former = bestMilliseconds(1, [&] {
      shown();
      formerFound = list.recordCount();
    });
    printAgainstFloor("  the former statement, shown and counted", former, floorCounted);
    if (formerFound != found || (list.hasCurrentRow() ? list.asString(QStringLiteral("NR_LUMENO")) : QString()) != shownKey)
      std::printf("  DIFFERENT ROWS: the former statement finds %d\n", formerFound);
  }
  invoices.setSearchKeyFinder(findSearchKeys);
  std::printf("read %lld rows in %lld statements in all\n", static_cast<long long>(list.statistics().rowsFetched),
              static_cast<long long>(list.statistics().readStatements));
  return 0;
}
