// Prints how long the sales list and its documents take on a large archive:
//   database_benchmark [documents]   (TOCARRA_BENCH_DOCUMENTS, default 100 000 documents with
//                                     5 items each; TOCARRA_BENCH_CACHE: a folder where the
//                                     archive of that size is kept and used again)
// The archive is a copy of the template business database of the build (the real LUMENO
// table, forced writes on) in a temporary folder, opened with the embedded engine, filled
// by one block of inserts on the server in one transaction. Every operation of the program
// is printed beside its raw floor, the bare statements that do its reading, measured in the
// same run, with their ratio; the peak memory of the list's operations follows. At up to
// 100 000 documents the former way (the list read and compared on the client) is printed
// too. Inserts are compared with the same work done through the raw Firebird API. The
// figures are for reading; nothing here passes or fails.

#include "BenchmarkFigures.h"
#include "RawSearchFloor.h"
#include "TestDatabase.h"

#include "core/config/Editions.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/indexes/ListIndexes.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/SqlScript.h"
#include "platform/firebird/Statement.h"
#include "platform/text/Cp1250.h"

#include <firebird/Interface.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <ctime>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const QString kSortedList = QStringLiteral(
    "SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NOTATKA, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, DATA_PL, "
    "WPLACONO, POZOSTALO, ZAPLACONA, WALUTA, KURS, RODZAJ, WPLACONO_KP FROM LUMENO ORDER BY DATA_WYST, NR_LUMENO");

const char* const kDocumentInsert =
    "INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, "
    "DATA_PL, DATA_SP, TERMIN_PL, FORMA_PL, ZAPLACONA, WPLACONO, POZOSTALO, MIEJSCE_WYST, WALUTA, KURS, UWAGI, "
    "LICZOD, NOTATKA, WPLACONO_KP) "
    "VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, '14 dni', 'przelewem', 1, 0, ?, 'Kraków', 'PLN', 1, '', 'netto', '', 0)";
const char* const kItemInsert =
    "INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO, PKWIU) "
    "VALUES (?, ?, ?, 1, '23', 'szt.', 100, 100, 23, 123, '62.01')";
constexpr int kItems = 5;

QString numberOf(int n) { return QStringLiteral("FV %1/2017").arg(n); }
QDate dateOf(int n) { return QDate(2017, 1, 1).addDays(n % 365); }
QString purchaserOf(int n) { return QStringLiteral("Kontrahent %1").arg(n % 500); }
QString itemNameOf(int lp) { return QStringLiteral("Usługa serwisowa nr %1").arg(lp); }

// Documents first .. first + count - 1 through the program's statements.
void fillDocuments(platform::Connection& db, platform::Transaction* transaction, int first, int count) {
  platform::Statement document(db, transaction);
  document.prepare(QString::fromUtf8(kDocumentInsert));
  platform::Statement item(db, transaction);
  item.prepare(QString::fromUtf8(kItemInsert));
  for (int n = first; n < first + count; ++n) {
    const QDate date = dateOf(n);
    document.execute({numberOf(n), QStringLiteral("Sprzedawca"), purchaserOf(n), 500.0, 115.0, 615.0, date,
                      date.addDays(14), date, 615.0});
    for (int lp = 1; lp <= kItems; ++lp) item.execute({numberOf(n), lp, itemNameOf(lp)});
  }
}

// The same documents through the raw OO API: metadata read once, messages filled by hand.
class RawInsert {
 public:
  RawInsert(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, const char* sql)
      : status_(Firebird::fb_get_master_interface()->getStatus()), attachment_(attachment), transaction_(transaction) {
    const QByteArray text = platform::toCp1250(QString::fromUtf8(sql));
    statement_ = attachment_->prepare(&status_, transaction_, unsigned(text.size()), text.constData(), 3,
                                      Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    meta_ = statement_->getInputMetadata(&status_);
    buffer_.assign(meta_->getMessageLength(&status_), 0);
    for (unsigned i = 0; i < meta_->getCount(&status_); ++i)
      slots_.push_back({meta_->getOffset(&status_, i), meta_->getNullOffset(&status_, i), meta_->getScale(&status_, i)});
  }
  ~RawInsert() {
    meta_->release();
    statement_->free(&status_);
    status_.dispose();
  }
  void text(unsigned i, const QByteArray& bytes) {
    const auto n = static_cast<unsigned short>(bytes.size());
    std::memcpy(at(i), &n, sizeof n);
    std::memcpy(at(i) + 2, bytes.constData(), n);
  }
  void numeric(unsigned i, double value) {
    qint64 scaled = qint64(value * std::pow(10.0, -slots_[i].scale) + 0.5);
    std::memcpy(at(i), &scaled, sizeof scaled);
  }
  void integer(unsigned i, int value) { std::memcpy(at(i), &value, sizeof value); }
  void date(unsigned i, const QDate& d) {
    const ISC_DATE v = ISC_DATE(d.toJulianDay() - 2400001);
    std::memcpy(at(i), &v, sizeof v);
  }
  void execute() { statement_->execute(&status_, transaction_, meta_, buffer_.data(), nullptr, nullptr); }

 private:
  struct Slot {
    unsigned offset;
    unsigned nullOffset;
    int scale;
  };
  unsigned char* at(unsigned i) {
    *reinterpret_cast<short*>(&buffer_[slots_[i].nullOffset]) = 0;
    return &buffer_[slots_[i].offset];
  }
  Firebird::ThrowStatusWrapper status_;
  Firebird::IAttachment* attachment_;
  Firebird::ITransaction* transaction_;
  Firebird::IStatement* statement_ = nullptr;
  Firebird::IMessageMetadata* meta_ = nullptr;
  std::vector<unsigned char> buffer_;
  std::vector<Slot> slots_;
};

// Processor time of this thread, which also runs the embedded engine: on a busy machine
// it varies less than the time on the clock.
double processorMilliseconds(const std::function<void()>& work) {
  timespec start{};
  timespec end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  work();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

// Time spent on the statements of one unit of work (on the clock and of the processor)
// and on its commit.
struct InsertTiming {
  double executes = 0;
  double executesProcessor = 0;
  double commit = 0;
};

InsertTiming insertByProgram(platform::Connection& db, int first, int count) {
  InsertTiming t;
  auto unit = db.newTransaction();
  t.executesProcessor = processorMilliseconds(
      [&] { t.executes = milliseconds([&] { fillDocuments(db, unit.get(), first, count); }); });
  t.commit = milliseconds([&] { unit->commit(); });
  return t;
}

InsertTiming insertByRawApi(platform::Connection& db, int first, int count) {
  InsertTiming t;
  Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
  // The transaction kind of the program's unit of work: read committed, no record version, wait.
  const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_no_rec_version,
                               isc_tpb_wait};
  Firebird::ITransaction* transaction = db.handle()->startTransaction(&status, sizeof tpb, tpb);
  t.executesProcessor = processorMilliseconds([&] { t.executes = milliseconds([&] {
    RawInsert document(db.handle(), transaction, kDocumentInsert);
    RawInsert item(db.handle(), transaction, kItemInsert);
    for (int n = first; n < first + count; ++n) {
      const QByteArray number = platform::toCp1250(numberOf(n));
      const QDate date = dateOf(n);
      document.text(0, number);
      document.text(1, QByteArrayLiteral("Sprzedawca"));
      document.text(2, platform::toCp1250(purchaserOf(n)));
      document.numeric(3, 500.0);
      document.numeric(4, 115.0);
      document.numeric(5, 615.0);
      document.date(6, date);
      document.date(7, date.addDays(14));
      document.date(8, date);
      document.numeric(9, 615.0);
      document.execute();
      for (int lp = 1; lp <= kItems; ++lp) {
        item.text(0, number);
        item.integer(1, lp);
        item.text(2, platform::toCp1250(itemNameOf(lp)));
        item.execute();
      }
    }
  }); });
  t.commit = milliseconds([&] { transaction->commit(&status); });
  status.dispose();
  return t;
}

void print(const char* what, double ms) { std::printf("%-66s %10.1f ms\n", what, ms); }

// The former locate: read the list again from the server, then compare its rows on the
// client until one matches.
bool locateByReadingTheRows(platform::Dataset& list, const QString& column, const QString& value) {
  list.refresh();
  return list.locate(column, value, 0);
}

// Runs one statement without parameters as the server's own block, in a transaction of its
// own (the program's statement layer would take the block's ":variables" for parameters).
void executeBlock(platform::Connection& db, const QString& sql) {
  Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
  const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
  Firebird::ITransaction* transaction = db.handle()->startTransaction(&status, sizeof tpb, tpb);
  const QByteArray text = platform::toCp1250(sql);
  db.handle()->execute(&status, transaction, unsigned(text.size()), text.constData(), 3, nullptr, nullptr, nullptr,
                       nullptr);
  transaction->commit(&status);
  status.dispose();
}

// The documents 1 .. count with their items, as fillDocuments writes them, in one block.
void fillArchive(platform::Connection& db, int count) {
  executeBlock(db, QStringLiteral(
      "EXECUTE BLOCK AS DECLARE n INTEGER = 1; DECLARE lp INTEGER; DECLARE nr VARCHAR(25); DECLARE d DATE; "
      "BEGIN WHILE (n <= %1) DO BEGIN "
      "nr = 'FV ' || n || '/2017'; d = DATEADD(MOD(n, 365) DAY TO DATE '2017-01-01'); "
      "INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, "
      "DATA_PL, DATA_SP, TERMIN_PL, FORMA_PL, ZAPLACONA, WPLACONO, POZOSTALO, MIEJSCE_WYST, WALUTA, KURS, UWAGI, "
      "LICZOD, NOTATKA, WPLACONO_KP) VALUES (:nr, 'Sprzedawca', 'Kontrahent ' || MOD(:n, 500), 1, 500, 115, 615, :d, "
      "DATEADD(14 DAY TO :d), :d, '14 dni', 'przelewem', 1, 0, 615, 'Kraków', 'PLN', 1, '', 'netto', '', 0); "
      "lp = 1; WHILE (lp <= %2) DO BEGIN "
      "INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO, PKWIU) "
      "VALUES (:nr, :lp, 'Usługa serwisowa nr ' || :lp, 1, '23', 'szt.', 100, 100, 23, 123, '62.01'); "
      "lp = lp + 1; END n = n + 1; END END")
                       .arg(count)
                       .arg(kItems));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents =
      argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_DOCUMENTS", 100000);
  const QString source = QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR);
  const QString programDir = QStringLiteral(TOCARRA_BENCHMARK_PROGRAM_DIR);

  TestDatabaseHome home;
  const QString programFolder = home.home().root() + QStringLiteral("/program/");
  QDir().mkpath(programFolder + QStringLiteral("db"));
  auto configuration = newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
  platform::createDatabaseFromScript(configuration->getTemporaryDatabase(),
                                     source + QStringLiteral("/db/working/Lumenotmp.sql"), {}, false);
  const QString archive = configuration->getWorkingDatabase();
  QDir().mkpath(QFileInfo(archive).absolutePath());
  const QString cacheFolder = qEnvironmentVariable("TOCARRA_BENCH_CACHE");
  const QString cached =
      cacheFolder.isEmpty() ? QString() : cacheFolder + QStringLiteral("/sales-archive-%1.fdb").arg(documents);
  const bool reused = !cached.isEmpty() && QFile::exists(cached);
  if (!QFile::copy(reused ? cached : programDir + QStringLiteral("/db/Lumeno.fdb"), archive)) {
    std::fprintf(stderr, "no template database in %s/db (build the template_database target)\n", qPrintable(programDir));
    return 1;
  }
  QFile::setPermissions(archive, QFile::ReadOwner | QFile::WriteOwner);
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
  auto ini = newIniFile(configuration->getIniPath(), getLogging());

  const QString wanted = numberOf(documents * 3 / 4);
  const QString missing = QStringLiteral("FV 0/2016");
  {
    platform::Connection db;
    db.setDatabaseName(archive);
    db.open();
    std::printf("forced writes: %s\n",
                db.selectValue(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt() ? "on" : "off");
    if (!reused) print("making the archive (one block of inserts, one transaction)", milliseconds([&] { fillArchive(db, documents); }));
    std::printf("%d sales documents with %d items each in the template's LUMENO%s\n", documents, kItems,
                reused ? " (kept from an earlier run)" : "");

    // The former way, for comparison at sizes where it still ends: no list indexes, the
    // list read again from the server and compared on the client.
    if (documents <= 100000) {
      platform::Dataset list(QStringLiteral("Q_Lumeno"), &db);
      list.setSql(kSortedList);
      std::printf("\n%-58s\n", "the former way (no list indexes, rows read and compared on the client)");
      print("open the list sorted by date, read 100 rows", milliseconds([&] {
              list.open();
              for (int i = 1; i < 100; ++i) list.next();
            }));
      print("locate a number 3/4 down the archive", milliseconds([&] { locateByReadingTheRows(list, QStringLiteral("NR_LUMENO"), wanted); }));
      print("locate a number that is not there", milliseconds([&] { locateByReadingTheRows(list, QStringLiteral("NR_LUMENO"), missing); }));
      list.close();
      QCoreApplication::processEvents();
    }
    QStringList made;
    print("making the list indexes (once, at the first connect)",
          milliseconds([&] { made = makeListIndexes(db, getLogging()); }));
    std::printf("%-66s %10lld\n", "indexes made", static_cast<long long>(made.size()));
    db.close();
    if (!cached.isEmpty() && !reused) {
      QDir().mkpath(cacheFolder);
      QFile::copy(archive, cached);
    }
  }

  // The connect sequence as the program runs it: the schema step adds the edition's tables.
  databaseHooks().updateDatabase = updateDatabase;
  TFormDatabase module;
  module.init(configuration.get(), ini.get(), &getLogging());
  bool connected = false;
  print("first connect of the data module", milliseconds([&] { connected = connectDatabaseFromIni(); }));
  if (!connected) {
    QFile log(configuration->getDataFolder() + QStringLiteral("logs"));
    log.open(QIODevice::ReadOnly);
    std::fprintf(stderr, "cannot connect:\n%s\n", log.readAll().constData());
    return 1;
  }
  module.disconnectDatabase(true);
  print("a later connect", milliseconds([&] { connectDatabaseFromIni(); }));
  platform::Connection& db = module.MainDatabase;
  platform::Dataset* list = module.getQuery(DatasetKind::Lumeno);
  platform::Dataset* table = module.getTable(DatasetKind::Lumeno);
  const QString keyed = QStringLiteral(
      "SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NOTATKA, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, DATA_PL, "
      "WPLACONO, POZOSTALO, ZAPLACONA, WALUTA, KURS, RODZAJ, WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = ?");
  constexpr int kBest = 5;
  resetPeakMemory();
  const double peakBefore = peakMemoryMegabytes();

  printFloorHeading("the sales list (best of 5)");
  // Opening reads the first rows; the after-scroll handler runs once, when the reading stops.
  const double openList = bestMilliseconds(kBest, [&] {
    DataAccessI::openQuery(DatasetKind::Lumeno, kSortedList);
    for (int i = 1; i < 100; ++i) list->next();
    QCoreApplication::processEvents();
  });
  printAgainstFloor("open the list sorted by date, read 100 rows", openList,
                    bestMilliseconds(kBest, [&] { bareRead(db, kSortedList, {}, 100); }));
  bool found = false;
  const double firstLocate = milliseconds([&] {
    found = DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
    QCoreApplication::processEvents();
  });
  // The list's handler shows the items of the document found: the floor reads the document
  // by its key and its items.
  const QString items = QStringLiteral(
      "SELECT LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO FROM WYST_POZYCJE WHERE NR_LUMENO = ?");
  const double keyedFloor = bestMilliseconds(kBest, [&] {
    bareRead(db, keyed, {wanted});
    bareRead(db, items, {wanted});
  });
  printAgainstFloor("locate a number 3/4 down the list (first time)", firstLocate, keyedFloor);
  printAgainstFloor("locate a number 3/4 down the list", bestMilliseconds(kBest, [&] {
                      DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
                      QCoreApplication::processEvents();
                    }),
                    keyedFloor);
  // A grid shows the row found at its place in the list: its row number, estimated without
  // counting the rows before it, and its neighbours read from it, beside the keyed read and
  // one page each way by the list's index.
  const QDate wantedDate = dateOf(documents * 3 / 4);
  const QString listFrom = kSortedList.section(QStringLiteral(" ORDER BY"), 0, 0);
  int shownAt = -1;
  const double gridRow = bestAfter(
      kBest,
      [&] {
        // From the list's first row, so that the row found is none the list held.
        list->first();
        DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
        QCoreApplication::processEvents();
      },
      [&] {
        shownAt = list->displayRecNo();
        for (int row = std::max(0, shownAt - 20); row < shownAt + 20; ++row) list->rowForDisplay(row);
      });
  printAgainstFloor("... its row number for a grid and the rows around it", gridRow, bestMilliseconds(kBest, [&] {
                      bareRead(db, listFrom + QStringLiteral(" WHERE DATA_WYST = ? AND NR_LUMENO < ? ORDER BY DATA_WYST "
                                                             "DESC, NR_LUMENO DESC"),
                               {wantedDate, wanted}, 20);
                      bareRead(db, listFrom + QStringLiteral(" WHERE DATA_WYST = ? AND NR_LUMENO > ? ORDER BY DATA_WYST, "
                                                             "NR_LUMENO"),
                               {wantedDate, wanted}, 20);
                    }));
  int position = -1;
  const double counted = milliseconds([&] { position = list->recNo(); });
  printAgainstFloor("... its exact row number (counted, as a label would)", counted, bestMilliseconds(kBest, [&] {
                      bareRead(db,
                               QStringLiteral("SELECT COUNT(*) FROM LUMENO WHERE DATA_WYST < ? OR "
                                              "(DATA_WYST = ? AND NR_LUMENO < ?)"),
                               {wantedDate, wantedDate, wanted});
                    }));
  std::printf("  the grid's estimate %d, the exact row %d (%.2f%% of the list apart)\n", shownAt, position,
              100.0 * std::abs(shownAt - position) / std::max(1, documents));
  printAgainstFloor("locate a number that is not there", bestMilliseconds(kBest, [&] {
                      DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), missing, 0);
                      QCoreApplication::processEvents();
                    }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, keyed, {missing});
                      bareRead(db, items, {wanted});
                    }));
  const QString tableKeyed = QStringLiteral("SELECT * FROM LUMENO WHERE NR_LUMENO = ?");
  table->close();
  printAgainstFloor("locate a number in the table (table just opened)", milliseconds([&] {
                      DataAccessI::locateInTable(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
                    }),
                    bestMilliseconds(kBest, [&] { bareRead(db, tableKeyed, {wanted}); }));
  printAgainstFloor("locate a number in the table", bestMilliseconds(kBest, [&] {
                      DataAccessI::locateInTable(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
                    }),
                    bestMilliseconds(kBest, [&] { bareRead(db, tableKeyed, {wanted}); }));
  // Reading on from the row found: the window moves along, block by block.
  DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), wanted, 0);
  printAgainstFloor("read on 1 000 rows from it", milliseconds([&] {
                      for (int i = 0; i < 1000; ++i) list->next();
                      QCoreApplication::processEvents();
                    }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db,
                               kSortedList.section(QStringLiteral(" ORDER BY"), 0, 0) +
                                   QStringLiteral(" WHERE DATA_WYST >= ? ORDER BY DATA_WYST, NR_LUMENO"),
                               {wantedDate}, 1000);
                    }));
  std::printf("%s found at row %d; the list holds %d rows, read %lld rows in %lld statements in all\n",
              qPrintable(wanted), found ? position : -1, list->heldRows(),
              static_cast<long long>(list->statistics().rowsFetched),
              static_cast<long long>(list->statistics().readStatements));
  std::printf("%-58s %9.1f MB (%.1f MB before the list's work)\n", "peak memory", peakMemoryMegabytes(), peakBefore);

  // Inserts: the program's statements against the raw API in one run, the statements
  // and the commit (forced writes) timed apart. Whichever runs first after the other's
  // commit pays for it, so the two take turns at going first, after a round that is not
  // counted; the best round of each is printed.
  constexpr int kBatch = 1000;
  constexpr int kRounds = 6;
  InsertTiming program{1e300, 1e300, 1e300};
  InsertTiming raw{1e300, 1e300, 1e300};
  int next = documents + 1;
  const auto keepBest = [](InsertTiming& best, const InsertTiming& t) {
    best.executes = std::min(best.executes, t.executes);
    best.executesProcessor = std::min(best.executesProcessor, t.executesProcessor);
    best.commit = std::min(best.commit, t.executes + t.commit);
  };
  const auto byProgram = [&](bool counted) {
    const InsertTiming t = insertByProgram(module.MainDatabase, next, kBatch);
    if (counted) keepBest(program, t);
    next += kBatch;
  };
  const auto byRawApi = [&](bool counted) {
    const InsertTiming t = insertByRawApi(module.MainDatabase, next, kBatch);
    if (counted) keepBest(raw, t);
    next += kBatch;
  };
  byProgram(false);
  byRawApi(false);
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 0) {
      byProgram(true);
      byRawApi(true);
    } else {
      byRawApi(true);
      byProgram(true);
    }
  }
  std::printf("\n%-50s %13s %13s %9s\n", "insert 1 000 documents with 5 items (best of 6)", "program", "raw API", "ratio");
  std::printf("%-50s %10.1f ms %10.1f ms %9.2f\n", "the statements", program.executes, raw.executes,
              program.executes / raw.executes);
  std::printf("%-50s %10.1f ms %10.1f ms %9.2f\n", "the statements, processor time", program.executesProcessor,
              raw.executesProcessor, program.executesProcessor / raw.executesProcessor);
  std::printf("%-50s %10.1f ms %10.1f ms %9.2f\n", "the statements and the commit", program.commit, raw.commit,
              program.commit / raw.commit);
  return 0;
}
