#pragma once

#include <QString>

// The document a correction restates, found by the correction kind of the correction's
// items: 1 a sales invoice (LUMENO), 2 an advance invoice (LUMENO_ZAL), 3 a purchase or
// VAT RR invoice (ZAKUPOWE). Locating makes its row the current row of that table, from
// which the correction later reads the issue date and (advance invoices) the paid amount.
namespace correctedDocument {

// Positions the kind's table on the number (message 58 when asked and not found); other
// kinds do nothing and give false.
bool locate(int correctionKind, const QString& number, bool warn);
// DATA_WYST of the kind's current row as "dd.mm.yyyy"; "" for other kinds.
QString issueDate(int correctionKind);
// WPLACONO of the advance-invoice table's current row.
double advancePaid();

// The lookups of the advance and purchase families, in one place for the corrections.
bool locateAdvanceInvoice(const QString& number, bool warn);
// The payments of the earlier advance invoices of the number's chain (moves the table).
double sumEarlierAdvancePayments(const QString& number);
bool locateReversedInvoice(const QString& number, bool warn);

}  // namespace correctedDocument
