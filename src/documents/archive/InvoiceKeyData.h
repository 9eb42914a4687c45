#pragma once

#include <QDate>
#include <QString>

// The key data of a stored invoice as the archive copies it to the clipboard.
struct InvoiceKeyData {
  QString number;     // NR_LUMENO
  QDate issueDate;    // DATA_WYST
  QString seller;     // ID_SPRZEDAWCY
  QString purchaser;  // ID_KONTRAHENTA
  double net = 0;     // NETTO
  double vat = 0;     // WARTOSCVAT
  double gross = 0;   // BRUTTO
};

// One line: number, issue date in the short date format, seller, purchaser, net, VAT and
// gross, three spaces between each two. The amounts are rounded to the run's precision code
// and written with 2 decimals and no thousands separator, so that the line pastes into a
// spreadsheet or a bank form as it stands.
QString invoiceKeyDataText(const InvoiceKeyData& invoice);
