#include "mainwindow/archive/ArchiveDialogs.h"

#include "core/forms/TFormNewDocument.h"
#include "dialogs/envelopes/TFormEnvelopeF.h"
#include "dialogs/notes/TFormAccountingNote.h"
#include "dialogs/notes/TFormArchiwumNot.h"
#include "dialogs/notes/TFormCorrectingNote.h"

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

// ---- issuing stored documents again, and the accounting notes

int ArchiveDialogs::newDocumentChoice(int count, bool purchase) {
  return showFormNewDocument(owner_->window(), count, purchase);
}

void ArchiveDialogs::accountingNoteNew(Vendor& issuer, Purchaser& receiver) {
  showFormAccountingNoteNew(owner_->window(), printSettings_, &issuer, &receiver);
}

void ArchiveDialogs::notesArchive() { showFormArchiwumNot(owner_->window(), printSettings_); }
