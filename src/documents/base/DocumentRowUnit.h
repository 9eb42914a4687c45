#pragma once

#include "records/numbering/NumberClaim.h"

#include <QDate>
#include <QString>

#include <functional>
#include <exception>

class BusinessWork;
class DocumentHeader;
class signature;
class IDocumentItems;
class Vendor;

namespace platform {
class Dataset;
}

// Takes a reference to a shared part handed in, or makes a new default one owned by the
// holder alone.
template <class T>
T* sharedPart(T* part) {
  if (!part) return new T();
  part->addRef();
  return part;
}

// Opens a data-module table for a save; a table that cannot be opened is logged and shown
// (message 128) and gives false.
bool openForSave(platform::Dataset* table, const QString& source, const QString& method);

// What one document row's save needs beside its own columns.
struct DocumentRowUnit {
  platform::Dataset* table = nullptr;
  // The row is stored already: it is made current again (relocate) and rewritten.
  bool stored = false;
  std::function<bool()> relocate;
  // What settles the number of a new row: its counter of the seller's scheme advances when
  // it is dated in the scheme's period, the scheme locked for the unit first; a proposal
  // another program stored meanwhile gives way to the next free number
  // (claimNewDocumentNumber), which renumber hands to the document before its row is written
  // (and the number given, when the save fails).
  NewDocumentNumber number;
  std::function<void(const QString&)> renumber;
  // Writes the row's columns (the row in insert or edit state), without posting.
  std::function<void(platform::Dataset&)> write;
  // Further statements of the unit after the row; throws when one fails.
  std::function<void(BusinessWork&)> alsoInUnit;
  // Where a failure is logged.
  QString source;
  QString method;
};

// The number of a new row of the document kind: the seller's scheme and ident, the issue
// date, the purchaser and the number given (trimmed), marked as the window's proposal when
// it is the one proposed; isStored is the save's own look-up of a stored number.
NewDocumentNumber rowNumber(int kind, const QString& number, const QDate& date, const Vendor& seller,
                            const QString& purchaserIdent, const NumberProposal& proposal,
                            std::function<bool(const QString&)> isStored);

// Before a new document comes out (printed, written to PDF) and is then saved: under the
// window's proposal that another program stored meanwhile, the document's number becomes
// the scheme's proposal of now, and so does the window's proposal (renewedProposal); false
// when the number stays.
bool renewTakenProposal(const NewDocumentNumber& request, QString& number, NumberProposal& proposal);

// Writes the row as one unit of work: the counter of a new row, the row, and the further
// statements are committed together; any failure undoes all of them, is logged and shown
// (message 128) and gives false.
bool saveDocumentRow(const DocumentRowUnit& unit);

// ---- the steps every document save shares

// Removes the stored item rows of the number (itemTable and keyColumn come from a fixed
// table of the caller, never from input) and has the list write its rows under the number.
// Throws when the removal or a row fails.
void replaceItemRows(BusinessWork& work, const QString& itemTable, const QString& keyColumn, const QString& number,
                     IDocumentItems& items);
// The document's header row: the stored row made current again (relocate) and edited, or a
// new row appended; write fills its columns; the row is posted with the table's own commit
// held back, so that the unit commits it. Throws on any failure.
void writeHeaderRow(platform::Dataset& table, bool stored, const std::function<bool()>& relocate,
                    const std::function<void(platform::Dataset&)>& write);
// A save that failed: the unit is undone, the failure logged and message 128 shown.
void failedSave(BusinessWork& work, const QString& source, const QString& method, const std::exception& e);

// ---- columns every document row writes the same way

// UWAGI and UWAGI_OBRAZ by the remarks mode: a picture stores "Wczytano logo" and the
// picture, text stores the Polish remarks, none stores an empty UWAGI (the picture column
// then keeps what it held).
void postRemarks(platform::Dataset& row, const signature& remarks);
// SP_WYSYLKI, the serviced vehicle's or device's key, in the car-service and service
// editions only; the other editions leave the column alone.
void postRegistration(platform::Dataset& row, const DocumentHeader& header);
// NETTO, WARTOSCVAT and BRUTTO of the items in the document currency; with the payment,
// also WPLACONO and POZOSTALO.
void postAmounts(platform::Dataset& row, const IDocumentItems& items, bool withPayment);
