// How a seller reads on printouts, envelopes and mails, and which accounts a document
// prints.

#include "PrintQString.h"
#include "VendorFields.h"

#include "records/parties/Envelope.h"
#include "records/sellers/MailServiceSenderData.h"

#include <gtest/gtest.h>

namespace {

// The expected texts hold Polish, Czech and French letters as UTF-8, which fromLatin1 would split
// into wrong characters.
QString u(const char* text) { return QString::fromUtf8(text); }

// Fills the printed fields that are empty by default, so that the full block has an identity card,
// a fax, a web address and a PESEL to show.
VendorFields everything() {
  VendorFields f;
  f.identityCard = IdentityCard(QStringLiteral("ABC123456"), QStringLiteral("2015-06-01"), QStringLiteral("Prezydent Warszawy"));
  f.fax = QStringLiteral("22 123 45 68");
  f.www = QStringLiteral("www.firma.pl");
  f.pesel = QStringLiteral("02270803628");
  return f;
}

TEST(VendorTextsTest, SellersBlockInTheSixLanguages) {
  const char* taxLabels[] = {"NIP", "VAT", "USt-IdNr.", "DIČ: ", "Numéro de TVA", "DIČ"};
  // The card's date is given as 2015-06-01 and printed day first, as 01.06.2015, in all six
  // languages.
  const char* cardLines[] = {
      "Numer dowodu osobistego: ABC123456 wydany przez: Prezydent Warszawy dnia: 01.06.2015",
      "Number of the identity card: ABC123456 issued by: Prezydent Warszawy with date: 01.06.2015",
      "Nummer des Personalausweises: ABC123456 ausgegeben durch: Prezydent Warszawy am: 01.06.2015",
      "Osobní identifikační číslo: ABC123456 vydal: Prezydent Warszawy dne: 01.06.2015",
      "Numéro d'identification personnel: ABC123456 publié par: Prezydent Warszawy le: 01.06.2015",
      "Osobné identifikačné číslo: ABC123456 vydal: Prezydent Warszawy dňa: 01.06.2015",
  };
  const Vendor vendor = everything().make();
  // The language number indexes both tables, so their entries must stay in the same order. The
  // labels REGON, PESEL, tel., fax and e-mail are the same in each language.
  for (int language = 0; language < 6; ++language) {
    const QString expected = u("Długa 5/3, 00-950 Warszawa, POLSKA\r\n") + u(taxLabels[language]) +
                             u(": 123-456-78-90 • REGON: 123456785 • PESEL: 02270803628\r\n") + u(cardLines[language]) +
                             u("\r\ntel.: 22 123 45 67 • fax: 22 123 45 68\r\ne-mail: jan@firma.pl\r\nwww.firma.pl");
    EXPECT_EQ(vendor.getPrintText(language), expected) << language;
  }
}

struct BlockCase {
  const char* what;
  VendorFields fields;
  const char* block;
};

TEST(VendorTextsTest, SellersBlockKeepsItemsOnTheirLines) {
  // Without these four fields only the address is left to print, as fax, web address, PESEL and
  // card are empty by default. Each case then shows just what it sets itself.
  const VendorFields bare = VendorFields().with([](VendorFields& f) {
    f.nip = f.phone = f.email = f.regon = QString();
  });
  const BlockCase cases[] = {
      {"REGON and PESEL: the line starts with REGON", bare.with([](VendorFields& f) {
         // The bullet stands only between items that are present. Without a NIP the line opens
         // with REGON and has no bullet in front.
         f.regon = QStringLiteral("1");
         f.pesel = QStringLiteral("2");
       }),
       "Długa 5/3, 00-950 Warszawa, POLSKA\r\nREGON: 1 • PESEL: 2"},
      {"only a fax", bare.with([](VendorFields& f) { f.fax = QStringLiteral("3"); }),
       "Długa 5/3, 00-950 Warszawa, POLSKA\r\nfax: 3"},
      {"phone and fax share a line", bare.with([](VendorFields& f) {
         f.phone = QStringLiteral("1");
         f.fax = QStringLiteral("3");
       }),
       "Długa 5/3, 00-950 Warszawa, POLSKA\r\ntel.: 1 • fax: 3"},
      {"no address, only a NIP", bare.with([](VendorFields& f) {
         // An empty address leaves no blank first line: the block starts directly with the NIP.
         f.address = Address();
         f.nip = QStringLiteral("1234567890");
       }),
       "NIP: 1234567890"},
  };
  for (const BlockCase& c : cases) EXPECT_EQ(c.fields.make().getPrintText(0), u(c.block)) << c.what;
}

TEST(VendorTextsTest, NamesIssuerTextAndForeignLayouts) {
  const Vendor vendor = everything().make();
  EXPECT_EQ(vendor.getDisplayName(), u("Firma Jana"));
  // The company is the preferred name, and the person's name steps in when the company is empty.
  EXPECT_EQ(VendorFields().with([](VendorFields& f) { f.company.clear(); }).make().getDisplayName(), u("Jan Kowalski"));
  // Issuer text and one-line address both leave out the country, which the seller's block does
  // print.
  EXPECT_EQ(vendor.getIssuerText(), u("Nazwa i adres wystawcy:\r\nFirma Jana\r\nDługa 5/3, 00-950 Warszawa"));
  EXPECT_EQ(vendor.getCompanyAndAddress(), u("Firma Jana, Długa 5/3, 00-950 Warszawa"));
  // The two foreign layouts differ in more than language. Layout 1 prints the address without
  // labels and ends with both registration numbers, while layout 2 labels the address lines and
  // leaves out the REGON. Neither shows the PESEL or the identity card, though this seller has
  // both.
  EXPECT_EQ(vendor.getForeignPrintText(1),
            u("Długa 5/3\r\nWarszawa\r\n00-950\r\nPOLSKA\r\ntel.: 22 123 45 67\r\nfax: 22 123 45 68\r\n"
              "e-mail: jan@firma.pl\r\nwww.firma.pl\r\nCompany Registration No: 123456785\r\n"
              "VAT Registration No: 123-456-78-90"));
  EXPECT_EQ(vendor.getForeignPrintText(2),
            u("Strasse: Długa 5/3\r\nStadt: Warszawa\r\nPLZ: 00-950\r\nLand: POLSKA\r\ntel.: 22 123 45 67\r\n"
              "fax: 22 123 45 68\r\ne-mail: jan@firma.pl\r\nwww: www.firma.pl\r\nUSt-IdNr.: 123-456-78-90"));
  EXPECT_TRUE(vendor.isComplete());
  EXPECT_FALSE(VendorFields().with([](VendorFields& f) { f.address = Address(); }).make().isComplete());
}

struct AccountsCase {
  const char* what;
  bool foreignForCurrency;
  bool twoAccounts;
  // False empties only the id of the foreign account. Its bank name and number stay, so the case
  // shows that the id decides whether the account counts as present.
  bool foreignId;
  const char* currency;
  const char* first;
  const char* second;
};

TEST(VendorTextsTest, TheAccountsADocumentPrints) {
  const Bank main(QStringLiteral("PLN"), QStringLiteral("PKO"), QStringLiteral("1111"), {}, {}, {});
  const Bank foreign(QStringLiteral("EUR"), QStringLiteral("ING"), QStringLiteral("2222"), {}, {}, {});
  // With the currency rule on, any currency but złoty prints the foreign account alone, even if
  // two accounts are asked for. Otherwise the main account comes first, and the foreign one
  // follows if two accounts are wanted and it has an id. The same seller with both flags set thus
  // prints only ING for EUR, but PKO and then ING for zł. The number 1111 is printed as 11 11.
  const AccountsCase cases[] = {
      {"one account", false, false, true, "EUR", "PKO • 11 11", ""},
      {"the foreign account for a currency", true, false, true, "EUR", "ING • 22 22", ""},
      {"the main account for złoty", true, false, true, "zł", "PKO • 11 11", ""},
      {"a currency with two accounts: only the foreign one", true, true, true, "EUR", "ING • 22 22", ""},
      {"złoty with two accounts: both, main first", true, true, true, "zł", "PKO • 11 11", "ING • 22 22"},
      {"two accounts without a currency rule", false, true, true, "EUR", "PKO • 11 11", "ING • 22 22"},
      {"two accounts, no foreign id", false, true, false, "zł", "PKO • 11 11", ""},
  };
  for (const AccountsCase& c : cases) {
    const Vendor vendor = VendorFields()
                              .with([&](VendorFields& f) {
                                f.mainBank = main;
                                f.foreignBank = foreign;
                                // The fields hold their own copy of the account, so the shared one
                                // keeps its id for the later cases.
                                if (!c.foreignId) f.foreignBank.setId(QString());
                                f.foreignForCurrency = c.foreignForCurrency;
                                f.twoAccounts = c.twoAccounts;
                              })
                              .make();
    // Both texts come back together, and the second is empty when one account is enough.
    const auto texts = vendor.getBankPrintTexts(u(c.currency), false);
    EXPECT_EQ(texts.first, u(c.first)) << c.what;
    EXPECT_EQ(texts.second, u(c.second)) << c.what;
  }
}

TEST(VendorTextsTest, MailSenderDataAndEnvelopeSender) {
  QImage logo(4, 3, QImage::Format_RGB32);
  logo.fill(Qt::red);
  // The logo is set while its print flag stays off, which the envelope check further down relies
  // on.
  const Vendor vendor = VendorFields().with([&](VendorFields& f) { f.logo = logo; }).make();
  const char* topics[] = {"Faktura <NR>", "Wpłata", "Przypomnienie", "Wezwanie", "", ""};
  const char* contents[] = {"W załączeniu <NR>", "Dziękujemy", "Termin", "Prosimy", "", ""};
  // Kinds 0 to 3 pick one of the four mails. For 4 and -1, on either side of that range, topic and
  // content are empty, but address, sender name, server and port are filled all the same.
  const int kinds[] = {0, 1, 2, 3, 4, -1};
  for (int i = 0; i < 6; ++i) {
    // A new object for each kind keeps the texts of kind 3 from lingering when kind 4 is checked.
    MailServiceSenderData data;
    vendor.fillSenderData(data, kinds[i]);
    EXPECT_EQ(data.email, u("jan@firma.pl")) << kinds[i];
    EXPECT_EQ(data.sender, u("Jan")) << kinds[i];
    EXPECT_EQ(data.server, u("smtp.firma.pl")) << kinds[i];
    EXPECT_EQ(data.port, 587) << kinds[i];
    // The placeholder <NR> comes through as it stands; filling the sender data does not replace
    // it.
    EXPECT_EQ(data.topic, u(topics[i])) << kinds[i];
    EXPECT_EQ(data.content, u(contents[i])) << kinds[i];
  }

  Envelope::Sender sender;
  vendor.fillEnvelopeSender(sender);
  EXPECT_EQ(sender.company, u("Firma Jana"));
  EXPECT_EQ(sender.name, u("Jan Kowalski"));
  // Street, house and flat are joined into one text: Długa, 5 and 3 become Długa 5/3.
  EXPECT_EQ(sender.street, u("Długa 5/3"));
  EXPECT_EQ(sender.postalCode, u("00-950"));
  EXPECT_EQ(sender.place, u("Warszawa"));
  EXPECT_EQ(sender.country, u("POLSKA"));
  // Having a picture is not enough: with the flag off the envelope gets no logo.
  EXPECT_TRUE(sender.logo.isEmpty());
  const Vendor withLogo = VendorFields().with([&](VendorFields& f) {
    f.logo = logo;
    f.printsLogo = true;
  }).make();
  // The same sender is filled again, so this also shows that a second call replaces the empty logo
  // of the first.
  withLogo.fillEnvelopeSender(sender);
  ASSERT_FALSE(sender.logo.isEmpty());
  // The logo travels as encoded bytes, so the test decodes it and compares the size instead of the
  // bytes.
  EXPECT_EQ(QImage::fromData(sender.logo).size(), QSize(4, 3));
}

}  // namespace
