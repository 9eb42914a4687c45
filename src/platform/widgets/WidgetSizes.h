#pragma once

class QHeaderView;
class QString;
class QTableView;

// Sizes that follow the font a widget shows, for layouts that must keep a least amount of
// work in sight whatever font the desktop gives the program.
namespace platform {

// The height a table view needs to show the rows whole under its header, with room for its
// horizontal scroll bar (a list of many columns has one).
int heightForRows(const QTableView* view, int rows);
// The width a column of the header needs to show the text whole in a cell of its view.
int columnWidthForText(const QHeaderView* header, const QString& text);

}  // namespace platform
