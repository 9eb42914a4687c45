#pragma once

#include <QDate>

// The rules of the documents the archive derives from a stored invoice (corrections, the
// cash receipt) that hold apart from the issue tab's controls.

// A correction of an invoice of kind 9 (VAT RR with the fund) keeps the fund ticked; any
// other kind leaves it unticked.
bool correctionKeepsFund(int storedKind);

// A correction of an advance invoice is possible only for a final one (KONCOWA 1 or
// more); otherwise the answer is message 108, else 0.
int advanceCorrectionRefusal(int koncowa);

struct IssueDates {
  QDate issue;
  QDate payment;
  QDate sale;
};

// The dates a new correction starts with, from those of the reopened document. While the
// issue date is locked all three stay; otherwise a correction of an invoice is issued and
// paid today and keeps its sale date, and one of an advance invoice takes today for all
// three.
IssueDates correctionDates(const IssueDates& reopened, const QDate& today, bool issueDateLocked, bool ofAdvance);

// Whether the cash receipt dialog treats the invoice as paid already (and asks before
// saving): it is marked paid (ZAPLACONA 0) or nothing remains to pay.
bool receiptInvoiceAlreadyPaid(int zaplacona, double remaining);
