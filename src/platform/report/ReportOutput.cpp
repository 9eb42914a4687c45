/*
 * Turns a prepared report into a PDF, a print job, a CSV file or an HTML table. PDF and print
 * share one path: each page sets its own sheet, then is painted with a millimetre-to-pixel scale.
 * CSV and HTML drop the geometry and share another: the texts are gathered into one row per band,
 * escaped for the format and saved in a single step. Failures come back as false.
 */
#include "platform/report/ReportOutput.h"

#include "platform/report/ReportPainter.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <map>

namespace platform {

namespace {

constexpr int kPdfResolution = 300;

// The sheet of a page: its size (A4 or an envelope, a standard size where one matches)
// in its orientation, without margins (the pages place everything themselves).
QPageLayout pageLayoutOf(const PreparedPage& page) {
  // A sheet of 297 x 210 mm becomes the 210 x 297 portrait size plus the Landscape flag, since
  // QPageLayout expects the size in portrait and turns it itself.
  const bool landscape = page.size.width() > page.size.height();
  const QSizeF portrait = landscape ? page.size.transposed() : page.size;
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// The texts of every band in reading order: bands top to bottom, texts left to right.
std::vector<QStringList> bandTexts(const PreparedReport& report) {
  std::vector<QStringList> rows;
  for (const auto& page : report.pages) {
    // Rebuilt for every page, so a band index that occurs on two pages gives two rows. The map
    // yields bands by ascending index, and a band without texts gives no row.
    std::map<int, std::vector<const PreparedItem*>> bands;
    for (const auto& item : page.items)
      if (item.kind == PreparedItem::Kind::Text) bands[item.band].push_back(&item);
    for (auto& [index, items] : bands) {
      // Tops that differ by 1.0 or less count as one line: texts at top 10.0, left 50 and top
      // 10.6, left 20 come out with the second one first.
      std::stable_sort(items.begin(), items.end(), [](const PreparedItem* a, const PreparedItem* b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 1.0) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
      });
      QStringList row;
      for (const auto* item : items) row.push_back(item->text());
      rows.push_back(row);
    }
  }
  return rows;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed save
// leaves an earlier file as it was. commit() also reports a failed write.
bool saveText(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

}  // namespace

bool writePdf(const PreparedReport& report, const QString& path) {
  if (report.pages.empty()) return false;
  QPdfWriter writer(path);
  // The first sheet must be set before the painter begins, because that opens page one.
  writer.setPageLayout(pageLayoutOf(report.pages.front()));
  writer.setResolution(kPdfResolution);
  writer.setTitle(report.title);
  writer.setCreator(QStringLiteral("Tocarra Zevra"));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // 300 / 25.4 is about 11.81 pixels per mm, so a 210 mm width spans about 2480 pixels.
  const double pixelsPerMm = kPdfResolution / 25.4;
  for (size_t i = 0; i < report.pages.size(); ++i) {
    if (i > 0) {
      // A layout takes effect from the next page, so it has to precede newPage().
      writer.setPageLayout(pageLayoutOf(report.pages[i]));
      writer.newPage();
    }
    paintPage(painter, report.pages[i], pixelsPerMm);
  }
  return painter.end() && QFile::exists(path);
}

// An empty name keeps the printer already selected; a copy count below 1 becomes 1.
void configurePrinter(QPrinter& printer, const QString& printerName, int copies) {
  if (!printerName.isEmpty()) printer.setPrinterName(printerName);
  printer.setCopyCount(std::max(1, copies));
}

bool printPrepared(const PreparedReport& report, QPrinter& printer) {
  if (report.pages.empty()) return false;
  // Puts the origin at the sheet's corner instead of the printable area's, which matches the zero
  // margins of the layout.
  printer.setFullPage(true);
  printer.setPageLayout(pageLayoutOf(report.pages.front()));
  printer.setDocName(report.title);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The scale follows the device's own resolution, unlike the fixed one of the PDF.
  const double pixelsPerMm = printer.resolution() / 25.4;
  for (size_t i = 0; i < report.pages.size(); ++i) {
    if (i > 0) {
      printer.setPageLayout(pageLayoutOf(report.pages[i]));
      if (!printer.newPage()) return false;
    }
    paintPage(painter, report.pages[i], pixelsPerMm);
  }
  return painter.end();
}

bool exportCsv(const PreparedReport& report, const QString& path) {
  QString out;
  for (const QStringList& row : bandTexts(report)) {
    QStringList cells;
    for (QString cell : row) {
      if (cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n')) {
        // Inner quotes are doubled before the outer ones are added, or those would be doubled too:
        // 5" a;b becomes "5"" a;b".
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cell = u'"' + cell + u'"';
      }
      cells.push_back(cell);
    }
    out += cells.join(u';') + QStringLiteral("\r\n");
  }
  // The leading bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding.
  return saveText(path, QByteArray("\xEF\xBB\xBF") + out.toUtf8());
}

bool exportHtml(const PreparedReport& report, const QString& path) {
  QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\"><head><meta charset=\"utf-8\"><title>%1</title>"
                               "<style>td{padding:2px 6px;vertical-align:top;font-family:sans-serif;font-size:10pt}"
                               "</style></head><body>\n<table>\n")
                    .arg(report.title.toHtmlEscaped());
  for (const QStringList& row : bandTexts(report)) {
    out += QStringLiteral("<tr>");
    for (const QString& cell : row)
      out += QStringLiteral("<td>") + cell.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</td>");
    out += QStringLiteral("</tr>\n");
  }
  out += QStringLiteral("</table>\n</body></html>\n");
  return saveText(path, out.toUtf8());
}

}  // namespace platform
