#include "documents/base/DocumentRemoval.h"

#include "core/messages/Messages.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

namespace {

void deleteOne(const StoredDocumentTables& tables, const QString& number) {
  const QString items = QLatin1String(tables.itemTable);
  const QString header = QLatin1String(tables.table);
  const QString key = QLatin1String(tables.keyColumn);
  BusinessWork work;
  // The items first: a failure there leaves the header row untouched as well.
  if (!work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(items, key), {number}) ||
      !work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(header, key), {number}) || !work.commit())
    throw std::runtime_error("the document " + number.toStdString() + " of " + tables.table + " could not be deleted");
}

}  // namespace

bool deleteStoredDocuments(const StoredDocumentTables& tables, const QStringList& numbers, const QString& source,
                           const QString& method) {
  try {
    for (const QString& number : numbers) deleteOne(tables, number);
  } catch (const std::exception& e) {
    logRecordError(source, method, e);
    showMessageById(127);
    return false;
  }
  return true;
}
