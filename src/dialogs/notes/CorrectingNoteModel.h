#pragma once

#include "dialogs/notes/ICorrectingNoteModel.h"
#include "records/numbering/NumberClaim.h"

class CorrectingNote;
class LumenoPrintSettings;

// The correcting note dialog's model over the caller's CorrectingNote, which it edits in
// place.
class CorrectingNoteModel final : public ICorrectingNoteModel {
 public:
  CorrectingNoteModel(CorrectingNote& note, const LumenoPrintSettings* printSettings);

  CorrectingNoteFields stored() const override;
  QString invoiceNumber() const override;
  int typ() const override;
  QString proposeNumber(const QDate& date) override;
  QStringList sellerLines() const override;
  QStringList buyerLines() const override;
  QStringList wareLines() const override;
  bool output(const CorrectingNoteFields& fields, OutputMode mode) override;
  bool save(const CorrectingNoteFields& fields) override;

 private:
  void fillNote(const CorrectingNoteFields& fields);

  CorrectingNote& note_;
  const LumenoPrintSettings* printSettings_;
  // The note number proposed; a save under it that finds it stored by another program
  // meanwhile takes the next free number.
  NumberProposal proposal_;
};
