#include "mainwindow/archive/ArchiveDialogs.h"

#include "dialogs/envelopes/TFormEnvelopeF.h"
#include "dialogs/notes/TFormCorrectingNote.h"
#include "online/mail/TFormMailServiceConfig.h"

#include <QWidget>

void ArchiveDialogs::correctingNote(CorrectingNote& note) {
  showFormCorrectingNote(owner_->window(), printSettings_, note);
}

void ArchiveDialogs::envelope(const QString& seller, const QString& receiver, const QString& group) {
  if (ini_) showFormEnvelopeF(owner_->window(), *ini_, seller, receiver, group);
}

void ArchiveDialogs::envelopeList(Envelope::PersonsList list) {
  if (ini_) showFormEnvelopeFList(owner_->window(), *ini_, std::move(list));
}

// ---- output of stored documents

bool ArchiveDialogs::mailSettings(IMailService& mail, IConfiguration& configuration, IIniFile& ini, IColors* colors,
                                  ILogging& log, const MailServiceSenderData& sender, bool severalRecipients,
                                  const QString& recipient) {
  return showFormMailServiceConfig(owner_->window(), mail, configuration, ini, colors, log, sender, severalRecipients,
                                   recipient);
}
