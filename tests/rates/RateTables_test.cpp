/*
 * Feeds stored samples and small hand-built XML documents to the NBP and ECB parsers and checks
 * the tables they return. For a readable document the entries are flattened by entriesOf and
 * compared in order by expectEntries; for an unusable one the complete flag has to be false. The
 * nbp and ecb helpers supply the surrounding elements, so a case states just the part it varies.
 * From RateServer.h only sampleBytes is used, so no server process is started, and the tests share
 * no state.
 */
#include "RateServer.h"
#include "rates/RateTables.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
  QString code;
  int units;
  double rate;
};

std::vector<Entry> entriesOf(const RateTable& table) {
  std::vector<Entry> out;
  for (const currency& c : table.entries) out.push_back({c.getCode(false), c.getMultiplier(), c.getRate()});
  return out;
}

void expectEntries(const RateTable& table, const std::vector<Entry>& expected) {
  const std::vector<Entry> actual = entriesOf(table);
  // The loop below indexes actual by the length of expected, so a shorter table must stop here.
  // ASSERT_EQ leaves this helper alone: the calling test goes on with its next check.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].code, expected[i].code) << i;
    EXPECT_EQ(actual[i].units, expected[i].units) << expected[i].code.toStdString();
    // Equal to within a few units in the last place, so the parser has to round its rates itself:
    // 4.2 / 1.1 = 3.81818... would not pass for 3.8182.
    EXPECT_DOUBLE_EQ(actual[i].rate, expected[i].rate) << expected[i].code.toStdString();
  }
}

QByteArray nbp(const QByteArray& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tabela_kursow typ=\"A\">" + body + "</tabela_kursow>";
}

// The outer Cube is supplied here; a case passes the dated Cube that belongs inside it, or nothing
// for an envelope without a day.
QByteArray ecb(const QByteArray& cubes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
         "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><gesmes:subject>Reference rates</gesmes:subject>"
         "<Cube>" +
         cubes + "</Cube></gesmes:Envelope>";
}

}  // namespace

// The NBP's own file, in ISO-8859-2: USD before EUR ends as PLN, EUR, USD; the złoty and
// an item without a code are dropped; per-100 and per-10 000 quotes keep their units.
TEST(RateTables, NbpTableInTheBanksOrderAndEncoding) {
  const RateTable table = parseNbpTable(sampleBytes(QStringLiteral("a245z171218.xml")));
  ASSERT_TRUE(table.complete) << table.error.toStdString();
  EXPECT_EQ(table.tableNumber, QStringLiteral("245/A/NBP/2017"));
  EXPECT_EQ(table.date, QStringLiteral("2017-12-18"));
  expectEntries(table, {{"PLN", 1, 1.0},
                        {"EUR", 1, 4.2128},
                        {"USD", 1, 3.5716},
                        {"THB", 1, 0.1095},
                        {"HUF", 100, 1.1033},
                        {"IDR", 10000, 2.6281},
                        {"CZK", 1, 0.1647}});
  // The date of the table has to be carried by the currencies too, the added PLN included.
  for (const currency& c : table.entries) EXPECT_EQ(c.getDate(), QStringLiteral("2017-12-18"));
}

TEST(RateTables, AnIncompleteNbpTableIsRefused) {
  const QByteArray head = "<numer_tabeli>1/A/NBP/2017</numer_tabeli><data_publikacji>2017-01-02</data_publikacji>";
  // The rate is written with a decimal comma, as the parser has to accept it.
  const QByteArray item =
      "<pozycja><przelicznik>1</przelicznik><kod_waluty>USD</kod_waluty><kurs_sredni>4,1</kurs_sredni></pozycja>";
  struct Case {
    const char* what;
    QByteArray xml;
  };
  // Each case spoils one thing. In "cut off" the prologue and root take 62 characters and the head
  // 86, so 200 characters end just after USD, inside an open kod_waluty and before any rate.
  const Case cases[] = {
      {"no root", "<?xml version=\"1.0\"?><html><body>Strona</body></html>"},
      {"not XML", "<html><body>Nie znaleziono"},
      {"cut off", nbp(head + item).left(200)},
      {"no number", nbp("<data_publikacji>2017-01-02</data_publikacji>" + item)},
      {"no date", nbp("<numer_tabeli>1/A/NBP/2017</numer_tabeli>" + item)},
      {"no rates", nbp(head)},
      {"only a zero rate",
       nbp(head + "<pozycja><przelicznik>1</przelicznik><kod_waluty>USD</kod_waluty><kurs_sredni>0</kurs_sredni></pozycja>")},
      {"empty", QByteArray()},
  };
  // Refusal has two parts: the flag, and an error text that can be shown.
  for (const Case& c : cases) {
    const RateTable table = parseNbpTable(c.xml);
    EXPECT_FALSE(table.complete) << c.what;
    EXPECT_FALSE(table.error.isEmpty()) << c.what;
  }
  // The complete table of the same parts reads.
  EXPECT_TRUE(parseNbpTable(nbp(head + item)).complete);
}

// Rates per euro become złoty per unit through the PLN rate; a rate below 0,1 zł is quoted
// per 100 or 10 000 units with four decimals; a rate of 0 is left out.
TEST(RateTables, EcbDailyRatesInZloty) {
  const RateTable table = parseEcbRates(sampleBytes(QStringLiteral("eurofxref-daily.xml")), QString());
  ASSERT_TRUE(table.complete) << table.error.toStdString();
  EXPECT_EQ(table.date, QStringLiteral("2017-12-18"));
  // The unit count follows from the size of the rate: 0,164 for CZK stays per unit, 0,0105 for HUF
  // becomes 1,05 per 100, and 0,0002625 for IDR is still below 0,1 per 100, so it becomes 2,625
  // per 10 000.
  expectEntries(table, {{"PLN", 1, 1.0},
                        {"EUR", 1, 4.2},
                        {"USD", 1, 3.8182},     // 4,2 / 1,1
                        {"JPY", 100, 3.1674},   // 4,2 / 132,6 = 0,031674
                        {"CZK", 1, 0.1641},     // 4,2 / 25,6
                        {"HUF", 100, 1.05},     // 4,2 / 400
                        {"IDR", 10000, 2.625}});  // 4,2 / 16 000
  // The currency left out for its zero rate is reported here rather than lost.
  EXPECT_EQ(table.skipped.size(), 1);
  for (const currency& c : table.entries) EXPECT_EQ(c.getDate(), QStringLiteral("2017-12-18")) << c.getCode(false).toStdString();
}

TEST(RateTables, EcbDayOfTheNinetyDayFile) {
  const QByteArray file = sampleBytes(QStringLiteral("eurofxref-hist-90d.xml"));
  const RateTable day = parseEcbRates(file, QStringLiteral("2017-03-02"));
  ASSERT_TRUE(day.complete);
  EXPECT_EQ(day.date, QStringLiteral("2017-03-02"));
  expectEntries(day, {{"PLN", 1, 1.0}, {"EUR", 1, 4.3045}, {"USD", 1, 4.0945}, {"GBP", 1, 5.0248}});

  // Without a day the newest one is read.
  EXPECT_EQ(parseEcbRates(file, QString()).date, QStringLiteral("2017-03-03"));

  struct Case {
    const char* what;
    QByteArray xml;
    const char* day;
  };
  // The missing day lies one day after the newest in the file and must not fall back on it.
  // Without a PLN rate the USD rate per euro cannot be turned into złoty.
  const Case refused[] = {
      {"day missing", file, "2017-03-04"},
      {"no PLN", ecb("<Cube time='2017-03-02'><Cube currency='USD' rate='1.05'/></Cube>"), ""},
      {"no day at all", ecb(""), ""},
      {"no envelope", "<?xml version=\"1.0\"?><tabela_kursow/>", ""},
      {"cut off", file.left(file.size() / 2), "2017-03-02"},
  };
  for (const Case& c : refused) EXPECT_FALSE(parseEcbRates(c.xml, QLatin1String(c.day)).complete) << c.what;
}
