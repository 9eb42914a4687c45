/*
 * Edits a note and lets the model decide whether the text is taken; the dialog closes with OK only
 * when the model's accept returns true.
 */
#include "core/forms/TFormMemoBox.h"

#include "ui_TFormMemoBox.h"

#include "core/colors/MemoBox.h"
#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/forms/MemoText.h"
#include "core/utils/Vclmethods.h"

TFormMemoBox::TFormMemoBox(QWidget* owner, IMemoBox& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormMemoBox>()), model_(model), maxLength_(model.getMaxLength()) {
  ui->setupUi(this);
  setWindowTitle(model_.getCaption());
  // A stored text longer than the limit is cut when loaded, so pressing OK then stores the
  // shortened note.
  ui->memoText->setPlainText(model_.getText().left(maxLength_));
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormMemoBox::btnOkClick);
  connect(ui->btnDelete, &QPushButton::clicked, this, &TFormMemoBox::btnDeleteClick);
  forms::limitMemo(ui->memoText, maxLength_);
}

TFormMemoBox::~TFormMemoBox() = default;

void TFormMemoBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  focusControl(ui->memoText);
}

void TFormMemoBox::btnOkClick() {
  if (model_.accept(trimText(forms::memoText(ui->memoText)))) accept();
}

void TFormMemoBox::btnDeleteClick() {
  // Deleting takes the same path as OK with an empty text; if the model refuses it, the dialog
  // stays open with the memo already cleared.
  ui->memoText->clear();
  btnOkClick();
}

bool showFormMemoBox(QWidget* owner, IMemoBox& model) {
  TFormMemoBox form(owner, model);
  return form.exec() == QDialog::Accepted;
}
