#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

// An order file: line 1 the seller's NIP, line 2 the purchaser's NIP, line 3 the order
// number (an empty one leaves that part of the document as it is), then one item per line,
// "name#quantity#unit#net unit price#VAT rate" (further fields are ignored, empty lines
// skipped). Quantity and price take ',' or '.' as the decimal separator, no thousands
// separator. The file is Windows-1250 unless it begins with a byte-order mark.

struct OrderLine {
  QString name;
  double quantity = 0;
  QString unit;
  double netPrice = 0;
  QString vat;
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
// The whole file is read before anything is used: the first bad line gives an error.
std::variant<OrderFile, OrderFileError> readOrderFile(const QByteArray& bytes);
