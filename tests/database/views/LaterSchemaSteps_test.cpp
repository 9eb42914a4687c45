// The version chain from 58 on: entries at later versions, the special steps and the
// steps whose data must not be changed twice.

#include "SchemaFixture.h"

#include "database/schema/SchemaStepBuilders.h"

namespace {

// A hidden party version: the live ident followed by 19 characters.
QString hiddenVersion(const QString& live) { return live + QStringLiteral("2024-01-02 10:11:12"); }

}  // namespace

// Each test starts from a copy of the finished schema. upgradeFrom() rewrites only the stored
// number, so the steps run over tables and columns that exist already and must cope with that. A
// test that needs an older state drops or adds the columns itself before it calls upgradeFrom().
class LaterSchemaSteps : public SchemaFixture {
 protected:
  void SetUp() override {
    SchemaFixture::SetUp();
    startAtLatestVersion();
  }
  // Runs the chain from the given stored version.
  bool upgradeFrom(int stored) {
    setVersion(stored);
    return upgrade();
  }
  // Gives null as the word "null", so that a column never filled differs from one holding an empty
  // text.
  QString text(const QString& sql, const QVariantList& params = {}) {
    const QVariant v = value(sql, params);
    return v.isNull() ? QStringLiteral("null") : v.toString();
  }
};

TEST_F(LaterSchemaSteps, From58TheChainReachesTheCurrentVersionAndKeepsCorrectionSnapshots) {
  // The snapshot column holds a hidden version of the purchaser, 'K' followed by 19 characters,
  // which the chain must neither shorten nor clear.
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, ID_SPRZEDAWCY, ID_KONTRAHENTA2) VALUES ('K/1', 'S', ?)"),
       {hiddenVersion(QStringLiteral("K"))});
  // The second entry works on the result of the first, so the row goes through the later steps
  // twice.
  for (int stored : {58, 59}) {
    EXPECT_TRUE(upgradeFrom(stored)) << stored;
    EXPECT_EQ(version(), kCurrentSchemaVersion);
    // The chain makes the views and primary keys again after its changes, and one that it failed
    // to restore lowers these counts. The same totals stand in the tests below, so adding a view
    // or a key to the schema means changing them in each place.
    EXPECT_EQ(viewCount(), 27);
    EXPECT_EQ(primaryKeyCount(), 36);
    EXPECT_EQ(text(QStringLiteral("SELECT ID_KONTRAHENTA2 FROM LUMENO_KORYG")), hiddenVersion(QStringLiteral("K")));
    EXPECT_FALSE(fieldExists(QStringLiteral("LUMENO_KORYG"), QStringLiteral("ID_ODBIORCY2")));
  }
}

TEST_F(LaterSchemaSteps, DiscountSignFlipsOnlyFrom77AndOnlyOnce) {
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, RABAT) VALUES ('K', 5)"));
  // This run also goes on to the end of the chain, yet 5 stays 5: what counts is the version
  // stored at the start, not passing 77 on the way. Only the start at 77 gives -5, and the start
  // at 78 leaves it so instead of turning it back to 5.
  EXPECT_TRUE(upgradeFrom(75));
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM KONTRAHENCI")), 5);
  EXPECT_TRUE(upgradeFrom(77));
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM KONTRAHENCI")), -5);
  EXPECT_TRUE(upgradeFrom(78));
  EXPECT_EQ(intValue(QStringLiteral("SELECT RABAT FROM KONTRAHENCI")), -5);
  EXPECT_EQ(version(), kCurrentSchemaVersion);
}

TEST_F(LaterSchemaSteps, From132And133TheLastStepsRunWithTheViewsInPlace) {
  EXPECT_TRUE(upgradeFrom(132));
  EXPECT_EQ(viewCount(), 27);
  EXPECT_EQ(primaryKeyCount(), 36);
  // At 133 nothing is dropped first: the balance columns go with the views and keys there.
  exec(QStringLiteral("ALTER TABLE LUMENO ADD SALDO NUMERIC(18,4)"));
  // The latest schema has neither balance column, so both are added by hand to give the step
  // something to remove.
  exec(QStringLiteral("ALTER TABLE LUMENO ADD BSALDO INTEGER"));
  EXPECT_TRUE(upgradeFrom(133));
  EXPECT_FALSE(fieldExists(QStringLiteral("LUMENO"), QStringLiteral("SALDO")));
  EXPECT_FALSE(fieldExists(QStringLiteral("LUMENO"), QStringLiteral("BSALDO")));
  EXPECT_EQ(viewCount(), 27);
  EXPECT_EQ(version(), kCurrentSchemaVersion);
}

TEST_F(LaterSchemaSteps, Step61MovesDocumentsOfHiddenVersionsToTheLiveParty) {
  // KLIENT followed by the 19 characters of the time. Cutting these off again gives the live
  // ident, and the test stores no row for the live party itself.
  const QString h = hiddenVersion(QStringLiteral("KLIENT"));
  const QString s = hiddenVersion(QStringLiteral("FIRMA"));
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, WIDOCZNY) VALUES (?, 0)"), {h});
  // Hidden as well, but its six characters are too few to hold an ident and a time, so document C
  // must keep KROTKI and get no snapshot.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, WIDOCZNY) VALUES ('KROTKI', 0)"));
  exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, WIDOCZNY) VALUES (?, 0)"), {s});
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_KONTRAHENTA) VALUES ('A', ?)"), {h});
  // The snapshot column is taken already. Document B must keep both values, since a move would
  // overwrite INNY.
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_KONTRAHENTA, ID_KONTRAHENTA2) VALUES ('B', ?, 'INNY')"), {h});
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_KONTRAHENTA) VALUES ('C', 'KROTKI')"));
  // Purchase documents follow the same rule for the seller: FIRMA stays in ID_SPRZEDAWCY and the
  // full hidden ident goes to ID_SPRZEDAWCY2.
  exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY) VALUES ('Z', ?)"), {s});
  EXPECT_TRUE(upgradeFrom(61));
  const auto parties = [&](const char* sql) {
    QStringList out;
    for (const auto& r : rows(QLatin1String(sql))) {
      QStringList values;
      for (const QVariant& v : r) values << (v.isNull() ? QStringLiteral("null") : v.toString());
      out << values.join(QLatin1Char('|'));
    }
    return out;
  };
  EXPECT_EQ(parties("SELECT NR_LUMENO, ID_KONTRAHENTA, ID_KONTRAHENTA2 FROM LUMENO ORDER BY 1"),
            QStringList({QStringLiteral("A|KLIENT|") + h, QStringLiteral("B|") + h + QStringLiteral("|INNY"),
                         QStringLiteral("C|KROTKI|null")}));
  EXPECT_EQ(parties("SELECT ID_SPRZEDAWCY, ID_SPRZEDAWCY2 FROM ZAKUPOWE"), QStringList({QStringLiteral("FIRMA|") + s}));
}

TEST_F(LaterSchemaSteps, Step86FillsPaidAmountsOnlyIntoANewColumn) {
  // The views and keys go first, because Firebird does not drop a column that is still in use.
  withoutViewsAndKeys();
  exec(QStringLiteral("ALTER TABLE LUMENO DROP WPLACONO_KP"));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, POZOSTALO) VALUES ('A', 80)"));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, POZOSTALO) VALUES ('B', 50)"));
  // The receipts for A add up to 60 + 40 = 100, but only 80 remains on the invoice, so 80 is
  // stored. B has no receipt and gets 0, not null.
  exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA) VALUES (1, 'A', 60)"));
  exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA) VALUES (2, 'A', 40)"));
  EXPECT_TRUE(upgradeFrom(86));
  EXPECT_EQ(intValue(QStringLiteral("SELECT WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = 'A'")), 80);
  EXPECT_EQ(intValue(QStringLiteral("SELECT WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = 'B'")), 0);
  // A value the fill would never give. After the next run both invoices must still hold it, 7 + 7
  // = 14, while a new fill would give 80 + 0 = 80.
  exec(QStringLiteral("UPDATE LUMENO SET WPLACONO_KP = 7"));
  EXPECT_TRUE(upgradeFrom(87));
  EXPECT_EQ(intValue(QStringLiteral("SELECT SUM(WPLACONO_KP) FROM LUMENO")), 14);
}

TEST_F(LaterSchemaSteps, FailedBankAccountMoveKeepsTheOldColumnsAndIsRepeated) {
  withoutViewsAndKeys();
  // The finished schema no longer has the old bank columns, so they are put back for the move to
  // have a source.
  for (const char* column : {"BANK VARCHAR(50)", "NR_RKU1 VARCHAR(2)", "NR_RKU2 VARCHAR(8)", "NR_RKU3 VARCHAR(100)",
                             "SWIFT VARCHAR(20)", "ADRES_BANKU VARCHAR(90)", "BANKW VARCHAR(50)", "NR_RKUW VARCHAR(100)",
                             "SWIFTW VARCHAR(20)", "ADRES_BANKUW VARCHAR(100)"})
    exec(QStringLiteral("ALTER TABLE SPRZEDAWCY ADD %1").arg(QLatin1String(column)));
  exec(QStringLiteral("ALTER TABLE SPRZEDAWCY DROP ID_BANK_POD"));
  // The account number is stored in three parts, which the move joins in order: 12, 3456 and 789
  // become 123456789.
  exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, WIDOCZNY, BANK, NR_RKU1, NR_RKU2, NR_RKU3) VALUES "
                      "('S', 1, 'Bank Śląski', '12', '3456', '789')"));
  // An account table whose name column is too short: the move fails.
  exec(QStringLiteral("DROP TABLE KONTO_BANKOWE"));
  // "Bank Śląski" has 11 characters and NAZWA takes 3, so Firebird rejects the insert.
  exec(QStringLiteral("CREATE TABLE KONTO_BANKOWE (ID_BANKU VARCHAR(20), NAZWA VARCHAR(3), NUMER VARCHAR(100), "
                      "SWIFT VARCHAR(20), ADRES VARCHAR(90))"));
  EXPECT_FALSE(upgradeFrom(89));
  EXPECT_EQ(version(), 89);
  // The old columns may go only after their data has arrived in the account table. Dropping them
  // after a failed move would lose the bank details.
  EXPECT_TRUE(fieldExists(QStringLiteral("SPRZEDAWCY"), QStringLiteral("NR_RKU3")));
  EXPECT_EQ(text(QStringLiteral("SELECT BANK FROM SPRZEDAWCY")), QStringLiteral("Bank Śląski"));
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM KONTO_BANKOWE")), 0);

  // Next start: the reference columns are there now, and the move runs again.
  exec(QStringLiteral("DROP TABLE KONTO_BANKOWE"));
  // Calls upgrade() without setting a version: the 89 left by the failed run must bring the chain
  // back to the move by itself. The narrow table is gone, so the step can make its own.
  EXPECT_TRUE(upgrade());
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  EXPECT_FALSE(fieldExists(QStringLiteral("SPRZEDAWCY"), QStringLiteral("NR_RKU3")));
  EXPECT_EQ(text(QStringLiteral("SELECT NAZWA FROM KONTO_BANKOWE")), QStringLiteral("Bank Śląski"));
  EXPECT_EQ(text(QStringLiteral("SELECT NUMER FROM KONTO_BANKOWE")), QStringLiteral("123456789"));
  // Compares the reference with the ident of the stored account rather than with a fixed text, so
  // the test does not depend on how that ident is formed.
  EXPECT_EQ(text(QStringLiteral("SELECT ID_BANK_POD FROM SPRZEDAWCY")),
            text(QStringLiteral("SELECT ID_BANKU FROM KONTO_BANKOWE")));
}

TEST_F(LaterSchemaSteps, Step127FillsTheCorrectionsPartiesFromTheCorrectedDocument) {
  // This invoice and the LUMENO_ZAL document share the number FV but have different parties, so
  // the number alone does not decide. RODZAJ_KOR does: 'F' takes S1/K1 from LUMENO and 'T' takes
  // S2/K2 from LUMENO_ZAL.
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES ('FV', 'S1', 'K1')"));
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES ('FV', 'S2', 'K2')"));
  exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES ('Z', 'S3', 'K3')"));
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR) VALUES ('KF', 'FV', 'F')"));
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR) VALUES ('KT', 'FV', 'T')"));
  // Has a purchaser of its own, which must stay; only the empty seller is filled, giving
  // S1/WLASNY.
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR, ID_KONTRAHENTA) VALUES "
                      "('KK', 'FV', 'F', 'WLASNY')"));
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG_RR (NR_F_KORYG, NR_LUMENO) VALUES ('KR', 'Z')"));
  EXPECT_TRUE(upgradeFrom(127));
  const auto parties = [&](const char* table, const char* number) {
    // In SQL, joining with a null gives null, so one missing party turns the whole text into
    // "null" and the comparison fails.
    return text(QStringLiteral("SELECT ID_SPRZEDAWCY || '/' || ID_KONTRAHENTA FROM %1 WHERE NR_F_KORYG = ?")
                    .arg(QLatin1String(table)),
                {QLatin1String(number)});
  };
  EXPECT_EQ(parties("LUMENO_KORYG", "KF"), "S1/K1");
  EXPECT_EQ(parties("LUMENO_KORYG", "KT"), "S2/K2");
  EXPECT_EQ(parties("LUMENO_KORYG", "KK"), "S1/WLASNY");
  EXPECT_EQ(parties("LUMENO_KORYG_RR", "KR"), "S3/K3");
}

// A database at 134 has its views and no quote units: step 135 adds PRZELICZNIK with 1 in
// every stored document, so their amounts in the views stay what they were.
TEST_F(LaterSchemaSteps, Step135AddsQuoteUnitsAndStoredDocumentsKeepTheirAmounts) {
  // The views read PRZELICZNIK, so they have to go before the column can be dropped from the
  // tables.
  dropAllViews();
  for (const char* table : {"LUMENO", "LUMENO_PROFORMA", "LUMENO_ZAL", "LUMENO_EXPO", "LUMENO_KORYG",
                            "LUMENO_KORYG_RR", "LUMENO_ZAGR", "ZAKUPOWE", "ZLECENIA", "ZBIORCZE"})
    exec(QStringLiteral("ALTER TABLE %1 DROP PRZELICZNIK").arg(QLatin1String(table)));
  // Firebird completes changes to tables at the commit, so the columns must be gone before rows
  // are written and the chain looks at the tables.
  schemaCommit();
  // Written while the column is missing, so the document is an existing row when the step adds
  // PRZELICZNIK.
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, "
                      "KURS, NETTO, WARTOSCVAT, BRUTTO) VALUES ('FV/1', 0, 'S', 'K', '2017-03-01', '2017-03-01', "
                      "4.30, 100, 23, 123)"));
  exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) VALUES "
                      "('FV/1', 1, '23', 100, 23, 123)"));
  EXPECT_TRUE(upgradeFrom(134));
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  EXPECT_EQ(viewCount(), 27);
  EXPECT_EQ(intValue(QStringLiteral("SELECT PRZELICZNIK FROM LUMENO WHERE NR_LUMENO = 'FV/1'")), 1);
  // A net amount of 100 at a rate of 4.30 with a unit of 1 gives 430.00, whereas a null unit would
  // make the calculated amount null. The cast compares the server's own decimal text, including
  // its two places.
  EXPECT_EQ(text(QStringLiteral("SELECT CAST(KWOTA_NETTO_STAWKA_23 AS VARCHAR(20)) FROM V_REJESTR_FAKTUR_ALL_SUMAN "
                                "WHERE NR_LUMENO = 'FV/1'")),
            QStringLiteral("430.00"));
  EXPECT_EQ(differencesFromLatestSchema(), "");
}
