// The reporting views: their creation and removal, and the VAT sales register against
// documents whose register rows were worked out by hand.

#include "ViewsFixture.h"

#include "core/log/Logging.h"
#include "database/indexes/ListIndexes.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace {


// Checks the report views from two sides: the Firebird system tables tell which views exist, how
// their columns are ordered and which view reads which, while small sets of documents show what
// the sales register computes. Tests of the second kind insert a header, add its items separately,
// and compare the row read back as one string joined with bars. Others drop and recreate the
// views, run the schema upgrade over a failed creation, or count the records a query reads. Header
// amounts and item amounts are often chosen to disagree, so that a row shows which of them a
// column came from.
const QString kRegister = QStringLiteral("V_REJESTR_FAKTUR_ALL_SUMAN");

// This order fixes the meaning of every expected register string: number, kind, two dates, then
// gross, total VAT, net at 23, 8, 5 and 0, exempt, not subject, other rates, and finally VAT at
// 23, 8, 5 and other rates.
QStringList registerColumns() {
  return QStringList{QStringLiteral("NR_LUMENO"), QStringLiteral("RODZAJ"), QStringLiteral("DATA_WYST"),
                     QStringLiteral("DATA_SPRZEDAZY")} +
         registerAmounts();
}

}  // namespace

// Adds catalogue lookups, header builders and a read counter to the shared fixture. The builders
// store headers only; a test has to add items itself, because the register gives no row to an
// invoice without them.
class ReportViews : public ViewsFixture {
 protected:
  QStringList columnsOf(const QString& view) {
    QStringList names;
    // TRIM is needed because the catalogue names come back padded with blanks, and ORDER BY
    // because the order of the columns is part of what is compared.
    for (const auto& r : rows(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                             "RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION"),
                              {view}))
      names << r[0].toString();
    return names;
  }
  bool viewExists(const QString& name) {
    // Tables and views share RDB$RELATIONS; the test on RDB$VIEW_BLR keeps an ordinary table that
    // holds a view's name from being counted as the view.
    return intValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR "
                                   "IS NOT NULL"),
                    {name}) == 1;
  }
  // A LUMENO document with the header fields the register reads.
  void invoice(const QString& number, const QVariantMap& extra) {
    // The issue and sale dates differ on purpose, so that a register row with the two swapped
    // would not match. Amounts have no default and come from the caller.
    QVariantMap v = {{QStringLiteral("NR_LUMENO"), number},
                     {QStringLiteral("RODZAJ"), 0},
                     {QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("S1")},
                     {QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("K1")},
                     {QStringLiteral("DATA_WYST"), date("2024-03-01")},
                     {QStringLiteral("DATA_SP"), date("2024-02-28")},
                     {QStringLiteral("KURS"), 1.0}};
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    insert(QStringLiteral("LUMENO"), v);
  }
  // By default half of the gross is paid, 615 of 1230, and the invoice is not final, so the
  // register counts it with a share of 0.5.
  void advance(const QString& number, const QVariantMap& extra) {
    QVariantMap v = {{QStringLiteral("NR_F_ZAL"), number},
                     {QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("S1")},
                     {QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("K1")},
                     {QStringLiteral("DATA_WYST"), date("2024-04-01")},
                     {QStringLiteral("DATA_SP"), date("2024-04-01")},
                     {QStringLiteral("NETTO"), 1000.0},
                     {QStringLiteral("WARTOSCVAT"), 230.0},
                     {QStringLiteral("BRUTTO"), 1230.0},
                     {QStringLiteral("WPLACONO"), 615.0},
                     {QStringLiteral("POZOSTALO"), 615.0},
                     {QStringLiteral("KONCOWA"), 0},
                     {QStringLiteral("KURS"), 1.0}};
    for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
    insert(QStringLiteral("LUMENO_ZAL"), v);
  }
  // The records this connection has read so far (in order and through indexes), from a
  // fresh snapshot of the monitoring tables.
  qint64 recordsRead() {
    // Firebird fixes the monitoring data at the first read within a transaction; reusing one would
    // return the same count twice. The counters grow over the whole connection, so a caller has to
    // subtract an earlier reading.
    auto fresh = db().newTransaction();
    const qint64 read =
        db().selectValue(QStringLiteral("SELECT R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A "
                                        "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                                        "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
                         {}, fresh.get())
            .toLongLong();
    fresh->commit();
    return read;
  }
  // The result is "none" when the register holds no row for the number, which is how the tests
  // state that a document is left out.
  QString registerRow(const QString& number) {
    return viewRow(kRegister, registerColumns(), QStringLiteral("NR_LUMENO = ?"), {number});
  }
};

TEST_F(ReportViews, TheTemplateCarriesTheViewsWithTheirColumnsInOrder) {
  // The total and the check by name complement each other: a surplus view would change the count,
  // a misnamed one would fail the loop.
  EXPECT_EQ(viewCount(), 27);
  for (const QString& name : reportViewNames()) EXPECT_TRUE(viewExists(name)) << name.toStdString();
  EXPECT_EQ(columnsOf(kRegister),
            QStringList({"NR_LUMENO", "RODZAJ", "ID_SPRZEDAWCY", "DATA_WYST", "DATA_SPRZEDAZY", "IDENT_KONTRAHENTA",
                         "IDENT_KONTRAHENTA_DANE", "KWOTA_BRUTTO", "KWOTA_VAT", "KWOTA_NETTO_STAWKA_23",
                         "KWOTA_NETTO_STAWKA_8", "KWOTA_NETTO_STAWKA_5", "KWOTA_NETTO_STAWKA_0", "KWOTA_NETTO_ZWOLNIENIE",
                         "KWOTA_NETTO_NIEDOTYCZY", "KWOTA_NETTO_STAWKA_X", "KWOTA_VAT_STAWKA_23", "KWOTA_VAT_STAWKA_8",
                         "KWOTA_VAT_STAWKA_5", "KWOTA_VAT_STAWKA_X"}));
  // The thirteen amount columns match those of the sales register in name and order, so
  // registerAmounts() can serve both; only the leading columns differ.
  EXPECT_EQ(columnsOf(QStringLiteral("V_REJESTR_FAKTUR_ZAK_ALL")),
            QStringList({"IDENT", "NR_LUMENO", "ID_SPRZEDAWCY", "DATA_WYST", "IDENT_KONTRAHENTA",
                         "IDENT_KONTRAHENTA_DANE", "KWOTA_BRUTTO", "KWOTA_VAT", "KWOTA_NETTO_STAWKA_23",
                         "KWOTA_NETTO_STAWKA_8", "KWOTA_NETTO_STAWKA_5", "KWOTA_NETTO_STAWKA_0", "KWOTA_NETTO_ZWOLNIENIE",
                         "KWOTA_NETTO_NIEDOTYCZY", "KWOTA_NETTO_STAWKA_X", "KWOTA_VAT_STAWKA_23", "KWOTA_VAT_STAWKA_8",
                         "KWOTA_VAT_STAWKA_5", "KWOTA_VAT_STAWKA_X"}));
  EXPECT_EQ(columnsOf(QStringLiteral("V_ZESTAWIENIE_FAKTUR_ALL")),
            QStringList({"NR_LUMENO", "ID_SPRZEDAWCY", "DATA_WYST", "ID_KONTRAHENTA", "KWOTA_NETTO", "KWOTA_BRUTTO",
                         "KWOTA_VAT", "ZAPLACONA", "POZOSTALO", "FORMA_PL", "RODZAJ", "DATA_PL", "DATA_SP", "FIRMA",
                         "NIP"}));
  EXPECT_EQ(columnsOf(QStringLiteral("V_ZESTAWIENIE_FAKTUR_ZAK")),
            QStringList({"NR_LUMENO", "ZAMOWIENIE", "ID_SPRZEDAWCY", "DATA_WYST", "ID_KONTRAHENTA",
                         "ID_KONTRAHENTA_DANE", "KWOTA_NETTO", "KWOTA_BRUTTO", "KWOTA_VAT", "ZAPLACONA", "POZOSTALO",
                         "FORMA_PL", "DATA_PL", "DATA_SPRZEDAZY", "ZDARZENIE"}));
  EXPECT_EQ(columnsOf(QStringLiteral("V_PKPIR")),
            QStringList({"NR_LUMENO", "IDENT_SPRZEDAWCY", "DATA_WYSTAWIENIA", "IDENT_KONTRAHENTA",
                         "IDENT_KONTRAHENTA_DANE", "KWOTA_NETTO", "ZDARZENIE", "KOL"}));
}

TEST_F(ReportViews, DropAllRemovesTheViewsAndCreateAllMakesThemAgain) {
  dropAllViews();
  EXPECT_EQ(viewCount(), 0);
  // The 15 names no step makes are refused, one debug line each.
  const QString log = logText();
  // The log was copied before the second dropAllViews() below. That call is refused for every
  // name, so a later copy would also hold a line for V_PKPIR.
  EXPECT_TRUE(log.contains(QStringLiteral("DROP VIEW V_JPK_FA;")));
  EXPECT_TRUE(log.contains(QStringLiteral("DROP VIEW V_REJESTR_FKT_KORYGUJACYCH;")));
  EXPECT_FALSE(log.contains(QStringLiteral("DROP VIEW V_PKPIR;")));
  // The 27 views that are created plus the 15 names that are not make 42.
  EXPECT_EQ(droppedViewNames().size(), 42);
  // removeDuplicates() changes the list and returns how many entries it took out, hence the copy
  // and the expected 0.
  EXPECT_EQ(QStringList(droppedViewNames()).removeDuplicates(), 0);
  for (const QString& name : reportViewNames()) EXPECT_TRUE(droppedViewNames().contains(name)) << name.toStdString();

  // On a database without views every drop is refused and nothing breaks.
  dropAllViews();
  EXPECT_EQ(viewCount(), 0);

  EXPECT_TRUE(createAllViews());
  EXPECT_EQ(viewCount(), 27);
}

TEST_F(ReportViews, CreationStopsAtTheFirstRefusalAndTheChainStaysAt132) {
  dropAllViews();
  // The keys are removed too, so that the count of 0 after the failed upgrade shows that the
  // upgrade did not get as far as making them.
  dropConstraints();
  schemaCommit();
  // A table holding the name of the fifth view makes its CREATE VIEW fail.
  exec(QStringLiteral("CREATE TABLE V_REJESTR_FAKTUR_EXP (A INTEGER)"));
  schemaCommit();
  EXPECT_FALSE(createAllViews());
  // The views made before the refusal are kept: creation is not undone as a whole, and the fifth
  // name is a table, which is no view.
  EXPECT_EQ(viewCount(), 4);
  for (const QString& name : reportViewNames().mid(0, 4)) EXPECT_TRUE(viewExists(name)) << name.toStdString();
  EXPECT_TRUE(logText().contains(QStringLiteral("CommonCode\\database\\SqlCreateViewF execSql ")));

  // At 132 the upgrade still has the views ahead of it. The blocking table is still there, so the
  // step fails, and the version must not move, or the next run would skip the views.
  setVersion(132);
  EXPECT_FALSE(upgrade());
  EXPECT_EQ(version(), 132);
  EXPECT_EQ(getErrorLevel(), 4);
  EXPECT_EQ(primaryKeyCount(), 0);  // no keys without the views

  exec(QStringLiteral("DROP TABLE V_REJESTR_FAKTUR_EXP"));
  // The retry starts with the four views left by the failed run. It has to cope with them, reach
  // the current version and end with the full set of views and keys.
  EXPECT_TRUE(upgrade());
  EXPECT_EQ(version(), kCurrentSchemaVersion);
  EXPECT_EQ(viewCount(), 27);
  EXPECT_EQ(primaryKeyCount(), 36);
}

TEST_F(ReportViews, SalesRegisterOfInvoicesSplitsByRateInPln) {
  const QString items = QStringLiteral("WYST_POZYCJE"), nr = QStringLiteral("NR_LUMENO");
  // Net-based PLN: the 23 % VAT is derived from the summed net (23.00), not the items' 23.01.
  invoice(QStringLiteral("FV/1"), {{"NETTO", 100.01}, {"WARTOSCVAT", 23.01}, {"BRUTTO", 123.02}});
  // 23 % of 100.01 is 23.0023, which rounds to 23.00, one grosz less than the VAT stored on the
  // item.
  item(items, nr, QStringLiteral("FV/1"), 1, QStringLiteral("23"), "100.01", "23.01", "123.02");
  item(items, nr, QStringLiteral("FV/1"), 2, QStringLiteral("zw."), "10", "0", "10");
  item(items, nr, QStringLiteral("FV/1"), 3, QStringLiteral("np."), "5", "0", "5");
  // Rate 7 has no column of its own, so its 20.00 net and 1.40 VAT go to the X columns; that VAT
  // is the stored one.
  item(items, nr, QStringLiteral("FV/1"), 4, QStringLiteral("7"), "20", "1.40", "21.40");
  item(items, nr, QStringLiteral("FV/1"), 5, QStringLiteral("0"), "3", "0", "3");
  item(items, nr, QStringLiteral("FV/1"), 6, QVariant(), "99", "0", "99");  // no rate: in no column
  // Brutto-based PLN: net and VAT of the rate from the summed gross.
  invoice(QStringLiteral("FV/2"), {{"LICZOD", "brutto"}, {"NETTO", 100.0}, {"WARTOSCVAT", 23.0}, {"BRUTTO", 123.0}});
  item(items, nr, QStringLiteral("FV/2"), 1, QStringLiteral("23"), "100", "23", "123");
  // EUR at 4.30, net-based; the VAT of another rate is converted like every other amount.
  invoice(QStringLiteral("FV/3"), {{"KURS", 4.30}, {"NETTO", 100.0}, {"WARTOSCVAT", 23.0}, {"BRUTTO", 123.0}});
  item(items, nr, QStringLiteral("FV/3"), 1, QStringLiteral("23"), "100", "23", "123");
  item(items, nr, QStringLiteral("FV/3"), 2, QStringLiteral("7"), "10", "0.70", "10.70");
  // A document without items has no register row.
  invoice(QStringLiteral("FV/4"), {{"NETTO", 1.0}, {"WARTOSCVAT", 0.23}, {"BRUTTO", 1.23}});

  // Gross and total VAT come from the header, 123.02 and 23.01, and not from the items, whose
  // gross adds up to 261.42. The rate columns come from the items, so 23.01 in total and 23.00 at
  // 23 % stand in the same row.
  EXPECT_EQ(registerRow(QStringLiteral("FV/1")),
            "FV/1|0|2024-03-01|2024-02-28|123.02|23.01|100.01|0.00|0.00|3.00|10.00|5.00|20.00|23.00|0.00|0.00|1.40");
  // From the gross of 123.00, the VAT at 23 % is 123.00 * 23 / 123 = 23.00, which leaves 100.00
  // net.
  EXPECT_EQ(registerRow(QStringLiteral("FV/2")),
            "FV/2|0|2024-03-01|2024-02-28|123.00|23.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00|23.00|0.00|0.00|0.00");
  // At 4.30 the header gives 123 * 4.30 = 528.90 and 23 * 4.30 = 98.90; the 7 % item gives 10 *
  // 4.30 = 43.00 net and 0.70 * 4.30 = 3.01 VAT.
  EXPECT_EQ(registerRow(QStringLiteral("FV/3")),
            "FV/3|0|2024-03-01|2024-02-28|528.90|98.90|430.00|0.00|0.00|0.00|0.00|0.00|43.00|98.90|0.00|0.00|3.01");
  EXPECT_EQ(registerRow(QStringLiteral("FV/4")), "none");
  // The item split row of one 23 % item.
  EXPECT_EQ(viewRow(QStringLiteral("V_REJESTR_FAKTUR_VATN"),
                    {"KWOTA_BRUTTO_STAWKA_23", "KWOTA_NETTO_STAWKA_23", "KWOTA_VAT_STAWKA_23", "KWOTA_NETTO_STAWKA_X"},
                    QStringLiteral("NR_LUMENO = 'FV/2'")),
            "123.0000|100.0000|23.0000|0.0000");
}

TEST_F(ReportViews, ExportInvoicesEnterFrom2017AtTheirRate) {
  const QString items = QStringLiteral("WYST_POZYCJE_EXPO"), nr = QStringLiteral("NR_F_EXPO");
  // The issue dates lie on either side of the start of 2017 while the sale date is the same for
  // both, so it is the issue date that decides whether the invoice enters.
  for (const auto& [number, issued] : {std::pair{"EX/1", "2016-12-31"}, std::pair{"EX/2", "2017-01-01"}}) {
    insert(QStringLiteral("LUMENO_EXPO"), {{"NR_F_EXPO", QLatin1String(number)},
                                           {"ID_SPRZEDAWCY", "S1"},
                                           {"ID_KONTRAHENTA", "K1"},
                                           {"DATA_WYST", date(issued)},
                                           {"DATA_SP", date("2017-01-02")},
                                           {"NETTO", 60.0},
                                           {"WARTOSCVAT", 0.0},
                                           {"KURS", 4.0}});
    item(items, nr, QLatin1String(number), 1, QStringLiteral("0"), "50", "0", "50");
    // The header's net covers both items but its VAT is 0, unlike the 1.00 on this item, so the
    // two sources can be told apart in the row.
    item(items, nr, QLatin1String(number), 2, QStringLiteral("7"), "10", "1.00", "11");
  }
  EXPECT_EQ(registerRow(QStringLiteral("EX/1")), "none");
  // Gross is the header's 60 * 4 = 240.00, with no BRUTTO stored, and total VAT its 0.00. The
  // items give 50 * 4 = 200.00 at rate 0, and 10 * 4 = 40.00 net with 1 * 4 = 4.00 VAT under X.
  EXPECT_EQ(registerRow(QStringLiteral("EX/2")),
            "EX/2|12|2017-01-01|2017-01-02|240.00|0.00|0.00|0.00|0.00|200.00|0.00|0.00|40.00|0.00|0.00|0.00|4.00");
}

TEST_F(ReportViews, AdvanceInvoicesEnterWithTheirCountedShare) {
  const QString items = QStringLiteral("WYST_POZYCJE_ZAL"), nr = QStringLiteral("NR_F_ZAL");
  advance(QStringLiteral("ZAL/1"), {});                                                   // half paid: p = 0.5
  advance(QStringLiteral("ZAL/2"), {{"KONCOWA", 1}});                                    // final: p = 1
  advance(QStringLiteral("ZAL/3"), {{"KURS", 4.0}, {"WPLACONO", 307.5}, {"POZOSTALO", 922.5}});  // EUR quarter
  // With a gross of zero the paid share would be 0 / 0, and Firebird raises an error on division
  // by zero that fails the whole query, not just this row.
  advance(QStringLiteral("ZAL/4"),
          {{"NETTO", 0.0}, {"WARTOSCVAT", 0.0}, {"BRUTTO", 0.0}, {"WPLACONO", 0.0}, {"POZOSTALO", 0.0}});
  for (const char* number : {"ZAL/1", "ZAL/2", "ZAL/3"})
    item(items, nr, QLatin1String(number), 1, QStringLiteral("23"), "1000", "230", "1230");
  item(items, nr, QStringLiteral("ZAL/4"), 1, QStringLiteral("23"), "0", "0", "0");
  // This item is not part of the header's 1000 net, so it shows up in the X columns and leaves
  // gross and total VAT alone.
  item(items, nr, QStringLiteral("ZAL/3"), 2, QStringLiteral("7"), "100", "7", "107");

  // The share is 615 / 1230 = 0.5 and applies to header and items alike: 1230 becomes 615.00, 230
  // becomes 115.00 and 1000 becomes 500.00.
  EXPECT_EQ(registerRow(QStringLiteral("ZAL/1")),
            "ZAL/1|6|2024-04-01|2024-04-01|615.00|115.00|500.00|0.00|0.00|0.00|0.00|0.00|0.00|115.00|0.00|0.00|0.00");
  // The stored payment is still 615, but a final advance counts in full whatever has been paid.
  EXPECT_EQ(registerRow(QStringLiteral("ZAL/2")),
            "ZAL/2|6|2024-04-01|2024-04-01|1230.00|230.00|1000.00|0.00|0.00|0.00|0.00|0.00|0.00|230.00|0.00|0.00|0.00");
  // p = 307.5 / 1230 * 4 = 1: the paid quarter at rate 4; the 7 % VAT converted as well.
  EXPECT_EQ(registerRow(QStringLiteral("ZAL/3")),
            "ZAL/3|6|2024-04-01|2024-04-01|1230.00|230.00|1000.00|0.00|0.00|0.00|0.00|0.00|100.00|230.00|0.00|0.00|7.00");
  // A zero gross does not break the register: the row shows zeros.
  EXPECT_EQ(registerRow(QStringLiteral("ZAL/4")),
            "ZAL/4|6|2024-04-01|2024-04-01|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00");
  // Each advance gives exactly one row, including ZAL/3 with its two items.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM V_REJESTR_FAKTUR_ALL_SUMAN")), 4);
}

TEST_F(ReportViews, CorrectionsEnterAsTheDifferenceToTheCorrectedRow) {
  invoice(QStringLiteral("FV/5"), {{"NETTO", 100.0}, {"WARTOSCVAT", 23.0}, {"BRUTTO", 123.0}});
  item(QStringLiteral("WYST_POZYCJE"), QStringLiteral("NR_LUMENO"), QStringLiteral("FV/5"), 1, QStringLiteral("23"),
       "100", "23", "123");
  advance(QStringLiteral("ZAL/2"), {{"KONCOWA", 1}});
  item(QStringLiteral("WYST_POZYCJE_ZAL"), QStringLiteral("NR_F_ZAL"), QStringLiteral("ZAL/2"), 1, QStringLiteral("23"),
       "1000", "230", "1230");
  // Net and VAT are the change written to the header, while the item amounts are the state after
  // the correction. The two have to agree: 80 against the original 100 is the -20 of the header.
  const auto correction = [&](const char* number, const char* kind, const char* corrected, double net, double vat,
                              const char* itemNet, const char* itemVat, const char* itemGross) {
    insert(QStringLiteral("LUMENO_KORYG"), {{"NR_F_KORYG", QLatin1String(number)},
                                            {"NR_LUMENO", QLatin1String(corrected)},
                                            {"RODZAJ_KOR", QLatin1String(kind)},
                                            {"DATA_WYST", date("2024-03-10")},
                                            {"NETTO", net},
                                            {"WARTOSCVAT", vat},
                                            {"BRUTTO", net + vat},
                                            {"KURS", 1.0}});
    item(QStringLiteral("WYST_POZYCJE_KORYG"), QStringLiteral("NR_F_KORYG"), QLatin1String(number), 1,
         QStringLiteral("23"), QLatin1String(itemNet), QLatin1String(itemVat), QLatin1String(itemGross));
  };
  correction("KOR/1", "F", "FV/5", -20.0, -4.6, "80", "18.40", "98.40");
  // The corrected gross of 1107.00 less the 615.00 paid gives the expected 492.00; net and VAT are
  // plain differences, 900 - 1000 = -100.00 and 207 - 230 = -23.00.
  correction("KOR/2", "T", "ZAL/2", -100.0, -23.0, "900", "207", "1107");
  // Same amounts and same invoice as KOR/1, so only the kind X can keep it out of the register.
  correction("KOR/3", "X", "FV/5", -20.0, -4.6, "80", "18.40", "98.40");

  // Corrections carry the kind 254 whatever they correct. No sale date was stored, so the issue
  // date stands in both date columns.
  EXPECT_EQ(registerRow(QStringLiteral("KOR/1")),
            "KOR/1|254|2024-03-10|2024-03-10|-24.60|-4.60|-20.00|0.00|0.00|0.00|0.00|0.00|0.00|-4.60|0.00|0.00|0.00");
  // Against the advance invoice's full-value row, whose gross is its paid amount (615.00).
  EXPECT_EQ(registerRow(QStringLiteral("KOR/2")),
            "KOR/2|254|2024-03-10|2024-03-10|492.00|-23.00|-100.00|0.00|0.00|0.00|0.00|0.00|0.00|-23.00|0.00|0.00|0.00");
  EXPECT_EQ(registerRow(QStringLiteral("KOR/3")), "none");
  // The correction was inserted without a seller or a buyer; both are taken from the corrected
  // invoice.
  EXPECT_EQ(viewRow(kRegister, {"ID_SPRZEDAWCY", "IDENT_KONTRAHENTA"}, QStringLiteral("NR_LUMENO = 'KOR/1'")), "S1|K1");
}

// A period's register reads what the period holds: the documents of other months, their
// items and their corrections are not summed first. (With the program's list indexes, as
// a connect makes them.)
TEST_F(ReportViews, APeriodsRegisterReadsThePeriodsDocumentsNotTheWholeDatabase) {
  // Without these indexes the base tables could only be read from end to end, and the limit on
  // records read would not hold.
  makeListIndexes(db(), getLogging());
  // 600 invoices with their corrections in January, 3 in February.
  auto unit = db().newTransaction();
  // Prepared once and executed for each of the 603 documents, all within one transaction. The
  // names invoice and item hide the fixture's helpers inside this test.
  platform::Statement invoice(db(), unit.get()), item(db(), unit.get()), correction(db(), unit.get()),
      correctedItem(db(), unit.get());
  invoice.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, RODZAJ, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, "
                                 "DATA_SP, LICZOD, KURS, NETTO, WARTOSCVAT, BRUTTO) VALUES (?, 0, 'S1', 'K1', ?, ?, "
                                 "'netto', 1, 100, 23, 123)"));
  item.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) VALUES "
                              "(?, 1, '23', 100, 23, 123)"));
  correction.prepare(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR, DATA_WYST, LICZOD, "
                                    "KURS, NETTO, WARTOSCVAT, BRUTTO) VALUES (?, ?, 'F', ?, 'netto', 1, -10, -2.3, -12.3)"));
  correctedItem.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE_KORYG (NR_F_KORYG, LP, VAT, NETTO, KWOTAVAT, BRUTTO) "
                                       "VALUES (?, 1, '23', 90, 20.7, 110.7)"));
  for (const auto& [day, count] : {std::pair{date("2024-01-15"), 600}, std::pair{date("2024-02-15"), 3}}) {
    for (int i = 0; i < count; ++i) {
      // The month is part of the number, so January gives 1/0 to 1/599 and February 2/0 to 2/2;
      // the corrections put a K in front, as in K2/0.
      const QString number = QStringLiteral("%1/%2").arg(day.month()).arg(i);
      // The same day serves as issue and sale date, so an invoice and its correction fall into the
      // same period.
      invoice.execute({number, day, day});
      item.execute({number});
      correction.execute({QLatin1Char('K') + number, number, day});
      correctedItem.execute({QLatin1Char('K') + number});
    }
  }
  // The views are read outside this transaction and would not see the rows before the commit.
  unit->commit();
  // The condition is put on the finished view, so it has to reach the tables beneath it for the
  // other months to stay unread. Both ends are inclusive, and 2024 has a 29 February.
  const QString february = QStringLiteral("DATA_SPRZEDAZY >= ? AND DATA_SPRZEDAZY <= ? AND ID_SPRZEDAWCY = ?");
  const QVariantList params = {date("2024-02-01"), date("2024-02-29"), QStringLiteral("S1")};
  // Once so that the views' definitions are read, then counted.
  viewRows(kRegister, registerColumns(), february, params);
  const qint64 before = recordsRead();
  const QStringList rows = viewRows(kRegister, registerColumns(), february, params);
  // February holds 3 documents with 4 records each, 12 in all, against 2400 for January. Reading
  // even one January table in full would take 600 records, so the limit of 200 below leaves room
  // for repeated and system reads and still catches a full scan. The row count is asserted first
  // because a query that returned nothing would read little and pass.
  const qint64 read = recordsRead() - before;
  // Three invoices and their three corrections.
  ASSERT_EQ(rows.size(), 6) << rows.join(QStringLiteral(" / ")).toStdString();
  // Differences to the invoice 2/0: 90 - 100 = -10.00 net, 20.70 - 23.00 = -2.30 VAT and 110.70 -
  // 123.00 = -12.30 gross.
  EXPECT_TRUE(rows.contains(QStringLiteral("K2/0|254|2024-02-15|2024-02-15|-12.30|-2.30|-10.00|0.00|0.00|0.00|0.00|"
                                           "0.00|0.00|-2.30|0.00|0.00|0.00")))
      << rows.join(QStringLiteral(" / ")).toStdString();
  // January's 600 invoices and 600 corrections, with their items, stay unread.
  EXPECT_LT(read, 200) << read;
}

TEST_F(ReportViews, EveryViewIsMadeAfterAndDroppedBeforeTheViewsItReads) {
  int pairs = 0;
  // Firebird records dependencies by column as well, so DISTINCT reduces them to one row for each
  // pair. The join keeps only pairs in which the object read is itself a view; base tables put no
  // demand on the order.
  for (const auto& r : rows(QStringLiteral(
           "SELECT DISTINCT TRIM(D.RDB$DEPENDENT_NAME), TRIM(D.RDB$DEPENDED_ON_NAME) FROM RDB$DEPENDENCIES D JOIN "
           "RDB$RELATIONS R ON R.RDB$RELATION_NAME = D.RDB$DEPENDED_ON_NAME WHERE R.RDB$VIEW_BLR IS NOT NULL AND "
           "D.RDB$DEPENDENT_NAME STARTING WITH 'V_'"))) {
    const QString reader = r[0].toString(), read = r[1].toString();
    // A view paired with itself cannot come before itself in either list.
    if (reader == read) continue;
    ++pairs;
    // CREATE VIEW fails when a view it selects from does not exist yet, so the view read must
    // stand earlier in the creation list.
    EXPECT_LT(reportViewNames().indexOf(read), reportViewNames().indexOf(reader))
        << reader.toStdString() << " reads " << read.toStdString();
    // The drop list needs the opposite order, since Firebird refuses to drop a view while another
    // one still depends on it.
    EXPECT_LT(droppedViewNames().indexOf(reader), droppedViewNames().indexOf(read))
        << reader.toStdString() << " reads " << read.toStdString();
  }
  // Without a lower bound the test would pass without checking anything if the catalogue query
  // found no pairs.
  EXPECT_GE(pairs, 20);
}

// A currency quoted per 100 units converts per unit: 10 000 HUF at 1,1033 zł / 100 HUF are
// 110,33 zł net, in the register, the sales summary and the ledger alike.
TEST_F(ReportViews, ARatePerHundredUnitsConvertsPerUnit) {
  const QString items = QStringLiteral("WYST_POZYCJE"), nr = QStringLiteral("NR_LUMENO");
  invoice(QStringLiteral("FV/HUF"), {{"WALUTA", "HUF"},
                                     {"KURS", 1.1033},
                                     {"PRZELICZNIK", 100},
                                     {"NETTO", 10000.0},
                                     {"WARTOSCVAT", 2300.0},
                                     {"BRUTTO", 12300.0}});
  item(items, nr, QStringLiteral("FV/HUF"), 1, QStringLiteral("23"), "10000", "2300", "12300");
  // One forint is 1.1033 / 100 = 0.011033 zł: 10000 gives 110.33 net, 2300 gives 25.3759 or 25.38
  // VAT, and 12300 gives 135.7059 or 135.71 gross.
  EXPECT_EQ(registerRow(QStringLiteral("FV/HUF")),
            "FV/HUF|0|2024-03-01|2024-02-28|135.71|25.38|110.33|0.00|0.00|0.00|0.00|0.00|0.00|25.38|0.00|0.00|0.00");
  EXPECT_EQ(viewRow(QStringLiteral("V_ZESTAWIENIE_FAKTUR_VAT"), {"KWOTA_NETTO", "KWOTA_VAT", "KWOTA_BRUTTO"},
                    QStringLiteral("NR_LUMENO = 'FV/HUF'")),
            "110.33|25.38|135.71");
  // The ledger keeps four decimals, so an amount converted without the division by 100 would read
  // 11033.0000.
  EXPECT_EQ(viewRow(QStringLiteral("V_PKPIR"), {"KWOTA_NETTO"}, QStringLiteral("NR_LUMENO = 'FV/HUF'")), "110.3300");
  // A document stored without the column's value counts its rate for one unit.
  invoice(QStringLiteral("FV/EUR"), {{"KURS", 4.30}, {"NETTO", 100.0}, {"WARTOSCVAT", 23.0}, {"BRUTTO", 123.0}});
  // The insert leaves the column out, so the 1 comes from the database. The other foreign-currency
  // invoices here rely on it, as they set only KURS.
  EXPECT_EQ(value(QStringLiteral("SELECT PRZELICZNIK FROM LUMENO WHERE NR_LUMENO = 'FV/EUR'")).toInt(), 1);
}
