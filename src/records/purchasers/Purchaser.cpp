// The purchaser as a record: construction, load, save with its hidden versions, post,
// removal, comparison and group membership.

#include "records/purchasers/Purchaser.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/groups/Group.h"
#include "records/groups/GroupSettings.h"
#include "records/parties/PartyRow.h"
#include "records/purchasers/PurchaserTables.h"

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassPurchaser");
constexpr DatasetKind kPurchasers = DatasetKind::Kontrahenci;
// The purchaser groups' family.
constexpr int kPurchaserGroups = 1;
// A discount of 100 % or more is no discount.
constexpr double kDiscountLimit = 100.0;

// A text column as the data module stores it: trimmed, an empty text as NULL.
void setText(platform::Dataset& dataset, const char* column, const QString& value) {
  const QString text = trimText(value);
  dataset.setValue(QLatin1String(column), text.isEmpty() ? QVariant() : QVariant(text));
}

}  // namespace

Purchaser::Purchaser() = default;

// The stored key decides what save does later: empty means a new purchaser, anything else names
// the row to update. Visibility is not a parameter and keeps its default.
Purchaser::Purchaser(const QString& ident, const QString& storedIdent, const QString& nip, const QString& name,
                     const QString& company, const QString& phone, const QString& fax, const QString& email,
                     const QString& regon, const QString& www, const QString& pesel, const QString& note,
                     const QString& comments, const QString& registrationNumber, const QString& paymentMethod,
                     const QString& dateOfPayment, const QString& documentType, const QString& currency,
                     const QString& contactEmail, const QString& defaultBankAccount, const QString& defaultReceiver,
                     const Address& address, const IdentityCard& identityCard, const QString& bankName,
                     const QString& accountNumber, const QString& swift, const QString& bankAddress, double discount)
    : bank_(QString(), bankName, accountNumber, swift, bankAddress, QString()),
      address_(address),
      identityCard_(identityCard),
      ident_(ident),
      storedIdent_(storedIdent),
      nip_(nip),
      name_(name),
      company_(company),
      phone_(phone),
      fax_(fax),
      email_(email),
      regon_(regon),
      www_(www),
      pesel_(pesel),
      note_(note),
      comments_(comments),
      registrationNumber_(registrationNumber),
      paymentMethod_(paymentMethod),
      dateOfPayment_(dateOfPayment),
      documentType_(documentType),
      currency_(currency),
      contactEmail_(contactEmail),
      defaultBankAccount_(defaultBankAccount),
      defaultReceiver_(defaultReceiver),
      discount_(discount) {}

// Drops the stored key as well, so a save after this one inserts instead of updating.
void Purchaser::clear() { *this = Purchaser(); }

// Besides answering, this moves the purchasers' table to the row found; load depends on that and
// reads the current row straight afterwards. An empty key is refused without a message, even when
// one was asked for.
bool Purchaser::exists(const QString& ident, bool showMessage, bool caseInsensitive) {
  if (ident.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(kPurchasers, QStringLiteral("IDENT"), ident, caseInsensitive ? 1 : 0);
  if (!found && showMessage) showMessageById(117);
  return found;
}

// Moves the purchasers' list query, not the table that exists and load work on.
bool Purchaser::locate(const QString& ident, bool showMessage) {
  const bool found = DataAccessI::locateInQuery(kPurchasers, QStringLiteral("IDENT"), ident, 2);
  if (!found && showMessage) showMessageById(117);
  return found;
}

// Both failures, a key not found and a row that could not be read, end in clear, so the object
// never keeps a mixture of the former purchaser and a half-read one.
bool Purchaser::load(const QString& ident, bool showMessage) {
  if (exists(ident, showMessage)) {
    try {
      const platform::Dataset* table = recordTable(kPurchasers);
      if (!table) throw std::runtime_error("no KONTRAHENCI table");
      readCurrentRow(*table);
      return true;
    } catch (const std::exception& e) {
      showMessageById(73);
      logRecordError(kSource, QStringLiteral("Purchaser::load"), e);
    }
  }
  clear();
  return false;
}

// The counterpart of write: a column added to one belongs in the other too, or a load followed by
// a save would lose or ignore its value.
void Purchaser::readCurrentRow(const platform::Dataset& table) {
  auto text = [&table](const char* column) { return table.asString(QLatin1String(column)); };
  address_.load(table, false);
  identityCard_.load(table);
  ident_ = text("IDENT");
  // Remembers the key the row has in the database. The user may then change ident_, and update
  // compares the two to recognise a rename.
  storedIdent_ = ident_;
  nip_ = text("NIP");
  name_ = text("NAZWISKO");
  company_ = trimText(text("FIRMA"));
  phone_ = text("TELEFON");
  fax_ = text("FAKS");
  email_ = text("EMAIL");
  regon_ = text("REGON");
  bank_ = Bank(QString(), text("BANK"), text("NR_RKU3"), text("SWIFT"), text("ADRES_BANKU"), QString());
  discount_ = table.asDouble(QStringLiteral("RABAT"));
  // A stored 100 or 120 is read as 0, while 99.5 stays. The next save writes the 0 back to the
  // row.
  if (discount_ >= kDiscountLimit) discount_ = 0;
  comments_ = text("UWAGI");
  registrationNumber_ = text("NR_REJ");
  www_ = text("WWW");
  paymentMethod_ = text("FORMA");
  dateOfPayment_ = text("TERMIN");
  documentType_ = text("RODZAJ");
  currency_ = text("WALUTA");
  pesel_ = text("PESEL");
  contactEmail_ = text("EMAIL2");
  note_ = text("NOTATKA");
  defaultBankAccount_ = text("DOMYSLNE_KONTO");
  visible_ = table.asInteger(QStringLiteral("WIDOCZNY")) > 0;
  defaultReceiver_ = text("ODBIORCA");
}

// A key of blanks only is refused, since write would trim it to nothing and store NULL in the key
// column. Beyond that, the stored key alone chooses between a new row and an existing one; the
// mode matters only for the latter.
bool Purchaser::save(int mode) {
  if (ident_.trimmed().isEmpty()) {
    showMessageById(44);
    return false;
  }
  return storedIdent_.isEmpty() ? insert() : update(mode);
}

// The key is trimmed here because write stores it trimmed; the check for a taken key must look for
// the text that will really be in the row.
bool Purchaser::insert() {
  return insertPartyRow(purchaserReferences(), trimText(ident_), 74,
                        [this](platform::Dataset& table, BusinessWork& work) { return post(table, work); });
}

// Trimming keeps surrounding blanks from looking like a rename: a stored "ABC" edited to " ABC "
// still compares equal. The callbacks run before updatePartyRow returns, so capturing the local
// key by reference holds.
bool Purchaser::update(int mode) {
  const QString key = trimText(ident_);
  // The other purchasers' default receivers follow a new key on every path.
  return updatePartyRow(
      purchaserReferences(), storedIdent_, key, mode, 74,
      [this](platform::Dataset& table, BusinessWork& work) { return post(table, work); },
      [&](BusinessWork& work) { return renameReceivers(work, storedIdent_, key); });
}

// For a caller that has already put the dataset into insert or edit state; this unit covers the
// row alone, without the key check, the hidden version or the carried references of save.
bool Purchaser::post(platform::Dataset& dataset) {
  BusinessWork work(&dataset);
  return post(dataset, work);
}

// The trimmed key goes along so that the reopened list can be placed on the row as write stored
// it.
bool Purchaser::post(platform::Dataset& dataset, BusinessWork& work) {
  return postPartyRow(purchaserReferences(), dataset, work, [this](platform::Dataset& row) { write(row); }, trimText(ident_));
}

// Fills the dataset's current row without posting it; postPartyRow does that next. The discount
// and the visibility are numbers and bypass setText, so a zero is stored as 0 and not as NULL.
// Since visibility is written too, a purchaser loaded as hidden stays hidden when saved.
void Purchaser::write(platform::Dataset& dataset) const {
  address_.save(dataset, false);
  identityCard_.save(dataset);
  setText(dataset, "IDENT", ident_);
  setText(dataset, "NIP", nip_);
  setText(dataset, "NAZWISKO", name_);
  setText(dataset, "FIRMA", company_);
  setText(dataset, "TELEFON", phone_);
  setText(dataset, "FAKS", fax_);
  setText(dataset, "EMAIL", email_);
  setText(dataset, "REGON", regon_);
  setText(dataset, "BANK", bank_.getBankName());
  setText(dataset, "NR_RKU3", bank_.getAccountNumber());
  dataset.setValue(QStringLiteral("RABAT"), discount_);
  setText(dataset, "UWAGI", comments_);
  setText(dataset, "NR_REJ", registrationNumber_);
  setText(dataset, "SWIFT", bank_.getSwift());
  setText(dataset, "ADRES_BANKU", bank_.getAddress());
  setText(dataset, "WWW", www_);
  setText(dataset, "FORMA", paymentMethod_);
  setText(dataset, "TERMIN", dateOfPayment_);
  setText(dataset, "RODZAJ", documentType_);
  setText(dataset, "WALUTA", currency_);
  setText(dataset, "PESEL", pesel_);
  setText(dataset, "EMAIL2", contactEmail_);
  setText(dataset, "NOTATKA", note_);
  setText(dataset, "DOMYSLNE_KONTO", defaultBankAccount_);
  dataset.setValue(QStringLiteral("WIDOCZNY"), visible_ ? 1 : 0);
  setText(dataset, "ODBIORCA", defaultReceiver_);
}

// True only when the row was really deleted. A purchaser in use is merely marked as removed and
// answers false, as do a refusal by the user and a failure.
bool Purchaser::remove(platform::Dataset* dataset) {
  if (!dataset) return false;
  QString ident;
  try {
    // A read that throws leaves the key empty, so it ends in the same message as a row without a
    // key.
    ident = dataset->asString(QStringLiteral("IDENT"));
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Purchaser::remove"), e);
  }
  if (ident.isEmpty()) {
    showMessageById(40);
    return false;
  }
  // Documents still name this key, so the row has to stay. The mark is set through the purchasers'
  // table by key, not through the dataset passed in.
  if (isUsed(ident)) {
    showMessageById(114);
    if (!markPartyRemoved(purchaserReferences(), ident)) showMessageById(40);
    return false;
  }
  // Asked only when other purchasers would lose their default receiver, and before the unit is
  // opened, so no unit waits for the user's answer.
  if (isReceiverOfOthers(ident) && !askQuestionById(5)) return false;
  BusinessWork work(dataset);
  try {
    // Clears the column in the others' rows, which would otherwise name a purchaser that no longer
    // exists.
    if (!work.run(QStringLiteral("UPDATE KONTRAHENCI SET ODBIORCA = NULL WHERE ODBIORCA = ?"), {ident}))
      throw std::runtime_error("the default receivers could not be cleared");
    if (!work.run(QStringLiteral("DELETE FROM GRUPY_KONTR WHERE ID_KONTRAHENTA = ?"), {ident}))
      throw std::runtime_error("the group memberships could not be deleted");
    // The row, the receivers and the memberships go in one commit.
    dataset->remove();
    // The unit is committed explicitly here, whereas on the save path the post of the row commits
    // it.
    if (!work.commit()) throw std::runtime_error("the commit failed");
    return true;
  } catch (const std::exception& e) {
    work.undo();
    showMessageById(40);
    logRecordError(kSource, QStringLiteral("Purchaser::remove"), e);
    return false;
  }
}

// Answers 0 for equal, 1 when a printed field differs and 2 when only other fields do; 1 outranks
// 2. A changed name and discount give 1, a changed discount alone gives 2. The address comparison
// uses the same scale and feeds both tests. The stored key and the visibility are not compared.
int Purchaser::compare(const Purchaser& other) const {
  const int address = address_.compare(other.address_);
  const bool printedDiffers =
      address == 1 || !identityCard_.equals(other.identityCard_) || ident_ != other.ident_ || nip_ != other.nip_ ||
      name_ != other.name_ || company_.trimmed() != other.company_.trimmed() || phone_ != other.phone_ ||
      fax_ != other.fax_ || email_ != other.email_ || regon_ != other.regon_ || !bank_.equals(other.bank_) ||
      registrationNumber_ != other.registrationNumber_ || www_ != other.www_ || pesel_ != other.pesel_ ||
      defaultBankAccount_ != other.defaultBankAccount_;
  if (printedDiffers) return 1;
  const bool otherDiffers = address == 2 || discount_ != other.discount_ || comments_ != other.comments_ ||
                            paymentMethod_ != other.paymentMethod_ || dateOfPayment_ != other.dateOfPayment_ ||
                            documentType_ != other.documentType_ || currency_ != other.currency_ ||
                            contactEmail_ != other.contactEmail_ || note_ != other.note_ ||
                            defaultReceiver_ != other.defaultReceiver_;
  return otherDiffers ? 2 : 0;
}

void Purchaser::addToGroup(const QString& groupIdent) {
  // The label for all purchasers stands for no group of its own, so choosing it adds nothing and
  // shows no message.
  if (groupIdent == groupSettings(kPurchaserGroups).allLabel) return;
  auto group = newGroup(kPurchaserGroups);
  // Members are added only to a group that could be loaded.
  if (!group->load(groupIdent, true)) return;
  try {
    group->addMember(ident_);
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Purchaser::addToGroup"), e);
    showMessageById(68);
  }
}
