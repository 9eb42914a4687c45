/*
 * Builds a bar chart from ready values as lines, boxes and texts, relative to the chart's top left
 * corner. The value range, extended to include zero, gives the step and the ticks; the widest tick
 * label gives the left margin, and the room between the margins lets yOf() map values to heights.
 * Grid and axis come first in the list, the bars with their labels after them.
 */
#include "platform/report/ChartBuilder.h"

#include "platform/report/PreparedText.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kSmallestLabelPoints = 4.5;

// A step of 1, 2, 2.5 or 5 times a power of ten near a sixth of the range.
double niceStep(double range) {
  // Needs a range above zero for the logarithm. A range of 80 gives 13.3, magnitude 10 and 1.33,
  // so the step is 20; a range of 45 gives 7.5, above the candidates, so the step is 10.
  const double raw = range / 6.0;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normalized = raw / magnitude;
  double step = 10;
  for (double candidate : {1.0, 2.0, 2.5, 5.0})
    if (normalized <= candidate + 1e-9) {
      step = candidate;
      break;
    }
  return step * magnitude;
}

PreparedItem lineItem(QPointF from, QPointF to, const QColor& color, double points) {
  PreparedItem item;
  item.kind = PreparedItem::Kind::Line;
  item.line = QLineF(from, to);
  item.rect = QRectF(from, to).normalized();
  item.frameColor = color;
  item.lineWidth = points;
  return item;
}

// A one-line label that fits the width: its font shrinks down to the smallest label size;
// false when even that is too wide.
bool fitLabel(const QString& text, QFont font, double width, const TextMeasurer& measurer, QFont& fitted,
              MeasuredText& measured) {
  // font is a copy and fitted changes only on success, while measured is overwritten by each try.
  for (double size = font.pointSizeF(); size >= kSmallestLabelPoints - 1e-9; size -= 0.25) {
    font.setPointSizeF(size);
    measured = measurer.measure(text, font, width, false);
    if (measured.widest() <= width + 1e-6) {
      fitted = font;
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<PreparedItem> buildChart(const ObjectSpec& spec, const QSizeF& size, const QFont& font,
                                     const std::vector<ChartBar>& bars, const TextMeasurer& measurer,
                                     FormatLanguage language) {
  std::vector<PreparedItem> items;
  double low = 0, high = 0;
  for (const auto& bar : bars) {
    low = std::min(low, bar.value);
    high = std::max(high, bar.value);
  }
  // With no bars or only zeros the range becomes 0 to 1, since niceStep() and yOf() cannot work
  // with an empty one.
  if (high - low < 1e-9) high = low + 1;
  const double step = niceStep(high - low);
  // Values from -12 to 68 have a step of 20 and an axis from -20 to 80. The 1e-9 keeps a value
  // lying on a tick from adding another step through rounding.
  const double axisLow = std::floor(low / step + 1e-9) * step;
  const double axisHigh = std::ceil(high / step - 1e-9) * step;
  const int decimals = step >= 1 ? 0 : 2;

  std::vector<std::pair<double, QString>> ticks;
  // Half a step of slack keeps the last tick despite the rounding errors of repeated adding, and a
  // remainder next to zero is shown as 0.
  for (double v = axisLow; v <= axisHigh + step / 2; v += step)
    ticks.push_back({v, formatValue(std::abs(v) < step / 1e6 ? 0.0 : v, spec.format, decimals, language)});
  const double lineHeight = measurer.lineHeight(font);
  double labelWidth = 0;
  for (const auto& tick : ticks) labelWidth = std::max(labelWidth, measurer.textWidth(tick.second, font));
  labelWidth += 0.5;

  const double left = labelWidth + 1.5;
  const double right = size.width() - 0.5;
  const double top = lineHeight + 0.5;
  const double bottom = size.height() - lineHeight - 1.5;
  // A chart too small for its labels, or without bars, stays empty.
  if (right <= left || bottom <= top || bars.empty()) return items;
  const auto yOf = [&](double v) { return bottom - (v - axisLow) / (axisHigh - axisLow) * (bottom - top); };
  const QColor grid(0xc8, 0xc8, 0xc8), ink(0x40, 0x40, 0x40);

  for (const auto& [value, label] : ticks) {
    const double y = yOf(value);
    items.push_back(lineItem({left, y}, {right, y}, std::abs(value) < step / 1e6 ? ink : grid, 0.25));
    const MeasuredText measured = measurer.measure(label, font, labelWidth, false);
    items.push_back(textItem(measured, font, QRectF(0, y - lineHeight / 2, labelWidth, lineHeight),
                             Qt::AlignRight | Qt::AlignTop, ink, 0));
  }
  items.push_back(lineItem({left, top}, {left, bottom}, ink, 0.5));

  const double slot = (right - left) / static_cast<double>(bars.size());
  const double barWidth = slot * 0.62;
  const double zero = yOf(0);
  QFont valueFont = font;
  valueFont.setPointSizeF(std::max(kSmallestLabelPoints, font.pointSizeF() - 1));
  for (size_t i = 0; i < bars.size(); ++i) {
    const double slotLeft = left + slot * static_cast<double>(i);
    const double y = yOf(bars[i].value);
    PreparedItem bar;
    bar.kind = PreparedItem::Kind::Rect;
    // A negative bar hangs down from the zero line, so the smaller y is taken as its top.
    bar.rect = QRectF(QPointF(slotLeft + (slot - barWidth) / 2, std::min(y, zero)),
                      QPointF(slotLeft + (slot + barWidth) / 2, std::max(y, zero)));
    bar.fill = spec.fill;
    items.push_back(bar);

    QFont fitted;
    MeasuredText measured;
    // A label too wide even at the smallest size is left out; its bar stays.
    if (fitLabel(bars[i].label, font, slot - 0.4, measurer, fitted, measured))
      items.push_back(textItem(measured, fitted, QRectF(slotLeft, bottom + 0.8, slot, lineHeight),
                               Qt::AlignHCenter | Qt::AlignTop, spec.color, 0));
    if (spec.chartValueLabels && std::abs(bars[i].value) > 1e-9 &&
        fitLabel(formatValue(bars[i].value, spec.format, -1, language), valueFont, slot - 0.4, measurer, fitted, measured)) {
      const double labelTop = bars[i].value >= 0 ? y - measured.lineHeight - 0.3 : y + 0.3;
      items.push_back(textItem(measured, fitted, QRectF(slotLeft, labelTop, slot, measured.lineHeight),
                               Qt::AlignHCenter | Qt::AlignTop, ink, 0));
    }
  }
  return items;
}

}  // namespace platform
