/*
 * Splits a cash payment into what stays due, change and the amount kept: due 100 and paid 120 give
 * 0, 20 and 100.
 */
#include "documents/cash/CashSettlement.h"

#include "core/convert/Converter.h"

#include <algorithm>

CashSettlement settleCashPayment(double due, double paid) {
  CashSettlement result;
  if (due <= 0) {
    result.receiptAmount = paid;
    return result;
  }
  result.remaining = paid < due ? roundTo(due - paid, 2) : 0;
  result.change = paid > due ? roundTo(paid - due, 2) : 0;
  result.receiptAmount = std::min(paid, due);
  return result;
}
