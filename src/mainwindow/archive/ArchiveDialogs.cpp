/*
 * Opens the windows the archive needs, each over the top-level window of the owner, and hands back
 * the user's answer where there is one. The INI file and the print settings are read through
 * references at the moment of each call, so services set after construction are seen. The envelope
 * windows and the payment demand need the INI file and open nothing while it is null.
 */
#include "mainwindow/archive/ArchiveDialogs.h"

#include "core/forms/TFormNewDocument.h"
#include "dialogs/cash/KasaModel.h"
#include "dialogs/cash/TFormKasa.h"
#include "dialogs/demand/TFormWezwanie.h"
#include "dialogs/envelopes/TFormEnvelopeF.h"
#include "dialogs/notes/TFormAccountingNote.h"
#include "dialogs/notes/TFormArchiwumNot.h"
#include "dialogs/notes/TFormCorrectingNote.h"
#include "dialogs/release/ReleaseModel.h"
#include "dialogs/release/TFormWydanie.h"
#include "online/mail/TFormMailServiceConfig.h"

#include <QWidget>

void ArchiveDialogs::correctingNote(CorrectingNote& note) {
  // The print settings are passed on as they are at this moment, null included; this class checks
  // only the INI pointer.
  showFormCorrectingNote(owner_->window(), printSettings_, note);
}

void ArchiveDialogs::envelope(const QString& seller, const QString& receiver, const QString& group) {
  if (ini_) showFormEnvelopeF(owner_->window(), *ini_, seller, receiver, group);
}

void ArchiveDialogs::envelopeList(Envelope::PersonsList list) {
  // The list is moved into the dialog. Without an INI file it is simply dropped.
  if (ini_) showFormEnvelopeFList(owner_->window(), *ini_, std::move(list));
}

// ---- issuing stored documents again, and the accounting notes

int ArchiveDialogs::newDocumentChoice(int count, bool purchase) {
  return showFormNewDocument(owner_->window(), count, purchase);
}

void ArchiveDialogs::accountingNoteNew(Vendor& issuer, Purchaser& receiver) {
  showFormAccountingNoteNew(owner_->window(), printSettings_, &issuer, &receiver);
}

void ArchiveDialogs::notesArchive() { showFormArchiwumNot(owner_->window(), printSettings_); }
// ---- the documents made of a stored invoice

void ArchiveDialogs::releaseNote(const ReleaseNoteRequest& request) {
  // The model below takes the settings by dereferencing the pointer, so a request without them
  // opens no window.
  if (!request.settings) return;
  // The model is declared before the form that works on it, so it is destroyed after the form.
  // Keep this order.
  ReleaseModel model(printSettings_, request.invoiceNumber, request.invoiceDate, request.items, request.seller,
                     request.purchaser, request.people, *request.settings);
  TFormWydanie form(owner_->window(), model);
  form.exec();
}

bool ArchiveDialogs::cashReceipt(const KasaInvoice& invoice, Vendor& seller, Purchaser& purchaser) {
  // Model and form live only for this call; the caller learns just whether the dialog was
  // accepted.
  KasaModel model(invoice, &seller, &purchaser);
  TFormKasa form(owner_->window(), model);
  return form.exec() == QDialog::Accepted;
}

bool ArchiveDialogs::paymentDemand(const QStringList& invoiceNumbers, const QString& place,
                                   const DemandMailServices& services) {
  // The test of ini_ comes first and guards the dereference. Without the file the answer is false,
  // the same as a demand window that returned false.
  return ini_ && showFormWezwanie(owner_->window(), invoiceNumbers, place, printSettings_, *ini_, services);
}

// ---- output of stored documents

bool ArchiveDialogs::mailSettings(IMailService& mail, IConfiguration& configuration, IIniFile& ini, IColors* colors,
                                  ILogging& log, const MailServiceSenderData& sender, bool severalRecipients,
                                  const QString& recipient) {
  return showFormMailServiceConfig(owner_->window(), mail, configuration, ini, colors, log, sender, severalRecipients,
                                   recipient);
}
