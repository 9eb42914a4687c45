#pragma once

#include <QString>
#include <QStringList>

class BusinessWork;

// Where a kind of stored document lives: its header table, its item table and the column
// both key the document by. Fixed by the caller, never taken from input.
struct StoredDocumentTables {
  const char* table;
  const char* itemTable;  // null: the document has no item rows
  const char* keyColumn;
};

// Deletes one document's item rows, then its header row, inside the caller's unit of work
// (which may hold more of the same deletion, e.g. the stock its items moved). Throws when a
// statement fails; the caller's unit is then undone and the document stays whole.
void deleteDocumentRows(BusinessWork& work, const StoredDocumentTables& tables, const QString& number);

// Deletes the stored documents of the numbers, each one's items and header row in one unit
// of work, so that no document is left without its items nor items without their document.
// A number that is not stored is passed over. At the first document that cannot be deleted
// (it stays whole) the failure is logged under source and method, message 127 is shown and
// the answer is false; the documents before it stay deleted.
bool deleteStoredDocuments(const StoredDocumentTables& tables, const QStringList& numbers, const QString& source,
                           const QString& method);
