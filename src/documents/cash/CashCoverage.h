#pragma once

#include <QString>

#include <optional>

class BusinessWork;

// The cash receipts (KP) booked to a sales invoice and what they cover of it. An invoice
// keeps the sum of its receipts in WPLACONO_KP, at most what it owes before them (what it
// had left to pay when issued, POZOSTALO, changed by its stored corrections) and never
// below zero; once that sum covers an amount owed above zero the receipts have paid it,
// and the paid flag (ZAPLACONA 0) follows them.

// Whether the invoice's cash receipts cover what it has left to pay; empty when the
// invoice is not stored or cannot be read.
std::optional<bool> coveredByCash(const QString& invoice);

// The cash paid of the invoice for receipts summing to cashSum.
double cashPaidFor(double cashSum, double remaining);

// After the invoice's receipts changed inside the caller's unit of work: WPLACONO_KP from
// the receipts now stored; when the coverage differs from coveredBefore, the paid flag
// follows it (covered: paid; no longer covered: unpaid). A flag the user set while the
// cash did not cover the invoice is left alone. Throws when a statement fails.
void settleCashPaid(const QString& invoice, bool coveredBefore, BusinessWork& work);
