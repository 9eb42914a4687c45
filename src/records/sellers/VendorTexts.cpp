// How a seller reads on printouts, envelopes and mails, and which account a document prints.

#include "records/sellers/Vendor.h"

#include "core/config/IConfiguration.h"
#include "core/convert/Converter.h"
#include "records/common/RecordSupport.h"
#include "records/parties/Envelope.h"
#include "records/parties/PartyPrintBlock.h"
#include "records/sellers/MailServiceSenderData.h"

#include <QFileInfo>

namespace {
// The Polish currency as documents store it.
const QString kPolishCurrency = QStringLiteral("zł");
// Mail kinds run from 0 to 3 and index mailTopics_ and mailContents_, so this count has to match
// the size of both arrays.
constexpr int kMailKinds = 4;
}  // namespace

QString Vendor::getDisplayName() const { return company_.isEmpty() ? name_ : company_; }

QString Vendor::getIssuerText() const {
  return captionedNameAndAddress(QStringLiteral("Nazwa i adres wystawcy:"), getDisplayName(), address_);
}

QString Vendor::getCompanyAndAddress() const { return company_ + QStringLiteral(", ") + address_.getOneLine(false); }

QString Vendor::getPrintText(int language) const {
  return partyDetailsBlock({address_, identityCard_, nip_, regon_, pesel_, phone_, fax_, email_, www_}, language);
}

QString Vendor::getForeignPrintText(int layout) const {
  return partyForeignBlock({address_, identityCard_, nip_, regon_, pesel_, phone_, fax_, email_, www_}, layout);
}

// The foreign account is chosen only when the seller asks for it and the currency is not exactly
// "zł"; an empty currency therefore counts as foreign. The result refers to a member, so it must
// not outlive this seller.
const Bank& Vendor::getBankFor(const QString& currency) const {
  return foreignBankForCurrency_ && currency != kPolishCurrency ? foreignBank_ : mainBank_;
}

std::pair<QString, QString> Vendor::getBankPrintTexts(const QString& currency, bool withSwift) const {
  // Both accounts need an id, and the currency must not already call for the foreign one alone.
  // With foreignBankForCurrency_ on, "EUR" gives the foreign account and an empty second text,
  // while "zł" gives both.
  const bool bothAccounts = printsTwoAccounts_ && !mainBank_.getId().isEmpty() && !foreignBank_.getId().isEmpty() &&
                            (currency == kPolishCurrency || !foreignBankForCurrency_);
  if (bothAccounts) return {mainBank_.detailsBlock(withSwift), foreignBank_.detailsBlock(withSwift)};
  return {getBankFor(currency).detailsBlock(withSwift), QString()};
}

QString Vendor::getBackgroundImagePath(bool forPrint) const {
  const IConfiguration* configuration = recordConfiguration();
  if (!configuration) return {};
  const QString path = backgroundImageFile(configuration->getDataFolder(), ident_);
  // A missing file gives an empty path in either mode. printsBackground_ is asked only for
  // printing, so the screen gets the plain path even when the background is not printed.
  if (!QFileInfo(path).isFile()) return {};
  if (!forPrint) return path;
  return printsBackground_ ? quoteText(escapeBackslashes(path)) : QString();
}

void Vendor::fillEnvelopeSender(Envelope::Sender& sender) const {
  fillEnvelopeParty(sender, company_, name_, address_);
  // Without a printed logo, sender.logo keeps whatever the caller had in it.
  if (printsLogo_) sender.logo = logo_;
}

void Vendor::fillSenderData(MailServiceSenderData& data, int kind) const {
  data.email = email_;
  data.sender = sender_;
  data.server = server_;
  data.port = quint16(port_);
  // An unknown kind still gets the account data above, but an empty topic and content; the check
  // also keeps the index inside the arrays.
  const bool known = kind >= 0 && kind < kMailKinds;
  data.topic = known ? mailTopics_[kind] : QString();
  data.content = known ? mailContents_[kind] : QString();
}
