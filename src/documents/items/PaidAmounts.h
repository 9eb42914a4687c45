#pragma once

#include <QString>

// The amount paid on a document being issued and what remains of it.
struct PaidSettlement {
  double paid = 0.0;
  double remaining = 0.0;
  int zaplacona = 0;  // 1 while something remains (unpaid), else 0
};

// The paid amount typed or set is settled against what is due: the gross total less the
// amounts paid by earlier advance invoices of the chain. A paid amount above 0 is cut down
// to what is due, except on the correction of an advance invoice (correction kind 2), where
// it stays as given; 0 or less becomes 0. The remaining amount is what is due less the paid
// amount, kept to four decimals (ties to even), so a remainder below 0.00005 counts as paid.
PaidSettlement settlePaid(double paid, double gross, double previousAdvances, int correction);

// The payment forms that mean the document is paid when issued, compared exactly as the
// texts of the payment-form list: "zapłacono gotówką", "zapłacono przelewem", "kartą
// płatniczą", "kartą kredytową", "bacs" and "PayPal".
bool isPaidPaymentForm(const QString& form);

struct DocumentTypes;

// The paid amount after the payment form was chosen: a paid form sets it to the gross total
// (in the document currency), except on an advance invoice (kind 6); any other form, or a
// paid form on an advance invoice, sets it to 0, except on the final advance invoice (stage
// 2, "końcowa"), where the amount paid stays.
double paidOnPaymentForm(const QString& form, const DocumentTypes& types, double gross, double paid);
