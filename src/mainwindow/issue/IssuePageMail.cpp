// "E - mail" of the issue tab: the document saved and mailed as a PDF attachment, once or
// to every purchaser of the box at its own contact address.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/messages/Messages.h"
#include "documents/base/IMainDocument.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/mail/MailingRun.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/MailServiceSenderData.h"
#include "records/sellers/Vendor.h"

namespace {

// The mail with the document as PDF, the seller's basic message.
constexpr int kDocumentMessage = 0;

}  // namespace

void IssuePage::sbtnMailClick() {
  if (!validateWystaw() || !canIssueKind()) return;
  if (!model_.mailService || !model_.configuration || !model_.iniFile || !model_.logging) return;
  IMailService& mail = *model_.mailService;
  const bool all = allPurchasersChosen();

  const auto seller = SmartRef<Vendor>::adopt(new Vendor());
  seller->load(ui->cbbWystawSprzedawca->currentText(), true);
  const auto purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  if (!all) purchaser->load(ui->cbbWystawNabywca->currentText(), true);
  MailServiceSenderData sender;
  seller->fillSenderData(sender, kDocumentMessage);
  // Cancelled: nothing is saved or sent.
  if (!showFormMailServiceConfig(window(), mail, *model_.configuration, *model_.iniFile, model_.colors,
                                 *model_.logging, sender, all, all ? QString() : purchaser->getContactEmail()))
    return;

  // For all purchasers the result of the last one; a box without any issues nothing.
  bool done = !all;
  {
    const MailingRun run(window(), mail, model_.sendingStatusText);
    // One document: saved, built for e-mail and sent to the address (empty: the addressees
    // of the dialog), then the next number. A failed save sends nothing.
    const auto saveAndSend = [&](bool toPurchaser) {
      done = ZapiszWystaw(true);
      if (!done) return;
      if (const std::unique_ptr<IMainDocument> document =
              createWystawDocument(&items()->getDocumentType(), OutputMode::Mail)) {
        QString address, ident;
        if (toPurchaser) {
          purchaser->load(ui->cbbWystawNabywca->currentText(), true);
          address = purchaser->getContactEmail();
          ident = purchaser->getIdent();
        }
        // A purchaser without an address is told by the mail service itself (message 13).
        if (!mail.sendDocument(*document, address, ident, true) && (!toPurchaser || mail.isValidAddress(address)))
          showMessageById(17);
      }
      if (!items()->isFromArchive()) renumberAfterSave();
    };
    try {
      if (all)
        forEachPurchaserOfBox([&] { saveAndSend(true); });
      else
        saveAndSend(false);
    } catch (const std::exception& e) {
      logMainWindowError(model_.logging, "sbtnMailClick", __LINE__, e);
      done = false;
    }
  }
  if (done && ui->checkCzysc->isChecked()) btnNowaClick();
  announceSaved();
}
