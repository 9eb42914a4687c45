#pragma once

#include "records/classification/DocumentTypes.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class BusinessWork;
class Numeration;

// The number a window proposed for a new document, kept by the window until a save uses it
// up: the scheme's proposal, the date it was made for and the counter it came from.
struct NumberProposal {
  QString number;
  QDate date;
  // The family's counter the number was made from (0: made anew from the stored numbers).
  int fromCounter = 0;
};

// The scheme's proposal (as loaded; no counter moves) for a new document of the kind on the
// date, with the counter it came from.
NumberProposal proposalOf(Numeration& scheme, const DocumentTypes& types, const QDate& date,
                          const QString& purchaserIdent, const QString& vendorIdent);

// What settles the number of a new document.
struct NewDocumentNumber {
  QString numerationId;  // the seller's scheme
  DocumentTypes types;
  QDate date;  // the date the number is made for: the issue date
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
  // The family's counter advances whatever the date (the ledger's entries); otherwise only
  // for a date in the scheme's current period.
  bool countedAnyDate = false;
  // Whether a document is stored under a number, as the save itself looks; without it the
  // number is not looked for again inside the unit.
  std::function<bool(const QString&)> isStored;

  // The number counts as the window's proposal when it is the one proposed, for this date.
  void markProposal(const NumberProposal& proposed);
};

// Before the unit: a document stored under the proposal came after the proposal was made,
// i.e. the scheme proposes another number now. The save then goes on as a new document
// instead of asking to replace another program's document.
bool proposalStoredMeanwhile(const NewDocumentNumber& request);
// Before a new document comes out (printed, written to PDF) and is then saved: when its
// number is the window's proposal and a document is stored under it by now, the proposal
// the scheme makes now from its stored counters, for the printout to carry the number the
// save then stores (unless yet another program takes it first, which the save tells);
// nothing otherwise.
std::optional<NumberProposal> renewedProposal(const NewDocumentNumber& request);
// Before the unit: a document is stored under the number (the look-up, isStored, positions
// the save's table on it) and it is the user's to replace after the question, i.e. not a
// proposal another program stored meanwhile.
bool replacesStoredDocument(const NewDocumentNumber& request);

// A new document's number and counter, first in its unit: the seller's scheme (message 81
// when it is missing, 85 when it cannot be read; then nothing moves) is locked for the unit,
// so the saves of one scheme follow one another and each sees the documents the others
// stored. A number that is stored by now gives way to the next free one when it is the
// proposal; the family's counter then advances by one when the date lies in the scheme's
// current period. Gives the number to store under. Throws when the scheme cannot be locked
// or its counter advanced, or when a number that is no proposal was stored meanwhile, so
// that the save fails whole.
QString claimNewDocumentNumber(const NewDocumentNumber& request, BusinessWork& work);
// The same with the scheme the caller keeps loaded (the ledger's), whose counters follow.
QString claimNewDocumentNumber(const NewDocumentNumber& request, Numeration& scheme, BusinessWork& work);

// After a save under the number given: when the document went in under another number
// (another program stored the proposal meanwhile), the user is told which.
void tellNumberTakenMeanwhile(const QString& given, const QString& stored);
