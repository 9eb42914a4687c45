#pragma once

#include <QString>

#include <optional>

namespace platform {
class Dataset;
}

// What a sales invoice has been paid and what it still owes: its gross after every stored
// correction of it, less what was paid when it was issued (WPLACONO) and by the cash
// receipts (KP) booked to it since (WPLACONO_KP). The archive's sales list shows it for the
// current row, the cash receipt and the payment demand start from the amount still owed,
// and the cash receipts are capped by it: all of them read it here.
struct InvoicePayment {
  double paid = 0;
  double remaining = 0;
};

// A document's currency as stored: its code (WALUTA; "PLN", "zł" and an empty code are the
// złoty) and the złoty its rate (KURS) gives for `units` units (PRZELICZNIK).
struct StoredMoney {
  QString code;
  double rate = 1;
  int units = 1;
};

// One stored correction of the invoice: its change of the gross (BRUTTO of LUMENO_KORYG,
// after less before) in its own currency.
struct StoredCorrection {
  double grossChange = 0;
  StoredMoney money;
};

// The correction's change in the invoice's currency: as it stands when both documents are
// in one currency, otherwise through the złoty at each document's own rate per unit,
// rounded to the grosz. A rate of 0 or less counts as 1.
double inInvoiceCurrency(const StoredCorrection& correction, const StoredMoney& invoice);

// The invoice's money as its row and its corrections hold it.
struct InvoiceAccount {
  bool paidFlag = false;   // marked paid (ZAPLACONA 0)
  double gross = 0;        // BRUTTO as issued
  double booked = 0;       // WPLACONO: paid when it was issued
  double left = 0;         // POZOSTALO: left to pay when it was issued
  double cash = 0;         // WPLACONO_KP: the cash receipts booked to it
  double corrections = 0;  // the stored corrections' changes, in the invoice's currency

  // The gross it owes now, never below zero.
  double correctedGross() const;
  // What it owes now before the cash receipts: what was left, changed by the corrections.
  // The cash booked to the invoice never exceeds it.
  double dueBeforeCash() const;
};

// A paid invoice has paid what it owes now and owes nothing; otherwise what was paid when
// issued and in cash counts, what it owes now less that remains, and an invoice paid in
// full or beyond owes nothing and counts as paid what it owes now, never more.
InvoicePayment invoicePayment(const InvoiceAccount& account);

// The stored corrections of the sales invoice of that number (those of LUMENO_KORYG that
// correct a sales invoice, not an advance invoice of the same number) summed in the
// invoice's currency; none when they could not be read (logged).
std::optional<double> storedCorrectionsOf(const QString& invoiceNumber);

// The account of the invoice on the row's current row (its NR_LUMENO, ZAPLACONA, BRUTTO,
// WPLACONO, POZOSTALO and WPLACONO_KP; an empty mark is no paid mark) with its stored
// corrections; none when the corrections could not be read.
std::optional<InvoiceAccount> invoiceAccountOf(const platform::Dataset& row);
