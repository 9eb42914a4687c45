/*
 * Edits the caller's correcting note through the dialog: it proposes a number, supplies text lines
 * for the two texts, prints and saves. There is no working copy, so the fields are written into
 * the note before each printout or save and stay there even if that step fails. proposal_ links
 * the number proposed to the save that uses it.
 */
#include "dialogs/notes/CorrectingNoteModel.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/notes/CorrectingNote.h"
#include "records/classification/DocumentTypes.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kCorrectingNoteKind = 18;
}

CorrectingNoteModel::CorrectingNoteModel(CorrectingNote& note, const LumenoPrintSettings* printSettings)
    : note_(note), printSettings_(printSettings) {}

CorrectingNoteFields CorrectingNoteModel::stored() const {
  return {note_.getNumber(), note_.getIssueDate(), note_.getTextBefore(), note_.getTextAfter()};
}

QString CorrectingNoteModel::invoiceNumber() const { return note_.getInvoiceNumber(); }
int CorrectingNoteModel::typ() const { return note_.getTyp(); }

// The parties come from the note itself. When the scheme cannot be read, the method returns before
// touching the note, which keeps the number it had.
QString CorrectingNoteModel::proposeNumber(const QDate& date) {
  Numeration scheme;
  if (!scheme.load(note_.getVendor()->getNumerationId())) return QString();
  DocumentTypes kind;
  kind.kind = kCorrectingNoteKind;
  proposal_ = proposalOf(scheme, kind, date, note_.getPurchaser()->getIdent(), note_.getVendor()->getIdent());
  note_.setNumber(proposal_.number);
  return proposal_.number;
}

QStringList CorrectingNoteModel::sellerLines() const {
  const Vendor& seller = *note_.getVendor();
  // Without print settings the SWIFT flag is simply off.
  const bool swift = printSettings_ && printSettings_->getPrintSwift();
  const auto [first, second] = seller.getBankPrintTexts(note_.getCurrency(), swift);
  return {seller.getDisplayName(), seller.getPrintText(0), first, second};
}

QStringList CorrectingNoteModel::buyerLines() const {
  const Purchaser& buyer = *note_.getPurchaser();
  const bool swift = printSettings_ && printSettings_->getPrintSwift();
  return {buyer.displayName(), buyer.detailsBlock(swift, 0)};
}

QStringList CorrectingNoteModel::wareLines() const { return note_.getItemLines(); }

// The number and both texts are stored without surrounding blanks, so the note may differ slightly
// from what the window shows.
void CorrectingNoteModel::fillNote(const CorrectingNoteFields& fields) {
  note_.setNumber(trimText(fields.number));
  note_.setTextBefore(trimText(fields.textBefore));
  note_.setTextAfter(trimText(fields.textAfter));
  note_.setIssueDate(fields.issueDate);
}

bool CorrectingNoteModel::output(const CorrectingNoteFields& fields, OutputMode mode) {
  fillNote(fields);
  return note_.prepare(mode).first;
}

bool CorrectingNoteModel::save(const CorrectingNoteFields& fields) {
  fillNote(fields);
  // On failure the proposal stays for another try, while the note already carries the typed
  // fields.
  if (!note_.save(proposal_)) return false;
  // The proposal is used up: the number is a stored note's now.
  proposal_ = {};
  // The save may have changed the note's number, so the typed one is compared with the number the
  // note holds now.
  tellNumberTakenMeanwhile(fields.number, note_.getNumber());
  return true;
}
