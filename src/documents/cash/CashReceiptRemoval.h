#pragma once

#include <QStringList>

// Deletes stored cash receipts (KP, by ID). Each receipt goes in one unit of work with the
// cash paid of its invoice: WPLACONO_KP becomes the sum of the invoice's remaining
// receipts, at most its remaining amount and never below zero, and a paid mark that the
// cash had set returns to unpaid once the receipts no longer cover the invoice. A receipt
// no longer stored is passed over. A failure keeps that receipt and its invoice as they
// were, is logged, shows message 40 and ends the run; the receipts deleted before it stay
// deleted. Then the KP counters step back over the numbers no receipt carries. The answer
// is the IDs deleted.
QStringList deleteCashReceipts(const QStringList& ids, bool* failed = nullptr);
