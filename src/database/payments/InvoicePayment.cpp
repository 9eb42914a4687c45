#include "database/payments/InvoicePayment.h"

InvoicePayment invoicePayment(bool paidFlag, double gross, double booked, double left, double cash) {
  if (paidFlag) return {gross, 0};
  if (cash > 0 && cash > left) return {gross, 0};
  if (cash > 0) return {booked + cash, left - cash};
  return {booked, left};
}
