// Issue date, payment, document kind and type choices, print copies and price basis of the
// issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

#include <algorithm>

void IssuePage::DateTimePicker1Change() {
  controls::setDateQuietly(ui->DateTimePicker3, ui->dtWystawDataWystawienia->date());
  cbbWystawPaymentDateChange();
}

void IssuePage::btnUnlockDataWystawieniaClick() { setIssueDateLock(true); }

void IssuePage::btnLockDataWystawieniaClick() { setIssueDateLock(false); }

void IssuePage::cbbWystawPaymentFormChange() {}

void IssuePage::cbbWystawPaymentDateChange() {}

void IssuePage::btnConfigPaymentFormClick() {}

void IssuePage::btnConfigPaymentDateClick() {}

void IssuePage::comboRodzajChange() {
  IDocumentItems* list = items();
  if (!list) return;
  list->getDocumentType().kind = documentTypeFromName(ui->comboRodzaj->currentText());
  adjustRrKind();
  setPreviousAdvances(0.0);
  if (list->getDocumentType().kind == 6 && list->getDocumentType().correction == 0 && isShown()) chooseAdvanceInvoice();
  setWystawLayout();
  if (model_.numberIsGenerated && !list->isFromArchive()) refreshWystawNumber(false);
  if (isShown()) btnPotwierdzPozClick();
}

bool IssuePage::adjustRrKind() { return false; }

void IssuePage::TypLumenoChange() {
  if (IDocumentItems* list = items()) list->getDocumentType().vatProcedure = vatProcedureFromName(ui->TypLumeno->currentText());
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
  if (IDocumentItems* list = items())
    list->getDocumentType().advanceStage = advanceStageFromName(ui->cbbWystawZaliczkowaType->currentText());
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
  if (IDocumentItems* list = items()) list->getDocumentType().proForma = ui->checkProforma->isChecked() ? 1 : 0;
}

void IssuePage::cbbWystawPrintCopyChange() {
  // A number of copies that cannot be read prints one copy.
  const int copies = std::max(1, platform::parseInt(keepDigits(ui->cbbWystawPrintCopy->currentText(), false)).value_or(1));
  controls::setComboTextQuietly(ui->cbbWystawPrintCopy, QString::number(copies));
  if (model_.documentPrintSettings) model_.documentPrintSettings->setCopies(copies);
}

void IssuePage::LiczodChange() {
  if (IDocumentItems* list = items()) list->setPriceMode(priceBasisFromName(ui->Liczod->currentText()));
  btnPotwierdzPozClick();
}

void IssuePage::chooseAdvanceInvoice() {}
