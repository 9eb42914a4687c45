#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the correcting note dialog edits: the number, the issue date and the two texts.
struct CorrectingNoteFields {
  QString number;
  QDate issueDate;
  QString textBefore;
  QString textAfter;
};

// What the correcting note dialog asks of the note it edits. The model shows its own
// messages.
class ICorrectingNoteModel {
 public:
  virtual ~ICorrectingNoteModel() = default;
  virtual CorrectingNoteFields stored() const = 0;
  virtual QString invoiceNumber() const = 0;
  // 0 a sales invoice, 1 a purchase invoice.
  virtual int typ() const = 0;
  // The seller's next correcting-note number at the date, which the note takes at once;
  // empty when the seller's numbering scheme cannot be read.
  virtual QString proposeNumber(const QDate& date) = 0;
  // The lines that fill both texts: the seller's or the buyer's name and print block, or the
  // corrected invoice's item texts.
  virtual QStringList sellerLines() const = 0;
  virtual QStringList buyerLines() const = 0;
  virtual QStringList wareLines() const = 0;
  // The fields go into the note first: a preview shows what would be saved.
  virtual bool output(const CorrectingNoteFields& fields, OutputMode mode) = 0;
  // Under the number proposed, when another program stored it meanwhile, the note goes in
  // under the next free number (which the note then carries) and the user is told which.
  virtual bool save(const CorrectingNoteFields& fields) = 0;
};
