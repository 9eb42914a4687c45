#include "documents/notes/PurchaseInvoiceLookup.h"

#include "core/messages/Messages.h"
#include "database/DataAccess.h"

// Positions the purchase table directly until the purchase document classes offer their
// own lookup; then this calls it.
bool locatePurchaseInvoice(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Zakupowe, QStringLiteral("NR_LUMENO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}
