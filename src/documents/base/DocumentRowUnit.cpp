#include "documents/base/DocumentRowUnit.h"

#include "core/messages/Messages.h"
#include "documents/base/HeldCommit.h"
#include "documents/header/DocumentHeader.h"
#include "documents/parts/Signature.h"
#include "documents/items/IDocumentItems.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"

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

namespace {

// How many stored numbers a proposal skips at most before the save gives up.
constexpr int kMostNumbersSkipped = 1000;

}  // namespace

bool proposalStoredMeanwhile(const NewDocumentNumber& request) {
  if (!request.proposal || !Numeration::exists(request.numerationId, false)) return false;
  Numeration scheme;
  if (!scheme.load(request.numerationId) || !scheme.refreshStored()) return false;
  return scheme.generateNumber(request.types, request.date, request.purchaserIdent, request.vendorIdent, false) !=
         request.number;
}

QString claimNewDocumentNumber(const NewDocumentNumber& request, BusinessWork& work) {
  const auto storedByNow = [&](const QString& number) { return request.isStored && request.isStored(number); };
  Numeration scheme;
  if (!scheme.load(request.numerationId)) {
    // Without a scheme nothing moves; a number stored meanwhile is still nobody's to replace.
    if (storedByNow(request.number)) throw std::runtime_error("the number was stored meanwhile");
    return request.number;
  }
  if (!scheme.lockStored(work)) throw std::runtime_error("the numbering scheme could not be locked");
  // A kind without a counter of its own moves nothing; that is no failure. A counter that
  // cannot be moved fails the save: the next document would get the same number.
  const bool counted = scheme.isCurrentPeriod(request.date) && scheme.hasCounter(request.types);
  QString number = request.number;
  // A proposal stored as it is leaves the counter above the counter it was made from, also
  // when another program's deletion stepped the counter back since; for one program that
  // is the step of one.
  int atLeast = 0;
  if (storedByNow(number)) {
    if (!request.proposal) throw std::runtime_error("the number was stored meanwhile");
    // The proposal made now from what is stored; numbers stored ahead of the counter (typed
    // ones) are passed over, each moving the counter on by one.
    number = scheme.generateNumber(request.types, request.date, request.purchaserIdent, request.vendorIdent, false);
    for (int skipped = 0; storedByNow(number); ++skipped) {
      if (!counted || skipped == kMostNumbersSkipped) throw std::runtime_error("no free number was found");
      if (!scheme.incrementCounter(request.types, work)) throw std::runtime_error("the counter could not be advanced");
      number = scheme.formatNumber(request.types, request.date, request.purchaserIdent);
    }
  } else if (request.proposal) {
    atLeast = request.proposedFromCounter;
  }
  if (counted && !scheme.incrementCounter(request.types, work, atLeast))
    throw std::runtime_error("the document counter could not be advanced");
  return number;
}

void replaceItemRows(BusinessWork& work, const QString& itemTable, const QString& keyColumn, const QString& number,
                     IDocumentItems& items) {
  if (!work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(itemTable, keyColumn), {number}))
    throw std::runtime_error("the old item rows could not be removed");
  items.save(itemTable, number);
}

void writeHeaderRow(platform::Dataset& table, bool stored, const std::function<bool()>& relocate,
                    const std::function<void(platform::Dataset&)>& write) {
  HeldCommit held(table);
  if (stored) {
    if (!relocate()) throw std::runtime_error("the stored row is gone");
    table.edit();
  } else {
    table.append();
  }
  write(table);
  table.post();
}

void failedSave(BusinessWork& work, const QString& source, const QString& method, const std::exception& e) {
  work.undo();
  logRecordError(source, method, e);
  showMessageById(128);
}

bool saveDocumentRow(const DocumentRowUnit& unit) {
  platform::Dataset& table = *unit.table;
  BusinessWork work(&table);
  try {
    if (!unit.stored) {
      NewDocumentNumber number;
      number.numerationId = unit.numerationId;
      number.types.kind = unit.counterKind;
      number.date = unit.date;
      claimNewDocumentNumber(number, work);
    }
    writeHeaderRow(table, unit.stored, unit.relocate, unit.write);
    if (unit.alsoInUnit) unit.alsoInUnit(work);
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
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
