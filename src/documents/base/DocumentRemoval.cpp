/*
 * Deletes stored documents by number, with statements built from the table and column names the
 * caller supplies. Each number gets its own unit of work, committed before the next begins, and an
 * exception from a statement or a commit ends the loop.
 */
#include "documents/base/DocumentRemoval.h"

#include "core/messages/Messages.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

void deleteDocumentRows(BusinessWork& work, const StoredDocumentTables& tables, const QString& number) {
  // Table and column names cannot be bound as SQL parameters, so they go into the statement text;
  // the number is bound to the ?.
  const QString key = QLatin1String(tables.keyColumn);
  // The items first: a failure there leaves the header row untouched as well.
  if (tables.itemTable &&
      !work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(tables.itemTable), key), {number}))
    throw std::runtime_error("the items of " + number.toStdString() + " of " + tables.table + " could not be deleted");
  if (!work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(tables.table), key), {number}))
    throw std::runtime_error("the document " + number.toStdString() + " of " + tables.table + " could not be deleted");
}

namespace {

void deleteOne(const StoredDocumentTables& tables, const QString& number) {
  BusinessWork work;
  deleteDocumentRows(work, tables, number);
  if (!work.commit()) throw std::runtime_error("the deletion of " + number.toStdString() + " could not be committed");
}

}  // namespace

bool deleteStoredDocuments(const StoredDocumentTables& tables, const QStringList& numbers, const QString& source,
                           const QString& method) {
  try {
    // With numbers A, B, C and a failure at B, A is gone while B and C remain. An empty list gives
    // true.
    for (const QString& number : numbers) deleteOne(tables, number);
  } catch (const std::exception& e) {
    logRecordError(source, method, e);
    showMessageById(127);
    return false;
  }
  return true;
}
