// How a purchaser reads on printouts: the blocks of documents in the six printout
// languages, the foreign layouts, the payer block, names and the envelope.

#include "PrintQString.h"
#include "records/parties/Envelope.h"
#include "records/purchasers/Purchaser.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const Address kAddress(QStringLiteral("Długa"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("00-950"),
                       QStringLiteral("Warszawa"), QStringLiteral("POLSKA"), QStringLiteral("PL"));
// The date is given as year-month-day and printed as 01.06.2015.
const IdentityCard kCard(QStringLiteral("ABC123456"), QStringLiteral("2015-06-01"), QStringLiteral("Prezydent Warszawy"));

// A purchaser with nearly every field filled in; a test changes what it needs and passes the
// result to make(). The bank address stays empty because it changes how the SWIFT line is written.
struct Fields {
  QString ident = QStringLiteral("ACME");
  QString nip = QStringLiteral("123-456-78-90");
  QString name = QStringLiteral("Jan Kowalski");
  QString company = QStringLiteral("ACME Sp. z o.o.");
  QString phone = QStringLiteral("22 123 45 67");
  QString fax = QStringLiteral("22 123 45 68");
  QString email = QStringLiteral("biuro@acme.pl");
  QString regon = QStringLiteral("123456785");
  QString www = QStringLiteral("www.acme.pl");
  QString pesel = QStringLiteral("02270803628");
  QString registration = QStringLiteral("WA 12345");
  Address address = kAddress;
  IdentityCard card = kCard;
  QString bank = QStringLiteral("PKO BP");
  QString account = QStringLiteral("11102010260000050202963890");
  QString swift = QStringLiteral("BPKOPLPW");
  QString bankAddress;
};

// The arguments go by position, so their order must follow the constructor's. The ident is passed
// twice, and the empty braces are fields these tests don't set.
Purchaser make(const Fields& f) {
  return Purchaser(f.ident, f.ident, f.nip, f.name, f.company, f.phone, f.fax, f.email, f.regon, f.www, f.pesel, {}, {},
                   f.registration, {}, {}, {}, {}, {}, {}, {}, f.address, f.card, f.bank, f.account, f.swift,
                   f.bankAddress, 0);
}

// The literals hold Polish, Czech and other accented letters, so they are read as UTF-8.
QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

namespace {

struct LanguageCase {
  int language;
  const char* taxLine;
  const char* cardLine;
};

// The whole block of a purchaser with every field, in each printout language: only the
// tax label and the identity card's line are worded by the language.
TEST(PurchaserTextsTest, DetailsBlockInTheSixLanguages) {
  const LanguageCase cases[] = {
      {0, "NIP: 123-456-78-90", "Numer dowodu osobistego: ABC123456 wydany przez: Prezydent Warszawy dnia: 01.06.2015"},
      {1, "VAT: 123-456-78-90", "Number of the identity card: ABC123456 issued by: Prezydent Warszawy with date: 01.06.2015"},
      {2, "USt-IdNr.: 123-456-78-90",
       "Nummer des Personalausweises: ABC123456 ausgegeben durch: Prezydent Warszawy am: 01.06.2015"},
      {3, "DIČ: : 123-456-78-90", "Osobní identifikační číslo: ABC123456 vydal: Prezydent Warszawy dne: 01.06.2015"},
      {4, "Numéro de TVA: 123-456-78-90",
       "Numéro d'identification personnel: ABC123456 publié par: Prezydent Warszawy le: 01.06.2015"},
      {5, "DIČ: 123-456-78-90", "Osobné identifikačné číslo: ABC123456 vydal: Prezydent Warszawy dňa: 01.06.2015"},
  };
  const Purchaser purchaser = make(Fields());
  for (const LanguageCase& c : cases) {
    // Lines are joined by CR LF and the items within a line by a bullet. The account is printed as
    // two digits followed by groups of four, and SWIFT has its label because there is no bank
    // address.
    const QString expected = u("Długa 5/3, 00-950 Warszawa, POLSKA\r\n") + u(c.taxLine) +
                             u(" • REGON: 123456785 • PESEL: 02270803628\r\n") + u(c.cardLine) +
                             u("\r\ntel.: 22 123 45 67 • fax: 22 123 45 68\r\ne-mail: biuro@acme.pl\r\nwww.acme.pl\r\n"
                               "Nr rejestracyjny: WA 12345\r\nPKO BP • 11 1020 1026 0000 0502 0296 3890\r\n"
                               "SWIFT: BPKOPLPW");
    EXPECT_EQ(purchaser.detailsBlock(true, c.language), expected) << c.language;
  }
}

struct BlockCase {
  const char* what;
  Fields fields;
  bool withSwift;
  const char* block;
};

// Clears everything except the ident, the company and the address before applying the change. The
// block of a case then holds the address and what the case itself adds, so a stray separator or
// empty line shows up.
Fields only(const std::function<void(Fields&)>& change) {
  Fields f;
  f.nip = f.name = f.phone = f.fax = f.email = f.regon = f.www = f.pesel = f.registration = QString();
  f.bank = f.account = f.swift = f.bankAddress = QString();
  f.card = IdentityCard();
  change(f);
  return f;
}

// A missing item takes its separator with it, and a line without items disappears. The account
// stays beside a bank name of up to 16 characters, counted as characters and not as UTF-8 bytes,
// of which "Bank Spółdzielcz" has 18. Without a bank name neither the account nor the SWIFT is
// printed, and without an ident the whole block is empty, whatever else is filled in.
TEST(PurchaserTextsTest, DetailsBlockLeavesNoEmptyLinesAndKeepsItemsOnTheirLines) {
  const BlockCase cases[] = {
      {"only an address", only([](Fields&) {}), true, "Długa 5/3, 00-950 Warszawa, POLSKA"},
      {"NIP and PESEL share a line",
       only([](Fields& f) {
         f.nip = QStringLiteral("1234567890");
         f.pesel = QStringLiteral("02270803628");
       }),
       true, "Długa 5/3, 00-950 Warszawa, POLSKA\r\nNIP: 1234567890 • PESEL: 02270803628"},
      {"REGON starts the tax line", only([](Fields& f) { f.regon = QStringLiteral("123456785"); }), true,
       "Długa 5/3, 00-950 Warszawa, POLSKA\r\nREGON: 123456785"},
      {"a fax without a phone", only([](Fields& f) { f.fax = QStringLiteral("22 1"); }), true,
       "Długa 5/3, 00-950 Warszawa, POLSKA\r\nfax: 22 1"},
      {"no address: the NIP line starts the block",
       only([](Fields& f) {
         f.address = Address();
         f.nip = QStringLiteral("1234567890");
       }),
       true, "NIP: 1234567890"},
      {"a bank name of 16 characters keeps the account on its line",
       only([](Fields& f) {
         f.bank = QStringLiteral("Bank Spółdzielcz");
         f.account = QStringLiteral("1234");
       }),
       false, "Długa 5/3, 00-950 Warszawa, POLSKA\r\nBank Spółdzielcz • 12 34"},
      {"a bank name of 17 characters moves it to the next",
       only([](Fields& f) {
         f.bank = QStringLiteral("Bank Spółdzielczy");
         f.account = QStringLiteral("1234");
       }),
       false, "Długa 5/3, 00-950 Warszawa, POLSKA\r\nBank Spółdzielczy\r\n12 34"},
      {"SWIFT with the bank address, unlabelled",
       only([](Fields& f) {
         f.bank = QStringLiteral("PKO");
         f.swift = QStringLiteral("BPKOPLPW");
         f.bankAddress = QStringLiteral("Puławska 15");
       }),
       true, "Długa 5/3, 00-950 Warszawa, POLSKA\r\nPKO\r\nBPKOPLPW • Puławska 15"},
      {"the bank address without SWIFT",
       only([](Fields& f) {
         f.bank = QStringLiteral("PKO");
         f.account = QStringLiteral("1");
         f.swift = QStringLiteral("BPKOPLPW");
         f.bankAddress = QStringLiteral("Puławska 15");
       }),
       false, "Długa 5/3, 00-950 Warszawa, POLSKA\r\nPKO • 1\r\nBank: Puławska 15"},
      {"no bank name: no account at all",
       only([](Fields& f) {
         f.account = QStringLiteral("1234");
         f.swift = QStringLiteral("BPKOPLPW");
       }),
       true, "Długa 5/3, 00-950 Warszawa, POLSKA"},
      {"no key: no block", only([](Fields& f) {
         f.ident.clear();
         f.nip = QStringLiteral("1234567890");
       }),
       true, ""},
  };
  // Language 0 gives the Polish labels, so the cases differ only in their fields and in whether
  // SWIFT is wanted.
  for (const BlockCase& c : cases)
    EXPECT_EQ(make(c.fields).detailsBlock(c.withSwift, 0), u(c.block)) << c.what;
}

TEST(PurchaserTextsTest, ForeignLayouts) {
  const Purchaser purchaser = make(Fields());
  // Here each item has a line of its own and the town comes before the postal code. PESEL, the
  // identity card, the vehicle registration and the bank are left out of both layouts.
  EXPECT_EQ(purchaser.foreignDetailsBlock(1),
            u("Długa 5/3\r\nWarszawa\r\n00-950\r\nPOLSKA\r\ntel.: 22 123 45 67\r\nfax: 22 123 45 68\r\n"
              "e-mail: biuro@acme.pl\r\nwww.acme.pl\r\nCompany Registration No: 123456785\r\n"
              "VAT Registration No: 123-456-78-90"));
  // The German layout labels the address lines as well and has no line for the REGON.
  EXPECT_EQ(purchaser.foreignDetailsBlock(2),
            u("Strasse: Długa 5/3\r\nStadt: Warszawa\r\nPLZ: 00-950\r\nLand: POLSKA\r\ntel.: 22 123 45 67\r\n"
              "fax: 22 123 45 68\r\ne-mail: biuro@acme.pl\r\nwww: www.acme.pl\r\nUSt-IdNr.: 123-456-78-90"));
}

TEST(PurchaserTextsTest, NamesPayerBlockBankBlockAndEnvelope) {
  // With no company, the display name and the payer block fall back to the person's name.
  Fields person;
  person.company.clear();
  const Purchaser jan = make(person);
  EXPECT_EQ(jan.displayName(), u("Jan Kowalski"));
  EXPECT_EQ(jan.nameAndAddress(), u(", Długa 5/3, 00-950 Warszawa"));
  // The payer block puts a fixed Polish heading above the name, and its address leaves out the
  // country.
  EXPECT_EQ(jan.payerBlock(), u("Nazwa i adres wpłacającego:\r\nJan Kowalski\r\nDługa 5/3, 00-950 Warszawa"));
  const Purchaser acme = make(Fields());
  EXPECT_EQ(acme.displayName(), u("ACME Sp. z o.o."));
  EXPECT_EQ(acme.nameAndAddress(), u("ACME Sp. z o.o., Długa 5/3, 00-950 Warszawa"));
  // The SWIFT code stands here without the label that detailsBlock() gives it.
  EXPECT_EQ(acme.bankDetailsBlock(true), u("PKO BP • 11 1020 1026 0000 0502 0296 3890\r\nBPKOPLPW"));
  Fields noKey;
  // The company is still set, but a purchaser without an ident has no display name.
  noKey.ident.clear();
  EXPECT_EQ(make(noKey).displayName(), QString());

  Envelope::Person receiver;
  // Fills in the caller's struct. The company and the person's name go into separate fields, so
  // neither replaces the other, and the street takes the house and flat numbers as "5/3".
  acme.fillEnvelopePerson(receiver);
  EXPECT_EQ(receiver.company, u("ACME Sp. z o.o."));
  EXPECT_EQ(receiver.name, u("Jan Kowalski"));
  EXPECT_EQ(receiver.street, u("Długa 5/3"));
  EXPECT_EQ(receiver.postalCode, u("00-950"));
  EXPECT_EQ(receiver.place, u("Warszawa"));
  EXPECT_EQ(receiver.country, u("POLSKA"));
}

}  // namespace
