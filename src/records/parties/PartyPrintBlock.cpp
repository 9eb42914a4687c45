/*
 * Builds the multi-line texts that show a party on printouts and fills the party fields of an
 * envelope. Both block functions start a PrintBlock with the address and add only the details that
 * are not empty, so a missing one leaves no label behind. Whether an item joins the current line
 * depends on what was added since the last endLine, so the order of calls fixes the layout.
 */
#include "records/parties/PartyPrintBlock.h"

#include "core/convert/Converter.h"
#include "records/addresses/Address.h"
#include "records/parties/Envelope.h"
#include "records/identitycards/IdentityCard.h"
#include "records/vocabulary/Dictionary.h"

namespace {

// The vocabulary's label of the tax number.
constexpr int kTermNip = 17;
constexpr int kGerman = 2;

}  // namespace

QString itemSeparator() { return QStringLiteral(" \u2022 "); }

void PrintBlock::line(const QString& item) {
  text_ = appendLineBreak(text_) + item;
  onLine_ = true;
}

void PrintBlock::item(const QString& item) {
  // With no NIP, the REGON finds no open line and starts one, so no line begins with a separator.
  if (onLine_)
    text_ += itemSeparator() + item;
  else
    line(item);
}

QString partyDetailsBlock(const PartyPrintData& party, int language) {
  PrintBlock block(party.address.getOneLine(true));
  block.endLine();
  if (!party.nip.isEmpty()) block.item(translateTerm(kTermNip, language) + QStringLiteral(": ") + party.nip);
  if (!party.regon.isEmpty()) block.item(QStringLiteral("REGON: ") + party.regon);
  if (!party.pesel.isEmpty()) block.item(QStringLiteral("PESEL: ") + party.pesel);
  block.endLine();
  if (const QString card = party.identityCard.getPrintText(language); !card.isEmpty()) block.line(card);
  // The card's line counts as open; without this the phone would join it after a bullet.
  block.endLine();
  if (!party.phone.isEmpty()) block.item(QStringLiteral("tel.: ") + party.phone);
  if (!party.fax.isEmpty()) block.item(QStringLiteral("fax: ") + party.fax);
  if (!party.email.isEmpty()) block.line(QStringLiteral("e-mail: ") + party.email);
  if (!party.www.isEmpty()) block.line(party.www);
  return block.text();
}

QString partyForeignBlock(const PartyPrintData& party, int layout) {
  PrintBlock block(party.address.getForeignLines(layout));
  if (!party.phone.isEmpty()) block.line(QStringLiteral("tel.: ") + party.phone);
  if (!party.fax.isEmpty()) block.line(QStringLiteral("fax: ") + party.fax);
  if (!party.email.isEmpty()) block.line(QStringLiteral("e-mail: ") + party.email);
  if (!party.www.isEmpty()) block.line(layout == 2 ? QStringLiteral("www: ") + party.www : party.www);
  if (!party.regon.isEmpty() && layout == 1) block.line(QStringLiteral("Company Registration No: ") + party.regon);
  if (!party.nip.isEmpty()) {
    // Layout 1 has its own fixed label; any other layout takes the German vocabulary term.
    block.line(layout == 1 ? QStringLiteral("VAT Registration No: ") + party.nip
                           : translateTerm(kTermNip, kGerman) + QStringLiteral(": ") + party.nip);
  }
  return block.text();
}

QString captionedNameAndAddress(const QString& caption, const QString& name, const Address& address) {
  return appendLineBreak(caption + QStringLiteral("\r\n") + name) + address.getOneLine(false);
}

// A Sender can be passed as its Person base; its logo is not touched here.
void fillEnvelopeParty(Envelope::Person& person, const QString& company, const QString& name, const Address& address) {
  person.company = company;
  person.name = name;
  person.street = address.getStreetLine();
  person.postalCode = address.getPostalCode();
  person.place = address.getPlace(false);
  person.country = address.getCountry();
}
