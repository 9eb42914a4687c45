#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;

// The accounting note as its dialog shows it: texts of the fields, amounts as typed.
struct AccountingNoteFields {
  QString number;
  QString issuer;
  QString receiver;
  QDate date;
  QString content;
  QString charged;
  QString credited;
};

// What the accounting note dialog asks of the notes: the parties, the next number, the
// stored contents, the printout and the save. The model shows its own messages.
class IAccountingNoteModel {
 public:
  virtual ~IAccountingNoteModel() = default;
  // The note tables are open while the dialog is shown.
  virtual void openTables() = 0;
  virtual void closeTables() = 0;
  // The sellers and the contractors of all groups, each box keeping the ident it holds.
  virtual void fillIssuers(QComboBox* box) = 0;
  virtual void fillReceivers(QComboBox* box) = 0;
  // Reloads the issuer or the receiver (message 117 for an unknown ident); false when it is
  // not there.
  virtual bool loadIssuer(const QString& ident) = 0;
  virtual bool loadReceiver(const QString& ident) = 0;
  // The loaded issuer's next note number at the date; none when its numbering scheme cannot
  // be read.
  virtual std::optional<QString> nextNumber(const QString& receiver, const QDate& date) = 0;
  // The distinct contents of the stored notes.
  virtual QStringList storedContents() = 0;
  // Reads the notes list and the stored contents again.
  virtual void refreshNotes() = 0;
  // The note's printout in an output mode (preview, print, PDF); true when it came out.
  virtual bool output(const AccountingNoteFields& note, OutputMode mode) = 0;
  // Stores the note (question 8 before overwriting a stored number); false when it was not.
  // Under the number proposed, when another program stored it meanwhile, the note goes in
  // under the next free number and the user is told which.
  virtual bool save(const AccountingNoteFields& note) = 0;
  // The printout in an output mode (print, PDF), then, when it came out, the save. It comes
  // out under the number it is stored under: a proposal that another program stored
  // meanwhile gives way to the scheme's proposal of now first, which note.number then holds
  // (also when nothing came out); the user is told of a number that changed.
  virtual bool outputAndSave(AccountingNoteFields& note, OutputMode mode) = 0;
};
