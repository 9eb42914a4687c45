#pragma once

#include "core/convert/StorableText.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// An order file: line 1 the seller's NIP, line 2 the purchaser's NIP, line 3 the order
// number (an empty one leaves that part of the document as it is), then one item per line,
// "name#quantity#unit#net unit price#VAT rate" (further fields are ignored, empty lines
// skipped). Quantity and price take ',' or '.' as the decimal separator, no thousands
// separator. The file is Windows-1250 unless it begins with a byte-order mark.
//
// The whole file is checked before anything of it is used, against limits a real order
// never reaches: at most kMaxOrderFileBytes bytes and kMaxOrderItems item lines; a quantity
// and a net price are finite, not negative, and with the line's net and gross amount within
// what the item amount columns hold (NUMERIC(18,4)); every text fits its column (name 1000
// characters, unit and VAT rate 10, order number 255, a NIP 30).

constexpr qint64 kMaxOrderFileBytes = 8 * 1024 * 1024;
constexpr int kMaxOrderItems = 5000;
// The largest amount a NUMERIC(18,4) column holds, in whole units.
constexpr double kMaxItemAmount = 922337203685477.0;

struct OrderLine {
  QString name;
  double quantity = 0;
  QString unit;
  double netPrice = 0;
  QString vat;
  int line = 0;  // its line of the file, from 1
};

struct OrderFile {
  QString sellerNip;
  QString purchaserNip;
  QString orderNumber;
  std::vector<OrderLine> items;
};

// A line that cannot be read: its number (from 1) and what is wrong with it.
struct OrderFileError {
  int line = 0;
  QString reason;
  // The message the user sees.
  QString text() const;
};

// The text of the file: UTF-8 or UTF-16 when a byte-order mark says so, else Windows-1250.
QString decodeOrderText(const QByteArray& bytes);
// The whole file is read before anything is used: the first bad line gives an error. The
// texts come without bidirectional controls.
std::variant<OrderFile, OrderFileError> readOrderFile(const QByteArray& bytes);
// A file too large to be an order, told before it is read; nothing for a file within the
// limit.
std::optional<OrderFileError> orderFileSizeError(qint64 bytes);

// The texts of the order that the database would not keep as written (characters outside
// Windows-1250), each named by its line and field.
std::vector<UnstorableText> unstorableOrderTexts(const OrderFile& order);
// Every text of the order as the database will keep it.
void takeStoredForms(OrderFile& order);
