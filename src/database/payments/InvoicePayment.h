#pragma once

// What a sales invoice row shows as paid and as still due, counting the cash receipts (KP)
// booked to it (WPLACONO_KP) that its own payment columns do not hold yet. The sales list
// shows it for the current row, and the cash receipt and the payment demand start from
// the amount still due: all three read it here.
struct InvoicePayment {
  double paid = 0;
  double remaining = 0;
};

// paidFlag: the invoice is marked paid (ZAPLACONA 0). gross BRUTTO, booked WPLACONO,
// left POZOSTALO, cash WPLACONO_KP. A paid invoice, or one whose cash receipts exceed what
// was left, has paid the gross and nothing remains; cash receipts otherwise add to what was
// paid and come off what is left.
InvoicePayment invoicePayment(bool paidFlag, double gross, double booked, double left, double cash);
