/*
 * Draws a prepared page by multiplying its millimetre positions by s, the device pixels per
 * millimetre, so the painter's own transform stays as the caller set it. paintPage goes over the
 * page's items once per layer and hands them to the helpers above it. Nothing is measured or
 * wrapped here: line breaks, widths, ascent and line height come ready in the item.
 */
#include "platform/report/ReportPainter.h"

#include "platform/report/ReportTemplate.h"

#include <QPaintDevice>
#include <QPainter>

namespace platform {

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

QRectF toDevice(const QRectF& rect, double s) {
  return QRectF(rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s);
}

// The width is in points: 0.5 pt is 0.176 mm, about 0.67 pixel at 96 dpi. The floor of 0.1 keeps
// it above 0, which Qt would draw as a one-pixel line at any scale. The flat cap ends a line
// exactly at its end points.
QPen pen(const QColor& color, double points, double s) {
  QPen result(color);
  result.setWidthF(std::max(0.1, points * kMmPerPoint * s));
  result.setCapStyle(Qt::FlatCap);
  return result;
}

// The frame is a sum of FrameSide bits, so 5 draws just the left and right sides. Each line is
// centred on the rectangle's edge, half its width outside.
void paintFrame(QPainter& painter, const PreparedItem& item, double s) {
  if (!item.frame) return;
  const QRectF r = toDevice(item.rect, s);
  painter.setPen(pen(item.frameColor, item.frameWidth, s));
  if (item.frame & FrameLeft) painter.drawLine(r.topLeft(), r.bottomLeft());
  if (item.frame & FrameTop) painter.drawLine(r.topLeft(), r.topRight());
  if (item.frame & FrameRight) painter.drawLine(r.topRight(), r.bottomRight());
  if (item.frame & FrameBottom) painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// The font a text is painted in, set on the painter only when it changes.
class FontCache {
 public:
  void use(QPainter& painter, const QFont& font, double s) {
    // Compares with the last font asked for, not with the painter's own, so no other code may set
    // the painter's font while the cache is in use.
    if (set_ && font == source_ && s == scale_) return;
    source_ = font;
    scale_ = s;
    set_ = true;
    QFont device = font;
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // s * 25.4 is the pixels per inch wanted; dividing by the device's dpi leaves the factor for
    // the point size. At zoom 1.5 on a 96 dpi image that is 144 / 96, so 9 pt becomes 13.5 pt.
    device.setPointSizeF(font.pointSizeF() * s * 25.4 / dpi);
    painter.setFont(device);
  }

 private:
  QFont source_;
  double scale_ = 0;
  bool set_ = false;
};

void paintText(QPainter& painter, const PreparedItem& item, double s, FontCache& fonts) {
  if (item.lines.isEmpty()) return;
  fonts.use(painter, item.font, s);
  painter.setPen(item.color);

  const double padding = item.padding * s;
  const double textHeight = item.lineHeight * item.lines.size() * s;
  const QRectF box = toDevice(item.rect, s).adjusted(padding, padding, -padding, -padding);
  double top = box.top();
  if (item.align & Qt::AlignBottom) top = box.bottom() - textHeight;
  else if (item.align & Qt::AlignVCenter) top = box.top() + (box.height() - textHeight) / 2;

  // Only a text that overflows its box is clipped to it.
  if (item.clip) {
    // Saved after the font and pen are set, so restore() drops the clip but keeps the font that
    // FontCache counts on.
    painter.save();
    painter.setClipRect(toDevice(item.rect, s));
  }
  for (int i = 0; i < item.lines.size(); ++i) {
    const QString& line = item.lines[i];
    const double width = i < item.lineWidths.size() ? item.lineWidths[i] * s : 0.0;
    double x = box.left();
    if (item.align & Qt::AlignRight) x = box.right() - width;
    else if (item.align & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
    // drawText takes the baseline, not the top of the line: with a line height of 4 mm and an
    // ascent of 3 mm, the third line sits 2 * 4 + 3 = 11 mm below top.
    const double baseline = top + (i * item.lineHeight + item.ascent) * s;
    painter.drawText(QPointF(x, baseline), line);
  }
  if (item.clip) painter.restore();
}

void paintPicture(QPainter& painter, const PreparedItem& item, double s) {
  const QRectF box = toDevice(item.rect, s);
  QRectF target = box;
  if (item.keepAspect && !item.image.isNull()) {
    // The largest size of the picture's proportions that fits the box: a square picture in a 40 x
    // 20 mm box becomes 20 x 20 mm, and pictureAlign places it in the rest. Without keepAspect it
    // is stretched over the whole box.
    QSizeF size = QSizeF(item.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.left(), y = box.top();
    if (item.pictureAlign & Qt::AlignRight) x = box.right() - size.width();
    else if (item.pictureAlign & Qt::AlignHCenter) x = box.left() + (box.width() - size.width()) / 2;
    if (item.pictureAlign & Qt::AlignBottom) y = box.bottom() - size.height();
    else if (item.pictureAlign & Qt::AlignVCenter) y = box.top() + (box.height() - size.height()) / 2;
    target = QRectF(QPointF(x, y), size);
  }
  painter.drawImage(target, item.image);
}

}  // namespace

void paintPage(QPainter& painter, const PreparedPage& page, double s) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  if (!page.background.isNull())
    painter.drawImage(QRectF(0, 0, page.size.width() * s, page.size.height() * s), page.background);
  // In layers: fills, pictures, lines and frames, texts. Texts always lie on top, and a
  // layer keeps the painter's pen and font from changing at every object (fewer state
  // changes in a PDF).
  for (const auto& item : page.items)
    if (item.fill.isValid() && item.kind != PreparedItem::Kind::Line) painter.fillRect(toDevice(item.rect, s), item.fill);
  for (const auto& item : page.items)
    if (item.kind == PreparedItem::Kind::Picture) paintPicture(painter, item, s);
  for (const auto& item : page.items) {
    if (item.kind == PreparedItem::Kind::Line) {
      painter.setPen(pen(item.frameColor, item.lineWidth, s));
      painter.drawLine(QLineF(item.line.p1() * s, item.line.p2() * s));
    } else {
      paintFrame(painter, item, s);
    }
  }
  // New for each page, because the restore() below takes the painter's font back.
  FontCache fonts;
  for (const auto& item : page.items)
    if (item.kind == PreparedItem::Kind::Text) paintText(painter, item, s, fonts);
  painter.restore();
}

}  // namespace platform
