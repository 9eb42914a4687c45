/*
 * Prepares small reports from inline templates, writes them as PDF, CSV or HTML or through a
 * QPrinter, and reads the results back to compare texts, fonts, pictures and sheet sizes. The
 * fixture supplies one report with just a title band, fed by a one-row dataset and a variable; its
 * tests call prepare() and hand the pages to a writer. PDF files are inspected by outside
 * programs, pdffonts and pdfinfo here and pdftotext behind pdfText, so these must be installed.
 * Picture sources, printer setup and paper sizes are tested with reports of their own.
 */
#include "platform/report/ReportOutput.h"

#include "ReportTestSupport.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// The second text holds both a semicolon and quotes, so the same band exercises CSV quoting and
// HTML escaping.
const char* const kTemplate = R"(<report name="Wydruk" title="Próbny wydruk">
  <variables><variable name="sTekst" type="text"/></variables>
  <title height="30">
    <picture name="imgLogo" x="0" y="0" width="40" height="20" source="firma.LOGO"/>
    <text x="50" y="0" width="140" height="8" font-size="14" bold="true">[sTekst]</text>
    <text x="50" y="10" width="40" height="6">Kwota; "brutto"</text>
    <text x="100" y="10" width="40" height="6" align="right">[money(1234.5)] zł</text>
  </title>
</report>)";

// Encodes a 60 x 30 image in memory. The size differs from the 40 x 20 image of the Pictures test,
// which tells the two apart by it.
QByteArray jpegLogo() {
  QImage image(60, 30, QImage::Format_RGB32);
  image.fill(QColor(30, 80, 120));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

// The adapter keeps the name "firma" that the template uses in firma.LOGO. The dataset is declared
// before the adapter bound to its address, and the report last, so destruction runs from the
// report back to the data.
class OutputTest : public ::testing::Test {
 protected:
  OutputTest() : firm({"LOGO"}), adapter(QStringLiteral("firma")) {
    firm.addRow({jpegLogo()});
    // Puts the dataset on its single row, since no master band in this template walks through the
    // rows.
    firm.first();
    adapter.bind(&firm);
    report = reportFromXml(QString::fromUtf8(kTemplate));
    report->addDataset(&adapter);
    report->setVariable(QStringLiteral("sTekst"), QStringLiteral("Zażółć gęślą jaźń – ČŠŽ ÄÖÜß éèçà ĽĹŔ"));
  }
  QTemporaryDir dir;
  platform::MemoryDataset firm;
  platform::ReportDataAdapter adapter;
  std::unique_ptr<platform::Report> report;
};

TEST_F(OutputTest, PdfCarriesExtractableTextEmbeddedFontsAndThePicture) {
  const auto& prepared = report->prepare();
  int pictures = 0;
  for (const auto& item : prepared.pages.at(0).items)
    if (item.kind == platform::PreparedItem::Kind::Picture) ++pictures;
  EXPECT_EQ(pictures, 1);

  const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
  ASSERT_TRUE(platform::writePdf(prepared, path));
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Zażółć gęślą jaźń – ČŠŽ ÄÖÜß éèçà ĽĹŔ"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1 234,50 zł")));

  QProcess fonts;
  fonts.start(QStringLiteral("pdffonts"), {path});
  fonts.waitForFinished(20000);
  const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
  // pdffonts prints two heading lines, the column names and a row of dashes, so mid(2) leaves one
  // line per font.
  const QStringList lines = list.split(u'\n', Qt::SkipEmptyParts).mid(2);
  // An empty list would let the loop below pass without checking a font, for instance when
  // pdffonts could not be started.
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& line : lines) EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
}

TEST_F(OutputTest, APdfIntoAFolderThatDoesNotExistFails) {
  // The folder "brak" is never created inside the temporary directory, so the file cannot be
  // opened.
  EXPECT_FALSE(platform::writePdf(report->prepare(), dir.filePath(QStringLiteral("brak/wydruk.pdf"))));
  // Here the folder exists, so the refusal comes from the report having no pages.
  EXPECT_FALSE(platform::writePdf(platform::PreparedReport(), dir.filePath(QStringLiteral("pusty.pdf"))));
}

TEST_F(OutputTest, CsvSeparatesTextsBySemicolonAndQuotesWhatNeedsIt) {
  const QString path = dir.filePath(QStringLiteral("wydruk.csv"));
  ASSERT_TRUE(platform::exportCsv(report->prepare(), path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The mark is checked on the raw bytes, before they are decoded to text.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));  // so spreadsheets read it as UTF-8
  // The title's texts lie at y 0 and y 10, yet the expected record joins all three with semicolons
  // and ends in CR LF. A text with a semicolon or quotes is wrapped in quotes and its inner quotes
  // doubled: Kwota; "brutto" becomes "Kwota; ""brutto""".
  const QString csv = QString::fromUtf8(bytes);
  // Amounts keep the no-break space between digit groups, as spreadsheets in Polish write them.
  EXPECT_TRUE(csv.contains(QStringLiteral("Zażółć gęślą jaźń – ČŠŽ ÄÖÜß éèçà ĽĹŔ;\"Kwota; \"\"brutto\"\"\";1\u00a0234,50 zł\r\n")))
      << csv.toStdString();
}

TEST_F(OutputTest, HtmlEscapesTheTexts) {
  const QString path = dir.filePath(QStringLiteral("wydruk.html"));
  ASSERT_TRUE(platform::exportHtml(report->prepare(), path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(html.contains(QStringLiteral("<td>Kwota; &quot;brutto&quot;</td>")));
  // The page title comes from the report's title attribute, not from its name, which is "Wydruk".
  EXPECT_TRUE(html.contains(QStringLiteral("<title>Próbny wydruk</title>")));
}

TEST(Pictures, ComeFromBlobsInBmpOrJpegFromFilePathsAndFromTheSheetBackground) {
  QTemporaryDir dir;
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  const QString file = dir.filePath(QStringLiteral("bg_S1.bmp"));
  ASSERT_TRUE(image.save(file, "BMP"));

  platform::MemoryDataset rows({"LOGO"});
  rows.addRow({bmp});
  rows.addRow({jpegLogo()});
  // Bytes in no image format: this row must still be accepted, but add no picture item.
  rows.addRow({QByteArray("not a picture")});
  platform::ReportDataAdapter adapter(QStringLiteral("obrazy"));
  adapter.bind(&rows);
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T"><page background="sTlo"/>
    <variables><variable name="sTlo" type="text"/><variable name="sPlik" type="text"/></variables>
    <title height="25"><picture x="0" y="0" width="30" height="20" source="sPlik"/>
      <picture x="40" y="0" width="30" height="20" source="':/brak.png'"/></title>
    <master dataset="obrazy"><data height="22"><picture x="0" y="0" width="30" height="20" source="obrazy.LOGO"/></data></master>
  </report>)X"));
  report->addDataset(&adapter);
  report->setVariable(QStringLiteral("sPlik"), file);
  // The background uses the same file as the first picture but lands in page.background, so it
  // does not add to the picture items counted below.
  report->setVariable(QStringLiteral("sTlo"), file);
  const auto& page = report->prepare().pages.at(0);
  std::vector<QImage> pictures;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Picture) pictures.push_back(item.image);
  // The file, the BMP and the JPEG rows; a missing resource and bad bytes draw nothing.
  ASSERT_EQ(pictures.size(), 3u);
  // Items follow the order of the bands: the title's file picture first, then the rows. BMP keeps
  // colours exactly, so red can be compared; JPEG is lossy, so only the size is checked for it.
  EXPECT_EQ(pictures[0].size(), QSize(40, 20));
  EXPECT_EQ(pictures[1].pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(pictures[2].size(), QSize(60, 30));
  EXPECT_FALSE(page.background.isNull());

  // An empty variable means no background. The report is prepared again because the pages hold
  // what the variable was at the time of the earlier call.
  report->setVariable(QStringLiteral("sTlo"), QString());
  EXPECT_TRUE(report->prepare().pages.at(0).background.isNull());
}

TEST(PrinterSetup, TakesThePrinterNameAndCopies) {
  QPrinter printer;
  // PDF output lets the test run on a machine with no printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  platform::configurePrinter(printer, QString(), 3);
  EXPECT_EQ(printer.copyCount(), 3);
  // Starting from 3 copies shows that a count of 0 is raised to 1 rather than leaving the earlier
  // value in place.
  platform::configurePrinter(printer, QString(), 0);
  EXPECT_EQ(printer.copyCount(), 1);
}

TEST(PrinterSetup, PrintsPreparedPagesOnAPrinter) {
  QTemporaryDir dir;
  auto report = reportFromXml(QStringLiteral(
      "<report name=\"T\"><title height=\"10\"><text x=\"0\" y=\"0\" width=\"90\" height=\"6\">Wydruk na drukarce</text></title></report>"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // With a file name set, the print job ends up in a PDF whose text can be read back.
  printer.setOutputFileName(dir.filePath(QStringLiteral("drukarka.pdf")));
  ASSERT_TRUE(platform::printPrepared(report->prepare(), printer));
  EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("drukarka.pdf"))).contains(QStringLiteral("Wydruk na drukarce")));
}

}  // namespace

namespace {

// The page size pdfinfo reads from a PDF, in millimetres.
QSizeF pdfPageSize(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  info.waitForFinished(20000);
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  const QRegularExpressionMatch m = size.match(text);
  // The default QSizeF is -1 x -1, so unreadable output fails the caller's size comparison instead
  // of passing for a sheet.
  if (!m.hasMatch()) return {};
  // A point is 1/72 inch and an inch 25.4 mm: 595.276 points give 210 mm, the width of A4.
  auto mm = [](const QString& points) { return points.toDouble() * 25.4 / 72; };
  return {mm(m.captured(1)), mm(m.captured(2))};
}

}  // namespace

// Each case is checked twice: the prepared page must have the exact size in millimetres, and the
// PDF sheet must match it within 0.5 mm. One point is about 0.35 mm, so a size rounded to whole
// points still passes.
TEST(PaperSizes, EnvelopeTemplatesPrintOnTheirOwnSheet) {
  const struct {
    const char* size;
    const char* orientation;
    QSizeF sheet;
  } cases[] = {{"A4", "portrait", {210, 297}},  {"C6", "landscape", {162, 114}}, {"DL", "landscape", {220, 110}},
               {"C5", "landscape", {229, 162}}, {"C4", "landscape", {324, 229}}, {"A4", "landscape", {297, 210}}};
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.orientation);
    const auto report = reportFromXml(QStringLiteral("<report name=\"Koperta\"><page size=\"%1\" orientation=\"%2\"/>"
                                                     "<title height=\"10\"><text x=\"0\" y=\"0\" width=\"60\" "
                                                     "height=\"6\">Adresat</text></title></report>")
                                          .arg(QLatin1String(c.size), QLatin1String(c.orientation)));
    const auto& prepared = report->prepare();
    EXPECT_EQ(prepared.pages.at(0).size, c.sheet);
    const QString path = dir.filePath(QStringLiteral("koperta.pdf"));
    // The same path is reused for each case, so a failed write must end the test, or the previous
    // case's sheet would be measured.
    ASSERT_TRUE(platform::writePdf(prepared, path));
    const QSizeF sheet = pdfPageSize(path);
    EXPECT_NEAR(sheet.width(), c.sheet.width(), 0.5);
    EXPECT_NEAR(sheet.height(), c.sheet.height(), 0.5);
  }
  // A sheet size the report does not know is refused while the template is read, before anything
  // is prepared.
  EXPECT_THROW(reportFromXml(QStringLiteral("<report name=\"X\"><page size=\"B5\"/></report>")), platform::ReportError);
}
