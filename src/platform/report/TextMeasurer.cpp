#include "platform/report/TextMeasurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>

namespace platform {

namespace {
constexpr double kDotsPerInch = 600.0;
constexpr double kDotsPerMm = kDotsPerInch / 25.4;
}  // namespace

TextMeasurer::TextMeasurer() : device_(1, 1, QImage::Format_ARGB32) {
  const int dotsPerMetre = static_cast<int>(kDotsPerInch / 0.0254 + 0.5);
  device_.setDotsPerMeterX(dotsPerMetre);
  device_.setDotsPerMeterY(dotsPerMetre);
}

MeasuredText TextMeasurer::measure(const QString& text, const QFont& font, double width, bool wrap) const {
  MeasuredText result;
  const QFontMetricsF metrics(font, &device_);
  result.lineHeight = metrics.lineSpacing() / kDotsPerMm;
  result.ascent = metrics.ascent() / kDotsPerMm;
  if (text.isEmpty()) return result;

  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const double widthDots = std::max(1.0, width * kDotsPerMm);
  for (const QString& paragraph : normalized.split(u'\n')) {
    if (!wrap || paragraph.isEmpty()) {
      result.lines.push_back(paragraph);
      continue;
    }
    QTextLayout layout(paragraph, font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(widthDots);
      QString piece = paragraph.mid(line.textStart(), line.textLength());
      while (piece.endsWith(u' ')) piece.chop(1);
      result.lines.push_back(piece);
    }
    layout.endLayout();
  }
  return result;
}

double TextMeasurer::textWidth(const QString& text, const QFont& font) const {
  return QFontMetricsF(font, &device_).horizontalAdvance(text) / kDotsPerMm;
}

QString defaultFontFamily() {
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
