#pragma once

#include "records/classification/DocumentTypes.h"

#include <QDate>
#include <QString>

#include <functional>
#include <exception>

class BusinessWork;
class DocumentHeader;
class signature;
class IDocumentItems;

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

// What settles the number of a new document.
struct NewDocumentNumber {
  QString numerationId;  // the seller's scheme
  DocumentTypes types;
  QDate date;  // the issue date
  QString purchaserIdent;
  QString vendorIdent;
  QString number;  // the number the save was given
  // The number is the scheme's proposal as the user left it (neither typed nor a stored
  // document's own): when another program stores it meanwhile, the next free one is taken.
  bool proposal = false;
  // The family's counter the proposal was made from (0: not from the counter). Stored under
  // the proposal, the document leaves the counter above it, also when another program's
  // deletion stepped the counter back since.
  int proposedFromCounter = 0;
  // Whether a document is stored under a number, as the save itself looks; without it the
  // number is not looked for again inside the unit.
  std::function<bool(const QString&)> isStored;
};

// What one document row's save needs beside its own columns.
struct DocumentRowUnit {
  platform::Dataset* table = nullptr;
  // The row is stored already: it is made current again (relocate) and rewritten.
  bool stored = false;
  std::function<bool()> relocate;
  // A new row advances this counter of the seller's scheme when dated in its period; the
  // scheme is locked for the unit first (claimNewDocumentNumber).
  QString numerationId;
  int counterKind = 0;
  QDate date;
  // Writes the row's columns (the row in insert or edit state), without posting.
  std::function<void(platform::Dataset&)> write;
  // Further statements of the unit after the row; throws when one fails.
  std::function<void(BusinessWork&)> alsoInUnit;
  // Where a failure is logged.
  QString source;
  QString method;
};

// Writes the row as one unit of work: the counter of a new row, the row, and the further
// statements are committed together; any failure undoes all of them, is logged and shown
// (message 128) and gives false.
bool saveDocumentRow(const DocumentRowUnit& unit);

// ---- the steps every document save shares

// Before the unit: a document stored under the proposal came after the proposal was made,
// i.e. the scheme proposes another number now. The save then goes on as a new document
// instead of asking to replace another program's document.
bool proposalStoredMeanwhile(const NewDocumentNumber& request);

// A new document's number and counter, first in its unit: the seller's scheme (message 81
// when it is missing, 85 when it cannot be read; then nothing moves) is locked for the unit,
// so the saves of one scheme follow one another and each sees the documents the others
// stored. A number that is stored by now gives way to the next free one when it is the
// proposal; the family's counter then advances by one when the date lies in the scheme's
// current period. Gives the number to store under. Throws when the scheme cannot be locked
// or its counter advanced, or when a number that is no proposal was stored meanwhile, so
// that the save fails whole.
QString claimNewDocumentNumber(const NewDocumentNumber& request, BusinessWork& work);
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
