#include "core/forms/TFormMemoBox.h"

#include "ui_TFormMemoBox.h"

#include "core/colors/MemoBox.h"
#include "core/convert/Converter.h"
#include "core/forms/FormSupport.h"
#include "core/utils/Vclmethods.h"

#include <QSignalBlocker>

TFormMemoBox::TFormMemoBox(QWidget* owner, IMemoBox& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormMemoBox>()), model_(model), maxLength_(model.getMaxLength()) {
  ui->setupUi(this);
  setWindowTitle(model_.getCaption());
  ui->memoText->setPlainText(model_.getText().left(maxLength_));
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormMemoBox::btnOkClick);
  connect(ui->btnDelete, &QPushButton::clicked, this, &TFormMemoBox::btnDeleteClick);
  connect(ui->memoText, &QPlainTextEdit::textChanged, this, &TFormMemoBox::memoTextChange);
}

TFormMemoBox::~TFormMemoBox() = default;

void TFormMemoBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  focusControl(ui->memoText);
}

namespace {

// The length of the note as stored: each line break is stored as CR LF, two characters.
qsizetype storedLength(QStringView text) { return text.size() + text.count(QLatin1Char('\n')); }

}  // namespace

// The memo stops at the limit of the stored note: whatever is typed or pasted beyond it is
// cut off.
void TFormMemoBox::memoTextChange() {
  QString text = ui->memoText->toPlainText();
  if (storedLength(text) <= maxLength_) return;
  while (storedLength(text) > maxLength_) text.chop(1);
  const QSignalBlocker blocker(ui->memoText);
  ui->memoText->setPlainText(text);
  ui->memoText->moveCursor(QTextCursor::End);
}

void TFormMemoBox::btnOkClick() {
  QString text = trimText(ui->memoText->toPlainText());
  // Notes keep their line breaks as CR LF, as everything else the program stores.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  if (model_.accept(text)) accept();
}

void TFormMemoBox::btnDeleteClick() {
  ui->memoText->clear();
  btnOkClick();
}

bool showFormMemoBox(QWidget* owner, IMemoBox& model) {
  TFormMemoBox form(owner, model);
  return form.exec() == QDialog::Accepted;
}
