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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  Q_INIT_RESOURCE(benchmark);

  TFormReports form;
  form.init(nullptr, nullptr);
  BillFixture bill;
  bill.addItems(5);
  bill.bind(form);
  platform::Report* report = form.getReport(16);
  bill.setVariables(*report);
  form.setCommonVariables(report);
  for (int round = 0; round < 3; ++round) {
    QElapsedTimer timer;
    timer.start();
    report->prepare();
    const qint64 laid = timer.nsecsElapsed();
    platform::writePdf(report->prepared(), folder + QStringLiteral("/bill.pdf"));
    std::printf("bill, 5 items:   layout %6.1f ms, total to PDF %6.1f ms\n", laid / 1e6, timer.nsecsElapsed() / 1e6);
  }

  // A second bill with every optional block on, for a look at the layout (not timed).
  {
    TFormReports full;
    LumenoPrintSettings options;
    options.setHeaderStyle(true);
    options.setGradient(false);
    options.setFooter(QStringLiteral("Serwis Żółw – naprawy telefonów i komputerów, pon.–pt. 9–17"));
  options.setFooterEnabled(true);
    options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
    full.init(&options, nullptr);
    BillFixture many;
    many.addItems(40);
    many.items.addRow({41, QStringLiteral("Naprawa gniazda ładowania"), QStringLiteral("Wymieniono gniazdo USB-C i taśmę"),
                       QStringLiteral("95.11.10.0"), 1.0, 10.0, QStringLiteral("szt."), 90.0, 81.0});
    many.bind(full);
    platform::Report* r = full.getReport(16);
    many.setVariables(*r);
    r->setVariable(QStringLiteral("bOdbiorca"), true);
    r->setVariable(QStringLiteral("sBoldNaglOdbiorca"), QStringLiteral("\"Magazyn Centralny Sp. z o.o.\""));
    r->setVariable(QStringLiteral("sNaglOdbiorca"), QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    r->setVariable(QStringLiteral("sWaluta"), QStringLiteral("\"EUR\""));
    r->setVariable(QStringLiteral("bPrzelicz"), true);
    r->setVariable(QStringLiteral("sKurs"), QStringLiteral("\"Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017\""));
    r->setVariable(QStringLiteral("sBruttoP"), many.grossTotal * 4.2135);
    r->setVariable(QStringLiteral("bPozostalo"), true);
    r->setVariable(QStringLiteral("sWplacono"), many.grossTotal);
    r->setVariable(QStringLiteral("sPozostalo"), 0.0);
    r->setVariable(QStringLiteral("bZaplacona"), true);
    r->setVariable(QStringLiteral("sZamowienie"), QStringLiteral("\"ZL/115/2017\""));
    r->setVariable(QStringLiteral("sDodatkowy"), QStringLiteral("\"Zwolnienie podmiotowe z VAT, art. 113 ust. 1 ustawy o VAT.\""));
    r->setVariable(QStringLiteral("sNaglowek"), QStringLiteral("\"DUPLIKAT z dnia 20.12.2017\""));
    full.run(rmPdfForMail, r, folder + QStringLiteral("/bill-full"));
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
    const auto& pages = list->prepare();
    const qint64 laid = timer.nsecsElapsed();
    platform::writePdf(pages, folder + QStringLiteral("/list.pdf"));
    std::printf("list, 500 rows:  layout %6.1f ms, total to PDF %6.1f ms (%d pages)\n", laid / 1e6,
                timer.nsecsElapsed() / 1e6, pages.pageCount());
  }
  return 0;
}
