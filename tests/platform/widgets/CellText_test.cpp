// A grid cell's text drawn from its kept layout looks as the style draws it: the same
// pixels for texts that fit, aligned left or right, cut with an ellipsis, in a selected
// row, and drawn again from what was kept; texts it cannot lay out are left to the style.

#include "platform/widgets/CellText.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One way to show a cell; the name appears in the message of a failed comparison.
struct Cell {
  const char* name;
  QString text;
  int width;
  Qt::Alignment alignment;
  bool selected;
};

// Builds by hand the option that a table view would pass to its delegate, so that both ways of
// drawing start from the same font, colours and state.
QStyleOptionViewItem optionOf(const Cell& c, const QWidget& view) {
  QStyleOptionViewItem cell;
  cell.initFrom(&view);
  cell.widget = &view;
  cell.rect = QRect(0, 0, c.width, 22);
  cell.text = c.text;
  cell.font = view.font();
  cell.fontMetrics = QFontMetrics(cell.font);
  cell.displayAlignment = c.alignment;
  cell.textElideMode = Qt::ElideRight;
  cell.showDecorationSelected = true;  // as a table view shows its cells
  // Without HasDisplay the style takes the cell to have no text. WrapText is what a table view
  // sets by default, and it makes the cell's height matter for the layout.
  cell.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
  cell.state |= QStyle::State_Enabled | QStyle::State_Active;
  if (c.selected) cell.state |= QStyle::State_Selected;
  // Plain and highlighted text share one red, so the text has the same colour in selected and
  // unselected cells.
  cell.palette.setColor(QPalette::Text, QColor(200, 0, 0));
  cell.palette.setColor(QPalette::HighlightedText, QColor(200, 0, 0));
  cell.palette.setColor(QPalette::Highlight, QColor(180, 200, 240));
  return cell;
}

QImage drawn(const QStyleOptionViewItem& cell, const std::function<void(QPainter&)>& draw) {
  QImage image(cell.rect.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels; without the fill two equal drawings could still differ.
  image.fill(Qt::white);
  QPainter painter(&image);
  draw(painter);
  return image;
}

}  // namespace

TEST(CellText, DrawsACellsTextAsTheStyleDoes) {
  const QTableView view;
  QStyle* style = view.style();
  const Cell cells[] = {
      {"left", QStringLiteral("FV 12/05/2016"), 160, Qt::AlignLeft | Qt::AlignVCenter, false},
      {"right, a number", QStringLiteral("1 234,56"), 120, Qt::AlignRight | Qt::AlignVCenter, false},
      {"selected", QStringLiteral("Kontrahent 17 Sp. z o.o."), 200, Qt::AlignLeft | Qt::AlignVCenter, true},
      {"cut with an ellipsis", QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Żółw"), 90,
       Qt::AlignLeft | Qt::AlignVCenter, false},
      {"cut, right", QStringLiteral("123 456 789,00"), 40, Qt::AlignRight | Qt::AlignVCenter, false},
  };
  // One object serves both rounds: the first lays the texts out, the second draws them again from
  // what was kept, and both must match the style.
  CellText text;
  for (int round = 0; round < 2; ++round) {
    for (const Cell& c : cells) {
      SCOPED_TRACE(c.name);
      const QStyleOptionViewItem cell = optionOf(c, view);
      ASSERT_TRUE(CellText::handles(cell));
      const QImage byStyle =
          drawn(cell, [&](QPainter& p) { style->drawControl(QStyle::CE_ItemViewItem, &cell, &p, &view); });
      const QImage kept = drawn(cell, [&](QPainter& p) {
        // With the text cleared the style paints only the background and the selection; the text
        // then comes from CellText alone. Leaving it in would draw the text twice and darken its
        // smoothed edges.
        QStyleOptionViewItem background(cell);
        background.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &background, &p, &view);
        text.draw(&p, cell);
      });
      EXPECT_EQ(kept, byStyle) << "round " << round;
    }
  }
}

TEST(CellText, LeavesToTheStyleWhatItDoesNotLayOut) {
  const QTableView view;
  // Changes one condition at a time on an otherwise plain left-aligned cell 100 pixels wide.
  const auto handles = [&](const QString& text, int height, QStyle::State state, bool selectedUnderTextOnly = false) {
    QStyleOptionViewItem cell = optionOf({"", text, 100, Qt::AlignLeft, selectedUnderTextOnly}, view);
    cell.rect.setHeight(height);
    cell.state |= state;
    // The highlight then lies only behind the text and not across the cell.
    if (selectedUnderTextOnly) cell.showDecorationSelected = false;
    return CellText::handles(cell);
  };
  // Heights are taken from the font, since the font differs between systems: line + 4 has room for
  // one line, 2 * line + 2 for two.
  const int line = QFontMetrics(view.font()).height();
  const QStyle::State plain = QStyle::State_None;
  EXPECT_TRUE(handles(QStringLiteral("jedna linia"), line + 4, plain));
  EXPECT_FALSE(handles(QStringLiteral("dwie\nlinie"), line + 4, plain));
  // The Unicode line separator breaks a line just as \n does, so looking for \n alone is not
  // enough.
  EXPECT_FALSE(handles(QStringLiteral("dwie") + QChar::LineSeparator + QStringLiteral("linie"), line + 4, plain));
  // This text has no line break; it is refused because the cell is high enough for it to wrap onto
  // a second line.
  EXPECT_FALSE(handles(QStringLiteral("zawija się w wysokiej komórce"), 2 * line + 2, plain));
  EXPECT_FALSE(handles(QStringLiteral("edytowana"), line + 4, QStyle::State_Editing));
  EXPECT_FALSE(handles(QStringLiteral("z ramką fokusu"), line + 4, QStyle::State_HasFocus));
  EXPECT_FALSE(handles(QStringLiteral("zaznaczona pod tekstem"), line + 4, plain, true));
}
