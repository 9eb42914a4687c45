// Prints how long a JPK_VAT file takes and how much memory it needs:
//   jpk_benchmark [documents]      (TOCARRA_BENCH_DOCUMENTS, default 100 000: half sales,
//                                   half purchases; TOCARRA_BENCH_CACHE keeps the filled
//                                   database for the next run)
// A seller with 50 contractors; first a file of 500 documents (one month), then one of all
// of them, in one process, with the peak memory (VmHWM) after each. Beside each file, the
// raw floor: the rows of the file's own two register statements read to the end through the
// bare Firebird API, and the ratio of the two; each is timed as the best of three. It works
// on a copy of the template database in a temporary folder with the embedded engine.
// Nothing passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"
#include "RawRows.h"

#include "core/messages/MessageBox.h"
#include "jpk/document/JpkFactory.h"
#include "jpk/document/JpkGeneration.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Connection.h"
#include "records/sellers/Vendor.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// The seller, 50 contractors and `documents` documents of two months, half of them sales
// invoices with one item and half purchases: the first `early` of each kind in January, the
// rest in February.
QString documentsBlock(int documents, int early) {
  return QStringLiteral(
             "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE d DATE; DECLARE k VARCHAR(10); DECLARE nr VARCHAR(25); "
             "BEGIN "
             "INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, NIP, FIRMA, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, GMINA, POWIAT, "
             "WOJEWODZTWO, COUNTRY_CODE, WIDOCZNY, USUNIETY) VALUES ('S', 'standard', '1234567890', 'Serwis', 'Długa', "
             "'7', '80-831', 'Gdańsk', 'Gdańsk', 'Gdańsk', 'pomorskie', 'PL', 1, 0); "
             "WHILE (i < 50) DO BEGIN "
             "INSERT INTO KONTRAHENCI (IDENT, NIP, FIRMA, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, RABAT, WIDOCZNY, USUNIETY) "
             "VALUES ('K' || :i, '987-654-32-' || LPAD(:i, 2, '0'), 'Hurtownia numer ' || :i, 'Polna', '5', '90-001', "
             "'Łódź', 0, 1, 0); i = i + 1; END "
             "i = 0; WHILE (i < %1) DO BEGIN "
             "d = DATEADD(MOD(i, 28) DAY TO IIF(i < %2, DATE '2017-01-01', DATE '2017-02-01')); "
             "k = 'K' || MOD(i, 50); nr = 'FV/' || i || '/2017'; "
             "INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, LICZOD, KURS, "
             "NETTO, WARTOSCVAT, BRUTTO) VALUES (:nr, 0, 'S', :k, :d, :d, 'netto', 1, 100, 23, 123); "
             "INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) VALUES (:nr, 1, '23', 100, 23, 123); "
             "INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, LICZOD, KURS, NETTO, "
             "WARTOSCVAT, BRUTTO, ZDARZENIE) VALUES ('ZAK/' || :i || '/2017', 'S', :k, :d, :d, 'netto', 1, 10, 2.3, "
             "12.3, 'zakup towarów'); "
             "i = i + 1; END END")
      .arg(documents / 2)
      .arg(early);
}

// The raw floor: the rows of the file's two register statements, the sales and the purchases
// of the period, read to the end; the number of rows.
qint64 readRawRows(const QDate& from, const QDate& to) {
  platform::Connection& db = FormDatabase->MainDatabase;
  const QString period = QStringLiteral("WHERE DATA_SPRZEDAZY >= '%1' AND DATA_SPRZEDAZY <= '%2' AND ID_SPRZEDAWCY = 'S'")
                             .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
  return rawRowCount(db, QStringLiteral("SELECT * FROM V_REJESTR_FAKTUR_ALL_SUMAN ") + period) +
         rawRowCount(db, QStringLiteral("SELECT * FROM V_ZESTAWIENIE_FAKTUR_ZAK ") + period);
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
    const double file =
        milliseconds([&] { written = writeJpkFile(*document, QStringLiteral("1449"), seller, path) && written; });
    const double raw = std::max(milliseconds([&] { rows = readRawRows(from, to); }), 0.001);
    fileMs = round == 0 ? file : std::min(fileMs, file);
    rawMs = round == 0 ? raw : std::min(rawMs, raw);
  }
  std::printf("%s: %s, %lld bytes, %lld rows; peak memory %.1f MB\n", what, written ? "written" : "FAILED",
              static_cast<long long>(QFileInfo(path).size()), static_cast<long long>(rows), peakMemoryMegabytes());
  printAgainstFloor("  the file beside its register rows read bare", fileMs, rawMs);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents =
      argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_DOCUMENTS", 100000);

  BenchmarkProgram program;
  setMessageBoxPresenter([](const MessageBoxRequest&) { return MessageBoxRequest::Answer::Ok; });

  const int early = 250;  // 500 documents in January
  std::printf("%d documents and 50 contractors made in %.0f ms\n", documents,
              program.fill(documentsBlock(documents, early)));

  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "jpk_benchmark: the database cannot be opened\n");
    return 1;
  }
  std::printf("peak memory before the files %.1f MB\n", peakMemoryMegabytes());
  printFloorHeading("JPK_VAT (best of 3)");
  run("JPK_VAT of 500 documents (January)", QDate(2017, 1, 1), QDate(2017, 1, 31), program.home.filePath("small.xml"));
  run("JPK_VAT of all documents (2 months)", QDate(2017, 1, 1), QDate(2017, 2, 28), program.home.filePath("large.xml"));
  return 0;
}
