// Prints how long the archive page takes on a large archive, in the started main window:
//   archive_benchmark [invoices] [others]   (TOCARRA_BENCH_DOCUMENTS, default 100 000 sales
//                                            invoices with 5 items; TOCARRA_BENCH_OTHERS,
//                                            default 10 000 documents on each other sub-page)
// Each operation is driven through the page's controls as the user drives it (the sub-page
// picked, the refresh button, keys typed into a search box, the paid box clicked) and timed
// until the list is read and its grid drawn. Beside it, the raw floor measured in the same
// run: the bare statements that give the same rows, the one UPDATE of the same rows, bare
// PDF pages of the same text; then their ratio. The figures are for reading; nothing here
// passes or fails.

#include "ArchiveBenchmark.h"
#include "BenchmarkModule.h"
#include "BenchmarkProgram.h"
#include "IssueBenchmark.h"
#include "ListStatementFloors.h"

#include "database/indexes/ListIndexes.h"
#include "documents/reportform/TFormReports.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Transaction.h"
#include "platform/widgets/DataGrid.h"
#include "records/common/RecordSupport.h"


#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int kBest = 5;

// The archive page of the started window and what the figures drive on it.
struct Archive {
  explicit Archive(TFormMain& window)
      : window(window),
        page(*window.findChild<ArchivePage*>()),
        subTabs(*window.findChild<QTabWidget*>(QStringLiteral("ZakladkiArchiwum"))) {}

  template <class T>
  T& control(const char* name) const {
    return *window.findChild<T*>(QLatin1String(name));
  }
  // Looked up once: a search among the window's few thousand objects is no part of what the
  // user waits for.
  QTableView& grid(int subTab) const {
    QTableView*& found = grids[subTab];
    if (!found) found = &control<QTableView>(archive::subTab(subTab)->view.grid);
    return *found;
  }
  platform::Dataset& rows(int subTab) const { return *platform::DataGrid::of(&grid(subTab))->dataset(); }
  // What the user waits for: the events handled and the grid drawn.
  void drawn(int subTab) const {
    QCoreApplication::processEvents();
    grid(subTab).viewport()->repaint();
  }
  QString current(int subTab) const {
    platform::Dataset& list = rows(subTab);
    return list.isOpen() && list.hasCurrentRow() ? list.asString(QLatin1String(archive::subTab(subTab)->numberColumn)).trimmed()
                                                 : QString();
  }

  TFormMain& window;
  ArchivePage& page;
  QTabWidget& subTabs;
  mutable std::map<int, QTableView*> grids;
};

// The bare statement each sub-page's list amounts to: its filter settings' statement, or the
// whole table where the list orders its own query.
ListStatement rawListOf(Sorting& sorting, const ArchiveSubTab& tab) {
  if (tab.list >= 0 && tab.list <= 9) return sorting.getPreferences(tab.list).selectSql();
  const char* table = tab.index == archivetab::CorrectingNotes ? "LUMENO_NOTY" : tab.table;
  return {QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)), {}};
}

// A page of about the text of a printed five-item invoice: 50 lines of 80 characters.
void writeBarePdfPage(const QString& file) {
  QPdfWriter pdf(file);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setResolution(300);
  QPainter painter(&pdf);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  const QString line = QStringLiteral("Pozycja faktury: Towar 17, 1 szt., netto 100,00 zł, VAT 23%, brutto 123,00 zł ..");
  for (int i = 0; i < 50; ++i) painter.drawText(100, 150 + i * 60, line);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("TOCARRA_SOURCE_DIR")) qputenv("TOCARRA_SOURCE_DIR", TOCARRA_BENCHMARK_SOURCE_DIR);
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int invoices = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_DOCUMENTS", 100000);
  const int others = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : benchmarkSize("TOCARRA_BENCH_OTHERS", 10000);

  BenchmarkProgram program;
  if (!hasBenchmarkDatabase(program)) return 1;
  std::printf("archive of %d sales invoices with 5 items and %d documents on each other sub-page\n", invoices, others);
  if (!archivebench::fillArchive(program, invoices, others)) return 1;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "archive_benchmark: the database cannot be opened\n");
    return 1;
  }
  platform::Connection& db = module.MainDatabase;
  BenchmarkWindow started(program);
  TFormMain& window = started.window;
  archivebench::showArchivePage(window, QSize(1280, 800));
  Archive shown(window);
  Sorting& sorting = *window.model().sorting;
  FilterPreferences& invoiceList = sorting.getPreferences(0);

  // ---- each sub-page picked from its neighbour: its list read and drawn
  printFloorHeading("a sub-page shown (best of 5)");
  for (const ArchiveSubTab& tab : archive::subTabs()) {
    const int from = tab.index == 0 ? 1 : 0;
    const double program = bestAfter(
        kBest, [&] { shown.subTabs.setCurrentIndex(from); },
        [&] {
          shown.subTabs.setCurrentIndex(tab.index);
          shown.drawn(tab.index);
        });
    const ListStatement raw = rawListOf(sorting, tab);
    const double floor = bestMilliseconds(kBest, [&] { bareRead(db, raw); });
    printAgainstFloor(tab.caption, program, floor);
    std::printf("  %d rows, windowed: %s\n", shown.rows(tab.index).recordCount(),
                shown.rows(tab.index).isWindowed() ? "yes" : "no");
  }
  // The least a windowed list can read: the rows a grid shows, from the last one back, and
  // the row count its scroll bar needs.
  const ListStatement newest = newestRowsStatement(invoiceList.selectSql());
  printAgainstFloor("Faktury podstawowe beside its last 100 rows and row count",
                    bestAfter(
                        kBest, [&] { shown.subTabs.setCurrentIndex(archivetab::Release); },
                        [&] {
                          shown.subTabs.setCurrentIndex(archivetab::Basic);
                          shown.drawn(archivetab::Basic);
                        }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, newest);
                      bareRead(db, {QStringLiteral("SELECT COUNT(*) FROM LUMENO"), {}});
                    }));

  // ---- the refresh button, standing on a document 3/4 down the list
  const QString kept = [&] {
    QString number;
    forEachRow(QStringLiteral("SELECT NR_LUMENO FROM LUMENO WHERE NR_LUMENO STARTING WITH ?"),
               {QStringLiteral("%1/").arg(invoices * 3 / 4)},
               [&](platform::Dataset& q) { number = q.asString(QStringLiteral("NR_LUMENO")); });
    return number.trimmed();
  }();
  printFloorHeading("the sales list (best of 5)");
  platform::Dataset& invoiceRows = shown.rows(archivetab::Basic);
  const platform::DatasetStatistics beforeRefresh = invoiceRows.statistics();
  auto& refresh = shown.control<QPushButton>("btnLumenoPRefresh");
  const double refreshed = bestAfter(
      kBest, [&] { archive::subTab(archivetab::Basic)->locateInList(kept, false); },
      [&] {
        refresh.click();
        shown.drawn(archivetab::Basic);
      });
  // The floor: what the grid shows afterwards, the newest rows the reload stands on first,
  // the kept row and the rows on either side of it.
  const QVariant keptOrder = db.selectValue(
      QStringLiteral("SELECT %1 FROM LUMENO WHERE NR_LUMENO = ?")
          .arg(numberOrderKey(QStringLiteral("DATA_WYST"), QStringLiteral("NR_LUMENO"))),
      {kept});
  const auto shownRowsFloor = [&] {
    bareRead(db, newest);
    bareRead(db, {QStringLiteral("SELECT * FROM LUMENO WHERE NR_LUMENO = ?"), {kept}});
    bareRead(db, rowsBesideStatement(invoiceList.selectSql(), keptOrder, true));
    bareRead(db, rowsBesideStatement(invoiceList.selectSql(), keptOrder, false));
  };
  printAgainstFloor("refresh keeping the current row", refreshed, bestMilliseconds(kBest, shownRowsFloor));
  std::printf("  current before %s, after %s; per refresh %.1f reading statements (%.1f counts), %.1f rows fetched\n",
              qPrintable(kept), qPrintable(shown.current(archivetab::Basic)),
              double(invoiceRows.statistics().readStatements - beforeRefresh.readStatements) / kBest,
              double(invoiceRows.statistics().counts - beforeRefresh.counts) / kBest,
              double(invoiceRows.statistics().rowsFetched - beforeRefresh.rowsFetched) / kBest);
  std::printf("  the grid shows the row at %d of %d; exact: %d of %d\n", invoiceRows.displayRecNo(),
              invoiceRows.displayRowCount(), invoiceRows.recNo(), invoiceRows.recordCount());
  // Its two halves: the list read again standing on its newest row, and the kept row found.
  const auto locateKept = [&] { archive::subTab(archivetab::Basic)->locateInList(kept, false); };
  printAgainstFloor("... the list read again (refresh standing on the newest row)",
                    bestAfter(
                        kBest, [&] { invoiceRows.last(); },
                        [&] {
                          refresh.click();
                          shown.drawn(archivetab::Basic);
                        }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, newest);
                      bareRead(db, {QStringLiteral("SELECT COUNT(*) FROM LUMENO"), {}});
                    }));
  printAgainstFloor("... the kept row found 3/4 down the list", bestAfter(kBest, [&] { invoiceRows.last(); }, locateKept),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, {QStringLiteral("SELECT * FROM LUMENO WHERE NR_LUMENO = ?"), {kept}});
                    }));

  // ---- one key in the search box, in each mode
  auto& edit = shown.control<QLineEdit>("edtWantedInvoice");
  auto& clear = shown.control<QPushButton>("btnClearSearchInvoices");
  struct SearchKey {
    const char* what;
    const char* radio;
    const char* typed;  // in the box already
    char key;           // the key pressed
  };
  const SearchKey keys[] = {
      {"search key, number (\"777\" + '7')", "rbNumber", "777", '7'},
      {"search key, purchaser (\"Kontrahent 1\" + '7')", "rbPurchaser", "Kontrahent 1", '7'},
      {"search key, items (\"Towar 3\" + '7')", "rbItem", "Towar 3", '7'},
  };
  printFloorHeading("the search box of the sales list (target 50 ms, best of 5)");
  for (const SearchKey& key : keys) {
    shown.control<QRadioButton>(key.radio).click();
    const platform::DatasetStatistics before = invoiceRows.statistics();
    const double program = bestAfter(
        kBest, [&] { edit.setText(QLatin1String(key.typed)); },
        [&] {
          QTest::keyClick(&edit, key.key);
          shown.drawn(archivetab::Basic);
        });
    const ListStatement raw = invoiceList.selectSql();
    printAgainstFloor(key.what, program, bestMilliseconds(kBest, [&] { bareRead(db, raw); }));
    const platform::DatasetStatistics& after = invoiceRows.statistics();
    std::printf("  %d rows found; per key %.1f reading statements, %.1f rows fetched\n", invoiceRows.recordCount(),
                double(after.readStatements - before.readStatements) / kBest,
                double(after.rowsFetched - before.rowsFetched) / kBest);
    clear.click();
  }

  // ---- ten quick keystrokes: each one reloads the list before the next is handled
  shown.control<QRadioButton>("rbNumber").click();
  const QString typed = QStringLiteral("12345/10/2");
  double all = 0, last = 0, slowest = 0, rawAll = 0, rawLast = 0;
  edit.clear();
  for (const QChar c : typed) {
    last = milliseconds([&] {
      QTest::keyClick(&edit, c.toLatin1());
      shown.drawn(archivetab::Basic);
    });
    all += last;
    slowest = std::max(slowest, last);
    const ListStatement raw = invoiceList.selectSql();
    rawLast = bestMilliseconds(1, [&] { bareRead(db, raw); });
    rawAll += rawLast;
  }
  printAgainstFloor("ten keystrokes \"12345/10/2\", all ten", all, rawAll);
  printAgainstFloor("... the wait after the tenth", last, rawLast);
  std::printf("  slowest keystroke %.2f ms, %d rows found\n", slowest, shown.rows(archivetab::Basic).recordCount());
  clear.click();
  shown.drawn(archivetab::Basic);

  // ---- the paid box over 1,000 selected rows; each round turns them all over
  platform::DataGrid& grid = *platform::DataGrid::of(&shown.grid(archivetab::Basic));
  const auto selectThousand = [&] {
    grid.clearSelection();
    for (int row = 0; row < 1000; ++row) grid.setRowSelected(row, true);
  };
  selectThousand();
  const QStringList numbers = shown.page.selectedNumbers(archivetab::Basic);
  auto& paidBox = shown.control<QCheckBox>("checkZaplacona0");
  const double toggled = bestAfter(kBest, selectThousand, [&] {
    paidBox.click();
    shown.drawn(archivetab::Basic);
  });
  QString marks;
  for (int i = 0; i < numbers.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
  int paid = 0;
  const double rawUpdate = bestMilliseconds(kBest, [&] {
    QVariantList values{paid};
    for (const QString& number : numbers) values << number;
    auto unit = db.newTransaction();
    db.execute(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = ? WHERE NR_LUMENO IN (%1)").arg(marks), values, unit.get());
    unit->commit();
    paid = 1 - paid;
  });
  printFloorHeading("the paid box (best of 5)");
  printAgainstFloor("paid box clicked over 1000 selected rows", toggled, rawUpdate);
  std::printf("  %lld selected, %d of them paid now\n", static_cast<long long>(numbers.size()),
              db.selectValue(QStringLiteral("SELECT COUNT(*) FROM LUMENO WHERE ZAPLACONA = 0 AND NR_LUMENO IN (%1)").arg(marks),
                             QVariantList(numbers.begin(), numbers.end()))
                  .toInt());

  // ---- 20 invoices reopened and printed to PDF, as a batch of the archive does
  QTemporaryDir pdfFolder;
  TFormReports reports;
  reports.init(&started.print, program.configuration.get());
  started.print.setAutoPdf(true);
  started.print.setPdfFolder(pdfFolder.path() + QLatin1Char('/'));
  MainWindowModel& model = window.model();
  IIssueTab& issue = *model.issueTab;
  const QStringList printed = numbers.mid(0, 20);
  model.interactiveMode = false;
  // The reopening alone, for the share of the printout in the figure below.
  const double reopening = milliseconds([&] {
    for (const QString& number : printed) issue.reopenStoredDocument(archivetab::Basic, number, false);
  });
  int reopened = 0, done = 0;
  const double batch = milliseconds([&] {
    for (const QString& number : printed) {
      if (!issue.reopenStoredDocument(archivetab::Basic, number, false)) continue;
      ++reopened;
      if (issue.DrukujWystaw(OutputMode::Pdf)) ++done;
    }
  });
  model.interactiveMode = true;
  QTemporaryDir bareFolder;
  const double bare = milliseconds([&] {
    for (int i = 0; i < printed.size(); ++i) writeBarePdfPage(bareFolder.filePath(QStringLiteral("%1.pdf").arg(i)));
  });
  printFloorHeading("printing (once)");
  printAgainstFloor("20 invoices reopened and printed to PDF", batch, bare);
  printAgainstFloor("... of which the 20 reopenings", reopening, bare);
  std::printf("  %d reopened, %d printed, %lld PDF files written\n", reopened, done,
              static_cast<long long>(QDir(pdfFolder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size()));
  window.close();
  return 0;
}
