#include "documents/foreign/IForeignDocument.h"

#include "core/messages/Messages.h"
#include "database/DataAccess.h"

bool IForeignDocument::locate(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Lumeno_zagr, QStringLiteral("NR_LUMENO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool IForeignDocument::locateInList(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::Lumeno_zagr, QStringLiteral("NR_LUMENO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool IForeignDocument::save(bool) {
  showMessageById(128);
  return false;
}
