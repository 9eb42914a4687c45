/*
 * Edits the number, date and two texts of a correcting note and passes them to the model as one
 * CorrectingNoteFields value built by fillNote(). The constructor fills the fields from the model;
 * the seller, buyer and item buttons put the same lines into both texts. Printing and PDF go on to
 * saving once the output succeeded, while a preview saves nothing. A successful save closes the
 * dialog as accepted.
 */
#include "dialogs/notes/TFormCorrectingNote.h"

#include "ui_TFormCorrectingNote.h"

#include "core/forms/MemoText.h"
#include "core/forms/StorableInputs.h"
#include "dialogs/notes/CorrectingNoteModel.h"
#include "documents/reportform/TFormReports.h"
#include "platform/widgets/ControlValues.h"

namespace {
// One limit for both texts, since the same lines are loaded into each.
constexpr int kTextLength = 250;
}

TFormCorrectingNote::TFormCorrectingNote(QWidget* owner, ICorrectingNoteModel& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormCorrectingNote>()), model_(model) {
  ui->setupUi(this);
  forms::limitMemo(ui->mTextBefore, kTextLength);
  forms::limitMemo(ui->mTextAfter, kTextLength);
  connect(ui->btnVendor, &QPushButton::clicked, this, &TFormCorrectingNote::btnVendorClick);
  connect(ui->btnPurchaser, &QPushButton::clicked, this, &TFormCorrectingNote::btnPurchaserClick);
  connect(ui->btnWare, &QPushButton::clicked, this, &TFormCorrectingNote::btnWareClick);
  connect(ui->btnPreview, &QPushButton::clicked, this, &TFormCorrectingNote::btnPreviewClick);
  connect(ui->btnPrint, &QPushButton::clicked, this, &TFormCorrectingNote::btnPrintClick);
  connect(ui->btnPdf, &QPushButton::clicked, this, &TFormCorrectingNote::btnPdfClick);
  connect(ui->btnSave, &QPushButton::clicked, this, &TFormCorrectingNote::btnSaveClick);
  connect(ui->btnClose, &QPushButton::clicked, this, &TFormCorrectingNote::btnCloseClick);

  const CorrectingNoteFields stored = model_.stored();
  clearTexts();
  ui->mTextBefore->setPlainText(stored.textBefore);
  ui->mTextAfter->setPlainText(stored.textAfter);
  ui->edtDocumentNumber->setText(model_.invoiceNumber());
  // Set before the number, because the proposal below reads the date back from this field.
  controls::setDateQuietly(ui->dtpDateOfIssue, stored.issueDate);
  // A stored number is kept; a proposal is made just for an empty one.
  ui->edtNoteNumber->setText(stored.number.isEmpty() ? model_.proposeNumber(ui->dtpDateOfIssue->date()) : stored.number);
  if (model_.typ() == 1) {
    // In a purchase invoice the own company is the buyer: the captions trade places, the
    // buttons still load the same records.
    ui->btnVendor->setText(QStringLiteral("Nabywcę"));
    ui->btnPurchaser->setText(QStringLiteral("Sprzedawcę"));
  }
}

TFormCorrectingNote::~TFormCorrectingNote() = default;

// The values go in by position: swapping the two texts would still compile and would exchange
// wrong and correct wording.
CorrectingNoteFields TFormCorrectingNote::fillNote() const {
  return {ui->edtNoteNumber->text(), ui->dtpDateOfIssue->date(), ui->mTextBefore->toPlainText(),
          ui->mTextAfter->toPlainText()};
}

void TFormCorrectingNote::clearTexts() {
  ui->mTextBefore->clear();
  ui->mTextAfter->clear();
}

// Skips an empty line in both texts, so they stay equal: "A", "", "B" gives two lines in each.
void TFormCorrectingNote::appendLine(const QString& text) {
  if (text.isEmpty()) return;
  forms::appendMemoLine(ui->mTextBefore, text);
  forms::appendMemoLine(ui->mTextAfter, text);
}

// Replaces whatever was typed in both texts; an empty list leaves them empty.
void TFormCorrectingNote::fillTexts(const QStringList& lines) {
  clearTexts();
  for (const QString& line : lines) appendLine(line);
}

void TFormCorrectingNote::btnVendorClick() { fillTexts(model_.sellerLines()); }
void TFormCorrectingNote::btnPurchaserClick() { fillTexts(model_.buyerLines()); }
void TFormCorrectingNote::btnWareClick() { fillTexts(model_.wareLines()); }

void TFormCorrectingNote::btnPreviewClick() { model_.output(fillNote(), OutputMode::Preview); }

// The order matters: inputs are confirmed, then the note is output, then saved. A refusal at
// either of the first two steps leaves the note unsaved and the dialog open.
void TFormCorrectingNote::btnPrintClick() {
  if (forms::confirmStorableInputs(this) && model_.output(fillNote(), OutputMode::Print)) btnSaveClick();
}

void TFormCorrectingNote::btnPdfClick() {
  if (forms::confirmStorableInputs(this) && model_.output(fillNote(), OutputMode::Pdf)) btnSaveClick();
}

// Runs its own input check because it is also reached directly from its button. When saving fails
// the dialog stays open with the texts.
void TFormCorrectingNote::btnSaveClick() {
  if (forms::confirmStorableInputs(this) && model_.save(fillNote())) accept();
}

void TFormCorrectingNote::btnCloseClick() { reject(); }

void showFormCorrectingNote(QWidget* owner, const LumenoPrintSettings* printSettings, CorrectingNote& note) {
  // The model refers to the caller's note and must outlive the form, hence this order.
  CorrectingNoteModel model(note, printSettings);
  TFormCorrectingNote form(owner, model);
  form.exec();
}
