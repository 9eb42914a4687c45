// Prints how long the list printouts take on a year of documents:
//   lists_benchmark [documents] [folder for the PDF files]   (default 10 000 documents)
// The sales list of every document and the year's VAT sales register of their seller, from
// the query to the PDF file, on a copy of the template database with the embedded engine.
// Beside it, the same list's rows from memory through the template alone, so that the
// share of the database shows. The figures are for reading; nothing passes or fails.

#include "BenchmarkDatabase.h"

#include "core/log/Logging.h"
#include "core/messages/MessageBox.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "documents/lists/DocumentLists.h"
#include "documents/lists/ListFilter.h"
#include "documents/lists/ListPrintout.h"
#include "database/DataAccess.h"
#include "documents/lists/Registry.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Statement.h"
#include "platform/report/ReportDataset.h"
#include "platform/report/ReportOutput.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Transaction.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// With the filter off and no extra condition, the sales list takes in the documents without
// restriction; seller and buyer stay empty for the same reason.
struct AllDocuments final : IFilterPreferences {
  bool getFilterOn() const override { return false; }
  QString whereClause() const override { return {}; }
  QVariantList whereValues() const override { return {}; }
  QDate getDateFrom() const override { return QDate(2017, 1, 1); }
  QDate getDateTo() const override { return QDate(2017, 12, 31); }
  bool getBySaleDate() const override { return false; }
  QString getSeller() const override { return {}; }
  bool getSellerFilter() const override { return false; }
  QString getBuyer() const override { return {}; }
  bool getBuyerFilter() const override { return false; }
};

// Stores one seller, 200 buyers and the given number of invoices with one item each, all in a
// single transaction. The formulas depend on the index alone, so two runs with the same count work
// on the same data.
void fillYear(platform::Connection& db, int documents) {
  auto unit = db.newTransaction();
  db.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, FIRMA, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, NIP, WIDOCZNY, "
                            "USUNIETY) VALUES ('S1', 'Serwis Żółw Sp. z o.o.', 'Długa', '15', '31-147', 'Kraków', "
                            "'676-123-45-67', 1, 0)"),
             {}, unit.get());
  // Each of the three statements is prepared once and executed per row with new values, which
  // saves preparing the same SQL thousands of times.
  platform::Statement party(db, unit.get());
  party.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, ULICA, NR_DOMU, KOD, MIEJSCOWOSC, WIDOCZNY, "
                               "USUNIETY) VALUES (?, ?, ?, 'Polna', '3', '30-001', 'Kraków', 1, 0)"));
  for (int k = 0; k < 200; ++k)
    party.execute({QStringLiteral("K%1").arg(k), QStringLiteral("Klient numer %1 Sp. z o.o.").arg(k),
                   QStringLiteral("111-222-%1").arg(k)});
  // The header goes in before its item, and both carry the same number, which links them.
  platform::Statement header(db, unit.get());
  header.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, "
                                "KURS, NETTO, WARTOSCVAT, BRUTTO, ZAPLACONA) VALUES (?, 0, 'S1', ?, ?, ?, 1, ?, ?, ?, 0)"));
  platform::Statement item(db, unit.get());
  item.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) VALUES (?, 1, '23', ?, ?, ?)"));
  for (int i = 0; i < documents; ++i) {
    const QString number = QStringLiteral("FV %1/2017").arg(i + 1);
    // Integer division spreads the documents over 360 days in rising order. With 10000 documents,
    // index 0 falls on 2 January and index 9999 gives 3599640 / 10000 = 359 days later, 27
    // December, so the dates stay inside 2017.
    const QDate day = QDate(2017, 1, 2).addDays(i * 360 / documents);
    // Net amounts run from 100 to 4099 in whole steps. Index 1 gives 7919 % 4000 = 3919, so 4019;
    // index 2 gives 3838, so 3938. As 7919 and 4000 share no factor, an amount repeats only after
    // 4000 documents.
    const double net = 100.0 + (i * 7919) % 4000;
    // The remainder picks one of the buyers K0 to K199 inserted above, so document 200 goes to K0
    // again.
    header.execute({number, QStringLiteral("K%1").arg(i % 200), day, day, net, net * 0.23, net * 1.23});
    item.execute({number, net, net * 0.23, net * 1.23});
  }
  unit->commit();
}

// Takes nanoseconds, as QElapsedTimer delivers them, and prints milliseconds. The size is read
// from the file itself, so a path without a file shows 0 bytes.
void report(const char* what, qint64 ns, const QString& pdf) {
  std::printf("%-44s %9.1f ms   %8lld bytes  %s\n", what, double(ns) / 1e6, static_cast<long long>(QFileInfo(pdf).size()),
              qPrintable(pdf));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the variable has to be set
  // before that. With "offscreen" the program runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Text that is not a number becomes 0, which leaves the year without documents.
  const int documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
  // The folder is deleted when main returns, so PDF files written to this default place go with
  // it. Name a folder as the second argument to keep them.
  QTemporaryDir keep;
  const QString output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : keep.path();
  QDir().mkpath(output);

  BenchmarkDatabase files(QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR), QStringLiteral(TOCARRA_TEMPLATE_DB));
  IConfiguration* configuration = files.configuration.get();
  {
    // The filling uses a connection of its own, closed before the application module connects
    // further down.
    platform::Connection db;
    db.setDatabaseName(configuration->getWorkingDatabase());
    db.open();
    fillYear(db, documents);
    db.close();
  }
  std::printf("%d sales documents in 2017\n", documents);

  // The hooks are set before connectDatabaseFromIni(), so they are in place when the connection is
  // made.
  databaseHooks().startDatabaseServices = nullptr;
  databaseHooks().updateDatabase = updateDatabase;
  // Nobody can click a dialog on the offscreen platform, so messages go to stderr and are answered
  // with Ok at once.
  setMessageBoxPresenter([](const MessageBoxRequest& box) {
    std::fprintf(stderr, "message: %s\n", qPrintable(box.text));
    return MessageBoxRequest::Answer::Ok;
  });
  TFormDatabase module;
  module.init(configuration, files.ini.get(), &getLogging());
  if (!connectDatabaseFromIni()) {
    std::fprintf(stderr, "lists_benchmark: the database cannot be opened\n");
    return 1;
  }
  LumenoPrintSettings options;
  options.setAutoPdf(true);
  options.setPdfFolder(output + QLatin1Char('/'));
  TFormReports form;
  form.init(&options, configuration);
  QElapsedTimer timer;

  AllDocuments all;
  // The queries alone: every row read.
  const auto readAll = [&](const char* what, const ListStatement& statement) {
    timer.start();
    auto rows = DataAccessI::newQuery(DatasetKind::ReportSql, statement.sql, statement.params);
    // Moving to the last row makes the measured time include the fetching, not just the opening of
    // the query. A query that could not be opened prints 0 rows.
    if (rows) rows->last();
    std::printf("%-44s %9.1f ms   %d rows\n", what, double(timer.nsecsElapsed()) / 1e6, rows ? rows->count() : 0);
  };
  readAll("sales list, query alone", invoicesListStatement(all));
  readAll("VAT sales register, query alone",
          registryStatement(0, QDate(2017, 1, 1), QDate(2017, 12, 31), QStringLiteral("S1"), QString()));

  timer.start();
  // The list is constructed and prepared inside the timed span. The result pairs success with the
  // path of the PDF.
  const auto list = InvoicesList(&all).prepare(OutputMode::Pdf);
  report("sales list, query to PDF", timer.nsecsElapsed(), list.second);

  timer.start();
  const auto registry =
      Registry(0, QDate(2017, 1, 1), QDate(2017, 12, 31), QStringLiteral("S1"), QString()).prepare(OutputMode::Pdf);
  report("VAT sales register of the year, query to PDF", timer.nsecsElapsed(), registry.second);

  // The floor: the list's rows already in memory, through the template alone.
  platform::MemoryDataset rows({"NR_LUMENO", "DATA_WYST", "DATA_SP", "FIRMA", "NIP", "KWOTA_NETTO", "KWOTA_VAT",
                                "KWOTA_BRUTTO"});
  // Repeats the formulas of fillYear(), so this run lays out the same dates and amounts as the
  // database run. A change to one has to be made in the other, or the two times no longer compare.
  for (int i = 0; i < documents; ++i) {
    const double net = 100.0 + (i * 7919) % 4000;
    const QDate day = QDate(2017, 1, 2).addDays(i * 360 / documents);
    rows.addRow({QStringLiteral("FV %1/2017").arg(i + 1), day, day, QStringLiteral("Klient numer %1 Sp. z o.o.").arg(i % 200),
                 QStringLiteral("111-222-%1").arg(i % 200), net, net * 0.23, net * 1.23});
  }
  platform::Report* template25 = form.getReport(25);
  form.setCommonVariables(template25);
  // Puts the memory rows under the dataset name "reportSql" for this run.
  form.bindDataModuleDataset(QStringLiteral("reportSql"), &rows);
  template25->setVariable(QStringLiteral("sTitle"), QStringLiteral("\"Za okres od 01.01.2017 do 31.12.2017\""));
  const QString memoryPdf = output + QStringLiteral("/Zestawienie_z_pamieci.pdf");
  timer.start();
  const auto& pages = template25->prepare();
  // The timer keeps running after this reading, so whole minus layout is the time spent writing
  // the PDF.
  const qint64 layout = timer.nsecsElapsed();
  platform::writePdf(pages, memoryPdf);
  const qint64 whole = timer.nsecsElapsed();
  // rows is declared after form and destroyed before it, so the binding is removed while the
  // dataset still exists.
  form.bindDataModuleDataset(QStringLiteral("reportSql"), nullptr);
  std::printf("%-44s %9.1f ms   (layout %.1f ms, %d pages)\n", "sales list from memory, template to PDF",
              double(whole) / 1e6, double(layout) / 1e6, pages.pageCount());
  // Adds the size and path of the file under the timing line; the empty label and the 0 are
  // placeholders for columns already printed above.
  report("", 0, memoryPdf);
  // The exit code is 0 when both database printouts reported success; the times have no influence
  // on it.
  return list.first && registry.first ? 0 : 1;
}
