/*
 * Loads, saves and removes bank accounts and formats them for printing. The id an account was last
 * stored under is kept beside its current id, and comparing the two tells an insert, an update and
 * a rename apart. Looking up an id also moves the bank table's current row, and both loading and
 * updating depend on that, so a look-up must come right before the row is used. Changes that reach
 * into sellers and purchasers run in one unit of work with the account's own row.
 */
#include "records/banks/Bank.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"

#include <QComboBox>

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassBank");
// The data module's KONTO_BANKOWE table.
constexpr DatasetKind kBankTable = DatasetKind::Bank;
const QString kBullet = QStringLiteral(" \u2022 ");
const QString kLineBreak = QStringLiteral("\r\n");

bool anyRow(const QString& sql, const QVariantList& params) { return DataAccessI::exists(sql, params); }

}  // namespace

Bank::Bank(const QString& id, const QString& bankName, const QString& accountNumber, const QString& swift,
           const QString& address, const QString& storedId)
    : id_(id), bankName_(bankName), accountNumber_(accountNumber), swift_(swift), address_(address), storedId_(storedId) {}

bool Bank::equals(const Bank& other) const {
  return id_ == other.id_ && bankName_ == other.bankName_ && accountNumber_ == other.accountNumber_ &&
         swift_ == other.swift_ && address_ == other.address_;
}

bool Bank::exists(const QString& id, bool showMessage) {
  const bool found = DataAccessI::locateInTable(kBankTable, QStringLiteral("ID_BANKU"), id, 0);
  if (!found && showMessage) showMessageById(64);
  return found;
}

bool Bank::load(const QString& id, bool showMessage) {
  if (exists(id, showMessage)) {
    try {
      // The look-up in the condition has already placed the table on the wanted row, so the fields
      // are read without another search.
      platform::Dataset* table = recordTable(kBankTable);
      if (!table) throw std::runtime_error("no bank table");
      id_ = table->asString(QStringLiteral("ID_BANKU"));
      storedId_ = id_;
      bankName_ = table->asString(QStringLiteral("NAZWA"));
      accountNumber_ = table->asString(QStringLiteral("NUMER"));
      swift_ = table->asString(QStringLiteral("SWIFT"));
      address_ = table->asString(QStringLiteral("ADRES"));
      return true;
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("Bank::load"), e);
      showMessageById(69);
    }
  }
  // Reached when the id is not found and after a read error, so a failed load leaves an empty
  // account and not a half-filled one.
  clear();
  return false;
}

bool Bank::save() {
  if (id_.trimmed().isEmpty()) {
    showMessageById(44);
    return false;
  }
  const bool renamed = !storedId_.isEmpty() && id_ != storedId_;
  // An id already in use is refused only for a new or renamed account; an unchanged id would find
  // the account's own row. With stored id "A" and id "B", the save goes on only if "B" is free.
  if ((storedId_.isEmpty() || renamed) && exists(id_, false)) {
    showMessageById(67);
    return false;
  }
  auto failed = [](const QString& text) {
    logRecordError(kSource, QStringLiteral("Bank::post"), text);
    showMessageById(68);
    return false;
  };
  BusinessWork work(recordTable(kBankTable));
  if (renamed) {
    // Every reference follows the new id in the commit of the account's own row.
    const QVariantList ids{id_.trimmed(), storedId_};
    // The new id fills the first placeholder and the old one the second, so the order in the list
    // matters.
    if (!work.run(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = ? WHERE ID_BANK_POD = ?"), ids) ||
        !work.run(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_ZAG = ? WHERE ID_BANK_ZAG = ?"), ids) ||
        !work.run(QStringLiteral("UPDATE KONTRAHENCI SET DOMYSLNE_KONTO = ? WHERE DOMYSLNE_KONTO = ?"), ids))
      return failed(QStringLiteral("the references could not follow the new id"));
  }
  // Looks for the stored id again because the check above searched for the new one; the edit below
  // needs the old row to be current.
  if (!storedId_.isEmpty() && !exists(storedId_, false))
    return failed(QStringLiteral("the account ") + storedId_ + QStringLiteral(" is gone"));
  try {
    auto table = DataAccessI::newTable(kBankTable);
    if (!table) throw std::runtime_error("no bank table");
    if (storedId_.isEmpty())
      table->append();
    else
      table->edit();
    table->setString(QStringLiteral("ID_BANKU"), id_);
    table->setString(QStringLiteral("NAZWA"), bankName_);
    table->setString(QStringLiteral("NUMER"), accountNumber_);
    table->setString(QStringLiteral("SWIFT"), swift_);
    table->setString(QStringLiteral("ADRES"), address_);
    table->post();
    // The post has committed the reference updates together with the row, so the work is told so
    // and not committed a second time.
    work.committedByPost();
  } catch (const std::exception& e) {
    work.undo();
    return failed(platform::errorText(e));
  }
  // Changed only after success: a failed save keeps the old id and can be retried, and a later
  // save of a new account becomes an update.
  storedId_ = id_;
  return true;
}

bool Bank::remove(const QString& vendorIdent) {
  if (!askQuestionById(6)) return false;
  // Hidden seller rows are checked first and for every seller, the edited one included, so an
  // archived version blocks the removal with its own message.
  if (anyRow(QStringLiteral("SELECT 1 FROM SPRZEDAWCY WHERE WIDOCZNY = 0 AND (ID_BANK_POD = ? OR ID_BANK_ZAG = ?)"),
             {id_, id_})) {
    showMessageById(65);
    return false;
  }
  // The edited seller is left out here because its references are cleared below; any other seller
  // or a purchaser stops the removal.
  if (anyRow(QStringLiteral("SELECT 1 FROM SPRZEDAWCY WHERE IDENT <> ? AND (ID_BANK_POD = ? OR ID_BANK_ZAG = ?)"),
             {vendorIdent, id_, id_}) ||
      anyRow(QStringLiteral("SELECT 1 FROM KONTRAHENCI WHERE DOMYSLNE_KONTO = ?"), {id_})) {
    showMessageById(66);
    return false;
  }
  if (!exists(id_, false)) return false;
  BusinessWork work(recordTable(kBankTable));
  // The seller being edited stops naming the account in the same commit.
  if (!work.run(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = NULL WHERE IDENT = ? AND ID_BANK_POD = ?"),
                {vendorIdent, id_}) ||
      !work.run(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_ZAG = NULL WHERE IDENT = ? AND ID_BANK_ZAG = ?"),
                {vendorIdent, id_}) ||
      !work.run(QStringLiteral("DELETE FROM KONTO_BANKOWE WHERE ID_BANKU = ?"), {id_}))
    return false;
  if (!work.commit()) return false;
  // The deletion is already committed, so a failed refresh is only logged and the method still
  // returns true.
  try {
    if (platform::Dataset* table = recordTable(kBankTable)) table->refresh();
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Bank::remove"), e);
  }
  clear();
  return true;
}

void Bank::fillComboBox(QComboBox* combo, const QString& selectedId) {
  if (!combo) return;
  // Keeps clearing and refilling from emitting the combo box's change signals as if the user had
  // chosen something.
  const QSignalBlocker blocker(combo);
  combo->clear();
  // The blank first entry lets the user choose no account.
  combo->addItem(QString());
  fillComboFromTable(combo, QStringLiteral("KONTO_BANKOWE"), QStringLiteral("ID_BANKU"), selectedId);
}

QString Bank::formatAccountNumber(const QString& text) {
  QString compact = text;
  compact.remove(QLatin1Char(' '));
  compact = trimText(compact);
  // Texts of 29 characters or more without spaces come back exactly as given, as does a blank one.
  if (compact.isEmpty() || compact.size() >= 29) return text;
  if (compact.size() == 1) return compact;
  // Two leading non-digits mark an IBAN, whose first group has four characters. The test reads two
  // characters, which is why a single one returned earlier.
  const bool iban = !compact.at(0).isDigit() && !compact.at(1).isDigit();
  // Each step covers four characters and the space just inserted. "1234567890" gets spaces at 2
  // and 7 and becomes "12 3456 7890"; "PL123456" becomes "PL12 3456".
  for (qsizetype at = iban ? 4 : 2; at < compact.size(); at += 5) compact.insert(at, QLatin1Char(' '));
  return compact;
}

QString Bank::getDescription() const {
  if (bankName_.isEmpty() && accountNumber_.isEmpty()) return {};
  // Trimming removes the joining space when the name or the number is missing.
  return (bankName_ + QLatin1Char(' ') + accountNumber_).trimmed();
}

QString Bank::detailsBlock(bool withSwift) const {
  QString block = bankName_;
  // A name of up to 16 characters shares its line with the number; from 17 on the number moves to
  // the next line.
  if (!bankName_.isEmpty() && !accountNumber_.isEmpty()) block += bankName_.size() < 17 ? kBullet : kLineBreak;
  block += formatAccountNumber(accountNumber_);
  // With a SWIFT code the address follows it on the same line; when the code is empty or not
  // wanted, the address takes that line alone.
  if (withSwift && !swift_.isEmpty()) {
    block += kLineBreak + swift_;
    if (!address_.isEmpty()) block += kBullet + address_;
  } else if (!address_.isEmpty()) {
    block += kLineBreak + address_;
  }
  return block;
}
