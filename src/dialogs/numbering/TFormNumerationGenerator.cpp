/*
 * Lets the user compose a number format from check boxes, combo boxes and text fields, and
 * previews the number it gives. A change in one of these controls runs buildFormat, which collects
 * the parts, writes the joined format straight into the caller's string through formatRef_ and
 * refreshes the preview. The name is written back only at OK, after the length and name checks,
 * and the apply function may still refuse it. Both strings are held by reference, so they must
 * outlive the window.
 */
#include "dialogs/numbering/TFormNumerationGenerator.h"

#include "ui_TFormNumerationGenerator.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "platform/widgets/ControlValues.h"

TFormNumerationGenerator::TFormNumerationGenerator(QWidget* owner, QString& nameRef, QString& formatRef,
                                                   NumerationApply apply)
    : QDialog(owner),
      ui(std::make_unique<Ui::TFormNumerationGenerator>()),
      nameRef_(nameRef),
      formatRef_(formatRef),
      apply_(std::move(apply)) {
  ui->setupUi(this);
  ui->edtIdent->setText(nameRef_);
  // The controls are filled before the handlers are connected: buildFormat writes to the same
  // string that parseFormat is given here, and must not run on half-filled controls.
  if (!formatRef_.isEmpty()) parseFormat(formatRef_);
  connect(ui->chkPrefix, &QCheckBox::toggled, ui->edtPrefix, &QWidget::setEnabled);
  connect(ui->chkMonth, &QCheckBox::toggled, ui->cbbMonth, &QWidget::setEnabled);
  connect(ui->chkSufiks, &QCheckBox::toggled, ui->edtSufix, &QWidget::setEnabled);
  // The clicked signal comes only from the user, while toggled also follows setChecked; so code
  // may set the boxes without rebuilding the format.
  for (QCheckBox* box : {ui->chkPrefix, ui->chkMonth, ui->chkSufiks})
    connect(box, &QCheckBox::clicked, this, &TFormNumerationGenerator::buildFormat);
  for (QComboBox* combo : {ui->cbbNumber, ui->cbbMonth, ui->cbbYear})
    connect(combo, &QComboBox::currentIndexChanged, this, &TFormNumerationGenerator::buildFormat);
  connect(ui->edtPrefix, &QLineEdit::textEdited, this, &TFormNumerationGenerator::edtPrefixKeyUp);
  connect(ui->edtSufix, &QLineEdit::textEdited, this, &TFormNumerationGenerator::edtSufixKeyUp);
  connect(ui->btnOK, &QPushButton::clicked, this, &TFormNumerationGenerator::btnOKClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  buildFormat();
}

TFormNumerationGenerator::~TFormNumerationGenerator() = default;

void TFormNumerationGenerator::parseFormat(const QString& format) {
  const NumberFormatParts parts = parseNumberFormat(format);
  controls::setComboTextQuietly(ui->cbbNumber, parts.number);
  controls::setComboTextQuietly(ui->cbbMonth, parts.month);
  controls::setComboTextQuietly(ui->cbbYear, parts.year);
  ui->chkMonth->setChecked(parts.withMonth);
  ui->edtPrefix->setText(parts.prefix);
  ui->chkPrefix->setChecked(!parts.prefix.isEmpty());
  ui->edtSufix->setText(parts.suffix);
  ui->chkSufiks->setChecked(!parts.suffix.isEmpty());
  // Set by hand, because the constructor calls this before the toggled connections exist, and
  // toggled would stay silent anyway for a box whose state does not change.
  ui->edtPrefix->setEnabled(ui->chkPrefix->isChecked());
  ui->cbbMonth->setEnabled(ui->chkMonth->isChecked());
  ui->edtSufix->setEnabled(ui->chkSufiks->isChecked());
}

// An unticked prefix or suffix counts as empty, but its text stays in the field and returns when
// the box is ticked again. The month is passed on in any case, with withMonth telling whether it
// counts.
NumberFormatParts TFormNumerationGenerator::partsOfControls() const {
  NumberFormatParts parts;
  parts.prefix = ui->chkPrefix->isChecked() ? ui->edtPrefix->text() : QString();
  parts.number = ui->cbbNumber->currentText();
  parts.withMonth = ui->chkMonth->isChecked();
  parts.month = ui->cbbMonth->currentText();
  parts.year = ui->cbbYear->currentText();
  parts.suffix = ui->chkSufiks->isChecked() ? ui->edtSufix->text() : QString();
  return parts;
}

void TFormNumerationGenerator::buildFormat() {
  formatRef_ = buildNumberFormat(partsOfControls());
  updatePreview();
}

void TFormNumerationGenerator::updatePreview() { ui->edtPreview->setText(expandNumberFormat(1, currentDate(), formatRef_)); }

void TFormNumerationGenerator::cleanAffix(QLineEdit* edit) {
  const QString typed = edit->text();
  const QString cleaned = removeHashes(typed);
  if (cleaned != typed) {
    // setText does not emit textEdited, so correcting the field does not call this method again.
    edit->setText(cleaned);
    edit->setCursorPosition(int(cleaned.size()));
    if (typed.contains(QLatin1Char('#'))) showMessageById(49);
  }
  buildFormat();
}

void TFormNumerationGenerator::edtPrefixKeyUp() { cleanAffix(ui->edtPrefix); }

void TFormNumerationGenerator::edtSufixKeyUp() { cleanAffix(ui->edtSufix); }

void TFormNumerationGenerator::btnOKClick() {
  // The trimmed name is put back into the field, so a name of spaces only reaches the check below
  // as an empty one.
  ui->edtIdent->setText(trimText(ui->edtIdent->text()));
  buildFormat();
  if (formatRef_.size() > kMaxNumberFormatLength) {
    showMessageById(88);
    return;
  }
  if (!requireEditText(ui->edtIdent, 44)) return;
  nameRef_ = ui->edtIdent->text();
  // The caller stores the scheme; a name another scheme has is refused there and the
  // window stays open for another name.
  if (apply_ && !apply_(nameRef_, formatRef_)) {
    // An empty apply function counts as consent.
    focusControl(ui->edtIdent);
    return;
  }
  accept();
}

bool showFormNumerationGenerator(QWidget* owner, IColors*, QString& name, QString& format, NumerationApply apply) {
  TFormNumerationGenerator form(owner, name, format, std::move(apply));
  return form.exec() == QDialog::Accepted;
}
