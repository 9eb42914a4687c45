#include "platform/widgets/CellText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace platform {

namespace {

// Beyond this many texts the kept ones are dropped: a grid scrolled through a long list
// would otherwise keep every text it ever drew.
constexpr int kKeptTexts = 4000;

}  // namespace

bool CellText::handles(const QStyleOptionViewItem& cell) {
  // The style draws the focus frame over the text: the one focused cell is left to it.
  if (cell.state & (QStyle::State_Editing | QStyle::State_HasFocus)) return false;
  // A selected cell that shows its selection under its text only: the style needs the text.
  if ((cell.state & QStyle::State_Selected) && !cell.showDecorationSelected) return false;
  // A wrapping cell of one line's height shows one line, cut as a line that does not wrap.
  if ((cell.features & QStyleOptionViewItem::WrapText) && cell.rect.height() >= 2 * cell.fontMetrics.height()) return false;
  for (const QChar c : cell.text)
    if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return false;
  return true;
}

const QStaticText& CellText::laidOut(const QString& text, int width, const std::function<QString()>& shown) {
  const QString key = width < 0 ? text : text + QChar(0x1f) + QString::number(width);
  auto kept = texts_.find(key);
  if (kept != texts_.end()) return *kept;
  if (texts_.size() >= kKeptTexts) texts_.clear();
  QStaticText laid(shown ? shown() : text);
  laid.setTextFormat(Qt::PlainText);
  laid.prepare(QTransform(), font_);
  return *texts_.insert(key, laid);
}

void CellText::draw(QPainter* painter, const QStyleOptionViewItem& cell) {
  if (cell.text.isEmpty()) return;
  if (cell.font != font_) {
    font_ = cell.font;
    texts_.clear();
  }
  // The style's own margins: the focus frame's and one pixel on either side.
  const QWidget* widget = cell.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
  if (area.width() <= 0) return;
  const QFontMetrics metrics(font_);
  const QStaticText* text = &laidOut(cell.text);
  // Cut to the column's width, kept per width (columns keep theirs between repaints).
  if (text->size().width() > area.width())
    text = &laidOut(cell.text, area.width(), [&] { return metrics.elidedText(cell.text, cell.textElideMode, area.width()); });
  // Placed as the style places a line: across by its own width (a fraction of a pixel
  // included), down by the line's whole pixels.
  const qreal width = text->size().width();
  const int height = metrics.ascent() + metrics.descent();
  const Qt::Alignment alignment = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
  const QRect line = QStyle::alignedRect(cell.direction, alignment & Qt::AlignVertical_Mask, QSize(area.width(), height), area);
  qreal x = area.left();
  if (alignment & Qt::AlignRight)
    x += area.width() - width;
  else if (alignment & Qt::AlignHCenter)
    x += (area.width() - width) / 2;
  painter->save();
  // A row lower than the font's line shows what fits of it, as the style's does.
  if (height > cell.rect.height()) painter->setClipRect(cell.rect, Qt::IntersectClip);
  // The pen of the style's item text.
  QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(font_);
  painter->drawStaticText(QPointF(x, line.top()), *text);
  painter->restore();
}

}  // namespace platform
