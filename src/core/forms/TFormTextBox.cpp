/*
 * Edits one line of text under the model's rules and closes with OK only when the model accepts
 * it. For a masked text a button switches between hidden and readable characters.
 */
#include "core/forms/TFormTextBox.h"

#include "ui_TFormTextBox.h"

#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/forms/ITextBox.h"
#include "core/utils/Vclmethods.h"

TFormTextBox::TFormTextBox(QWidget* owner, ITextBox& model, const QString& initialText)
    : QDialog(owner), ui(std::make_unique<Ui::TFormTextBox>()), model_(model) {
  ui->setupUi(this);
  setWindowTitle(model_.getCaption());
  ui->GroupBox1->setTitle(model_.getPrompt());
  // The limit is set before the text, so an initial text that is too long is cut to it.
  ui->edtText->setMaxLength(model_.getMaxLength());
  ui->edtText->setText(initialText);
  ui->btnShow->setVisible(model_.isMasked());
  if (model_.isMasked()) {
    ui->edtText->setEchoMode(QLineEdit::Password);
    // A '*' for each character, whatever the style's own mask character is.
    ui->edtText->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  }
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormTextBox::btnOkClick);
  connect(ui->btnClose, &QPushButton::clicked, this, &TFormTextBox::btnCloseClick);
  connect(ui->btnShow, &QToolButton::clicked, this, &TFormTextBox::btnShowClick);
}

TFormTextBox::~TFormTextBox() = default;

void TFormTextBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The focus is set once the dialog is being shown, as the edit cannot take it while the window
  // is hidden.
  focusControl(ui->edtText);
}

void TFormTextBox::btnOkClick() {
  // The model gets the trimmed text; if it refuses, the dialog stays open and the edit keeps what
  // was typed.
  if (model_.accept(trimText(ui->edtText->text()))) accept();
}

void TFormTextBox::btnCloseClick() { reject(); }

void TFormTextBox::btnShowClick() {
  // Only the echo mode changes, so the text itself and its limit are not touched.
  ui->edtText->setEchoMode(ui->edtText->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

bool showFormTextBox(QWidget* owner, ITextBox& model, const QString& initialText) {
  TFormTextBox form(owner, model, initialText);
  return form.exec() == QDialog::Accepted;
}
