#pragma once

#include <QString>

// Makes the purchase invoice of that number the current row of ZAKUPOWE (exact number);
// message 58 when it is not stored and warn is set. The one place where the correcting
// note reaches the purchase table.
bool locatePurchaseInvoice(const QString& number, bool warn);
