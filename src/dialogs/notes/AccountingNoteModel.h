#pragma once

#include "core/memory/SmartClass.h"
#include "dialogs/notes/IAccountingNoteModel.h"
#include "records/numbering/NumberClaim.h"

#include <memory>

class AccountingNote;
class LumenoPrintSettings;
class Purchaser;
class Vendor;

// The accounting note dialog's model over AccountingNote, the issuing seller and the
// receiving contractor. It holds a reference on both parties and reloads them in place.
class AccountingNoteModel final : public IAccountingNoteModel {
 public:
  AccountingNoteModel(const LumenoPrintSettings* printSettings, Vendor* issuer, Purchaser* receiver);
  ~AccountingNoteModel() override;

  void openTables() override;
  void closeTables() override;
  void fillIssuers(QComboBox* box) override;
  void fillReceivers(QComboBox* box) override;
  bool loadIssuer(const QString& ident) override;
  bool loadReceiver(const QString& ident) override;
  std::optional<QString> nextNumber(const QString& receiver, const QDate& date) override;
  QStringList storedContents() override;
  void refreshNotes() override;
  bool output(const AccountingNoteFields& note, OutputMode mode) override;
  bool save(const AccountingNoteFields& note) override;
  bool outputAndSave(AccountingNoteFields& note, OutputMode mode) override;

  // A new note object from the fields, over the model's parties (the caller deletes it).
  std::unique_ptr<AccountingNote> createNote(const AccountingNoteFields& note) const;

 private:
  void takeParties(const AccountingNoteFields& note);
  // Saves the note (under the proposal kept) and tells the user when it went in under
  // another number than the one the window gave.
  bool store(AccountingNote& note, const QString& given);

  const LumenoPrintSettings* printSettings_;
  SmartRef<Vendor> issuer_;
  SmartRef<Purchaser> receiver_;
  // The note number proposed; a save under it that finds it stored by another program
  // meanwhile takes the next free number.
  NumberProposal proposal_;
};

// The fields of a stored note, its amounts written with 2 decimals.
AccountingNoteFields fieldsOf(const AccountingNote& note);
