#pragma once

#include "platform/widgets/DataGrid.h"

#include <QColor>
#include <QDate>

#include <functional>

class QPixmap;
class QTableView;

namespace platform {
class Dataset;
}

// The rules the program's lists share, over the platform's grid helper: documents coloured
// by their payment state, removed records in grey, the note picture in untitled columns,
// and deleting or marking the selected rows. Every grid here is a QTableView with a
// platform::DataGrid attached; a grid without one is left alone.

namespace gridcolors {
inline const QColor black{0, 0, 0};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor grey{128, 128, 128};
inline const QColor blue{0, 0, 255};
}  // namespace gridcolors

// The text colour of a document row: black when colouring is off or the document is paid
// (ZAPLACONA 0, an empty one too); an unpaid one is red once its payment date DATA_PL is
// before today and green while it is today or later. An unreadable value throws.
QColor invoiceRowColor(bool colorOn, const platform::Dataset& rows, int row, const QDate& today);
// Grey for a removed record (USUNIETY 1), black otherwise. An unreadable value throws.
QColor removedRowColor(const platform::Dataset& rows, int row);
// The text colour of a ware by its stock: black outside warehouse mode and while the stock
// MAGAZYN is above the minimum MINIMUM (-1 for a ware whose stock is not watched), blue
// while some stock is left, red when none is. An unreadable value throws.
QColor wareStockColor(bool warehouseMode, const platform::Dataset& rows, int row);
// Whether the row's note (NOTATKA) holds text. An unreadable value throws.
bool rowHasNote(const platform::Dataset& rows, int row);

// The drawing of a list, set once on its grid; each also shows the note picture in the
// grid's untitled columns. A value that cannot be read is logged and the row is drawn
// with the colour set so far. colorOn is asked at every paint (the archive's
// "koloruj dokumenty w archiwum" box).
void drawInvoiceColumn(QTableView* grid, std::function<bool()> colorOn, const QPixmap& note);
void drawRemovedColumn(QTableView* grid, const QPixmap& note);
void drawNoteColumn(QTableView* grid, const QPixmap& note);
// The wares list: the stock colours while warehouseMode() answers true, then removed or
// hidden wares in grey.
void drawWareColumn(QTableView* grid, std::function<bool()> warehouseMode, const QPixmap& note);

// Deletes the selected rows after the user confirmed the count (question 5 with the
// count); false without a selection, when the user declines, or when a deletion fails
// (logged and told; the rows deleted before it stay deleted).
bool basicDelete(QTableView* grid);

// Marks the selected documents paid (ZAPLACONA 0) or unpaid (1), as the archive's paid box
// says. An error goes on to the caller.
void setPaidOnSelectedRows(QTableView* grid, bool paid);
