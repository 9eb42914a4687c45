/*
 * Copies measured lines and their box into one page item and decides whether painting must clip
 * it.
 */
#include "platform/report/PreparedText.h"

namespace platform {

PreparedItem textItem(const MeasuredText& measured, const QFont& font, const QRectF& box, Qt::Alignment align,
                      const QColor& color, double padding) {
  PreparedItem item;
  item.kind = PreparedItem::Kind::Text;
  item.rect = box;
  item.lines = measured.lines;
  item.lineWidths = measured.widths;
  item.font = font;
  item.lineHeight = measured.lineHeight;
  item.ascent = measured.ascent;
  item.padding = padding;
  item.align = align;
  item.color = color;
  item.brokenWord = measured.brokenWord;
  // In a box 50 mm wide with padding 1, a line up to 48.01 mm wide stays unclipped.
  item.clip = measured.widest() > box.width() - 2 * padding + 0.01 ||
              measured.height() > box.height() - 2 * padding + 0.01;
  return item;
}

}  // namespace platform
