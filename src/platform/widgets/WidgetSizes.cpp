#include "platform/widgets/WidgetSizes.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace platform {

int heightForRows(const QTableView* view, int rows) {
  const QHeaderView* header = view->horizontalHeader();
  // A header without sections yet (its list not open) is as high as one with a title will be.
  QStyleOptionHeader title;
  title.initFrom(header);
  title.text = QStringLiteral("Ąg");
  const int titleHeight =
      header->style()->sizeFromContents(QStyle::CT_HeaderSection, &title, header->fontMetrics().size(0, title.text), header).height();
  const int headerHeight = header->isHidden() ? 0 : std::max(header->sizeHint().height(), titleHeight);
  const int scrollBar = view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  return 2 * view->frameWidth() + headerHeight + rows * view->verticalHeader()->defaultSectionSize() + scrollBar;
}

int columnWidthForText(const QHeaderView* header, const QString& text) {
  // The text of a cell keeps a few pixels off each border, and the grid line takes one.
  const QWidget* cells = header->parentWidget() ? header->parentWidget() : header;
  const int margin = header->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cells) + 1;
  return cells->fontMetrics().horizontalAdvance(text) + 2 * margin + 4;
}

}  // namespace platform
