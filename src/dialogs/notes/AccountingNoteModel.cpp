/*
 * Turns the dialog's field texts into accounting notes that are numbered, printed and stored. The
 * issuer and receiver live in the model and are reloaded when their idents change; proposal_
 * carries the number offered by nextNumber on to the save. Printing and saving first bring the
 * parties in line with the fields, then build a new note over them, because a note is given the
 * party objects and not their idents. A successful save clears the proposal, so nextNumber has to
 * run again to propose another.
 */
#include "dialogs/notes/AccountingNoteModel.h"

#include "core/convert/Converter.h"
#include "dialogs/common/AmountField.h"
#include "documents/notes/AccountingNote.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {
constexpr int kNoteKind = 17;
const QString kAllGroups = QStringLiteral("-- wszyscy --");
}  // namespace

// A party the caller passes is shared, so reloading it here changes the caller's object too. A
// null one is replaced by a new empty party, which is why the other methods use both references
// without a null check.
AccountingNoteModel::AccountingNoteModel(const LumenoPrintSettings* printSettings, Vendor* issuer, Purchaser* receiver)
    : printSettings_(printSettings),
      issuer_(issuer ? SmartRef<Vendor>::share(issuer) : SmartRef<Vendor>::adopt(new Vendor())),
      receiver_(receiver ? SmartRef<Purchaser>::share(receiver) : SmartRef<Purchaser>::adopt(new Purchaser())) {}

AccountingNoteModel::~AccountingNoteModel() = default;

void AccountingNoteModel::openTables() { AccountingNote::openTables(); }
void AccountingNoteModel::closeTables() { AccountingNote::closeTables(); }

void AccountingNoteModel::fillIssuers(QComboBox* box) { Vendor::fillComboBox(box, true); }
void AccountingNoteModel::fillReceivers(QComboBox* box) { Purchaser::fillComboBox(box, kAllGroups, true); }

// Only a result of 1 counts as loaded; any other result gives false.
bool AccountingNoteModel::loadIssuer(const QString& ident) { return issuer_->load(trimText(ident), true) == 1; }
bool AccountingNoteModel::loadReceiver(const QString& ident) { return receiver_->load(trimText(ident), true); }

// Uses the issuer as it is now loaded, so loadIssuer has to succeed first. The receiver comes in
// as text and is not loaded here. The whole proposal is kept, not just its number, because the
// save needs it.
std::optional<QString> AccountingNoteModel::nextNumber(const QString& receiver, const QDate& date) {
  Numeration scheme;
  if (!scheme.load(issuer_->getNumerationId())) return std::nullopt;
  DocumentTypes kind;
  kind.kind = kNoteKind;
  proposal_ = proposalOf(scheme, kind, date, trimText(receiver), issuer_->getIdent());
  return proposal_.number;
}

QStringList AccountingNoteModel::storedContents() {
  QStringList contents;
  platform::Dataset* query = recordQuery(DatasetKind::AccountingNoteContent);
  if (!query) return contents;
  try {
    // Read again: a note saved meanwhile may bring a new content.
    query->close();
    query->open();
    query->fetchAll();
    for (int row = 0; row < query->recordCount(); ++row) {
      query->moveTo(row);
      const QString content = query->asString(QStringLiteral("TRESC"));
      if (!content.isEmpty()) contents << content;
    }
  } catch (const std::exception& e) {
    // An error while reading is logged and not passed on; the contents gathered up to then are
    // still returned, so the dialog can open with a shorter or empty list.
    logRecordError(QStringLiteral("LumenoCode\\forms\\AccountingNote"), QStringLiteral("TFormAccountingNote::FormShow"), e);
  }
  return contents;
}

void AccountingNoteModel::refreshNotes() {
  AccountingNote::closeTables();
  AccountingNote::openTables();
}

void AccountingNoteModel::takeParties(const AccountingNoteFields& note) {
  // The boxes may hold idents typed and never taken: the note is of the parties they name.
  // An unknown one is told (117) and leaves its party empty, which the note's printout and
  // save then refuse.
  if (issuer_->getIdent() != trimText(note.issuer)) issuer_->load(trimText(note.issuer), true);
  if (receiver_->getIdent() != trimText(note.receiver)) receiver_->load(trimText(note.receiver), true);
}

std::unique_ptr<AccountingNote> AccountingNoteModel::createNote(const AccountingNoteFields& note) const {
  // The credited amount goes before the charged one here, the reverse of their order in
  // AccountingNoteFields; swapping them would compile and exchange the two sums.
  return std::make_unique<AccountingNote>(printSettings_, trimText(note.number), issuer_.get(), receiver_.get(),
                                          amountValue(note.credited), amountValue(note.charged),
                                          trimText(note.content), note.date);
}

bool AccountingNoteModel::output(const AccountingNoteFields& note, OutputMode mode) {
  takeParties(note);
  return createNote(note)->prepare(mode).first;
}

bool AccountingNoteModel::save(const AccountingNoteFields& note) {
  takeParties(note);
  return store(*createNote(note), note.number);
}

bool AccountingNoteModel::outputAndSave(AccountingNoteFields& note, OutputMode mode) {
  takeParties(note);
  // Kept before the renewal below may overwrite note.number, so that store can compare the number
  // the window showed with the one finally stored.
  const QString given = note.number;
  // One note object serves both the printout and the save, so what is stored is what came out.
  const std::unique_ptr<AccountingNote> stored = createNote(note);
  // It comes out under the number the save stores it under.
  if (stored->renewTakenProposal(proposal_)) note.number = stored->getNumber();
  // A note that did not come out is not stored.
  return stored->prepare(mode).first && store(*stored, given);
}

bool AccountingNoteModel::store(AccountingNote& note, const QString& given) {
  // A refused save keeps the proposal, so the user can correct the fields and try again under it.
  if (!note.save(proposal_)) return false;
  // The proposal is used up: the number is a stored note's now.
  proposal_ = {};
  tellNumberTakenMeanwhile(given, note.getNumber());
  return true;
}

AccountingNoteFields fieldsOf(const AccountingNote& note) {
  AccountingNoteFields fields;
  fields.number = note.getNumber();
  fields.issuer = note.getVendor()->getIdent();
  fields.receiver = note.getRecipient()->getIdent();
  fields.date = note.getIssueDate();
  fields.content = note.getContent();
  // Charged is the debit amount and credited the credit amount, the same pairing createNote uses
  // on the way back.
  fields.charged = formatFixed(note.getDebitAmount(), 2);
  fields.credited = formatFixed(note.getCreditAmount(), 2);
  return fields;
}
