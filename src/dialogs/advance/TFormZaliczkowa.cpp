/*
 * Lets the user pick a stored advance invoice, with an optional date filter and a details panel.
 * The model fills the list and delivers the details, and the item's text is the invoice number
 * that passes back to it. Changing a date refills the list through signals, and choosing a period
 * sets the two dates. OK or a double click hands the number to the model, and the dialog closes as
 * accepted only when the take-over succeeded.
 */
#include "dialogs/advance/TFormZaliczkowa.h"

#include "ui_TFormZaliczkowa.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/advance/IAdvanceChooserModel.h"

// The model and the target are kept as references and must outlive the dialog. The final flag
// changes only the heading, not the list or the take-over.
TFormZaliczkowa::TFormZaliczkowa(QWidget* owner, IAdvanceChooserModel& model, QString& target, bool final)
    : QDialog(owner), ui(std::make_unique<Ui::TFormZaliczkowa>()), model_(model), target_(target) {
  ui->setupUi(this);
  ui->lblRodzaj->setText(final ? QStringLiteral("Faktura zaliczkowa końcowa")
                               : QStringLiteral("Faktura zaliczkowa kontynuacja"));
  {
    const QSignalBlocker quiet(ui->cbbOkresZaliczkowe);
    ui->cbbOkresZaliczkowe->setCurrentIndex(ui->cbbOkresZaliczkowe->count() - 1);  // "Wszystkie"
  }
  ui->GroupBox2->setEnabled(false);

  // itemClicked comes from the mouse only, so moving through the list with the keyboard changes
  // the chosen entry but not the details shown.
  connect(ui->lstListaFaktur, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { showInvoiceInfo(ui->lstListaFaktur->row(item)); });
  connect(ui->lstListaFaktur, &QListWidget::itemDoubleClicked, this, &TFormZaliczkowa::btnOkClick);
  connect(ui->chkFiltruj, &QCheckBox::clicked, this, &TFormZaliczkowa::chkFiltrujClick);
  connect(ui->dtpOd, &QDateEdit::dateChanged, this, &TFormZaliczkowa::fillList);
  connect(ui->dtpDo, &QDateEdit::dateChanged, this, &TFormZaliczkowa::fillList);
  connect(ui->cbbOkresZaliczkowe, &QComboBox::currentIndexChanged, this, &TFormZaliczkowa::cbbOkresZaliczkoweChange);
  connect(ui->btnOk, &QPushButton::clicked, this, &TFormZaliczkowa::btnOkClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormZaliczkowa::btnAnulujClick);
}

TFormZaliczkowa::~TFormZaliczkowa() = default;

// The details are updated before the list is filled: on the first showing no row is current yet,
// so this empties the fields. The period comes last and gives the date editors their range.
void TFormZaliczkowa::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  showInvoiceInfo(ui->lstListaFaktur->currentRow());
  fillList();
  cbbOkresZaliczkoweChange();
}

// Also the slot for both date editors. The dates are passed even with the filter off; byDate tells
// the model whether to use them.
void TFormZaliczkowa::fillList() {
  model_.fillList(ui->lstListaFaktur, ui->chkFiltruj->isChecked(), ui->dtpOd->date(), ui->dtpDo->date());
  // The newest entry is chosen; its details come only with a click.
  if (ui->lstListaFaktur->count() > 0) ui->lstListaFaktur->setCurrentRow(0);
}

void TFormZaliczkowa::showInvoiceInfo(int index) {
  ui->edtNumerLumeno->clear();
  ui->edtDataWystawienia->clear();
  ui->edtSprzedawca->clear();
  ui->edtNabywca->clear();
  ui->edtRodzaj->setText(QStringLiteral("Faktura zaliczkowa - "));
  // An index of -1, which the list gives when no row is current, ends here with the fields cleared
  // and only the fixed prefix in the kind field.
  if (index < 0 || index >= ui->lstListaFaktur->count()) return;
  const std::optional<AdvanceInvoiceInfo> info = model_.info(ui->lstListaFaktur->item(index)->text());
  // An invoice deleted since the list was filled leaves the same cleared panel, without a message.
  if (!info) return;
  ui->edtNumerLumeno->setText(info->number);
  ui->edtRodzaj->setText(ui->edtRodzaj->text() +
                         (info->continuation ? QStringLiteral("kontynuacja") : QStringLiteral("pierwsza")));
  ui->edtDataWystawienia->setText(formatDateDots(info->issueDate));
  ui->edtSprzedawca->setText(info->seller);
  ui->edtNabywca->setText(info->purchaser);
}

void TFormZaliczkowa::btnOkClick() {
  // The current item counts, not the one whose details are shown: after a fill, OK takes the
  // newest invoice even if nothing was clicked.
  const QListWidgetItem* chosen = ui->lstListaFaktur->currentItem();
  if (!chosen) {
    showMessageById(53);
    return;
  }
  if (model_.takeOver(chosen->text(), target_)) {
    accept();
    return;
  }
  // The invoice vanished since the list was filled: the list shows what is there now.
  fillList();
}

void TFormZaliczkowa::btnAnulujClick() { reject(); }

void TFormZaliczkowa::chkFiltrujClick() {
  fillList();
  const bool filtering = ui->chkFiltruj->isChecked();
  ui->GroupBox2->setEnabled(filtering);
  ui->dtpOd->setEnabled(filtering);
  ui->dtpDo->setEnabled(filtering);
  ui->cbbOkresZaliczkowe->setEnabled(filtering);
}

// Does not refill the list itself; that is left to the dateChanged connections of the two editors.
void TFormZaliczkowa::cbbOkresZaliczkoweChange() {
  setDateRange(ui->cbbOkresZaliczkowe->currentIndex(), ui->dtpOd, ui->dtpDo);
}
