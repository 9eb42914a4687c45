/*
 * Fills VAT printout tables behind one interface, either in a database working table or in memory;
 * reset comes before the first appendRow, or rows of an earlier printout remain.
 */
#include "documents/items/ReportTables.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/ReportDataset.h"

void emptyWorkingTable(platform::Dataset& table) {
  table.close();
  // The deletion runs in the table's own transaction, so reopening reads the emptied table without
  // a commit.
  table.connection()->execute(QStringLiteral("DELETE FROM ") + table.tableName(), {}, &table.transaction());
  table.open();
}

void DatasetVatTable::reset() { emptyWorkingTable(table_); }

void DatasetVatTable::appendRow(const VatTableRow& row) {
  table_.append();
  table_.setValue(QStringLiteral("VAT"), row.rate);
  table_.setValue(QStringLiteral("KWOTAVAT"), row.vat);
  table_.setValue(QStringLiteral("NETTO"), row.net);
  table_.setValue(QStringLiteral("BRUTTO"), row.gross);
  table_.post();
}

void MemoryVatTable::reset() { rows_.clear(); }

// Values go in by position, and net precedes VAT here, unlike in VatTableRow.
void MemoryVatTable::appendRow(const VatTableRow& row) { rows_.addRow({row.rate, row.net, row.vat, row.gross}); }
