// Prints how long the bill (5 items), the invoice (50 items) and a 500-row list take from template to PDF file,
// and, in the same run, how long bare QPdfWriter takes to draw the same text runs, lines,
// fills and pictures (positions and fonts already known): the ratio is the engine's cost
// over the floor. Times are the thread's processor time, the best of 15 alternating rounds.
// Usage: report_benchmark [output folder]  (the PDF files stay there for a look)
#include "BillFixture.h"
#include "InvoiceFixture.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Used both to scale the collected coordinates and as the resolution of the writer in drawBare().
// The two must stay equal or the drawing would change size on the page.
constexpr int kResolution = 300;
// About 11.81 pixels per millimetre, so the 210 mm width of A4 is about 2480 pixels.
constexpr double kPixelsPerMm = kResolution / 25.4;
// Frame and line widths come in points and go through millimetres to pixels: 1 pt is 0.353 mm, or
// about 4.17 pixels.
constexpr double kMmPerPoint = 25.4 / 72.0;

// What a hand-written program would draw for the same pages.
struct Run {
  QFont font;  // point size for the PDF device
  // The left end of the baseline in device pixels, as QPainter::drawText() expects for a point,
  // not the top of the text.
  QPointF at;
  QString text;
};
struct Stroke {
  QLineF line;
  double width = 0;
};
struct Fill {
  QRectF rect;
  QColor color;
};
struct Picture {
  QRectF rect;
  QImage image;
};
// Sorted by kind, so the order of items on the page is lost. drawBare() paints fills first and
// text last, which keeps backgrounds behind the text.
struct BarePage {
  std::vector<Run> runs;
  std::vector<Stroke> strokes;
  std::vector<Fill> fills;
  std::vector<Picture> pictures;
};

// Turns the laid-out items, measured in millimetres, into ready pixel coordinates, so that
// drawBare() has no layout left to do.
std::vector<BarePage> bareDrawing(const platform::PreparedReport& report, int deviceDpi) {
  std::vector<BarePage> pages;
  const double s = kPixelsPerMm;
  for (const auto& page : report.pages) {
    BarePage bare;
    for (const auto& item : page.items) {
      const QRectF r(item.rect.x() * s, item.rect.y() * s, item.rect.width() * s, item.rect.height() * s);
      // An invalid colour means no background. Fill and frame are collected for items of each
      // kind, before the checks for kind below.
      if (item.fill.isValid()) bare.fills.push_back({r, item.fill});
      const double frame = item.frameWidth * kMmPerPoint * s;
      // The frame is a set of bits: 1 left, 2 top, 4 right, 8 bottom. A value of 5 gives the two
      // vertical sides and 15 a full box of four strokes.
      if (item.frame & 1) bare.strokes.push_back({QLineF(r.topLeft(), r.bottomLeft()), frame});
      if (item.frame & 2) bare.strokes.push_back({QLineF(r.topLeft(), r.topRight()), frame});
      if (item.frame & 4) bare.strokes.push_back({QLineF(r.topRight(), r.bottomRight()), frame});
      if (item.frame & 8) bare.strokes.push_back({QLineF(r.bottomLeft(), r.bottomRight()), frame});
      // The image is fitted into the rectangle with its proportions kept, at the top left corner:
      // a 200 x 100 image in a 100 x 100 rectangle takes 100 x 50.
      if (item.kind == platform::PreparedItem::Kind::Picture)
        bare.pictures.push_back({QRectF(r.topLeft(), QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio)), item.image});
      if (item.kind == platform::PreparedItem::Kind::Line)
        bare.strokes.push_back({QLineF(item.line.p1() * s, item.line.p2() * s), item.lineWidth * kMmPerPoint * s});
      if (item.kind != platform::PreparedItem::Kind::Text) continue;
      QFont font = item.font;
      font.setPointSizeF(item.font.pointSizeF() * s * 25.4 / deviceDpi);
      for (int i = 0; i < item.lines.size(); ++i) {
        const double x = r.left() + item.padding * s;
        // Works in millimetres and scales at the end. With padding 0.5, line height 4 and ascent
        // 3, the third line (i = 2) has its baseline 11.5 mm below the top of the item.
        const double y = r.top() + (item.padding + i * item.lineHeight + item.ascent) * s;
        bare.runs.push_back({font, QPointF(x, y), item.lines[i]});
      }
    }
    pages.push_back(std::move(bare));
  }
  return pages;
}

void drawBare(const std::vector<BarePage>& pages, const QString& path) {
  QPdfWriter writer(path);
  // Page layout and resolution are set before the painter starts, so they already hold for the
  // first page. Zero margins make the coordinates count from the edge of the paper.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(kResolution);
  // Declared after the writer and so destroyed before it, which ends the painting while the writer
  // still exists. This happens inside the timed call, so finishing the PDF is part of the measured
  // time.
  QPainter painter(&writer);
  for (size_t p = 0; p < pages.size(); ++p) {
    // The writer starts with a page of its own; a call for the first one would leave a blank page
    // in front.
    if (p > 0) writer.newPage();
    for (const auto& fill : pages[p].fills) painter.fillRect(fill.rect, fill.color);
    for (const auto& picture : pages[p].pictures) painter.drawImage(picture.rect, picture.image);
    for (const auto& stroke : pages[p].strokes) {
      QPen pen(Qt::black);
      pen.setWidthF(stroke.width);
      painter.setPen(pen);
      painter.drawLine(stroke.line);
    }
    // Text takes its colour from the pen, which the strokes have just changed.
    painter.setPen(Qt::black);
    const QFont* current = nullptr;
    for (const auto& run : pages[p].runs) {
      // Sets the font only when it differs from the previous run's, sparing the bare drawing
      // repeated changes. The pointer refers into pages, which stays unchanged during the loop.
      if (!current || !(*current == run.font)) {
        painter.setFont(run.font);
        current = &run.font;
      }
      painter.drawText(run.at, run.text);
    }
  }
}

// The processor time the calling thread spends on the work: other programs on a busy machine
// do not count, as they would in wall-clock time.
double milliseconds(const std::function<void()>& work) {
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5. Time spent
    // waiting, or in other threads, is not in this clock.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

// Times the engine (layout and PDF) and bare drawing of the same pages, alternating, and
// prints the best of each.
void compare(const char* what, platform::Report& report, const QString& folder, const QString& name) {
  const int dpi = QPdfWriter(folder + QStringLiteral("/probe.pdf")).logicalDpiY();
  QFile::remove(folder + QStringLiteral("/probe.pdf"));
  // Prepared and collected before the rounds begin, so this work counts for neither side.
  const std::vector<BarePage> bare = bareDrawing(report.prepare(), dpi);
  // Starting values above any expected time, so that the first round replaces them.
  double engine = 1e9, layout = 1e9, floor = 1e9;
  for (int round = 0; round < 15; ++round) {
    double laid = 0;
    // The timings are nested: laid covers prepare() alone, while total covers it and the PDF
    // writing. The minima are taken separately, so the printed engine and layout times may come
    // from different rounds.
    const double total = milliseconds([&] {
      laid = milliseconds([&] { report.prepare(); });
      platform::writePdf(report.prepared(), folder + QStringLiteral("/%1.pdf").arg(name));
    });
    engine = std::min(engine, total);
    layout = std::min(layout, laid);
    floor = std::min(floor, milliseconds([&] { drawBare(bare, folder + QStringLiteral("/%1-bare.pdf").arg(name)); }));
  }
  // With 30 ms for the engine and 20 ms for the bare drawing the ratio is 1.50.
  std::printf("%-16s engine %6.1f ms (layout %5.1f ms), bare QPdfWriter %6.1f ms, ratio %.2f (%d pages)\n", what,
              engine, layout, floor, engine / floor, report.prepared().pageCount());
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication is constructed, as that is when Qt picks its platform plugin;
  // offscreen lets the program run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  // Registers the compiled-in resources before the list template is loaded from a resource path
  // below.
  Q_INIT_RESOURCE(benchmark);

  TFormReports form;
  form.init(nullptr, nullptr);
  BillFixture bill;
  bill.addItems(5);
  bill.bind(form);
  platform::Report* report = form.getReport(16);
  bill.setVariables(*report);
  // The timed documents go from here straight to compare(), without form.run(); the untimed ones
  // are written through run().
  form.setCommonVariables(report);
  compare("bill, 5 items:", *report, folder, QStringLiteral("bill"));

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
    many.addItem(QStringLiteral("Naprawa gniazda ładowania"), QStringLiteral("Wymieniono gniazdo USB-C i taśmę"),
                 QStringLiteral("95.11.10.0"), 1.0, 10.0, 90.0, 81.0);
    many.bind(full);
    platform::Report* r = full.getReport(16);
    many.setVariables(*r);
    r->setVariable(QStringLiteral("bOdbiorca"), true);
    r->setVariable(QStringLiteral("sBoldNaglOdbiorca"), QStringLiteral("\"Magazyn Centralny Sp. z o.o.\""));
    r->setVariable(QStringLiteral("sNaglOdbiorca"), QStringLiteral("ul. Składowa 5\r\n61-001 Poznań"));
    r->setVariable(QStringLiteral("sWaluta"), QStringLiteral("\"EUR\""));
    r->setVariable(QStringLiteral("bPrzelicz"), true);
    r->setVariable(QStringLiteral("sKurs"), QStringLiteral("\"Kurs EUR: 4,2135 zł, tabela NBP 245/A/NBP/2017 z 15.12.2017\""));
    r->setVariable(QStringLiteral("sBruttoP"), many.grossTotal() * 4.2135);
    r->setVariable(QStringLiteral("bPozostalo"), true);
    // Paid in full: the paid amount equals the total, nothing remains and bZaplacona is true, so
    // the three values agree.
    r->setVariable(QStringLiteral("sWplacono"), many.grossTotal());
    r->setVariable(QStringLiteral("sPozostalo"), 0.0);
    r->setVariable(QStringLiteral("bZaplacona"), true);
    r->setVariable(QStringLiteral("sZamowienie"), QStringLiteral("\"ZL/115/2017\""));
    r->setVariable(QStringLiteral("sDodatkowy"), QStringLiteral("\"Zwolnienie podmiotowe z VAT, art. 113 ust. 1 ustawy o VAT.\""));
    r->setVariable(QStringLiteral("sNaglowek"), QStringLiteral("\"DUPLIKAT z dnia 20.12.2017\""));
    full.run(OutputMode::PdfForMail, r, folder + QStringLiteral("/bill-full"));
  }

  // The invoice with 50 items; then one with every optional block, for a look (not timed).
  {
    TFormReports invoiceForm;
    invoiceForm.init(nullptr, nullptr);
    InvoiceFixture invoice;
    invoice.addItems(50);
    invoice.bind(invoiceForm);
    platform::Report* r = invoiceForm.getReport(0);
    invoice.setVariables(*r);
    invoiceForm.setCommonVariables(r);
    compare("invoice, 50 items:", *r, folder, QStringLiteral("invoice"));
    InvoiceFixture full;
    full.addItems(12);
    full.addItem(QStringLiteral("Serwer z montażem i konfiguracją"), 2, 12345.67, QStringLiteral("23"), 12.5,
                 QStringLiteral("95.11.10.0"));
    full.bind(invoiceForm);
    // Fetched again after the second invoice is bound to the same form. compare() has finished
    // with the first report by then, so rebinding does not disturb the timing.
    r = invoiceForm.getReport(0);
    full.setVariables(*r, true);
    invoiceForm.run(OutputMode::PdfForMail, r, folder + QStringLiteral("/invoice-full"));
  }

  auto list = platform::Report::load(QStringLiteral(":/benchmark/List.xml"));
  platform::MemoryDataset rows({"LP", "NAZWA", "KWOTA"});
  // Amounts rise by 12.5 a row, from 12.5 to 6250, and the names include Polish letters so that
  // the text is not plain ASCII.
  for (int i = 1; i <= 500; ++i) rows.addRow({i, QStringLiteral("Pozycja listy nr %1 – Żółć").arg(i), i * 12.5});
  platform::ReportDataAdapter adapter(QStringLiteral("ReportData"));
  // The list has no form behind it, so its dataset is wired by hand: rows to adapter, adapter to
  // report. Both are locals of main() and outlive the compare() call that reads them.
  adapter.bind(&rows);
  list->addDataset(&adapter);
  compare("list, 500 rows:", *list, folder, QStringLiteral("list"));
  return 0;
}
