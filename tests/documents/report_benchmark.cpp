// Prints how long the bill with 5 items and a 500-row list take to reach a PDF file.
// Usage: report_benchmark [output folder]  (the PDF files stay there for a look)
#include "BillFixture.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  // Set before the QApplication is created, because the platform plugin is chosen in its
  // constructor. Offscreen lets the program run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  // Registers the compiled-in resources before the list template is loaded from its resource path.
  Q_INIT_RESOURCE(benchmark);

  TFormReports form;
  form.init(nullptr, nullptr);
  BillFixture bill;
  // Items go in before setVariables(), which reads the totals from them.
  bill.addItems(5);
  bill.bind(form);
  platform::Report* report = form.getReport(16);
  bill.setVariables(*report);
  form.setCommonVariables(report);
  // Loading and filling are done outside the timer. Three rounds on the same report let the first
  // run be compared with repeated ones.
  for (int round = 0; round < 3; ++round) {
    QElapsedTimer timer;
    timer.start();
    report->prepare();
    // The timer is not restarted after this reading, so the total printed below includes the
    // layout time. Nanoseconds divided by 1e6 give milliseconds.
    const qint64 laid = timer.nsecsElapsed();
    platform::writePdf(report->prepared(), folder + QStringLiteral("/bill.pdf"));
    std::printf("bill, 5 items:   layout %6.1f ms, total to PDF %6.1f ms\n", laid / 1e6, timer.nsecsElapsed() / 1e6);
  }

  auto list = platform::Report::load(QStringLiteral(":/benchmark/List.xml"));
  platform::MemoryDataset rows({"LP", "NAZWA", "KWOTA"});
  for (int i = 1; i <= 500; ++i) rows.addRow({i, QStringLiteral("Pozycja listy nr %1 – Żółć").arg(i), i * 12.5});
  platform::ReportDataAdapter adapter(QStringLiteral("ReportData"));
  adapter.bind(&rows);
  list->addDataset(&adapter);
  for (int round = 0; round < 3; ++round) {
    QElapsedTimer timer;
    timer.start();
    // Held by reference, so the pages are written and counted within the round, before the next
    // prepare().
    const auto& pages = list->prepare();
    const qint64 laid = timer.nsecsElapsed();
    platform::writePdf(pages, folder + QStringLiteral("/list.pdf"));
    std::printf("list, 500 rows:  layout %6.1f ms, total to PDF %6.1f ms (%d pages)\n", laid / 1e6,
                timer.nsecsElapsed() / 1e6, pages.pageCount());
  }
  return 0;
}
