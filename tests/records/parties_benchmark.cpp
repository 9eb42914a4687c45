// Prints how long purchaser work takes on larger data:
//   parties_benchmark [purchasers] [documents]   (TOCARRA_BENCH_PURCHASERS, default 50 000
//                                                 purchasers; TOCARRA_BENCH_DOCUMENTS,
//                                                 default 10 000 documents)
// The register's search while a text is typed letter by letter, the lookup by NIP, a
// purchaser far down the table found, read and saved by its key (each beside its raw floor,
// the bare statements of its reading, measured in the same run), and a rename with a hidden
// version of a purchaser that the documents name, before and after the indexes a rename
// asks for. It works on a copy of the template database in a temporary folder with the
// embedded engine. The figures are for reading; nothing here passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"

#include "core/app/Weakmethods.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const char* kSurnames[] = {"Kowalski", "Nowak", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński", "Lewandowski",
                           "Zieliński", "Szymański", "Woźniak"};
const char* kPlaces[] = {"Warszawa", "Kraków", "Łódź", "Wrocław", "Poznań", "Gdańsk", "Szczecin", "Lublin"};

// The NIP of the i-th purchaser, written as the register keeps it.
QString nipOf(int i) {
  const QString nip = QStringLiteral("%1").arg(1000000000LL + i * 7919LL % 8999999999LL);
  return nip.left(3) + QLatin1Char('-') + nip.mid(3, 3) + QLatin1Char('-') + nip.mid(6, 2) + QLatin1Char('-') + nip.mid(8);
}

void fillPurchasers(platform::Connection& db, int count) {
  auto unit = db.newTransaction();
  platform::Statement insert(db, unit.get());
  insert.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NAZWISKO, FIRMA, NIP, MIEJSCOWOSC, ULICA, TELEFON, "
                                "USUNIETY, WIDOCZNY) VALUES (?, ?, ?, ?, ?, 'Długa 1', ?, 0, 1)"));
  for (int i = 0; i < count; ++i) {
    const QString surname = QString::fromUtf8(kSurnames[i % 10]);
    insert.execute({QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Jan ") + surname,
                    surname + QStringLiteral(" i syn %1 Sp. z o.o.").arg(i), nipOf(i), QString::fromUtf8(kPlaces[i % 8]),
                    QStringLiteral("22 %1").arg(i)});
  }
  unit->commit();
}

// Documents of one purchaser: invoices, orders and ledger entries.
void fillDocuments(platform::Connection& db, int count, const QString& purchaser) {
  auto unit = db.newTransaction();
  platform::Statement invoice(db, unit.get());
  invoice.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, ID_ODBIORCY, DATA_WYST) "
                                 "VALUES (?, 'S', ?, ?, '2017-01-02')"));
  platform::Statement order(db, unit.get());
  order.prepare(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST) "
                               "VALUES (?, 'S', ?, '2017-01-02')"));
  platform::Statement entry(db, unit.get());
  entry.prepare(QStringLiteral("INSERT INTO KSIEGA (NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (?, 'S', ?)"));
  for (int i = 0; i < count; ++i) {
    const QString number = QStringLiteral("%1/2017").arg(i + 1);
    const QString other = QStringLiteral("K%1").arg(i % 1000 + 1, 6, 10, QLatin1Char('0'));
    switch (i % 4) {
      case 0:
      case 1: invoice.execute({number, purchaser, i % 2 ? purchaser : other}); break;
      case 2: order.execute({number, purchaser}); break;
      default: entry.execute({number, purchaser}); break;
    }
  }
  unit->commit();
}

void makeIndexes(platform::Connection& db) {
  const char* indexes[][3] = {
      {"IX_B_LUMENO_BUYER", "LUMENO", "ID_KONTRAHENTA"},     {"IX_B_LUMENO_RECEIVER", "LUMENO", "ID_ODBIORCY"},
      {"IX_B_ZLECENIA_BUYER", "ZLECENIA", "ID_KONTRAHENTA"}, {"IX_B_KSIEGA_BUYER", "KSIEGA", "ID_KONTRAHENTA"},
      {"IX_B_LUMENO_BUYER2", "LUMENO", "ID_KONTRAHENTA2"},   {"IX_B_LUMENO_RECEIVER2", "LUMENO", "ID_ODBIORCY2"},
  };
  for (const auto& index : indexes) {
    auto unit = db.newTransaction();
    db.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                   .arg(QLatin1String(index[0]), QLatin1String(index[1]), QLatin1String(index[2])),
               {}, unit.get());
    unit->commit();
  }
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

  BenchmarkProgram program;

  const QString renamed = QStringLiteral("K000000");
  {
    const auto business = program.openBusiness();
    platform::Connection& db = *business;
    fillPurchasers(db, purchasers);
    fillDocuments(db, documents, renamed);
    business->close();
  }
  std::printf("%d purchasers, %d documents of %s\n", purchasers, documents, qPrintable(renamed));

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

  timer.start();
  const bool first = renameOnce(renamed, QStringLiteral("RENAMED"));
  std::printf("%-40s %8.1f ms %s\n", "rename with a version", msSince(timer), first ? "" : "(failed)");
  DataAccessI::disconnectDatabase(true);
  {
    const auto business = program.openBusiness();
    platform::Connection& db = *business;
    makeIndexes(db);
    // Reading the tables lets the engine collect the row versions the first rename left,
    // as it would long before a user renames the purchaser again.
    for (const char* table : {"LUMENO", "ZLECENIA", "KSIEGA", "KONTRAHENCI"})
      db.selectValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    business->close();
  }
  connectDatabaseFromIni();
  setCurrentDateTime(QDateTime(QDate(2017, 3, 16), QTime(9, 0)));
  timer.start();
  const bool second = renameOnce(QStringLiteral("RENAMED"), QStringLiteral("RENAMED2"));
  std::printf("%-40s %8.1f ms %s\n", "the same, with the indexes on the parties", msSince(timer), second ? "" : "(failed)");
  const QVariant moved = module.MainDatabase.selectValue(
      QStringLiteral("SELECT COUNT(*) FROM LUMENO WHERE ID_KONTRAHENTA = 'RENAMED2'"));
  std::printf("%-40s %8d\n", "invoices naming the new key", moved.toInt());
  return 0;
}
