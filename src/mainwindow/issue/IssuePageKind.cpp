// Issue date, payment, document kind and type choices, print copies and price basis of the
// issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/forms/TFormAnnouncement.h"
#include "core/forms/TFormCheckListBox.h"
#include "core/optionlists/ConfigurableList.h"
#include "core/print/PrintCopies.h"
#include "core/print/PrintSettings.h"
#include "documents/header/PaymentTerms.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/PaidAmounts.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/issue/IIssueDialogs.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"
#include "records/classification/RrKinds.h"

#include <stdexcept>

namespace {

constexpr int kPaymentForms = 0;
constexpr int kPaymentTerms = 1;
constexpr int kAdvanceInvoice = 6;
constexpr int kForeignInvoice = 31;
constexpr int kReverseCharge = 7;

}  // namespace

// ---------------------------------------------------------------- dates and payment

void IssuePage::DateTimePicker1Change() {
  // Every change of the issue date resets the delivery date to it.
  controls::setDateQuietly(ui->DateTimePicker3, ui->dtWystawDataWystawienia->date());
  // The numbering period follows the issue date.
  if (model_.numberIsGenerated && items() && !items()->isFromArchive() && isShown()) refreshWystawNumber(false);
  if (adjustRrKind()) setWystawLayout();
  cbbWystawPaymentDateChange();
}

void IssuePage::DateTimePicker3Change() {
  // A payment due on the day of delivery moves with that day.
  if (ui->cbbWystawPaymentDate->currentText().trimmed().toLower() == QStringLiteral("w dniu dostawy"))
    cbbWystawPaymentDateChange();
}

void IssuePage::btnUnlockDataWystawieniaClick() { setIssueDateLock(true); }

void IssuePage::btnLockDataWystawieniaClick() { setIssueDateLock(false); }

void IssuePage::cbbWystawPaymentDateChange() {
  const PaymentDateFromTerm result =
      paymentDateFromTerm(ui->cbbWystawPaymentDate->currentText(), ui->dtWystawDataWystawienia->date(),
                          ui->DateTimePicker3->date(), currentDate());
  ui->dtpPaymentDate->setEnabled(result.userPicks);
  if (result.date) controls::setDateQuietly(ui->dtpPaymentDate, *result.date);
  if (result.unreadableDays)
    logMainWindowError(model_.logging, "cbbWystawPaymentDateChange", __LINE__,
                       std::invalid_argument(("'" + ui->cbbWystawPaymentDate->currentText() +
                                              "' is not a valid number of days").toStdString()));
}

void IssuePage::cbbWystawPaymentFormChange() {
  btnPotwierdzPozClick();
  const QString form = ui->cbbWystawPaymentForm->currentText();
  // Paid in cash: due today. The term is chosen by its text, wherever the list of terms
  // the user left on puts it; the payment date follows only when the term or the issue
  // date changes.
  if (form == QStringLiteral("gotówką")) controls::setComboTextQuietly(ui->cbbWystawPaymentDate, QStringLiteral("Dzisiaj"));
  IDocumentItems* list = items();
  if (!list) return;
  const DocumentTypes& types = list->getDocumentType();
  if (isShown()) {
    setWystawPaid(paidOnPaymentForm(form, types, list->getGross(false), list->getPaid()));
    updatePaidAndRemaining();
  }
  if (types.kind == kAdvanceInvoice || types.kind == kForeignInvoice) return;
  // The kind's layout follows the form; the payment date stays until the term or the issue
  // date changes, also when the form chose another term ("gotówką": "Dzisiaj").
  const QDate paymentDate = ui->dtpPaymentDate->date();
  comboRodzajChange();
  controls::setDateQuietly(ui->dtpPaymentDate, paymentDate);
}

void IssuePage::chooseOfferedEntries(int listKind, QComboBox* box) {
  if (!model_.configuration) return;
  const ReleasePtr<IConfigurableList> list = newConfigurableList(listKind, model_.configuration->getSettingsFolder());
  if (list && showFormCheckListBox(window(), *list)) {
    const QSignalBlocker quiet(box);
    list->fillComboBox(box);
  }
}

void IssuePage::btnConfigPaymentFormClick() { chooseOfferedEntries(kPaymentForms, ui->cbbWystawPaymentForm); }

void IssuePage::btnConfigPaymentDateClick() { chooseOfferedEntries(kPaymentTerms, ui->cbbWystawPaymentDate); }

// ---------------------------------------------------------------- kind and type

void IssuePage::comboRodzajChange() {
  IDocumentItems* list = items();
  if (!list) return;
  list->getDocumentType().kind = documentTypeFromName(ui->comboRodzaj->currentText());
  adjustRrKind();
  setPreviousAdvances(0.0);
  // A stored advance invoice reopened keeps its own chain: the chooser starts a new one.
  if (list->getDocumentType().kind == kAdvanceInvoice && list->getDocumentType().correction == 0 && isShown() &&
      !list->isFromArchive())
    chooseAdvanceInvoice();
  setWystawLayout();
  if (model_.numberIsGenerated && !list->isFromArchive()) refreshWystawNumber(false);
  if (isShown()) btnPotwierdzPozClick();
}

bool IssuePage::adjustRrKind() {
  IDocumentItems* list = items();
  if (!list || !isRrKind(list->getDocumentType().kind)) return false;
  const bool olderStored = olderRrInvoicesStored();
  if (!applyCurrentRrKind(list->getDocumentType(), issueDate(), olderStored)) return false;
  // Users who issued the older RR invoices are told once how the current ones differ.
  if (isShown() && olderStored && model_.iniFile) showFormAnnouncement(window(), 0, *model_.iniFile);
  return true;
}

void IssuePage::TypLumenoChange() {
  IDocumentItems* list = items();
  if (!list) return;
  int& procedure = list->getDocumentType().vatProcedure;
  const int previous = procedure;
  procedure = vatProcedureFromName(ui->TypLumeno->currentText());
  if (!isShown()) return;
  setWystawLayout();
  // Under reverse charge the purchaser accounts for the VAT: every item goes to "0"; leaving
  // it gives each item the rate of its ware again.
  if (procedure == kReverseCharge)
    list->setZeroVat();
  else if (previous == kReverseCharge)
    list->setVatFromWares();
  confirmWystawItems(*list);
}

void IssuePage::checkRRClick() {
  IDocumentItems* list = items();
  if (!list) return;
  // The fund tick switches between the two kinds of each pair of RR invoices.
  int& kind = list->getDocumentType().kind;
  const bool fund = ui->checkRR->isChecked();
  if (kind == 5 && fund) kind = 9;
  else if (kind == 9 && !fund) kind = 5;
  else if (kind == 32 && fund) kind = 33;
  else if (kind == 33 && !fund) kind = 32;
}

void IssuePage::cbbTypZagraniczneChange() {
  if (IDocumentItems* list = items())
    list->getDocumentType().foreignCountry = foreignCountryFromName(ui->cbbTypZagraniczne->currentText());
  setWystawLayout();
}

void IssuePage::cbbWystawRodzajGBChange() {
  if (IDocumentItems* list = items())
    list->getDocumentType().vatVariant = vatVariantFromName(ui->cbbWystawRodzajGB->currentText());
}

void IssuePage::cbbWystawRodzajIrlandiaChange() {
  if (IDocumentItems* list = items())
    list->getDocumentType().billVariant = billVariantFromName(ui->cbbWystawRodzajIrlandia->currentText());
}

void IssuePage::ComboJezykChange() {
  if (IDocumentItems* list = items()) list->getDocumentType().language = languageFromName(ui->ComboJezyk->currentText());
}

void IssuePage::cbbWystawZaliczkowaTypeChange() {
  IDocumentItems* list = items();
  if (!list) return;
  DocumentTypes& types = list->getDocumentType();
  types.advanceStage = advanceStageFromName(ui->cbbWystawZaliczkowaType->currentText());
  if (list->isFromArchive() || !isShown() || types.kind != kAdvanceInvoice) return;
  if (types.correction != 0) return;
  chooseAdvanceInvoice();
  setWystawLayout();
}

void IssuePage::ComboZlecenieChange() {
  if (IDocumentItems* list = items()) list->getDocumentType().title = ui->ComboZlecenie->currentText();
}

void IssuePage::checkNIPNabywcyClick() {
  if (IDocumentItems* list = items()) list->getDocumentType().printPurchaserNip = ui->checkNIPNabywcy->isChecked() ? 1 : 0;
}

void IssuePage::chkDrukujRachunekClick() {
  if (IDocumentItems* list = items()) list->getDocumentType().printBillHeader = ui->chkDrukujRachunek->isChecked() ? 1 : 0;
}

void IssuePage::checkDuplikatClick() {
  if (IDocumentItems* list = items()) list->getDocumentType().duplicate = ui->checkDuplikat->isChecked() ? 1 : 0;
}

void IssuePage::checkProformaClick() {
  IDocumentItems* list = items();
  if (!list) return;
  list->getDocumentType().proForma = ui->checkProforma->isChecked() ? 1 : 0;
  // Pro forma documents have their own number series: the number follows the tick even
  // over a number typed by the user, but a stored document keeps its number.
  if (isShown() && !list->isFromArchive()) refreshWystawNumber(false);
}

void IssuePage::cbbWystawPrintCopyChange() {
  bool unreadable = false;
  const int copies = printCopiesFromText(ui->cbbWystawPrintCopy->currentText(), &unreadable);
  if (unreadable)
    logMainWindowError(model_.logging, "cbbWystawPrintCopyChange", __LINE__,
                       std::invalid_argument(("'" + ui->cbbWystawPrintCopy->currentText() +
                                              "' is not a valid number of copies").toStdString()));
  controls::setComboTextQuietly(ui->cbbWystawPrintCopy, QString::number(copies));
  if (model_.documentPrintSettings) model_.documentPrintSettings->setCopies(copies);
}

void IssuePage::LiczodChange() {
  if (IDocumentItems* list = items()) list->setPriceMode(priceBasisFromName(ui->Liczod->currentText()));
  btnPotwierdzPozClick();
}

void IssuePage::chooseAdvanceInvoice() {
  IDocumentItems* list = items();
  if (!list) return;
  model_.previousAdvanceNumber.clear();
  const int stage = list->getDocumentType().advanceStage;
  if (stage != 0) {
    if (model_.issueDialogs) model_.issueDialogs->chooseAdvanceInvoice(*this, model_.previousAdvanceNumber, stage == 2);
    if (!model_.issueDateLocked) controls::setDateQuietly(ui->dtWystawDataWystawienia, currentDate());
  }
  if (!model_.previousAdvanceNumber.isEmpty()) return;
  // No earlier invoice: the document starts a chain of its own.
  setPreviousAdvances(0.0);
  list->getDocumentType().advanceStage = 0;
  controls::setComboTextQuietly(ui->cbbWystawZaliczkowaType, advanceStageName(0));
  btnPotwierdzPozClick();
}
