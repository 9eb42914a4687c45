#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

#include <functional>

class QPainter;
class QStyleOptionViewItem;

namespace platform {

// Draws the text of a grid's cells as the style draws an item's text (its margins, its
// alignment, cut with an ellipsis when it does not fit), from texts laid out once and kept:
// a grid draws the same few hundred texts on every repaint, and laying each one out again
// cost most of a repaint. Texts of several lines are left to the style.
class CellText {
 public:
  // Whether draw can draw this cell's text: one line of text in a cell of one line's height
  // (or not wrapping), neither edited nor focused.
  static bool handles(const QStyleOptionViewItem& cell);
  // Draws the cell's text in the colour the style gives it; the background is the caller's.
  void draw(QPainter* painter, const QStyleOptionViewItem& cell);

 private:
  // The text laid out; with a width, what `shown` makes of it for that width (the text cut).
  const QStaticText& laidOut(const QString& text, int width = -1, const std::function<QString()>& shown = {});

  QFont font_;
  QHash<QString, QStaticText> texts_;
};

}  // namespace platform
