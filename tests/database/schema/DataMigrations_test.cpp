/*
 * Runs two migrations that rewrite stored data and checks the rows they leave behind. Each test
 * starts from a database at the latest version and first changes its tables into the state the
 * migration has to meet. The discount test calls the same migration three times, failing,
 * succeeding and already recorded, so its steps depend on their order. The bank account test runs
 * its migration once and follows the links from the sellers to the new rows.
 */
#include "SchemaFixture.h"

#include "database/schema/AppliedMigrations.h"
#include "database/schema/DataMigrations.h"

TEST_F(SchemaFixture, DiscountFlipIsOneUnitAndRunsOnce) {
  startAtLatestVersion();
  exec(QStringLiteral("DROP TABLE MIGRACJE"));  // the record is made when first needed
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, RABAT) VALUES ('K', 5)"));
  exec(QStringLiteral("INSERT INTO POZYCJE (LP, RABAT) VALUES (1, 2)"));
  // POZYCJE_ZBIORCZE is missing: the fourth statement fails and the first two are undone.
  exec(QStringLiteral("ALTER TABLE POZYCJE_ZBIORCZE ADD TMP INTEGER"));
  // The table itself stays; the migration's statement on this column is what gets refused.
  exec(QStringLiteral("ALTER TABLE POZYCJE_ZBIORCZE DROP RABATPR"));
  // A failure shows in the return value and leaves no trace: the version, both discounts and the
  // record of applied migrations are as before the call.
  EXPECT_FALSE(reverseDiscountSign(79));
  EXPECT_EQ(version(), latestKnownSchemaVersion());
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM KONTRAHENCI")), 5);
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM POZYCJE")), 2);
  EXPECT_FALSE(migrationApplied(kMigrationDiscountSign));

  exec(QStringLiteral("ALTER TABLE POZYCJE_ZBIORCZE ADD RABATPR NUMERIC(18,4)"));
  // The same call can be repeated once its cause of failure is gone, because the failed run
  // recorded nothing.
  EXPECT_TRUE(reverseDiscountSign(79));
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM KONTRAHENCI")), -5);
  EXPECT_TRUE(migrationApplied(kMigrationDiscountSign));
  EXPECT_EQ(version(), 79);  // committed together with the version its step brings
  // An already recorded migration reports success without touching the rows. A second flip would
  // turn -5 back into 5.
  EXPECT_TRUE(reverseDiscountSign());  // recorded: not flipped back
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM KONTRAHENCI")), -5);
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM POZYCJE")), -2);
}

// An account's key is "bank", a running number, "_" and the first nine characters of the seller's
// name, with the apostrophe and the slash turned into "_". "SKLEP NR 12" is cut to "SKLEP NR ",
// trailing blank included.
TEST_F(SchemaFixture, SellerBankAccountsMoveIntoTheirOwnTable) {
  startAtLatestVersion();
  for (const char* column : {"BANKW VARCHAR(50)", "NR_RKUW VARCHAR(100)", "SWIFTW VARCHAR(20)", "ADRES_BANKUW VARCHAR(90)"})
    exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD %1").arg(QLatin1String(column)));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD BANK VARCHAR(50)"));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD SWIFT VARCHAR(20)"));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD ADRES_BANKU VARCHAR(90)"));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD NR_RKU1 VARCHAR(2)"));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD NR_RKU2 VARCHAR(8)"));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD NR_RKU3 VARCHAR(100)"));
  ASSERT_TRUE(tableExists(QStringLiteral("KONTO_BANKOWE")));
  // The four parameters are, in order, the name, the visible mark, the third part of the split
  // account number and the whole number of the second account.
  const QString insert = QStringLiteral(
      "INSERT INTO SPRZEDAWCY (IDENT, WIDOCZNY, BANK, NR_RKU1, NR_RKU2, NR_RKU3, SWIFT, ADRES_BANKU, BANKW, NR_RKUW) "
      "VALUES (?, ?, 'Bank', '12', '3456', ?, 'SW', 'Adres', 'BankW', ?)");
  exec(insert, {QStringLiteral("SKLEP NR 12"), 1, QStringLiteral("789"), QStringLiteral("PL99")});
  exec(insert, {QStringLiteral("O'Brien/A"), 1, QStringLiteral("111"), QStringLiteral("PL11")});
  exec(insert, {QStringLiteral("Ukryty"), 0, QStringLiteral("222"), QStringLiteral("PL22")});
  ASSERT_TRUE(moveSellerBankAccounts());
  // A column name cannot be bound as a parameter and is put into the text; the seller is bound, so
  // the apostrophe in O'Brien/A needs no escaping.
  const auto link = [&](const char* seller, const char* column) {
    return value(QStringLiteral("SELECT %1 FROM SPRZEDAWCY WHERE IDENT = ?").arg(QLatin1String(column)),
                 {QString::fromUtf8(seller)})
        .toString();
  };
  // Numbers follow the sellers' names, not the order of insertion, and run through the ID_BANK_POD
  // links before the ID_BANK_ZAG ones.
  EXPECT_EQ(link("O'Brien/A", "ID_BANK_POD"), QStringLiteral("bank1_O_Brien_A"));
  EXPECT_EQ(link("SKLEP NR 12", "ID_BANK_POD"), QStringLiteral("bank2_SKLEP NR "));
  EXPECT_EQ(link("O'Brien/A", "ID_BANK_ZAG"), QStringLiteral("bank3_O_Brien_A"));
  EXPECT_EQ(link("SKLEP NR 12", "ID_BANK_ZAG"), QStringLiteral("bank4_SKLEP NR "));
  EXPECT_TRUE(value(QStringLiteral("SELECT ID_BANK_POD FROM SPRZEDAWCY WHERE IDENT = 'Ukryty'")).isNull());
  // The three stored parts are joined without separators: 12, 3456 and 789.
  EXPECT_EQ(value(QStringLiteral("SELECT NUMER FROM KONTO_BANKOWE WHERE ID_BANKU = 'bank2_SKLEP NR '")).toString(),
            QStringLiteral("123456789"));
  // Two visible sellers with two accounts each; the hidden seller adds none.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM KONTO_BANKOWE")), 4);
}
