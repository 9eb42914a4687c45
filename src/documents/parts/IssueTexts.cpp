/*
 * Reads and writes the single-row text tables through their datasets, and replaces the remarks
 * picture with direct SQL in a transaction of its own. Every access starts in openTable, which
 * throws when the table cannot be reached, so callers have to expect exceptions.
 */
#include "documents/parts/IssueTexts.h"

#include "database/TFormDatabase.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Transaction.h"

#include <QVariant>

#include <memory>
#include <stdexcept>

namespace {

platform::Dataset& openTable(const char* name) {
  platform::Dataset* table = FormDatabase ? FormDatabase->dataset(QLatin1String(name)) : nullptr;
  if (!table || !table->connection()) throw std::runtime_error(std::string("the table ") + name + " is not connected");
  if (!table->isOpen()) table->open();
  return *table;
}

// Writes one column of the table's one row (made when the table has none) and posts it,
// which commits; a failed post is taken back so the row shows what is stored.
void storeColumn(const char* table, const QString& column, const QString& text) {
  // Opened outside the try block: if this throws, no row has been touched and there is nothing to
  // cancel.
  platform::Dataset& rows = openTable(table);
  try {
    if (rows.isEmpty()) {
      rows.append();
    } else {
      // Moves to the first row before editing, so the write does not depend on where the cursor
      // was left.
      rows.first();
      rows.edit();
    }
    rows.setValue(column, text);
    rows.post();
  } catch (...) {
    // Cancel is needed only while an insert or edit is pending; the exception then goes on to the
    // caller.
    if (rows.state() != platform::DatasetState::Browse) rows.cancel();
    throw;
  }
}

}  // namespace

void replaceRemarksPicture(const QByteArray& picture) {
  platform::Dataset& table = openTable("Uwagi");
  platform::Connection& database = *table.connection();
  {
    const std::unique_ptr<platform::Transaction> unit = database.newTransaction();
    // The delete and the insert share one transaction, and commit is reached only when both
    // succeeded, so the old picture is not given up without its replacement.
    database.execute(QStringLiteral("DELETE FROM UWAGI_OBRAZ"), {}, unit.get());
    database.execute(QStringLiteral("INSERT INTO UWAGI_OBRAZ (ID, OBRAZ) VALUES (1, ?)"),
                     {picture.isEmpty() ? QVariant() : QVariant(picture)}, unit.get());
    unit->commit();
  }
  // The SQL above bypassed the dataset, which has to read again to show the new picture.
  table.refresh();
}

void storeIssueText(const QString& column, const QString& text) { storeColumn("Teksty", column, text); }

QString serviceTerm(const QString& column) {
  platform::Dataset& rows = openTable("WarunkiTocarrau");
  if (rows.isEmpty()) return {};
  rows.first();
  return rows.asString(column);
}

void storeServiceTerm(const QString& column, const QString& text) { storeColumn("WarunkiTocarrau", column, text); }
