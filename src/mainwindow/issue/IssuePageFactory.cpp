// The document factory of the issue tab: the document of the tab's kind for an output
// mode, filled from the tab's controls at that moment.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "documents/base/IMainDocument.h"
#include "documents/header/DocumentHeader.h"
#include "documents/issuing/IssuedDocuments.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/model/MainWindowModel.h"
#include "records/purchasers/Purchaser.h"

SmartRef<Purchaser> IssuePage::wystawRecipient() {
  auto recipient = SmartRef<Purchaser>::adopt(new Purchaser());
  if (!ui->checkOdbiorca->isChecked()) return recipient;
  // In a batch of archived documents the recipient stored with the document wins while
  // that contractor still exists; interactively the box always does.
  const bool fromArchive = model_.wystawItems && model_.wystawItems->isFromArchive();
  if (storedPartyApplies(fromArchive, model_.loadedRecipientId, model_.interactiveMode) &&
      Purchaser::exists(model_.loadedRecipientId, false))
    recipient->load(model_.loadedRecipientId, false);
  else
    recipient->load(ui->cbbWystawOdbiorca->currentText(), true);
  return recipient;
}

SmartRef<DocumentHeader> IssuePage::wystawHeader() {
  const QString extraText = ui->chkDodatkowy->isChecked() ? ui->ED_Tekst->toPlainText() : QString();
  return SmartRef<DocumentHeader>::adopt(new DocumentHeader(
      ui->ED_MiejscWyst->text(), ui->cbbWystawPaymentForm->currentText(), ui->cbbWystawPaymentDate->currentText(),
      ui->dtWystawDataWystawienia->date(), ui->dtpPaymentDate->date(), ui->DateTimePicker3->date(),
      ui->ED_Zamowienie->text(), extraText, ui->Zdarzenie->currentText(), ui->Kolumna->currentText(),
      ui->cbRejestracja->currentText()));
}

std::unique_ptr<IMainDocument> IssuePage::createWystawDocument(DocumentTypes* kind,
                                                               std::optional<OutputMode> output) {
  if (!kind) return nullptr;
  // The document takes its own references; these go when the factory returns.
  const SmartRef<Purchaser> recipient = wystawRecipient();
  const SmartRef<DocumentHeader> header = wystawHeader();
  IssuedDocumentParts parts;
  parts.printSettings = model_.documentPrintSettings;
  parts.number = ui->edtWystawNumerDokumentu->text();
  parts.items = model_.wystawItems.get();
  parts.correctedItems = model_.correctedItems.get();
  parts.seller = model_.currentVendor.get();
  parts.purchaser = model_.currentPurchaser.get();
  parts.remarks = model_.currentSignature.get();
  parts.header = header.get();
  parts.recipient = recipient.get();
  parts.packageWeight = ui->DB_Waga->text();
  parts.deliveryTerms = ui->DB_Warunki->text();
  parts.clientInfo = ui->MemoKlient->toPlainText();
  parts.sellerInfo = ui->MemoSprzedawca->toPlainText();
  parts.orderTitle = ui->ComboZlecenie->currentText();
  parts.releaseHeading = ui->cbWydanie->currentText();
  parts.printPrices = ui->chbCeny->isChecked();
  parts.previousAdvances = model_.previousAdvances;
  parts.previousAdvanceNumber = model_.previousAdvanceNumber;
  parts.correctedNumber = ui->edtWystawStaryNumer->text();
  parts.correctionReason = ui->ED_Przyczyna->toPlainText();
  return buildIssuedDocument(*kind, output, parts);
}
