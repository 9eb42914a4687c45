#pragma once

#include <QString>

class Address;
class IdentityCard;

namespace Envelope {
struct Person;
}

// The texts that show a party (a purchaser or a seller) on printouts. Lines are separated
// by CR LF; a new line starts only after a text that is not blank; items that share a line
// are separated by a blank, the bullet and a blank.

// A blank, the bullet (byte 0x95 of Windows-1250) and a blank: between items of one line.
QString itemSeparator();

// Builds a block line by line.
class PrintBlock {
 public:
  explicit PrintBlock(const QString& start = {}) : text_(start) {}
  // Starts a line with the item.
  void line(const QString& item);
  // Puts the item on the line of the items before it (after the bullet separator), or
  // starts a line when the line has none yet.
  void item(const QString& item);
  // The next item starts a line of its own.
  void endLine() { onLine_ = false; }
  const QString& text() const { return text_; }

 private:
  QString text_;
  bool onLine_ = false;
};

// What a party's printout blocks show.
struct PartyPrintData {
  const Address& address;
  const IdentityCard& identityCard;
  QString nip;
  QString regon;
  QString pesel;
  QString phone;
  QString fax;
  QString email;
  QString www;
};

// The party's block of documents in a printout language (0 Polish … 5 Slovak): the
// address with its country; NIP (labelled as the language says), REGON and PESEL on one
// line; the identity card; phone and fax on one line; e-mail; web address.
QString partyDetailsBlock(const PartyPrintData& party, int language);
// The block of the English (layout 1) and German (layout 2) invoice layouts.
QString partyForeignBlock(const PartyPrintData& party, int layout);
// The caption, CR LF, the name and on the next line the address without its country.
QString captionedNameAndAddress(const QString& caption, const QString& name, const Address& address);

// The party as an envelope shows it: company, name, street line, postal code, place (never
// the alternative place of issue) and country.
void fillEnvelopeParty(Envelope::Person& person, const QString& company, const QString& name, const Address& address);
