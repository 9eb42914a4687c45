// Prints how long a JPK_VAT file takes and how much memory it needs:
//   jpk_benchmark [documents]      (default 50 000: half sales, half purchases)
// A seller with 50 contractors; first a file of 500 documents (one month), then one of all
// of them, in one process, with the peak memory (VmHWM) after each. Beside each file, the
// raw floor: a plain SELECT of the same period's rows from the tables (the sales with
// their items, the purchases), read to the end, and the ratio of the two; each is timed as
// the best of three. It works on a copy of the template database in a temporary folder
// with the embedded engine. Nothing passes or fails.

#include "BenchmarkProgram.h"

#include "core/messages/MessageBox.h"
#include "jpk/document/JpkFactory.h"
#include "jpk/document/JpkGeneration.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

long peakKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Documents of two months: the first `early` of each kind in January, the rest in February.
void fill(platform::Connection& db, int documents, int early) {
  auto unit = db.newTransaction();
  db.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, NIP, FIRMA, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, "
                            "GMINA, POWIAT, WOJEWODZTWO, COUNTRY_CODE, WIDOCZNY, USUNIETY) VALUES ('S', 'standard', "
                            "'1234567890', 'Serwis', 'Długa', '7', '80-831', 'Gdańsk', 'Gdańsk', 'Gdańsk', 'pomorskie', "
                            "'PL', 1, 0)"),
             {}, unit.get());
  platform::Statement contractor(db, unit.get());
  contractor.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NIP, FIRMA, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, "
                                    "RABAT, WIDOCZNY, USUNIETY) VALUES (?, ?, ?, 'Polna', '5', '90-001', 'Łódź', 0, 1, 0)"));
  for (int i = 0; i < 50; ++i)
    contractor.execute({QStringLiteral("K%1").arg(i), QStringLiteral("987-654-32-%1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("Hurtownia numer %1").arg(i)});
  platform::Statement sale(db, unit.get()), item(db, unit.get()), purchase(db, unit.get());
  sale.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, "
                              "LICZOD, KURS, NETTO, WARTOSCVAT, BRUTTO) VALUES (?, 0, 'S', ?, ?, ?, 'netto', 1, 100, 23, 123)"));
  item.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) "
                              "VALUES (?, 1, '23', 100, 23, 123)"));
  purchase.prepare(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, "
                                  "LICZOD, KURS, NETTO, WARTOSCVAT, BRUTTO, ZDARZENIE) "
                                  "VALUES (?, 'S', ?, ?, ?, 'netto', 1, 10, 2.3, 12.3, 'zakup towarów')"));
  for (int i = 0; i < documents / 2; ++i) {
    const QDate day = i < early ? QDate(2017, 1, 1 + i % 28) : QDate(2017, 2, 1 + i % 28);
    const QString k = QStringLiteral("K%1").arg(i % 50);
    const QString number = QStringLiteral("FV/%1/2017").arg(i);
    sale.execute({number, k, day, day});
    item.execute({number});
    purchase.execute({QStringLiteral("ZAK/%1/2017").arg(i), k, day, day});
  }
  unit->commit();
}

// The raw floor: the period's rows read straight from the tables, every column, to the
// end, on the data module's connection; the number of rows read.
qint64 readRawRows(const QDate& from, const QDate& to) {
  platform::Connection& db = FormDatabase->MainDatabase;
  auto unit = db.newTransaction();
  qint64 rows = 0;
  for (const char* sql : {"SELECT D.*, I.* FROM LUMENO D LEFT JOIN WYST_POZYCJE I ON I.NR_LUMENO = D.NR_LUMENO "
                          "WHERE D.DATA_SP >= ? AND D.DATA_SP <= ? AND D.ID_SPRZEDAWCY = 'S'",
                          "SELECT * FROM ZAKUPOWE WHERE DATA_SP >= ? AND DATA_SP <= ? AND ID_SPRZEDAWCY = 'S'"}) {
    platform::Statement select(db, unit.get());
    select.prepare(QString::fromLatin1(sql));
    select.open({from, to});
    platform::Row row;
    while (select.fetch(row)) ++rows;
  }
  unit->commit();
  return rows;
}

// The file and its raw floor, each timed three times in turn with the best kept, so that
// neither pays alone for reading the pages from disk first.
void run(const char* what, const QDate& from, const QDate& to, const QString& path) {
  Vendor seller;
  seller.load(QStringLiteral("S"), false);
  double fileMs = 0, rawMs = 0;
  bool written = true;
  qint64 rows = 0;
  for (int round = 0; round < 3; ++round) {
    auto document = newJpkDocument(1, from, to, QStringLiteral("PLN"), getLogging());
    QElapsedTimer timer;
    timer.start();
    written = writeJpkFile(*document, QStringLiteral("1449"), seller, path) && written;
    const double file = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    rows = readRawRows(from, to);
    const double raw = std::max(double(timer.nsecsElapsed()) / 1e6, 0.001);
    fileMs = round == 0 ? file : std::min(fileMs, file);
    rawMs = round == 0 ? raw : std::min(rawMs, raw);
  }
  std::printf("%-40s %s %9.1f ms %10lld bytes, peak memory %ld kB; raw SELECT of its %lld rows %8.1f ms, ratio %.2f\n",
              what, written ? "written" : "FAILED ", fileMs, static_cast<long long>(QFileInfo(path).size()),
              peakKilobytes(), static_cast<long long>(rows), rawMs, fileMs / rawMs);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;

  BenchmarkProgram program;
  setMessageBoxPresenter([](const MessageBoxRequest&) { return MessageBoxRequest::Answer::Ok; });

  const int early = 250;  // 500 documents in January
  {
    auto db = program.openBusiness();
    QElapsedTimer timer;
    timer.start();
    fill(*db, documents, early);
    std::printf("%d documents and 50 contractors made in %lld ms\n", documents, static_cast<long long>(timer.elapsed()));
    db->close();
  }

  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "jpk_benchmark: the database cannot be opened\n");
    return 1;
  }
  std::printf("peak memory before the files %ld kB\n", peakKilobytes());
  run("JPK_VAT of 500 documents (January)", QDate(2017, 1, 1), QDate(2017, 1, 31), program.home.filePath("small.xml"));
  run("JPK_VAT of all documents (2 months)", QDate(2017, 1, 1), QDate(2017, 2, 28), program.home.filePath("large.xml"));
  return 0;
}
