#include "documents/export/InvoiceExport.h"

#include "core/messages/Messages.h"
#include "database/DataAccess.h"

bool InvoiceExport::locate(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Lumeno_expo, QStringLiteral("NR_F_EXPO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool InvoiceExport::locateInList(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::Lumeno_expo, QStringLiteral("NR_F_EXPO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool InvoiceExport::save(bool) {
  showMessageById(128);
  return false;
}
