/*
 * Lays text out against a one-pixel image set to 600 dots per inch and turns the results from dots
 * into millimetres. The measuring methods share one cache that holds the metrics of the last font
 * used. measure() first splits a text at its own line breaks and hands a paragraph to Qt's layout
 * only when wrapping is on and it is too wide.
 */
#include "platform/report/TextMeasurer.h"

#include <QFontDatabase>
#include <QTextLayout>

#include <algorithm>

namespace platform {

namespace {
constexpr double kDotsPerInch = 600.0;
constexpr double kDotsPerMm = kDotsPerInch / 25.4;
}  // namespace

double MeasuredText::widest() const {
  double widest = 0;
  for (double w : widths) widest = std::max(widest, w);
  return widest;
}

// Only the image's resolution matters here: 600 / 0.0254 is 23622.05, so both axes get 23622 dots
// per metre.
TextMeasurer::TextMeasurer() : device_(1, 1, QImage::Format_ARGB32) {
  const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
  device_.setDotsPerMeterX(dotsPerMetre);
  device_.setDotsPerMeterY(dotsPerMetre);
}

// The reference points into the cache, so it holds only until a call with a different font
// replaces the entry.
const QFontMetricsF& TextMeasurer::metrics(const QFont& font) const {
  if (!lastMetrics_ || !(font == lastFont_)) {
    lastFont_ = font;
    lastMetrics_.emplace(font, &device_);
  }
  return *lastMetrics_;
}

MeasuredText TextMeasurer::measure(const QString& text, const QFont& font, double width, bool wrap) const {
  MeasuredText result;
  const QFontMetricsF& m = metrics(font);
  result.lineHeight = m.lineSpacing() / kDotsPerMm;
  result.ascent = m.ascent() / kDotsPerMm;
  result.descent = m.descent() / kDotsPerMm;
  // An empty text has no lines, so its height() is 0, though the font's own measures are already
  // filled in.
  if (text.isEmpty()) return result;

  const auto paragraphs = [&] {
    if (!text.contains(u'\n') && !text.contains(u'\r')) return QStringList{text};
    QString normalized = text;
    // CR LF is replaced first so that it counts as one break: "a\r\nb\rc" gives three lines, not
    // four.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return normalized.split(u'\n');
  }();
  const double widthDots = std::max(1.0, width * kDotsPerMm);
  for (const QString& paragraph : paragraphs) {
    const double natural = paragraph.isEmpty() ? 0 : m.horizontalAdvance(paragraph);
    // Half a dot of tolerance absorbs rounding. An empty paragraph has width 0 and so still yields
    // a line, which keeps blank lines in the height.
    if (!wrap || natural <= widthDots + 0.5) {
      result.lines.push_back(paragraph);
      result.widths.push_back(natural / kDotsPerMm);
      continue;
    }
    QTextLayout layout(paragraph, font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(widthDots);
      const qsizetype end = line.textStart() + line.textLength();
      // A break beside a space, or just after a hyphen or en dash, is an ordinary one; any other
      // break before the paragraph's end has split a word.
      if (end > 0 && end < paragraph.size() && !paragraph[end - 1].isSpace() && !paragraph[end].isSpace() &&
          paragraph[end - 1] != u'-' && paragraph[end - 1] != u'\u2013')
        result.brokenWord = true;
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      while (piece.endsWith(u' ')) piece.chop(1);
      result.lines.push_back(piece);
      // Measured again after the trailing spaces are gone, so they do not widen the line.
      result.widths.push_back(m.horizontalAdvance(piece) / kDotsPerMm);
    }
    layout.endLayout();
  }
  return result;
}

double TextMeasurer::textWidth(const QString& text, const QFont& font) const {
  return metrics(font).horizontalAdvance(text) / kDotsPerMm;
}

double TextMeasurer::lineHeight(const QFont& font) const { return metrics(font).lineSpacing() / kDotsPerMm; }

QString defaultFontFamily() {
  // Looked up once, on the first call, and kept for the rest of the process.
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const QString& candidate : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")})
      if (families.contains(candidate)) return candidate;
    return QStringLiteral("Sans Serif");
  }();
  return family;
}

QFont reportFont(const QString& family, double pointSize, bool bold, bool italic, bool underline) {
  QFont font(family.isEmpty() ? defaultFontFamily() : family);
  font.setPointSizeF(pointSize > 0 ? pointSize : 9.0);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Outlines without hinting measure the same on every device.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

}  // namespace platform
