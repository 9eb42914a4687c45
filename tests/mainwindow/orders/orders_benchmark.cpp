// Prints how long the service-orders list takes on a large archive:
//   orders_benchmark [orders]   (TOCARRA_BENCH_ORDERS, default 100 000 orders with 3 items each;
//                                TOCARRA_BENCH_CACHE keeps the filled archive)
// The archive is a copy of the template business database of the build in a temporary
// folder, filled by one block of inserts on the server, opened by the data module. Each
// operation of list 8 is printed beside its raw floor, read in the same run, with their
// ratio: the bare statement that gives the same rows, and the least a windowed list reads
// (its last 100 rows in the list's order; with the row kept, that row too). The peak
// memory of the list's work follows. The figures are for reading; nothing here passes or
// fails.
#include "BenchmarkFigures.h"
#include "BenchmarkModule.h"
#include "ListStatementFloors.h"

#include "documents/order/Zlecenie.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"

#include <QApplication>

#include <cstdio>

namespace {

// Orders 1 .. count, a day each round the year, 500 purchasers (one stored, so that the buyer
// filter applies), 3 items each.
QString ordersBlock(int count) {
  return QStringLiteral(
      "EXECUTE BLOCK AS DECLARE n INTEGER = 1; DECLARE lp INTEGER; DECLARE nr VARCHAR(25); DECLARE d DATE; "
      "BEGIN WHILE (n <= %1) DO BEGIN "
      "d = DATEADD(MOD(n, 365) DAY TO DATE '2016-01-01'); "
      "nr = 'ZL ' || n || '/' || EXTRACT(MONTH FROM d) || '/2016'; "
      "INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, BRUTTO, DATA_WYST, DATA_PL, ZAPLACONA, "
      "WPLACONO, POZOSTALO, INFOSPRZEDAWCA, TYTUL, NOTATKA) "
      "VALUES (:nr, 'Sprzedawca', 'Kontrahent ' || MOD(:n, 500), MOD(:n * 7919, 100000) / 100.0, :d, "
      "DATEADD(7 DAY TO :d), MOD(:n, 2), 0, 0, 'Klient czeka na telefon', 'Naprawa', ''); "
      "lp = 1; WHILE (lp <= 3) DO BEGIN "
      "INSERT INTO POZYCJE_ZLECENIA (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO) "
      "VALUES (:nr, :lp, 'Usługa ' || MOD(:n * 3 + :lp, 40), 1, '23', 'szt.', 100, 100, 23, 123); "
      "lp = lp + 1; END n = n + 1; END "
      "INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('Kontrahent 17', 'Kontrahent 17', 1, 0); "
      "END")
      .arg(count);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_ORDERS", 100000);
  BenchmarkDatabase folders(QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR),
                            QStringLiteral(TOCARRA_BENCHMARK_PROGRAM_DIR) + QStringLiteral("/db/Lumeno.fdb"));
  if (!hasBenchmarkDatabase(folders)) return 1;
  std::printf("making %d orders with 3 items: %.0f ms\n", count, folders.fill(ordersBlock(count)));
  TFormDatabase module;
  if (!connectBenchmarkModule(module, folders)) return 1;
  platform::Connection& db = module.MainDatabase;
  platform::Dataset& list = *module.getQuery(DatasetKind::Zlecenia);
  auto sorting = newSorting(*folders.ini);
  sorting->init();
  FilterPreferences& orders = sorting->getPreferences(8);
  constexpr int kBest = 5;
  resetPeakMemory();
  const double peakBefore = peakMemoryMegabytes();
  const auto shown = [&] {
    sorting->refresh(8, list);
    QCoreApplication::processEvents();
  };

  printFloorHeading("the orders list, list 8 (best of 5)");
  printAgainstFloor("shown, newest row current (filter off)", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, orders.selectSql()); }));
  // The least a windowed list can read: the rows a grid shows, from the last one back.
  const ListStatement newest = newestRowsStatement(orders.selectSql());
  printAgainstFloor("... beside the bare reading of its last 100 rows", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, newest); }));
  std::printf("  windowed: %s, rows held %d\n", list.isWindowed() ? "yes" : "no", list.heldRows());

  orders.setFilterOn(true);
  orders.setPeriod(0);
  orders.setDateFrom(QDate(2016, 3, 1));
  orders.setDateTo(QDate(2016, 3, 31));
  printAgainstFloor("filter on: a month's range", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, orders.selectSql()); }));
  orders.setDateFrom(QDate(2016, 1, 1));
  orders.setDateTo(QDate(2016, 12, 31));
  orders.setBuyer(QStringLiteral("Kontrahent 17"));
  printAgainstFloor("filter on: the year of one buyer", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, orders.selectSql()); }));
  orders.setBuyer(QString());
  orders.setFilterOn(false);

  orders.setOrder(QStringLiteral("BRUTTO"));
  printAgainstFloor("sorted by BRUTTO (filter off)", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, orders.selectSql()); }));
  printAgainstFloor("... beside the bare reading of its last 100 rows", bestMilliseconds(kBest, shown),
                    bestMilliseconds(kBest, [&] { bareRead(db, lastRowsStatement(orders.selectSql(), orders.ordersByListKey() ? listOrderColumn() : QStringLiteral("NR_LUMENO"))); }));
  std::printf("  windowed: %s, rows held %d\n", list.isWindowed() ? "yes" : "no", list.heldRows());

  // The refresh button: reload, then back to the order that was current, 3/4 down the list.
  const QString kept = QStringLiteral("ZL %1/").arg(count * 3 / 4);
  const QString keptNumber = [&] {
    QString number;
    forEachRow(QStringLiteral("SELECT NR_LUMENO FROM ZLECENIA WHERE NR_LUMENO STARTING WITH ?"), {kept},
               [&](platform::Dataset& q) { number = q.asString(QStringLiteral("NR_LUMENO")); });
    return number;
  }();
  for (const char* order : {"BRUTTO", "DATA_WYST"}) {
    orders.setOrder(QLatin1String(order));
    const double program = bestMilliseconds(kBest, [&] {
      shown();
      zlecenie::locateInList(keptNumber, false);
      QCoreApplication::processEvents();
    });
    const double floor = bestMilliseconds(kBest, [&] {
      bareRead(db, orders.selectSql());
      bareRead(db, {QStringLiteral("SELECT * FROM ZLECENIA WHERE NR_LUMENO = ?"), {keptNumber}});
    });
    const QByteArray what = QByteArray("refresh keeping the row, ordered by ") + order;
    printAgainstFloor(what.constData(), program, floor);
    printAgainstFloor("... beside its last 100 rows and the row kept", program, bestMilliseconds(kBest, [&] {
                        bareRead(db, lastRowsStatement(orders.selectSql(), orders.ordersByListKey() ? listOrderColumn() : QStringLiteral("NR_LUMENO")));
                        bareRead(db, {QStringLiteral("SELECT * FROM ZLECENIA WHERE NR_LUMENO = ?"), {keptNumber}});
                      }));
    std::printf("  current: %s, windowed: %s, rows held %d\n", qPrintable(list.asString(QStringLiteral("NR_LUMENO")).trimmed()),
                list.isWindowed() ? "yes" : "no", list.heldRows());
  }
  std::printf("%-58s %9.1f MB (%.1f MB before the list's work)\n", "peak memory", peakMemoryMegabytes(), peakBefore);
  std::printf("read %lld rows in %lld statements in all\n", static_cast<long long>(list.statistics().rowsFetched),
              static_cast<long long>(list.statistics().readStatements));
  return 0;
}
