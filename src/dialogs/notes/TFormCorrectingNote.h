#pragma once

#include "dialogs/notes/ICorrectingNoteModel.h"

#include <QDialog>

#include <memory>

class CorrectingNote;
class LumenoPrintSettings;

namespace Ui {
class TFormCorrectingNote;
}

// The correcting note of an invoice: the text as printed on the invoice and the correct
// one, both filled from the seller, the buyer or the items and then edited.
class TFormCorrectingNote : public QDialog {
  Q_OBJECT

 public:
  TFormCorrectingNote(QWidget* owner, ICorrectingNoteModel& model);
  ~TFormCorrectingNote() override;

  CorrectingNoteFields fillNote() const;
  void clearTexts();
  void appendLine(const QString& text);

 public slots:
  void btnVendorClick();
  void btnPurchaserClick();
  void btnWareClick();
  void btnPreviewClick();
  void btnPrintClick();
  void btnPdfClick();
  void btnSaveClick();
  void btnCloseClick();

 private:
  void fillTexts(const QStringList& lines);

  std::unique_ptr<Ui::TFormCorrectingNote> ui;
  ICorrectingNoteModel& model_;
};

// The note in the dialog; the note carries what was saved.
void showFormCorrectingNote(QWidget* owner, const LumenoPrintSettings* printSettings, CorrectingNote& note);
