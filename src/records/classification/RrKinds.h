#pragma once

#include <QDate>

struct DocumentTypes;

// The VAT RR invoices come in two forms: the older kinds 5 (RR invoice) and 9 (of the fund),
// kept with the sales invoices, and the current kinds 32 and 33, kept with the purchase
// documents. A database that never stored an older one, or an issue date after 2017-01-01,
// takes the current form.

bool isRrKind(int kind);

// Turns 5 into 32 and 9 into 33 when the current form applies (32 and 33 stay); true when
// the kind is an RR kind in its current form afterwards, false for any other kind and for an
// older RR invoice dated up to 2017-01-01 in a database that holds older ones.
bool applyCurrentRrKind(DocumentTypes& types, const QDate& issueDate, bool olderRrStored);

// Whether the business database holds an RR invoice of an older kind (5 or 9).
bool olderRrInvoicesStored();
