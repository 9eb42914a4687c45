/*
 * Turns the loaded fields of an invoice into one line of text; nothing is read from the database
 * here.
 */
#include "documents/archive/InvoiceKeyData.h"

#include "core/convert/Converter.h"
#include "documents/parts/DecimalPlaces.h"
#include "platform/text/Formats.h"

#include <QStringList>

namespace {

// Rounding comes first because formatFixed alone would ignore the run's precision; two decimals
// are written either way.
QString amountText(double amount) { return platform::formatFixed(roundTo(amount, getDecimalPlaces()), 2); }

}  // namespace

QString invoiceKeyDataText(const InvoiceKeyData& invoice) {
  // An empty field keeps its place: without a seller, six spaces separate date and purchaser.
  const QStringList fields{invoice.number,        platform::formatShortDate(invoice.issueDate),
                           invoice.seller,        invoice.purchaser,
                           amountText(invoice.net), amountText(invoice.vat),
                           amountText(invoice.gross)};
  return fields.join(QLatin1String("   "));
}
