/*
 * Asks how to issue invoices and writes the choice into a variable of the caller, which
 * showFormNewDocument returns once the dialog has closed.
 */
#include "core/forms/TFormNewDocument.h"

#include "ui_TFormNewDocument.h"

TFormNewDocument::TFormNewDocument(QWidget* owner, int count, bool restricted, int& answer)
    : QDialog(owner), ui(std::make_unique<Ui::TFormNewDocument>()), answer_(answer) {
  ui->setupUi(this);
  // Set before anything is shown, so closing the window without a button also yields Cancelled.
  answer_ = Cancelled;
  ui->lblPytanie->setText(questionText(count));
  ui->RadioButton2->setEnabled(!restricted);
  ui->RadioButton3->setEnabled(!restricted);
  ui->RadioButton4->setEnabled(!restricted);
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormNewDocument::btnOkClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormNewDocument::btnCancelClick);
}

TFormNewDocument::~TFormNewDocument() = default;

// Polish needs three forms: 1 gives "nową fakturę" without a number, 3 gives "3 nowe faktury" and
// 5 gives "5 nowych faktur".
QString TFormNewDocument::questionText(int count) {
  QString text = QStringLiteral("Czy wystawić ");
  if (count == 1) return text + QStringLiteral("nową fakturę \ndla wybranej pozycji ?");
  if (count >= 2 && count <= 4) return text + QString::number(count) + QStringLiteral(" nowe faktury \ndla wybranych pozycji ?");
  return text + QString::number(count) + QStringLiteral(" nowych faktur \ndla wybranych pozycji ?");
}

void TFormNewDocument::btnOkClick() {
  // The buttons do not follow the numbers of Answer: RadioButton2 stands for Save, which is 4, so
  // the pairs must be kept in step with the form.
  const std::pair<QRadioButton*, Answer> choices[] = {
      {ui->RadioButton1, Load}, {ui->RadioButton2, Save}, {ui->RadioButton3, Print},
      {ui->RadioButton4, Pdf},  {ui->RadioButton5, Email}};
  for (const auto& [button, answer] : choices) {
    // A checked button that restricted has disabled does not count; with no other match the answer
    // remains Cancelled.
    if (button->isChecked() && button->isEnabled()) {
      answer_ = answer;
      break;
    }
  }
  accept();
}

void TFormNewDocument::btnCancelClick() {
  answer_ = Cancelled;
  reject();
}

int showFormNewDocument(QWidget* owner, int count, bool restricted) {
  int answer = TFormNewDocument::Cancelled;
  TFormNewDocument form(owner, count, restricted, answer);
  form.exec();
  return answer;
}
