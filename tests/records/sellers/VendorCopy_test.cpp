// Copying sellers into purchasers and contractors into sellers, each under a free key.

#include "RecordsFixture.h"
#include "VendorFields.h"

#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"

namespace {

class CopyTest : public RecordsFixture {
 protected:
  // The text goes in straight after FROM, so a caller may pass a bare table name or a table with
  // its WHERE clause. The count comes over another connection than the one that saves, so a row
  // not yet committed does not pass for a stored one.
  int committedCount(const QString& where) {
    return otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM ") + where).toInt();
  }
};

TEST_F(CopyTest, ASellerBecomesAPurchaserUnderAFreeKey) {
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, WIDOCZNY, USUNIETY) VALUES ('ABC', 1, 0)"));
  // A hidden contractor holds its key as well: ABC and ABC_1 are both taken, so the first free key
  // is ABC_2.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, WIDOCZNY, USUNIETY) VALUES ('ABC_1', 0, 0)"));
  const Vendor seller = VendorFields().with([](VendorFields& f) {
    f.ident = QStringLiteral("ABC");
    f.pesel = QStringLiteral("02270803628");
    f.identityCard = IdentityCard(QStringLiteral("XYZ1"), {}, {});
    f.note = QStringLiteral("notatka");
    f.mainBank = Bank(QStringLiteral("pko"), QStringLiteral("PKO"), QStringLiteral("1111"), QStringLiteral("BPKOPLPW"),
                      QStringLiteral("Puławska 15"), {});
  }).make();
  Purchaser copy;
  copy.copyFromVendor(seller);
  EXPECT_EQ(copy.getIdent(), QStringLiteral("ABC_2"));
  ASSERT_TRUE(copy.save(2));
  // Reading into a second object checks the stored row rather than the fields that the copying
  // left in memory.
  Purchaser back;
  ASSERT_TRUE(back.load(QStringLiteral("ABC_2"), false));
  EXPECT_EQ(back.getNip(), seller.getNip());
  EXPECT_EQ(back.getCompany(), seller.getCompany());
  EXPECT_EQ(back.getAddress().getOneLine(true), seller.getAddress().getOneLine(true));
  EXPECT_EQ(back.getPesel(), QStringLiteral("02270803628"));
  EXPECT_EQ(back.getIdentityCard().getNumber(), QStringLiteral("XYZ1"));
  EXPECT_EQ(back.getNote(), QStringLiteral("notatka"));
  EXPECT_EQ(back.getBank(), QStringLiteral("PKO"));
  EXPECT_EQ(back.getAccountNumber(), QStringLiteral("1111"));
  EXPECT_EQ(back.getSwift(), QStringLiteral("BPKOPLPW"));
  EXPECT_EQ(back.getBankAddress(), QStringLiteral("Puławska 15"));
}

TEST_F(CopyTest, AContractorBecomesASellerWithTheStandardSchemeAndItsOwnAccount) {
  // The two taken keys push the new seller on to ACME_2.
  for (const char* ident : {"ACME", "ACME_1"})
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, WIDOCZNY, USUNIETY) VALUES (?, 'x', 1, 0)"),
         {QString::fromLatin1(ident)});
  // The account's key is built from the seller's new key, so that one must be chosen first. With
  // bank1_ACME_2 taken, the account becomes bank2_ACME_2.
  exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU) VALUES ('bank1_ACME_2')"));
  const Purchaser contractor(QStringLiteral("ACME"), QString(), QStringLiteral("1234567890"), QStringLiteral("Jan"),
                             QStringLiteral("ACME"), {}, {}, QStringLiteral("jan@gmail.com"), {}, {}, {}, {}, {}, {},
                             {}, {}, QStringLiteral("Faktura VAT"), {}, {}, {}, {}, Address(), IdentityCard(),
                             QStringLiteral("ING"), QStringLiteral("2222"), {}, {}, 0);
  // With no scheme at the start, the single row counted after the save can only come from copying
  // and saving the seller.
  ASSERT_FALSE(Numeration::exists(QStringLiteral("standard"), false));
  Vendor seller;
  seller.copyFromPurchaser(contractor);
  EXPECT_EQ(seller.getIdent(), QStringLiteral("ACME_2"));
  EXPECT_EQ(seller.getNumerationId(), QStringLiteral("standard"));
  EXPECT_EQ(seller.getMainBank().getId(), QStringLiteral("bank2_ACME_2"));
  EXPECT_EQ(seller.getDefaultDocumentType(), QStringLiteral("Faktura VAT"));
  // The contractor brings only an e-mail address. Server and port follow from its domain, here
  // gmail.com, which gives smtp.gmail.com and 465.
  EXPECT_EQ(seller.getServer(), QStringLiteral("smtp.gmail.com"));
  EXPECT_EQ(seller.getPort(), 465);
  ASSERT_TRUE(seller.save(2));
  EXPECT_EQ(committedCount(QStringLiteral("SPRZEDAWCY WHERE IDENT = 'ACME_2' AND ID_BANK_POD = 'bank2_ACME_2'")), 1);
  EXPECT_EQ(committedCount(QStringLiteral("KONTO_BANKOWE WHERE ID_BANKU = 'bank2_ACME_2' AND NAZWA = 'ING'")), 1);
  EXPECT_EQ(committedCount(QStringLiteral("NUMERACJE WHERE ID_NUMERACJI = 'standard'")), 1);

  // The next copy finds the scheme; a contractor without bank data gives no account.
  const Purchaser plain(QStringLiteral("ACME"), {}, {}, {}, {}, {}, {}, QStringLiteral("a@nieznany.pl"), {}, {}, {}, {},
                        {}, {}, {}, {}, {}, {}, {}, {}, {}, Address(), IdentityCard(), {}, {}, {}, {}, 0);
  // ACME_2 is stored by now, so this copy becomes ACME_3. Its mail domain has no known server,
  // which leaves the server empty and the port 0.
  Vendor second;
  second.copyFromPurchaser(plain);
  EXPECT_EQ(second.getIdent(), QStringLiteral("ACME_3"));
  EXPECT_EQ(second.getMainBank().getId(), QString());
  EXPECT_EQ(second.getServer(), QString());
  EXPECT_EQ(second.getPort(), 0);
  ASSERT_TRUE(second.save(2));
  EXPECT_EQ(committedCount(QStringLiteral("NUMERACJE")), 1);
  // The two accounts are the one inserted at the start, bank1_ACME_2, and the first copy's
  // bank2_ACME_2. The second copy added none.
  EXPECT_EQ(committedCount(QStringLiteral("KONTO_BANKOWE")), 2);
}

}  // namespace
