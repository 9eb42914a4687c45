#pragma once

#include "records/parties/Envelope.h"

#include <QString>

class CorrectingNote;
class Purchaser;
class Vendor;

// The windows the archive opens over itself: the correcting-note editor and the envelope
// dialog, preset with one sender and receiver or holding a ready list of envelopes. The page
// holds the program's implementation; tests hand it a double.
class IArchiveDialogs {
 public:
  virtual ~IArchiveDialogs() = default;

  virtual void correctingNote(CorrectingNote& note) = 0;
  // The envelope dialog with that seller, receiver and purchaser group chosen.
  virtual void envelope(const QString& seller, const QString& receiver, const QString& group) = 0;
  // The envelope dialog printing one envelope per pair of the list.
  virtual void envelopeList(Envelope::PersonsList list) = 0;

  // ---- issuing stored documents again, and the accounting notes
  // How the selected documents (count of them; purchase invoices when purchase) are issued
  // again: 6 loaded into the issue tab, 4 saved, 1 saved and printed, 2 saved as PDF, 3 saved
  // and mailed, 7 cancelled.
  virtual int newDocumentChoice(int count, bool purchase) = 0;
  // A new accounting note of the seller to the purchaser (both held by the caller).
  virtual void accountingNoteNew(Vendor& issuer, Purchaser& receiver) = 0;
  // The archive of the accounting notes.
  virtual void notesArchive() = 0;
};
