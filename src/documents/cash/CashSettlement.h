#pragma once

// What a cash payment towards an invoice settles: what stays due, the change handed back,
// and the amount the receipt keeps. The change goes back to the customer, so the receipt
// keeps the payment up to what was due; a payment towards an invoice with nothing due
// (already marked paid, and saved after the question) is kept whole, without change.
struct CashSettlement {
  double remaining = 0;
  double change = 0;
  double receiptAmount = 0;
  // Nothing stays due: the invoice is paid by this receipt.
  bool settles() const { return remaining == 0; }
};

CashSettlement settleCashPayment(double due, double paid);
