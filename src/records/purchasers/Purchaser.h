#pragma once

#include "core/memory/SmartClass.h"
#include "records/addresses/Address.h"
#include "records/banks/Bank.h"
#include "records/identitycards/IdentityCard.h"

#include <QString>
#include <QVariantList>

class BusinessWork;
class QComboBox;
class QListWidget;
class Vendor;

namespace Envelope {
struct Person;
}

namespace platform {
class BackgroundCount;
class Dataset;
}

// A purchaser (contractor): one row of KONTRAHENCI, keyed by a text the user chooses.
// Documents name it as their buyer or receiver. Editing data that documents print on a
// purchaser that documents use keeps the former row as a hidden version (WIDOCZNY 0) under
// a version key, to which the documents' snapshot columns point; a used purchaser is never
// deleted, only marked removed (USUNIETY 1). A changed key is carried to every table that
// names the purchaser. Reference counted when documents share it; a plain local value for
// one operation.
class Purchaser : public ISmartClass {
 public:
  // Empty texts, bank, address and identity card; discount 0; visible.
  Purchaser();
  // The editor's fields; visible.
  Purchaser(const QString& ident, const QString& storedIdent, const QString& nip, const QString& name,
            const QString& company, const QString& phone, const QString& fax, const QString& email,
            const QString& regon, const QString& www, const QString& pesel, const QString& note,
            const QString& comments, const QString& registrationNumber, const QString& paymentMethod,
            const QString& dateOfPayment, const QString& documentType, const QString& currency,
            const QString& contactEmail, const QString& defaultBankAccount, const QString& defaultReceiver,
            const Address& address, const IdentityCard& identityCard, const QString& bankName,
            const QString& accountNumber, const QString& swift, const QString& bankAddress, double discount);
  ~Purchaser() override = default;
  Purchaser(const Purchaser&) = default;
  Purchaser& operator=(const Purchaser&) = default;

  void clear();
  bool hasIdent() const { return !ident_.isEmpty(); }

  QString getIdent() const { return ident_; }
  QString getStoredIdent() const { return storedIdent_; }
  QString getNip() const { return nip_; }
  QString getName() const { return name_; }
  QString getCompany() const { return company_; }
  QString getPhone() const { return phone_; }
  QString getFax() const { return fax_; }
  QString getEmail() const { return email_; }
  QString getRegon() const { return regon_; }
  QString getWww() const { return www_; }
  QString getPesel() const { return pesel_; }
  QString getNote() const { return note_; }
  QString getComments() const { return comments_; }
  QString getRegistrationNumber() const { return registrationNumber_; }
  QString getDefaultPaymentMethod() const { return paymentMethod_; }
  QString getDefaultDateOfPayment() const { return dateOfPayment_; }
  QString getDefaultDocumentType() const { return documentType_; }
  QString getDefaultCurrency() const { return currency_; }
  QString getContactEmail() const { return contactEmail_; }
  QString getDefaultBankAccount() const { return defaultBankAccount_; }
  QString getDefaultReceiver() const { return defaultReceiver_; }
  double getDiscount() const { return discount_; }
  bool isVisible() const { return visible_; }
  QString getBank() const { return bank_.getBankName(); }
  QString getAccountNumber() const { return bank_.getAccountNumber(); }
  QString getSwift() const { return bank_.getSwift(); }
  QString getBankAddress() const { return bank_.getAddress(); }
  const Address& getAddress() const { return address_; }
  Address& getAddress() { return address_; }
  const IdentityCard& getIdentityCard() const { return identityCard_; }
  IdentityCard& getIdentityCard() { return identityCard_; }

  // The key of the default purchaser, for the run (the combo boxes select it).
  static void setDefaultIdent(const QString& ident);
  static QString getDefaultIdent();

  // ---- persistence

  // The row of exactly that key (letter case ignored when asked; hidden versions and removed
  // purchasers count) becomes the current row of the purchasers table; message 117 when
  // asked and none is found.
  static bool exists(const QString& ident, bool showMessage, bool caseInsensitive = false);
  // Moves the purchasers register to the key (any letter case, as a prefix).
  static bool locate(const QString& ident, bool showMessage);
  // Fills the purchaser from the row of the key; not found or unreadable (message 73): the
  // purchaser is cleared and the answer is false.
  bool load(const QString& ident, bool showMessage);
  // Mode 1 (printed data differ) keeps a hidden version when documents use the purchaser;
  // any other mode rewrites the row. False, with its message, when nothing was written.
  bool save(int mode);
  bool insert();
  bool update(int mode);
  // Writes the purchaser into the dataset's current row (in insert or edit state) and posts
  // it; a failure is undone and shown (message 68) and the answer is false. The register
  // shows the stored state afterwards.
  bool post(platform::Dataset& dataset);
  // Removes the purchaser of the dataset's current row: deleted when nothing uses it (after
  // question 5 when others name it as their default receiver), otherwise marked removed
  // (message 114). True only when the row was deleted.
  static bool remove(platform::Dataset* dataset);
  // 0 no difference, 1 a printed field differs, 2 only other fields differ.
  int compare(const Purchaser& other) const;
  void addToGroup(const QString& groupIdent);

  // The discount field as the editor keeps it: digits, a leading sign and the first decimal
  // comma ('.' read as ','); a text without digits, and a discount of 100 or more (nothing
  // left to pay), become "0". A negative discount is a markup and stays.
  static QString normalizeDiscountText(const QString& text);
  // The discount of such a text; 0 when it does not read as a number.
  static double discountOfText(const QString& text);

  // ---- references (every table that names a purchaser)

  // True when a document, ledger entry, accounting note, group membership, device or
  // vehicle names the key (or a snapshot names it).
  static bool isUsed(const QString& ident);
  static bool isReceiverOfOthers(const QString& ident);
  // Carries the change from the stored key to the key and ties the documents without a
  // snapshot to the version key, as one commit; false (nothing changed) when it failed.
  bool renameReferences(const QString& versionIdent);
  // Carries the key change into the other purchasers' default receivers; one commit.
  bool renameReceiverReferences();

  // ---- lists and lookups

  static void setGroupFilter(const QString& groupIdent);
  static QString getGroupFilter();
  static void setSortColumn(const QString& column);
  // The condition of the register and the search (visible rows matching the text); its
  // values are filterParameters(text).
  static QString filterCondition(const QString& text);
  static QVariantList filterParameters(const QString& text);
  // Reopens the register with the group filter, the text and the order; its rows.
  static int sort(const QString& text);
  // Reopens the search dialog's query: purchasers not removed matching the text; its rows,
  // or -1 for a long list counted on another thread (reopenCountingLater): `counted` then
  // hears the number.
  static int find(platform::Dataset* query, const QString& text, platform::BackgroundCount& count,
                  const std::function<void(int rows)>& counted);
  // The key of a visible purchaser with exactly that NIP (one not removed first), which
  // becomes the purchasers table's current row; the empty text when none.
  static QString locateNip(const QString& nip);
  static void fillComboBox(QComboBox* combo, const QString& groupIdent, bool addEmptyItem);
  static void fillListBox(QListWidget* list, const QString& groupIdent);

  // ---- printout texts

  // The company, or the person's name when the company is empty.
  QString displayName() const;
  // The same rule as an SQL expression over a KONTRAHENCI row of that alias (a fixed text
  // of the caller's, never input): FIRMA, or NAZWISKO when FIRMA is empty or blank.
  static QString displayNameSql(const QString& alias);
  QString payerBlock() const;
  QString nameAndAddress() const;
  QString detailsBlock(bool withSwift, int language) const;
  QString foreignDetailsBlock(int layout) const;
  QString bankDetailsBlock(bool withSwift) const;
  void fillEnvelopePerson(Envelope::Person& person) const;

  // ---- copying

  // Takes a free key made from the seller's (ABC, ABC_1, ABC_2, …) and the seller's data and
  // main bank account.
  void copyFromVendor(const Vendor& vendor);

 private:
  void readCurrentRow(const platform::Dataset& table);
  void write(platform::Dataset& dataset) const;
  bool post(platform::Dataset& dataset, BusinessWork& work);

  Bank bank_;
  Address address_;
  IdentityCard identityCard_;
  QString ident_;
  QString storedIdent_;
  QString nip_;
  QString name_;
  QString company_;
  QString phone_;
  QString fax_;
  QString email_;
  QString regon_;
  QString www_;
  QString pesel_;
  QString note_;
  QString comments_;
  QString registrationNumber_;
  QString paymentMethod_;
  QString dateOfPayment_;
  QString documentType_;
  QString currency_;
  QString contactEmail_;
  QString defaultBankAccount_;
  QString defaultReceiver_;
  double discount_ = 0.0;
  bool visible_ = true;
};
