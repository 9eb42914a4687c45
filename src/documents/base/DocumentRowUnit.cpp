/*
 * Holds the shared steps of writing a document row in a unit of work. saveDocumentRow chains them:
 * claim a number for a new row, write the row, run the further statements, commit; an exception on
 * the way ends in failedSave. A document with item rows can call replaceItemRows and
 * writeHeaderRow itself, inside a unit that it commits. The post functions only fill columns and
 * leave posting the row to their caller.
 */
#include "documents/base/DocumentRowUnit.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "documents/base/HeldCommit.h"
#include "documents/header/DocumentHeader.h"
#include "documents/parts/Signature.h"
#include "documents/items/IDocumentItems.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/sellers/Vendor.h"

#include <stdexcept>

bool openForSave(platform::Dataset* table, const QString& source, const QString& method) {
  if (!table) return false;
  try {
    if (!table->isOpen()) table->open();
    return true;
  } catch (const std::exception& e) {
    logRecordError(source, method, e);
    showMessageById(128);
    return false;
  }
}

void replaceItemRows(BusinessWork& work, const QString& itemTable, const QString& keyColumn, const QString& number,
                     IDocumentItems& items) {
  // Deleting first lets the list write from scratch: three stored rows replaced by two leave two.
  // For a new document the DELETE simply finds no rows.
  if (!work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(itemTable, keyColumn), {number}))
    throw std::runtime_error("the old item rows could not be removed");
  items.save(itemTable, number);
}

void writeHeaderRow(platform::Dataset& table, bool stored, const std::function<bool()>& relocate,
                    const std::function<void(platform::Dataset&)>& write) {
  // The guard must live until post() has returned: with the handler active, the table's own commit
  // would end the unit early. Its destructor restores the handler on a throw too.
  HeldCommit held(table);
  if (stored) {
    // edit() works on the table's current row, so a failed relocation must stop here, or another
    // document's row could be overwritten.
    if (!relocate()) throw std::runtime_error("the stored row is gone");
    table.edit();
  } else {
    table.append();
  }
  write(table);
  table.post();
}

void failedSave(BusinessWork& work, const QString& source, const QString& method, const std::exception& e) {
  // The undo comes first, so nothing of the unit is still pending when the message is shown.
  work.undo();
  logRecordError(source, method, e);
  showMessageById(128);
}

NewDocumentNumber rowNumber(int kind, const QString& number, const QDate& date, const Vendor& seller,
                            const QString& purchaserIdent, const NumberProposal& proposal,
                            std::function<bool(const QString&)> isStored) {
  NewDocumentNumber request;
  request.numerationId = seller.getNumerationId();
  request.types.kind = kind;
  request.date = date;
  request.purchaserIdent = purchaserIdent;
  request.vendorIdent = seller.getIdent();
  request.number = trimText(number);
  request.isStored = std::move(isStored);
  request.markProposal(proposal);
  return request;
}

bool renewTakenProposal(const NewDocumentNumber& request, QString& number, NumberProposal& proposal) {
  // Number and proposal change together or not at all, so the document's number still counts as
  // the window's proposal afterwards.
  const std::optional<NumberProposal> renewed = renewedProposal(request);
  if (!renewed) return false;
  number = renewed->number;
  proposal = *renewed;
  return true;
}

bool saveDocumentRow(const DocumentRowUnit& unit) {
  platform::Dataset& table = *unit.table;
  BusinessWork work(&table);
  bool renumbered = false;
  try {
    if (!unit.stored) {
      const QString number = claimNewDocumentNumber(unit.number, work);
      // Given 12 and claimed 13, the document is renumbered before its row is written. The flag is
      // set before the callback runs, so the handler below also takes back a renumbering that
      // throws midway.
      renumbered = number != unit.number.number && unit.renumber;
      if (renumbered) unit.renumber(number);
    }
    writeHeaderRow(table, unit.stored, unit.relocate, unit.write);
    if (unit.alsoInUnit) unit.alsoInUnit(work);
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    if (renumbered) unit.renumber(unit.number.number);
    failedSave(work, unit.source, unit.method, e);
    return false;
  }
  return true;
}

void postRemarks(platform::Dataset& row, const signature& remarks) {
  switch (remarks.getRemarksMode()) {
    case signature::PictureRemarks:
      row.setValue(QStringLiteral("UWAGI"), QStringLiteral("Wczytano logo"));
      row.setValue(QStringLiteral("UWAGI_OBRAZ"), remarks.pictureBytes());
      break;
    case signature::TextRemarks:
      row.setValue(QStringLiteral("UWAGI"), remarks.getRemarks(0));
      break;
    default:
      row.setValue(QStringLiteral("UWAGI"), QString());
  }
}

void postAmounts(platform::Dataset& row, const IDocumentItems& items, bool withPayment) {
  row.setValue(QStringLiteral("NETTO"), items.getNet(false));
  row.setValue(QStringLiteral("WARTOSCVAT"), items.getVat(false));
  row.setValue(QStringLiteral("BRUTTO"), items.getGross(false));
  if (!withPayment) return;
  row.setValue(QStringLiteral("WPLACONO"), items.getPaid());
  row.setValue(QStringLiteral("POZOSTALO"), items.getRemaining());
}

void postRegistration(platform::Dataset& row, const DocumentHeader& header) {
  const int edition = recordEdition();
  if (edition == 1 || edition == 2) row.setValue(QStringLiteral("SP_WYSYLKI"), header.getRegistration());
}
