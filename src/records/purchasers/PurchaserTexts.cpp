// How a purchaser reads on printouts and envelopes.

#include "records/purchasers/Purchaser.h"

#include "records/parties/Envelope.h"
#include "records/parties/PartyPrintBlock.h"

namespace {
// A bank name this long pushes the account number onto a line of its own.
constexpr int kLongBankName = 17;
}  // namespace

// Without a key the answer is empty even if names are filled in; payerBlock() makes no such check
// and prints whatever names it has.
QString Purchaser::displayName() const {
  if (!hasIdent()) return {};
  return company_.isEmpty() ? name_ : company_;
}

// COALESCE and TRIM make a null, an empty and a blank FIRMA count alike. arg() puts the alias in
// all three places of %1.
QString Purchaser::displayNameSql(const QString& alias) {
  return QStringLiteral("CASE WHEN TRIM(COALESCE(%1.FIRMA, '')) = '' THEN %1.NAZWISKO ELSE %1.FIRMA END").arg(alias);
}

QString Purchaser::payerBlock() const {
  return captionedNameAndAddress(QStringLiteral("Nazwa i adres wpłacającego:"), company_.isEmpty() ? name_ : company_,
                                 address_);
}

QString Purchaser::nameAndAddress() const { return company_ + QStringLiteral(", ") + address_.getOneLine(false); }

// Personal and contact data come first, then the registration number, then the bank. Without a
// bank name the block ends early, so an account number, SWIFT or bank address alone is not
// printed.
QString Purchaser::detailsBlock(bool withSwift, int language) const {
  if (!hasIdent()) return {};
  PrintBlock block(partyDetailsBlock({address_, identityCard_, nip_, regon_, pesel_, phone_, fax_, email_, www_}, language));
  if (!registrationNumber_.isEmpty()) block.line(QStringLiteral("Nr rejestracyjny: ") + registrationNumber_);
  const QString bankName = bank_.getBankName();
  if (bankName.isEmpty()) return block.text();
  // No separator is left hanging when the account number is missing.
  const QString account = Bank::formatAccountNumber(bank_.getAccountNumber());
  QString bankLine = bankName;
  // A bank name of 16 characters still shares its line with the account number; one of 17 sends
  // the number to the next line.
  if (!account.isEmpty())
    bankLine += (bankName.size() < kLongBankName ? itemSeparator() : QStringLiteral("\r\n")) + account;
  block.line(bankLine);
  const QString swift = bank_.getSwift();
  const QString bankAddress = bank_.getAddress();
  // With both asked for and present, the SWIFT code precedes the bank address without a caption.
  // Leaving out the SWIFT hides only the code: the address is still printed, after "Bank: ".
  if (withSwift && !swift.isEmpty())
    block.line(bankAddress.isEmpty() ? QStringLiteral("SWIFT: ") + swift : swift + itemSeparator() + bankAddress);
  else if (!bankAddress.isEmpty())
    block.line(QStringLiteral("Bank: ") + bankAddress);
  return block.text();
}

// Passes the same party data as detailsBlock(), but adds no registration number or bank lines and
// does not require a key.
QString Purchaser::foreignDetailsBlock(int layout) const {
  return partyForeignBlock({address_, identityCard_, nip_, regon_, pesel_, phone_, fax_, email_, www_}, layout);
}

QString Purchaser::bankDetailsBlock(bool withSwift) const { return bank_.detailsBlock(withSwift); }

void Purchaser::fillEnvelopePerson(Envelope::Person& person) const {
  fillEnvelopeParty(person, company_, name_, address_);
}
