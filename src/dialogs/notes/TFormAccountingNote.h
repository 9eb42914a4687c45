#pragma once

#include "dialogs/notes/IAccountingNoteModel.h"
#include "documents/base/OutputMode.h"

#include <QDialog>

#include <memory>

class AccountingNote;
class LumenoPrintSettings;
class Purchaser;
class Vendor;

namespace Ui {
class TFormAccountingNote;
}

// The accounting note: a note from an issuing seller to a receiving contractor charging or
// crediting an amount for a reason. Previewed, printed, written to PDF and saved; after a
// save the dialog is ready for the issuer's next note.
class TFormAccountingNote : public QDialog {
  Q_OBJECT

 public:
  // A new note of the issuer to the receiver.
  TFormAccountingNote(QWidget* owner, IAccountingNoteModel& model, const QString& issuer, const QString& receiver);
  // A stored note, its fields as stored.
  TFormAccountingNote(QWidget* owner, IAccountingNoteModel& model, const AccountingNoteFields& stored);
  ~TFormAccountingNote() override;

  AccountingNoteFields fields() const;
  bool isEditing() const { return editing_; }

 public slots:
  void cbbIssuerChange();
  void cbbReceiverChange();
  void btnInsertContentClick();
  void btnRefreshNotesClick();
  void btnPreviewClick();
  void btnPrintClick();
  void btnPdfClick();
  void btnSaveClick();
  void btnCloseClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  TFormAccountingNote(QWidget* owner, IAccountingNoteModel& model);
  void FormShow();
  void fillContents();
  // Prints or writes the note and, when it came out, saves it.
  void outputAndSave(OutputMode mode);
  // After a save: the issuer's next number, zero amounts and no content.
  void nextNote();

  std::unique_ptr<Ui::TFormAccountingNote> ui;
  IAccountingNoteModel& model_;
  bool editing_ = false;
  bool shown_ = false;
};

// A new note of the seller to the purchaser (both held by the caller).
void showFormAccountingNoteNew(QWidget* owner, const LumenoPrintSettings* printSettings, Vendor* issuer,
                               Purchaser* receiver);
// The stored note in the dialog.
void showFormAccountingNoteEdit(QWidget* owner, const LumenoPrintSettings* printSettings, const AccountingNote& note);
