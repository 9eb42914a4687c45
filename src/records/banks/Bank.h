#pragma once

#include <QString>

class QComboBox;

// A bank account of the register KONTO_BANKOWE, named by its id: sellers name a main and
// a foreign account, purchasers a default one, and the printouts show the account's
// details block. A plain value held by sellers and purchasers.
class Bank {
 public:
  Bank() = default;
  Bank(const QString& id, const QString& bankName, const QString& accountNumber, const QString& swift,
       const QString& address, const QString& storedId);

  const QString& getId() const { return id_; }
  const QString& getBankName() const { return bankName_; }
  // As stored, not grouped.
  const QString& getAccountNumber() const { return accountNumber_; }
  const QString& getSwift() const { return swift_; }
  const QString& getAddress() const { return address_; }
  void setId(const QString& id) { id_ = id; }
  void setBankName(const QString& name) { bankName_ = name; }
  void setAccountNumber(const QString& number) { accountNumber_ = number; }
  void setSwift(const QString& swift) { swift_ = swift; }
  void setAddress(const QString& address) { address_ = address; }

  void assign(const Bank& other) { *this = other; }
  // The stored id is not compared.
  bool equals(const Bank& other) const;
  void clear() { *this = Bank(); }

  // The account row of that id (exact case) becomes the bank table's current row.
  static bool exists(const QString& id, bool showMessage);
  bool load(const QString& id, bool showMessage);
  // Inserts, or updates the stored account; a changed id moves every seller's and
  // purchaser's reference (hidden seller versions too) in the same commit. A write that
  // fails (or a stored row that is gone) is undone: message 68 and false.
  bool save();
  // Removes the account unless another seller, a purchaser or an archived seller version
  // names it; the seller being edited stops naming it.
  bool remove(const QString& vendorIdent);

  static void fillComboBox(QComboBox* combo, const QString& selectedId);

  // The account number in groups of four (an NRB starts with a group of two).
  static QString formatAccountNumber(const QString& text);
  QString getDescription() const;
  // The account lines of printouts: bank, grouped number, SWIFT and address.
  QString detailsBlock(bool withSwift) const;

 private:
  QString id_;
  QString bankName_;
  QString accountNumber_;
  QString swift_;
  QString address_;
  QString storedId_;
};
