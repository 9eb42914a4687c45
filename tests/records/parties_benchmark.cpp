// Prints how long purchaser work takes on larger data:
//   parties_benchmark [purchasers] [documents] [others]
//       (TOCARRA_BENCH_PURCHASERS, default 50 000 purchasers; TOCARRA_BENCH_DOCUMENTS,
//        default 10 000 documents of the purchaser renamed; TOCARRA_BENCH_OTHERS, default
//        100 000 invoices of the other purchasers; TOCARRA_BENCH_CACHE keeps the filled
//        database for the next run)
// The register's search while a text is typed letter by letter, the lookup by NIP, a
// purchaser far down the table found, read and saved by its key (each beside its raw floor,
// the bare statements of its reading, measured in the same run), and a purchaser that the
// documents name renamed with a hidden version, then renamed again with the program still
// running and once more after it started anew, each with the pages it wrote, beside the
// first rename. It works on a copy of the template database in a temporary
// folder with the embedded engine. The figures are for reading; nothing here passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"

#include "core/app/Weakmethods.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"

#include <QApplication>
#include <QElapsedTimer>

#include <utility>

#include <cstdio>

namespace {

// The NIP of the i-th purchaser, written as the register keeps it.
QString nipOf(int i) {
  const QString nip = QStringLiteral("%1").arg(1000000000LL + i * 7919LL % 8999999999LL);
  return nip.left(3) + QLatin1Char('-') + nip.mid(3, 3) + QLatin1Char('-') + nip.mid(6, 2) + QLatin1Char('-') + nip.mid(8);
}

// `count` purchasers K000000…, their surnames and places in tens and eights, their NIPs as
// nipOf gives them.
QString purchasersBlock(int count) {
  return QStringLiteral(
             "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE surname VARCHAR(20); DECLARE nip VARCHAR(10); BEGIN "
             "WHILE (i < %1) DO BEGIN "
             "surname = DECODE(MOD(i, 10), 0, 'Kowalski', 1, 'Nowak', 2, 'Wiśniewski', 3, 'Wójcik', 4, 'Kowalczyk', "
             "5, 'Kamiński', 6, 'Lewandowski', 7, 'Zieliński', 8, 'Szymański', 'Woźniak'); "
             "nip = 1000000000 + MOD(CAST(i AS BIGINT) * 7919, 8999999999); "
             "INSERT INTO KONTRAHENCI (IDENT, NAZWISKO, FIRMA, NIP, MIEJSCOWOSC, ULICA, TELEFON, USUNIETY, WIDOCZNY) "
             "VALUES ('K' || LPAD(:i, 6, '0'), 'Jan ' || :surname, :surname || ' i syn ' || :i || ' Sp. z o.o.', "
             "SUBSTRING(:nip FROM 1 FOR 3) || '-' || SUBSTRING(:nip FROM 4 FOR 3) || '-' || "
             "SUBSTRING(:nip FROM 7 FOR 2) || '-' || SUBSTRING(:nip FROM 9 FOR 2), "
             "DECODE(MOD(:i, 8), 0, 'Warszawa', 1, 'Kraków', 2, 'Łódź', 3, 'Wrocław', 4, 'Poznań', 5, 'Gdańsk', "
             "6, 'Szczecin', 'Lublin'), 'Długa 1', '22 ' || :i, 0, 1); "
             "i = i + 1; END END")
      .arg(count);
}

// Documents of one purchaser: invoices (every other one with another purchaser as the
// receiver), orders and ledger entries; then `others` invoices of the other purchasers.
QString documentsBlock(int count, const QString& purchaser, int others, int purchasers) {
  return QStringLiteral(
             "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE nr VARCHAR(25); DECLARE other VARCHAR(20); BEGIN "
             "WHILE (i < %1) DO BEGIN "
             "nr = (i + 1) || '/2017'; other = 'K' || LPAD(MOD(i, 1000) + 1, 6, '0'); "
             "IF (MOD(i, 4) < 2) THEN INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, ID_ODBIORCY, "
             "DATA_WYST) VALUES (:nr, 'S', '%2', IIF(MOD(:i, 2) = 1, '%2', :other), '2017-01-02'); "
             "ELSE IF (MOD(i, 4) = 2) THEN INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) "
             "VALUES (:nr, 'S', '%2', '2017-01-02'); "
             "ELSE INSERT INTO KSIEGA (NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (:nr, 'S', '%2'); "
             "i = i + 1; END "
             "i = 0; WHILE (i < %3) DO BEGIN "
             "INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, ID_ODBIORCY, DATA_WYST) VALUES "
             "('I/' || :i, 'S', 'K' || LPAD(MOD(:i, %4) + 1, 6, '0'), 'K' || LPAD(MOD(:i, %4) + 1, 6, '0'), "
             "'2016-06-01'); "
             "i = i + 1; END END")
      .arg(count)
      .arg(purchaser)
      .arg(others)
      .arg(std::max(1, purchasers - 1));
}

// Runs work on a connection of its own to the database (the monitoring tables hold still
// within one transaction, so each look opens a new one).
template <class Work>
auto onMonitor(const QString& databaseName, Work&& work) {
  platform::Connection monitor;
  monitor.setDatabaseName(databaseName);
  monitor.open();
  auto result = work(monitor);
  monitor.close();
  return result;
}

// The pages a connection's attachment has written.
class PageWrites {
 public:
  explicit PageWrites(platform::Connection& watched) : watched_(watched) { restart(); }
  void restart() {
    attachment_ = watched_.selectValue(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
    last_ = read();
  }
  // The pages written since the last call (or restart).
  qint64 sinceLast() {
    const qint64 now = read();
    return now - std::exchange(last_, now);
  }

 private:
  qint64 read() {
    return onMonitor(watched_.databaseName(), [this](platform::Connection& monitor) {
      return monitor
          .selectValue(QStringLiteral("SELECT S.MON$PAGE_WRITES FROM MON$IO_STATS S JOIN MON$ATTACHMENTS A "
                                      "ON A.MON$STAT_ID = S.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = ?"),
                       {attachment_})
          .toLongLong();
    });
  }
  platform::Connection& watched_;
  qint64 attachment_ = 0;
  qint64 last_ = 0;
};

// The engine's oldest snapshot beside its next transaction: a row version that a commit
// older than the oldest snapshot replaced is what the engine may collect, so a wide gap
// means the versions of the work meanwhile are all still kept.
void printTransactionMarks(const QString& databaseName) {
  const auto [oldestSnapshot, next] = onMonitor(databaseName, [](platform::Connection& monitor) {
    platform::Statement st(monitor);
    st.prepare(QStringLiteral("SELECT MON$OLDEST_SNAPSHOT, MON$NEXT_TRANSACTION FROM MON$DATABASE"));
    st.open();
    platform::Row row;
    st.fetch(row);
    return std::make_pair(row.at(0).toLongLong(), row.at(1).toLongLong());
  });
  std::printf("  oldest snapshot %lld, next transaction %lld\n", oldestSnapshot, next);
}

// The tables the renames write read whole through a connection of their own, as the lists
// and other programs read them meanwhile: the reading is what lets the engine collect the
// row versions a rename left behind, where their commit is older than the oldest snapshot.
void readRenamedTables(const BenchmarkProgram& program) {
  const auto business = program.openBusiness();
  for (const char* table : {"LUMENO", "ZLECENIA", "KSIEGA", "KONTRAHENCI"})
    business->selectValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
  business->close();
}

double msSince(QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

void typeText(const char* what, const QString& text) {
  std::printf("%s, typed \"%s\":\n", what, text.toUtf8().constData());
  QElapsedTimer timer;
  for (int length = 1; length <= text.size(); ++length) {
    timer.start();
    const int rows = Purchaser::sort(text.left(length));
    std::printf("  %-14s %8.1f ms  %6d rows\n", text.left(length).toUtf8().constData(), msSince(timer), rows);
  }
}

bool renameOnce(const QString& from, const QString& to) {
  Purchaser before;
  if (!before.load(from, false)) return false;
  Purchaser after(to, from, before.getNip() + QStringLiteral("0"), before.getName(), before.getCompany(), {}, {}, {}, {},
                  {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, before.getAddress(), before.getIdentityCard(), {}, {},
                  {}, {}, 0);
  return after.save(before.compare(after));
}

// The bare reading of a statement: prepared, opened with its values, its rows fetched.
void bareRead(platform::Connection& db, const QString& sql, const QVariantList& params) {
  platform::Statement st(db);
  st.prepare(sql);
  st.open(params);
  for (platform::Row row; st.fetch(row);) {
  }
}

// A purchaser three quarters down the table: its NIP looked up, whether it exists, its
// reading and its save, each beside the bare statements that read what it reads.
void keyedFigures(TFormDatabase& module, int purchasers) {
  platform::Connection& db = module.MainDatabase;
  const int far = purchasers * 3 / 4;
  const QString key = QStringLiteral("K%1").arg(far, 6, 10, QLatin1Char('0'));
  const QString nipLookup = QStringLiteral(
      "SELECT FIRST 1 IDENT FROM KONTRAHENCI WHERE NIP = ? AND WIDOCZNY = 1 ORDER BY COALESCE(USUNIETY, 0), IDENT");
  const QString keyed = QStringLiteral("SELECT * FROM KONTRAHENCI WHERE IDENT = ?");
  constexpr int kBest = 5;
  platform::Dataset* table = module.getTable(DatasetKind::Kontrahenci);
  resetPeakMemory();
  printFloorHeading("a purchaser 3/4 down the table (best of 5)");
  const double nipFloor = bestMilliseconds(kBest, [&] {
    bareRead(db, nipLookup, {nipOf(far)});
    bareRead(db, keyed, {key});
  });
  // The table opened again (as a refresh did once): its first rows are all it holds.
  double reopened = std::numeric_limits<double>::max();
  for (int i = 0; i < kBest; ++i) {
    table->close();
    table->open();
    reopened = std::min(reopened, milliseconds([&] { Purchaser::locateNip(nipOf(far)); }));
  }
  printAgainstFloor("NIP look-up, the table just opened again", reopened, nipFloor);
  printAgainstFloor("NIP look-up, rows already held",
                    bestMilliseconds(kBest, [&] { Purchaser::locateNip(nipOf(far)); }), nipFloor);
  const double keyedFloor = bestMilliseconds(kBest, [&] { bareRead(db, keyed, {key}); });
  printAgainstFloor("exists", bestMilliseconds(kBest, [&] { Purchaser::exists(key, false); }), keyedFloor);
  Purchaser stored;
  printAgainstFloor("load", bestMilliseconds(kBest, [&] { stored.load(key, false); }), keyedFloor);
  // The save: its checks, the row found by its key, written, committed and read back; the
  // floor is the row read by its key, written and committed.
  int round = 0;
  const auto saveOnce = [&] {
    Purchaser changed(key, key, stored.getNip(), stored.getName(),
                      stored.getCompany() + QStringLiteral(" %1").arg(++round), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                      {}, {}, {}, {}, {}, stored.getAddress(), stored.getIdentityCard(), {}, {}, {}, {}, 0);
    changed.save(2);
  };
  const double saveFloor = bestMilliseconds(kBest, [&] {
    bareRead(db, keyed, {key});
    db.execute(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ? WHERE IDENT = ?"),
               {stored.getCompany() + QStringLiteral(" r%1").arg(++round), key});
    DataAccessI::commitDatabase(0);
  });
  platform::Dataset* list = module.getQuery(DatasetKind::Kontrahenci);
  list->close();
  printAgainstFloor("save (the register closed)", bestMilliseconds(kBest, saveOnce), saveFloor);
  // The register by key, unfiltered, as the program opens it: a save opens it again and shows
  // the row saved.
  Purchaser::setSortColumn(QStringLiteral("IDENT"));
  Purchaser::sort(QString());
  printAgainstFloor("save (the register open, shown on the row saved)", bestMilliseconds(kBest, saveOnce), saveFloor);
  std::printf("the table holds %d rows, the register %d; peak memory %.1f MB\n", table->heldRows(), list->heldRows(),
              peakMemoryMegabytes());
  list->close();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int purchasers =
      argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_PURCHASERS", 50000);
  const int documents =
      argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : benchmarkSize("TOCARRA_BENCH_DOCUMENTS", 10000);
  const int others = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : benchmarkSize("TOCARRA_BENCH_OTHERS", 100000);

  BenchmarkProgram program;

  const QString renamed = QStringLiteral("K000000");
  std::printf("%d purchasers made in %.0f ms\n", purchasers, program.fill(purchasersBlock(purchasers)));
  std::printf("%d documents of %s and %d of the others made in %.0f ms\n", documents, qPrintable(renamed), others,
              program.fill(documentsBlock(documents, renamed, others, purchasers)));

  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "parties_benchmark: the database cannot be opened\n");
    return 1;
  }

  Purchaser::setSortColumn(QStringLiteral("FIRMA"));
  typeText("register search", QStringLiteral("kowalski i syn 4"));
  typeText("register search by NIP digits", QStringLiteral("1000007919"));

  QElapsedTimer timer;
  const int lookups = 200;
  int found = 0;
  timer.start();
  for (int i = 0; i < lookups; ++i) found += Purchaser::locateNip(nipOf(i * 211 % purchasers)).isEmpty() ? 0 : 1;
  std::printf("%-40s %8.2f ms each (%d of %d found)\n", "purchaser lookup by NIP", msSince(timer) / lookups, found,
              lookups);

  keyedFigures(module, purchasers);

  // The parts of a save that do not depend on the documents.
  timer.start();
  Purchaser::exists(renamed, false);
  std::printf("%-40s %8.1f ms\n", "purchasers table positioned on a key", msSince(timer));
  timer.start();
  Purchaser::isUsed(renamed);
  std::printf("%-40s %8.1f ms\n", "is the purchaser used", msSince(timer));

  // The purchaser renamed, then renamed again some time later as a user would: first with
  // the program still running, then once more after the program was started anew. The
  // first rename is the floor of the others; each is printed with the pages it wrote.
  printFloorHeading("renaming a purchaser with a version");
  platform::Connection& db = module.MainDatabase;
  PageWrites writes(db);
  // Each rename at a moment of its own, so that each makes a version of its own.
  int hour = 9;
  const auto rename = [&](const char* what, const QString& from, const QString& to, double floor) {
    setCurrentDateTime(QDateTime(QDate(2017, 3, 16), QTime(hour++, 0)));
    const double spent = milliseconds([&] {
      if (!renameOnce(from, to)) std::printf("(%s failed)\n", what);
    });
    printAgainstFloor(what, spent, floor > 0 ? floor : spent);
    std::printf("  pages written: %lld\n", static_cast<long long>(writes.sinceLast()));
    return spent;
  };
  const double first = rename("the first rename", renamed, QStringLiteral("RENAMED"), 0);
  readRenamedTables(program);
  printTransactionMarks(db.databaseName());
  rename("renamed again, the program still running", QStringLiteral("RENAMED"), QStringLiteral("RENAMED2"), first);
  DataAccessI::disconnectDatabase(true);
  readRenamedTables(program);
  connectDatabaseFromIni();
  writes.restart();
  printTransactionMarks(db.databaseName());
  rename("renamed again, the program started anew", QStringLiteral("RENAMED2"), QStringLiteral("RENAMED3"), first);
  const QVariant moved = db.selectValue(
      QStringLiteral("SELECT COUNT(*) FROM LUMENO WHERE ID_KONTRAHENTA = 'RENAMED3' OR ID_ODBIORCY = 'RENAMED3'"));
  std::printf("  invoices naming the new key: %d\n", moved.toInt());
  return 0;
}
