/*
 * Plain decisions on values the caller has already loaded: nothing here touches the database or
 * keeps state, so the functions can be called in any order.
 */
#include "documents/archive/DerivedDocuments.h"

namespace {
constexpr int kRrWithFund = 9;
}

bool correctionKeepsFund(int storedKind) { return storedKind == kRrWithFund; }

int advanceCorrectionRefusal(int koncowa) { return koncowa < 1 ? 108 : 0; }

IssueDates correctionDates(const IssueDates& reopened, const QDate& today, bool issueDateLocked, bool ofAdvance) {
  if (issueDateLocked) return reopened;
  return {today, today, ofAdvance ? today : reopened.sale};
}

bool receiptInvoiceAlreadyPaid(int zaplacona, double remaining) { return zaplacona == 0 || remaining == 0; }
