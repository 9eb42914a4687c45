/*
 * Runs the cash receipt dialog for one invoice on top of an IKasaModel, which does the numbering,
 * output and storing. showFormKasa loads the invoice and both parties, then shows the form
 * modally; the first show fills the fields. What the user enters stays in the widgets and is read
 * afresh for every output or save, so a payment is normalized before it is read. The current page
 * decides between a receipt towards the invoice and an unlinked one. A successful save closes the
 * dialog, and its result decides what showFormKasa returns.
 */
#include "dialogs/cash/TFormKasa.h"

#include "ui_TFormKasa.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/forms/StorableInputs.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/cash/KasaModel.h"
#include "dialogs/common/AmountField.h"
#include "documents/cash/CashSettlement.h"
#include "documents/reportform/TFormReports.h"
#include "platform/widgets/ControlValues.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QSignalBlocker>

namespace {
constexpr int kLinkedPage = 0;
}

TFormKasa::TFormKasa(QWidget* owner, IKasaModel& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormKasa>()), model_(model) {
  ui->setupUi(this);
  const KasaInvoice& invoice = model_.invoice();
  ui->edtMiejsce0->setText(invoice.place);
  ui->edtMiejsce1->setText(invoice.place);
  ui->edtNumerLumeno->setText(invoice.number);
  ui->edtCalkowitaWartoscLumeno->setText(formatFixed(invoice.gross, 2));
  ui->edtKwotaDoZaplaty->setText(invoice.amountDue);
  ui->edtPozostalo->setText(invoice.amountDue);
  // Only this payment has a follow-up handler, because the remaining amount and the change depend
  // on it; the unlinked amount is just normalized.
  AmountField::attach(ui->edtWplata0, [this] { edtWplata0Exit(); });
  AmountField::attach(ui->edtWplata1);
  connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TFormKasa::PageControl1Change);
  connect(ui->btnZapisz, &QPushButton::clicked, this, &TFormKasa::btnZapiszClick);
  connect(ui->btnPodglad, &QPushButton::clicked, this, &TFormKasa::btnPodgladClick);
  connect(ui->btnDrukuj, &QPushButton::clicked, this, &TFormKasa::btnDrukujClick);
  connect(ui->btnPDF, &QPushButton::clicked, this, &TFormKasa::btnPDFClick);
  connect(ui->btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->btnCalkowitaWartoscLumeno, &QToolButton::clicked, this, &TFormKasa::btnCalkowitaWartoscLumenoClick);
  connect(ui->btnKwotaDoZaplaty, &QToolButton::clicked, this, &TFormKasa::btnKwotaDoZaplatyClick);
}

TFormKasa::~TFormKasa() = default;

void TFormKasa::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Qt sends a show event whenever the dialog is shown again; without the flag a repeat would
  // refill the lists and replace the number and the dates.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TFormKasa::FormShow() {
  const KasaInvoice& invoice = model_.invoice();
  {
    // Filling a combo box changes its current index; both stay silent until this block ends, when
    // the invoice's own parties are selected.
    const QSignalBlocker sellersQuiet(ui->cbbKasaSprzedawca);
    const QSignalBlocker contractorsQuiet(ui->cbbKasaKontrahent);
    model_.fillSellers(ui->cbbKasaSprzedawca);
    model_.fillContractors(ui->cbbKasaKontrahent);
    controls::setComboTextQuietly(ui->cbbKasaSprzedawca, invoice.sellerIdent);
    controls::setComboTextQuietly(ui->cbbKasaKontrahent, invoice.purchaserIdent);
  }
  // Set before the number is proposed, because the proposal is made for the date in this field.
  controls::setDateQuietly(ui->dtWystawienia0, currentDate());
  controls::setDateQuietly(ui->dtWystawienia1, currentDate());
  // Proposed once: a later change of the date does not renumber.
  ui->edtNumerKp->setText(model_.proposeNumber(ui->dtWystawienia0->date()));
  edtWplata0Exit();
  edtWplata1Exit();
  controls::setPageQuietly(ui->PageControl1, kLinkedPage);
  // Called directly, so the Save button and the focus fit the page without relying on a page
  // change signal.
  PageControl1Change();
}

void TFormKasa::PageControl1Change() {
  const bool linked = ui->PageControl1->currentIndex() == kLinkedPage;
  ui->btnZapisz->setVisible(linked);
  focusControl(linked ? ui->edtWplata0 : ui->edtWplata1);
}

void TFormKasa::edtWplata0Exit() {
  // The text is rewritten first, so the field shows the very amount that is settled: "12.5"
  // becomes "12,50", and a text that is no amount counts as 0.
  AmountField::normalize(ui->edtWplata0);
  const CashSettlement settlement =
      settleCashPayment(amountValue(model_.invoice().amountDue), amountValue(ui->edtWplata0->text()));
  ui->edtPozostalo->setText(formatFixed(settlement.remaining, 2));
  ui->edtReszta->setText(formatFixed(settlement.change, 2));
}

void TFormKasa::edtWplata1Exit() { AmountField::normalize(ui->edtWplata1); }

void TFormKasa::btnCalkowitaWartoscLumenoClick() {
  // Setting the text from code does not make the field lose focus, so its exit handler is called
  // by hand to refresh the remaining amount and the change.
  ui->edtWplata0->setText(ui->edtCalkowitaWartoscLumeno->text());
  edtWplata0Exit();
}

void TFormKasa::btnKwotaDoZaplatyClick() {
  ui->edtWplata0->setText(ui->edtKwotaDoZaplaty->text());
  edtWplata0Exit();
}

bool TFormKasa::outputReceipt(OutputMode mode) {
  if (ui->PageControl1->currentIndex() != kLinkedPage) {
    // Output can be requested while the cursor is still in the field, so the amount is normalized
    // here as well.
    edtWplata1Exit();
    return model_.outputUnlinked({ui->cbbKasaSprzedawca->currentText(), ui->cbbKasaKontrahent->currentText(),
                                  ui->edtTytul->text(), ui->edtWplata1->text(), ui->edtMiejsce1->text(),
                                  ui->dtWystawienia1->date()},
                                 mode);
  }
  if (!requireEditText(ui->edtNumerKp, 50)) return false;
  edtWplata0Exit();
  return model_.outputLinked({ui->edtNumerKp->text(), ui->dtWystawienia0->date(), ui->edtMiejsce0->text(),
                              ui->edtWplata0->text()},
                             mode);
}

void TFormKasa::btnZapiszClick() {
  if (!forms::confirmStorableInputs(this)) return;
  // An invoice already paid needs a confirmation; refusing it returns before anything is stored
  // and leaves the dialog open.
  if (model_.invoice().paid && !askQuestionById(13)) return;
  if (!requireEditText(ui->edtNumerKp, 50)) return;
  edtWplata0Exit();
  if (!model_.saveLinked({ui->edtNumerKp->text(), ui->dtWystawienia0->date(), ui->edtMiejsce0->text(),
                          ui->edtWplata0->text()}))
    return;
  // The receipt is stored by now, so the dialog closes either way: accept when the payment settles
  // the amount due, reject when something remains.
  const CashSettlement settlement =
      settleCashPayment(amountValue(model_.invoice().amountDue), amountValue(ui->edtWplata0->text()));
  if (settlement.settles()) accept();
  else reject();
}

void TFormKasa::printAndSave(OutputMode mode) {
  const bool linked = ui->PageControl1->currentIndex() == kLinkedPage;
  if (linked) {
    // It comes out under the number it is then stored under.
    LinkedReceiptFields fields{ui->edtNumerKp->text(), ui->dtWystawienia0->date(), ui->edtMiejsce0->text(),
                               ui->edtWplata0->text()};
    // The new number goes back into the field because outputReceipt and btnZapiszClick both read
    // it from there, which keeps the printed and the stored number the same.
    if (model_.renewTakenNumber(fields)) ui->edtNumerKp->setText(fields.number);
  }
  // A printed or written receipt towards the invoice is also stored.
  if (outputReceipt(mode) && linked) btnZapiszClick();
}

// Preview bypasses printAndSave, so it neither renews the number nor stores the receipt.
void TFormKasa::btnPodgladClick() { outputReceipt(OutputMode::Preview); }
void TFormKasa::btnDrukujClick() { printAndSave(OutputMode::Print); }
void TFormKasa::btnPDFClick() { printAndSave(OutputMode::Pdf); }

QString showFormKasa(QWidget* owner, const QString& invoiceNumber) {
  const std::optional<KasaInvoice> invoice = readKasaInvoice(invoiceNumber);
  if (!invoice) return QString();
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  if (seller->load(invoice->sellerIdent, true) != 1 || !purchaser->load(invoice->purchaserIdent, true)) return QString();
  // The form keeps only a reference to the model, so the model is declared first and is destroyed
  // after it.
  KasaModel model(*invoice, seller.get(), purchaser.get());
  TFormKasa form(owner, model);
  return form.exec() == QDialog::Accepted ? invoice->number : QString();
}
