/*
 * Decides how the rows of a data grid look and runs deletion and payment marking on the selected
 * rows. Each draw function gives the grid's DataGrid helper a callback that reads a row's fields
 * and returns its text colour and note flag. Errors in reading a field are thrown as DatabaseError
 * and caught inside the callback, so a bad row is still drawn. A grid without a helper is left
 * alone by every function here.
 */
#include "core/grids/DBGrid.h"

#include "core/app/Weakmethods.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/text/ErrorText.h"

#include <QPixmap>
#include <QSet>
#include <QTableView>

using platform::Dataset;
using platform::DataGrid;
using platform::RowLook;

namespace {

const QString kSource = QStringLiteral("CommonCode\\code\\DBGrid ");

// A missing field throws instead of giving an empty value, so a wrong query is not mistaken for a
// null column.
QVariant valueAt(const Dataset& rows, int row, const QString& field) {
  const int column = rows.fieldIndex(field);
  if (column < 0) throw platform::DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(rows.name(), field));
  return rows.valueAt(row, column);
}

qint64 integerAt(const Dataset& rows, int row, const QString& field) {
  const QVariant value = valueAt(rows, row, field);
  // A null counts as 0, while a text such as "abc" throws.
  if (!value.isValid()) return 0;
  bool ok = false;
  const qint64 number = value.toLongLong(&ok);
  if (!ok) throw platform::DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
  return number;
}

QDate dateAt(const Dataset& rows, int row, const QString& field) {
  const QVariant value = valueAt(rows, row, field);
  // A null gives an invalid date, which the caller must test, and a timestamp loses its time of
  // day. A text is not parsed but refused.
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return {};
    case QMetaType::QDate:
      return value.toDate();
    case QMetaType::QDateTime:
      return value.toDateTime().date();
    default:
      throw platform::DatabaseError(QStringLiteral("%1: Field '%2' is not a date").arg(rows.name(), field));
  }
}

// A broken list would write the same line for every cell of every repaint: each failure
// is logged once.
void logDrawingFailure(const QString& operation, const std::exception& e) {
  static QSet<QString> logged;
  const QString line = kSource + operation + QLatin1Char(' ') + platform::errorText(e);
  // The whole line is the key, so the same error under another operation's name is logged once
  // more.
  if (logged.contains(line)) return;
  logged.insert(line);
  getLogging().error(line);
}

// Wraps rowHasNote for drawing: on an error the row has no picture, but the repaint goes on.
bool noteOf(const Dataset& rows, int row) {
  try {
    return rowHasNote(rows, row);
  } catch (const std::exception& e) {
    logDrawingFailure(QStringLiteral("loadNoteIcon"), e);
    return false;
  }
}

// The grid's helper with the note picture set, or null for a grid without one.
DataGrid* helperWithNote(QTableView* grid, const QPixmap& note) {
  DataGrid* helper = DataGrid::of(grid);
  if (helper) helper->setNotePicture(note);
  return helper;
}

}  // namespace

QColor invoiceRowColor(bool colorOn, const Dataset& rows, int row, const QDate& today) {
  // With colouring off no field is read, so such a list may lack both columns. A ZAPLACONA of 0
  // means paid and stays black, whatever the date.
  if (!colorOn || integerAt(rows, row, QStringLiteral("ZAPLACONA")) == 0) return gridcolors::black;
  // An empty payment date counts as long past, as the original's zero date did.
  const QDate due = dateAt(rows, row, QStringLiteral("DATA_PL"));
  // The due day itself is still in time: an unpaid invoice due yesterday is red, one due today is
  // green.
  return !due.isValid() || due < today ? gridcolors::red : gridcolors::green;
}

QColor removedRowColor(const Dataset& rows, int row) {
  return integerAt(rows, row, QStringLiteral("USUNIETY")) == 1 ? gridcolors::grey : gridcolors::black;
}

namespace {

double numberAt(const Dataset& rows, int row, const QString& field) {
  const QVariant value = valueAt(rows, row, field);
  if (!value.isValid()) return 0.0;
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok) throw platform::DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
  return number;
}

}  // namespace

QColor wareStockColor(bool warehouseMode, const Dataset& rows, int row) {
  if (!warehouseMode) return gridcolors::black;
  const double stock = numberAt(rows, row, QStringLiteral("MAGAZYN"));
  // The stock must exceed the minimum to stay black. With a minimum of 5, a stock of 6 is black, 5
  // is blue and 0 is red; with a minimum of 0, a stock of 0 is red as well.
  if (stock > numberAt(rows, row, QStringLiteral("MINIMUM"))) return gridcolors::black;
  return stock > 0 ? gridcolors::blue : gridcolors::red;
}

bool rowHasNote(const Dataset& rows, int row) {
  const QVariant note = valueAt(rows, row, QStringLiteral("NOTATKA"));
  // The text is not trimmed, so a note made of spaces counts as a note.
  return note.isValid() && !note.toString().isEmpty();
}

namespace {

// Draws the rows of the grid in the colour of the rule (black where it cannot read the row,
// logged under the operation's name), with the note picture.
void drawColoured(QTableView* grid, const QPixmap& note, const QString& operation,
                  std::function<QColor(const Dataset& rows, int row)> colour) {
  DataGrid* helper = helperWithNote(grid, note);
  if (!helper) return;
  // The callback runs later, when rows are drawn, so it owns copies of the name and the rule
  // instead of referring to this call's arguments.
  helper->setRowLook([operation, colour = std::move(colour)](const Dataset& rows, int row) {
    RowLook look{gridcolors::black, false};
    try {
      look.text = colour(rows, row);
    } catch (const std::exception& e) {
      logDrawingFailure(operation, e);
    }
    // Read outside the try block, so a row whose colour failed can still show its note picture.
    look.note = noteOf(rows, row);
    return look;
  });
}

}  // namespace

void drawInvoiceColumn(QTableView* grid, std::function<bool()> colorOn, const QPixmap& note) {
  drawColoured(grid, note, QStringLiteral("drawInvoiceColumn"),
               [colorOn = std::move(colorOn)](const Dataset& rows, int row) {
                 // The switch and the date are read anew for each row, so a changed setting or a
                 // passed midnight shows at the next repaint. An empty function counts as off.
                 return invoiceRowColor(colorOn && colorOn(), rows, row, currentDate());
               });
}

void drawRemovedColumn(QTableView* grid, const QPixmap& note) {
  drawColoured(grid, note, QStringLiteral("drawRemovedColumn"), removedRowColor);
}

void drawWareColumn(QTableView* grid, std::function<bool()> warehouseMode, const QPixmap& note) {
  drawColoured(grid, note, QStringLiteral("DBGrid_TowaryDrawColumnCell"),
               [warehouseMode = std::move(warehouseMode)](const Dataset& rows, int row) {
                 // A removed or hidden ware is grey whatever its stock.
                 const QColor removed = removedRowColor(rows, row);
                 // Black from removedRowColor means "not removed", and only then does the stock
                 // decide.
                 if (removed != gridcolors::black) return removed;
                 return wareStockColor(warehouseMode && warehouseMode(), rows, row);
               });
}

void drawNoteColumn(QTableView* grid, const QPixmap& note) {
  DataGrid* helper = helperWithNote(grid, note);
  if (!helper) return;
  // No colour rule runs here: the look carries an invalid QColor in place of black.
  helper->setRowLook([](const Dataset& rows, int row) { return RowLook{QColor(), noteOf(rows, row)}; });
}

bool basicDelete(QTableView* grid) {
  DataGrid* helper = DataGrid::of(grid);
  const int count = helper ? helper->selectedCount() : 0;
  // The question is asked only when rows are selected, so an empty selection returns false without
  // a dialog. A false result can also mean a refusal or a failed deletion.
  if (count == 0 || !askConfirmation(int(ConfirmationKind::Delete), unsigned(count))) return false;
  try {
    helper->deleteSelectedRows();
    return true;
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("basicDelete ") + platform::errorText(e));
  }
  // The list shows again what is stored: the rows deleted before the failure are gone.
  try {
    // The helper cannot be null at this point, because a null one gave a count of 0 above.
    Dataset* rows = helper->dataset();
    if (rows && rows->isOpen()) {
      // A pending change is dropped first, so that refresh reads the stored rows. This step has
      // its own try block, so if it fails too, the user still gets the message below.
      rows->cancel();
      rows->refresh();
    }
  } catch (const std::exception& e) {
    getLogging().error(kSource + QStringLiteral("basicDelete ") + platform::errorText(e));
  }
  showMessageBox(MessageType::Error,
                 QStringLiteral("Wystąpił błąd podczas usuwania.\nProszę sprawdzić na liście, które rekordy zostały "
                                "usunięte."));
  return false;
}

// The flag is stored inverted: paid true writes 0, which invoiceRowColor draws in black, and false
// writes 1, which brings the due date into play.
void setPaidOnSelectedRows(QTableView* grid, bool paid) {
  // A document's ZAPLACONA is 0 when it is paid.
  if (DataGrid* helper = DataGrid::of(grid)) helper->setIntOnSelectedRows(QStringLiteral("Zaplacona"), paid ? 0 : 1);
}
