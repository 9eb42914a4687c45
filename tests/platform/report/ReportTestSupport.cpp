/*
 * Builds reports from inline XML and turns their output into plain values that tests can compare.
 * Prepared pages are searched directly through their items, while finished PDF files go through
 * the pdftotext program, either as running text or as words with boxes. The words of one page can
 * then be put back together into printed lines.
 */
#include "ReportTestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

std::unique_ptr<platform::Report> reportFromXml(const QString& xml) {
  return platform::Report::fromXml(xml.toUtf8(), QStringLiteral("test"));
}

// The pointers lead into page.items, so they hold only while the page exists and its items are
// unchanged.
std::vector<const platform::PreparedItem*> textItems(const platform::PreparedPage& page, const QString& text) {
  std::vector<const platform::PreparedItem*> found;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Text && item.text() == text) found.push_back(&item);
  return found;
}

QStringList pageTexts(const platform::PreparedPage& page) {
  QStringList texts;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Text) texts.push_back(item.text());
  return texts;
}

QString pdfText(const QString& path, bool layout) {
  QProcess process;
  QStringList arguments;
  if (layout) arguments << QStringLiteral("-layout");
  // The final "-" sends the text to standard output instead of a file beside the PDF.
  arguments << path << QStringLiteral("-");
  process.start(QStringLiteral("pdftotext"), arguments);
  // Waits up to 20 seconds. If the program cannot be started, the result is an empty string, not
  // an error.
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<std::vector<PdfWord>> pdfWords(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  process.waitForFinished(20000);
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  std::vector<std::vector<PdfWord>> pages;
  // One pattern matches both page openings and words, so a single pass meets them in document
  // order.
  static const QRegularExpression tag(QStringLiteral(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      // A page without words still gets its empty entry, so the index stays the page number less
      // one.
      pages.emplace_back();
      continue;
    }
    if (pages.empty()) pages.emplace_back();
    QString text = m.captured(5);
    // The ampersand is decoded last: done first, "&amp;lt;" would turn into "&lt;" and then
    // wrongly into "<".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    pages.back().push_back({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return pages;
}

// Gives one line for each occurrence of the first word. Words belong to it when their vertical
// centres are less than 1 point apart and they do not start further left, with 0.1 point of slack.
QStringList linesStartingWith(const std::vector<PdfWord>& page, const QString& firstWord) {
  QStringList lines;
  for (const auto& start : page) {
    if (start.text != firstWord) continue;
    std::vector<const PdfWord*> line;
    for (const auto& word : page)
      if (std::abs(word.box.center().y() - start.box.center().y()) < 1.0 && word.box.left() >= start.box.left() - 0.1)
        line.push_back(&word);
    // Words may come from the PDF in another order than they are read, so they are sorted from
    // left to right before joining.
    std::sort(line.begin(), line.end(), [](const PdfWord* a, const PdfWord* b) { return a->box.left() < b->box.left(); });
    QStringList texts;
    for (const auto* word : line) texts.push_back(word->text);
    lines.push_back(texts.join(u' '));
  }
  return lines;
}
