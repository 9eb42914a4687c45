/*
 * Lets the user choose a numbering scheme and edit its counters, format and flags. The combo box
 * text is the key: loadScheme() fills the fields from the store by it, and saveScheme() checks the
 * format and builds a Numeration from the fields. Adding and editing go through the pattern
 * builder, whose callback stores the scheme while the builder is still open. After such a change
 * refreshSchemes() reloads the list, writes the choice into the caller's string and sets
 * listChanged_, which makes a later cancel count as OK.
 */
#include "dialogs/numbering/TFormNumeration.h"

#include "ui_TFormNumeration.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/forms/StorableInputs.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/numbering/INumerationStore.h"
#include "dialogs/numbering/NumerationDialogs.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/numbering/NumberFormat.h"
#include "records/numbering/Numeration.h"

#include <QSignalBlocker>

void NumerationStore::fillSchemes(QComboBox* combo) { Numeration::fillComboBox(combo); }

bool NumerationStore::load(const QString& name, Numeration& scheme) { return scheme.load(name); }

bool NumerationStore::save(Numeration& scheme) { return scheme.save(); }

bool NumerationStore::remove(const QString& name, const QString& vendorIdent) {
  return Numeration::remove(name, vendorIdent);
}

// Keeps schemeRef as a reference, so the caller's string must outlive the dialog.
TFormNumeration::TFormNumeration(QWidget* owner, INumerationStore& store, const QString& vendorIdent,
                                 const QString& vendorText, bool editable, QString& schemeRef)
    : QDialog(owner), ui(std::make_unique<Ui::TFormNumeration>()), store_(store), vendorIdent_(vendorIdent),
      schemeRef_(schemeRef) {
  ui->setupUi(this);
  ui->lblVendor->setText(QStringLiteral("Aktualna numeracja dla sprzedawcy ") + vendorText);
  ui->chkCommonNumerationEU->setToolTip(getMessage(82).text);
  for (QLineEdit* field : counterFields()) {
    // A counter holds digits only; an emptied one reads 0.
    connect(field, &QLineEdit::textChanged, this, [field](const QString& text) {
      const QString digits = keepDigits(text, false);
      if (digits == text) return;
      // Keeps setText from calling this handler again.
      const QSignalBlocker quiet(field);
      field->setText(digits);
    });
  }
  // Connected after the digit filter, so for edtLumeno it runs second and reads the text already
  // filtered, although the blocked setText sends no signal.
  connect(ui->edtLumeno, &QLineEdit::textChanged, this, &TFormNumeration::updateExample);
  connect(ui->edtFormat, &QLineEdit::textChanged, this, &TFormNumeration::updateExample);
  connect(ui->cbbIdent, &QComboBox::currentIndexChanged, this, &TFormNumeration::cbbIdentChange);
  // Uses clicked, which setChecked does not send, so loading a scheme with the flag set shows no
  // message.
  connect(ui->chkCommonNumerationEU, &QCheckBox::clicked, this, [](bool checked) {
    if (checked) showMessageById(82);
  });
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormNumeration::btnOkClick);
  connect(ui->btnCancel, &QPushButton::clicked, this, &TFormNumeration::btnCancelClick);
  connect(ui->btnAddNumeration, &QToolButton::clicked, this, &TFormNumeration::btnAddNumerationClick);
  connect(ui->btnEditNumeration, &QToolButton::clicked, this, &TFormNumeration::btnEditNumerationClick);
  connect(ui->btnRemoveNumeration, &QToolButton::clicked, this, &TFormNumeration::btnRemoveNumerationClick);
  // Disabling stops typing only: loadScheme() still fills these fields and saveScheme() still
  // reads them.
  if (!editable) {
    ui->edtFormat->setEnabled(false);
    for (QLineEdit* field : counterFields()) field->setEnabled(false);
    ui->chkResetNumbersEveryMonth->setEnabled(false);
    ui->chkCommonNumerationEU->setEnabled(false);
    const QDate today = currentDate();
    showMessageById(87, getMonthName(today, 0) + QLatin1Char(' ') + QString::number(today.year()));
  }
  fillSchemes(schemeRef_);
}

TFormNumeration::~TFormNumeration() = default;

// The order must match Numeration's counters, because loading and saving pair them by index:
// edtLumeno is 0, edtKorygujaceRR is 16. The size must also agree with kCounterCount, as
// saveScheme() writes one element per field into an array of that size.
std::array<QLineEdit*, 17> TFormNumeration::counterFields() const {
  return {ui->edtLumeno,      ui->edtProforma,       ui->edtZakupowe,     ui->edtKorygujace, ui->edtZlecenie,
          ui->edtParagon,     ui->edtEksportowe,     ui->edtWewnetrzna,   ui->edtZaliczkowa, ui->edtRR,
          ui->edtNotaKorygujaca, ui->edtNotaKsiegowa, ui->edtKP,          ui->edtPKPiR,      ui->edtZagraniczne,
          ui->edtUnijne,      ui->edtKorygujaceRR};
}

void TFormNumeration::fillSchemes(const QString& name) {
  {
    // Refilling the combo would otherwise load schemes as its index changes; one load follows
    // below.
    const QSignalBlocker quiet(ui->cbbIdent);
    store_.fillSchemes(ui->cbbIdent);
    // A name not in the list gives -1, which leaves nothing chosen.
    ui->cbbIdent->setCurrentIndex(ui->cbbIdent->findText(name));
  }
  if (!name.isEmpty()) loadScheme();
  updateExample();
}

void TFormNumeration::cbbIdentChange() { loadScheme(); }

// A failed load leaves the fields untouched.
void TFormNumeration::loadScheme() {
  Numeration scheme;
  if (!store_.load(ui->cbbIdent->currentText(), scheme)) return;
  ui->edtFormat->setText(scheme.getFormat());
  const auto fields = counterFields();
  for (size_t i = 0; i < fields.size(); ++i) fields[i]->setText(QString::number(scheme.counters()[i]));
  ui->chkResetNumbersEveryMonth->setChecked(scheme.getResetNumbersEveryMonth());
  ui->chkCommonNumerationEU->setChecked(scheme.getCommonNumerationEU());
  // Needed even though setText triggers it, since setting an unchanged text sends no signal.
  updateExample();
}

void TFormNumeration::updateExample() {
  // Text that does not parse counts as 1, the same fallback saveScheme() uses, so the example
  // agrees with what would be stored.
  const int counter = platform::parseInt(ui->edtLumeno->text()).value_or(1);
  ui->edtExample->setText(expandNumberFormat(counter, currentDate(), ui->edtFormat->text()));
}

// The answer depends on the monthly reset box as well, so a format without a month can be refused
// once and pass the next time, when the box is cleared.
bool TFormNumeration::validateFormat(const QString& format) {
  switch (validateNumberFormat(format, ui->chkResetNumbersEveryMonth->isChecked())) {
    case NumberFormatCheck::MonthMissing:
      showMessageById(83);
      ui->chkResetNumbersEveryMonth->setChecked(false);  // the user confirms again without it
      return false;
    case NumberFormatCheck::NumberOrYearMissing: showMessageById(75); return false;
    case NumberFormatCheck::Ok: return true;
  }
  return false;
}

// The counters and flags come from the window even when the pattern builder calls this, so edits
// not yet confirmed are stored too. previousName tells the store which scheme is meant: OK passes
// the same name twice, the builder passes the name selected before a rename.
bool TFormNumeration::saveScheme(const QString& name, const QString& format, const QString& previousName) {
  if (!validateFormat(format)) return false;
  std::array<int, kCounterCount> counters{};
  const auto fields = counterFields();
  for (size_t i = 0; i < fields.size(); ++i) counters[i] = platform::parseInt(fields[i]->text()).value_or(1);
  Numeration scheme(name, format, previousName, counters, ui->chkResetNumbersEveryMonth->isChecked(),
                    ui->chkCommonNumerationEU->isChecked());
  return store_.save(scheme);
}

void TFormNumeration::btnOkClick() {
  if (!forms::confirmStorableInputs(this)) return;
  if (!requireComboText(ui->cbbIdent, 44)) return;
  const QString name = ui->cbbIdent->currentText();
  if (!saveScheme(name, ui->edtFormat->text(), name)) return;
  // Written after the save, so a refused one leaves the caller's choice alone.
  schemeRef_ = name;
  QDialog::accept();
}

void TFormNumeration::btnCancelClick() { reject(); }

// Once the list has changed, schemeRef_ already holds the new choice and the caller has to take
// it. Counters typed since then are not saved.
void TFormNumeration::reject() {
  if (listChanged_)
    QDialog::accept();
  else
    QDialog::reject();
}

void TFormNumeration::btnAddNumerationClick() {
  QString name;
  QString format = QStringLiteral("#NN/#MM/#YYYY");
  const bool added = showFormNumerationGenerator(this, nullptr, name, format, [this](const QString& n, const QString& f) {
    // A new scheme ignores the window's fields: counters at 1, monthly reset on, common EU
    // numbering off.
    std::array<int, kCounterCount> counters;
    counters.fill(1);
    Numeration scheme(n, f, QString(), counters, true, false);
    return store_.save(scheme);
  });
  if (added) refreshSchemes(name);
}

void TFormNumeration::btnEditNumerationClick() {
  // Kept apart from name, which the builder may overwrite, so that the callback still knows the
  // old one.
  const QString selected = ui->cbbIdent->currentText();
  QString name = selected;
  QString format = ui->edtFormat->text();
  const bool changed = showFormNumerationGenerator(
      this, nullptr, name, format, [this, selected](const QString& n, const QString& f) { return saveScheme(n, f, selected); });
  if (changed) refreshSchemes(name);
}

void TFormNumeration::btnRemoveNumerationClick() {
  if (!requireComboText(ui->cbbIdent, 44)) return;
  if (store_.remove(ui->cbbIdent->currentText(), vendorIdent_)) refreshSchemes(QString());
}

void TFormNumeration::refreshSchemes(const QString& name) {
  {
    const QSignalBlocker quiet(ui->cbbIdent);
    store_.fillSchemes(ui->cbbIdent);
    const int found = ui->cbbIdent->findText(name);
    // Falls back to the first scheme when the name is gone, as after a removal: with three left
    // index 0, with none -1.
    ui->cbbIdent->setCurrentIndex(found >= 0 ? found : (ui->cbbIdent->count() > 0 ? 0 : -1));
  }
  // Called by hand, as the blocked combo did not announce its new index.
  loadScheme();
  listChanged_ = true;
  schemeRef_ = ui->cbbIdent->currentText();
}

bool showFormNumeration(QWidget* owner, IColors*, const QString& vendorIdent, const QString& vendorText, bool editable,
                        QString& scheme) {
  NumerationStore store;
  TFormNumeration form(owner, store, vendorIdent, vendorText, editable, scheme);
  // Also true when the user cancelled after changing the list.
  return form.exec() == QDialog::Accepted;
}
