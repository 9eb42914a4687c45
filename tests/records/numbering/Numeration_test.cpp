#include "RecordsFixture.h"
#include "StoredScheme.h"

#include "core/convert/Converter.h"
#include "database/views/ReportViews.h"
#include "records/ledger/LedgerRecord.h"
#include "records/numbering/Numeration.h"

#include <QComboBox>

namespace {

DocumentTypes types(int kind, int correction = 0, int proForma = 0, int advanceStage = 0) {
  DocumentTypes t;
  t.kind = kind;
  t.correction = correction;
  t.proForma = proForma;
  t.advanceStage = advanceStage;
  return t;
}

class NumerationTest : public RecordsFixture {
 protected:
  // A stored scheme with every counter at the given value.
  void scheme(const QString& name, const QString& format, bool monthly, int counter = 1, bool commonEu = false) {
    const StoredScheme stored = storedScheme(name, format, monthly, counter, commonEu);
    exec(stored.sql, stored.values);
  }
  void seller(const QString& ident, const QString& schemeName, int visible = 1) {
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, WIDOCZNY) VALUES (?, ?, ?)"),
         {ident, schemeName, visible});
  }
  void invoice(const QString& number, const QDate& date, const QString& vendor = QStringLiteral("S"), int kind = 0) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, RODZAJ) VALUES (?, ?, ?, ?)"),
         {number, date, vendor, kind});
  }
  int stored(const QString& name, const char* column) {
    return value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = ?").arg(QLatin1String(column)), {name})
        .toInt();
  }
  Numeration loaded(const QString& name) {
    Numeration n;
    EXPECT_TRUE(n.load(name));
    return n;
  }
};

struct FormatCase {
  DocumentTypes types;
  bool commonEu;
  const char* format;
  int counter;
  const char* expected;
};

// Every family takes its own counter and suffix; a number is cut to 25 characters.
TEST_F(NumerationTest, FormatsEachFamilyWithItsCounterAndSuffix) {
  const QDate date(2017, 3, 5);
  const FormatCase cases[] = {
      {types(0), false, "#N/#MM/#YYYY", 12, "12/03/2017"},
      {types(0, 0, 1), false, "#N/#MM/#YYYY", 12, "12/03/2017/pro"},
      {types(6, 0, 0, 2), false, "#N/#MM/#YYYY", 12, "12/03/2017/ZALK"},
      {types(6, 0, 0, 1), false, "#N/#MM/#YYYY", 12, "12/03/2017/ZAL"},
      {types(0, 3), false, "#N/#MM/#YYYY", 4, "4/03/2017/RR/KOR"},
      {types(0, 1), false, "#N/#MM/#YYYY", 4, "4/03/2017/KOR"},
      {types(254), false, "#N/#MM/#YYYY", 4, "4/03/2017/KOR"},
      {types(3), false, "#N", 2, "2/W"},
      {types(5), false, "#N", 2, "2/RR"},
      {types(33), false, "#N", 2, "2/RR"},
      {types(12), false, "#N", 2, "2/E"},
      {types(7), false, "#N", 2, "2/PAR"},
      {types(17), false, "#N", 2, "2"},
      {types(18), false, "#N", 2, "2"},
      {types(13), false, "#N", 2, "2"},
      {types(11), false, "#N", 2, "2/ZAK"},
      {types(20), false, "#N", 2, "2/KP"},
      {types(19), false, "#N", 2, "2"},
      {types(31), false, "#N", 2, "2"},
      {types(8), false, "#N/#MM/#YYYY", 3, "3/03/2017/U"},
      {types(8), true, "#N/#MM/#YYYY", 3, "3/03/2017"},
      {types(14), false, "#NNN/#YY", 7, "007/17"},
      {types(0), false, "FAKTURA-VAT/#DD/#MM/#YYYY/#NNNNN", 7, "FAKTURA-VAT/05/03/2017/00"},
  };
  for (const FormatCase& c : cases) {
    Numeration n(QStringLiteral("x"), QString::fromUtf8(c.format), QString());
    n = Numeration(QStringLiteral("x"), QString::fromUtf8(c.format), QString(), {}, true, c.commonEu);
    n.counterOf(c.types) = c.counter;
    EXPECT_EQ(n.formatNumber(c.types, date, QString()), QString::fromUtf8(c.expected)) << c.expected;
  }
}

// The families are counted apart: each counter moves only its own family's numbers.
TEST_F(NumerationTest, EachFamilyHasACounterOfItsOwn) {
  Numeration n;
  const int kinds[] = {0, 3, 5, 12, 7, 17, 18, 6, 13, 11, 20, 19, 8, 31};
  int value = 10;
  for (int kind : kinds) n.counterOf(types(kind)) = ++value;
  n.counterOf(types(0, 0, 1)) = 101;
  n.counterOf(types(0, 1)) = 102;
  n.counterOf(types(0, 3)) = 103;
  value = 10;
  for (int kind : kinds) EXPECT_EQ(n.counterOf(types(kind)), ++value) << kind;
  EXPECT_EQ(n.getProformaCounter(), 101);
  EXPECT_EQ(n.getCorrectionCounter(), 102);
  EXPECT_EQ(n.getRrCorrectionCounter(), 103);
  EXPECT_EQ(n.getInvoiceCounter(), 11);
  EXPECT_EQ(n.getPkpirCounter(), n.counterOf(types(19)));
}

TEST_F(NumerationTest, CollectiveDocumentsAreCountedPerPurchaserAndYear) {
  for (int i = 1; i <= 4; ++i)
    exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_KONTRAHENTA, DATA_WYST) VALUES (?, 'ABC', ?)"),
         {QStringLiteral("Z%1").arg(i), QDate(2017, i, 2)});
  exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_KONTRAHENTA, DATA_WYST) VALUES ('Y', 'ABC', '2016-05-05')"));
  Numeration yearly(QStringLiteral("x"), Numeration::kDefaultFormat, QString(), {}, false, false);
  EXPECT_EQ(yearly.generateNumber(types(16), QDate(2017, 3, 5), QStringLiteral("ABC"), QStringLiteral("S"), false),
            QStringLiteral("5/03/2017/ABC"));
  Numeration monthly;
  EXPECT_EQ(monthly.formatNumber(types(16), QDate(2017, 3, 5), QStringLiteral("ABC")), QStringLiteral("2/03/2017/ABC"));
  EXPECT_EQ(yearly.formatNumber(types(16), QDate(2017, 3, 5), QStringLiteral("HURTOWNIA-POLNOCNA")),
            QStringLiteral("1/03/2017/HURTOWNIA-POLNO"));
}

// Outside the current month a monthly scheme proposes one above the seller's highest number
// of that month; no counter moves.
TEST_F(NumerationTest, ProposalForAnotherMonthFollowsThatMonthsNumbers) {
  scheme(QStringLiteral("M"), Numeration::kDefaultFormat, true, 4);
  seller(QStringLiteral("S"), QStringLiteral("M"));
  Numeration n = loaded(QStringLiteral("M"));
  const QDate february(2017, 2, 20);
  EXPECT_EQ(n.generateNumber(types(0), february, QString(), QStringLiteral("S"), false), QStringLiteral("1/02/2017"));
  for (int i = 1; i <= 9; ++i) invoice(QStringLiteral("%1/02/2017").arg(i), QDate(2017, 2, 28 - i));
  invoice(QStringLiteral("30/02/2017"), QDate(2017, 2, 3), QStringLiteral("OTHER"));
  EXPECT_EQ(n.generateNumber(types(0), february, QString(), QStringLiteral("S"), false), QStringLiteral("10/02/2017"));
  // In the current month the counter speaks, unless the user asks to look again.
  EXPECT_EQ(n.generateNumber(types(0), QDate(2017, 3, 1), QString(), QStringLiteral("S"), false),
            QStringLiteral("4/03/2017"));
  invoice(QStringLiteral("4/03/2017"), QDate(2017, 3, 2));
  EXPECT_EQ(n.generateNumber(types(0), QDate(2017, 3, 1), QString(), QStringLiteral("S"), true),
            QStringLiteral("5/03/2017"));
  EXPECT_EQ(stored(QStringLiteral("M"), "AKTUALNY_NUMER"), 4);
}

// A format whose text before #N varies in length, and numbers issued out of order: the
// proposal is above every stored number of the period.
TEST_F(NumerationTest, ProposalNeverRepeatsAStoredNumber) {
  scheme(QStringLiteral("Y"), QStringLiteral("#YYYY/#N"), false, 3);
  seller(QStringLiteral("S"), QStringLiteral("Y"));
  Numeration n = loaded(QStringLiteral("Y"));
  for (int i = 1; i <= 15; ++i) invoice(QStringLiteral("2017/%1").arg(i), QDate(2017, 1 + i % 3, 10 - i % 7));
  EXPECT_EQ(n.generateNumber(types(0), QDate(2017, 3, 15), QString(), QStringLiteral("S"), true),
            QStringLiteral("2017/16"));
  // A date in a past year counts that year's numbers, not today's counter.
  invoice(QStringLiteral("2016/40"), QDate(2016, 12, 30));
  EXPECT_EQ(n.generateNumber(types(0), QDate(2016, 12, 31), QString(), QStringLiteral("S"), false),
            QStringLiteral("2016/41"));
}

TEST_F(NumerationTest, CommonEuNumberingSharesTheInvoiceSeries) {
  scheme(QStringLiteral("E"), Numeration::kDefaultFormat, true, 1, true);
  scheme(QStringLiteral("U"), Numeration::kDefaultFormat, true, 1, false);
  seller(QStringLiteral("S"), QStringLiteral("E"));
  seller(QStringLiteral("T"), QStringLiteral("U"));
  invoice(QStringLiteral("1/02/2017"), QDate(2017, 2, 1), QStringLiteral("S"));
  invoice(QStringLiteral("2/02/2017"), QDate(2017, 2, 2), QStringLiteral("S"), 8);
  invoice(QStringLiteral("1/02/2017/U"), QDate(2017, 2, 1), QStringLiteral("T"), 8);
  invoice(QStringLiteral("7/02/2017"), QDate(2017, 2, 1), QStringLiteral("T"));
  Numeration shared = loaded(QStringLiteral("E"));
  Numeration apart = loaded(QStringLiteral("U"));
  const QDate february(2017, 2, 9);
  EXPECT_EQ(shared.generateNumber(types(8), february, QString(), QStringLiteral("S"), false), QStringLiteral("3/02/2017"));
  EXPECT_EQ(shared.generateNumber(types(0), february, QString(), QStringLiteral("S"), false), QStringLiteral("3/02/2017"));
  EXPECT_EQ(apart.generateNumber(types(8), february, QString(), QStringLiteral("T"), false), QStringLiteral("2/02/2017/U"));
  EXPECT_EQ(apart.generateNumber(types(0), february, QString(), QStringLiteral("T"), false), QStringLiteral("8/02/2017"));
  EXPECT_TRUE(shared.incrementCounter(types(8)));
  EXPECT_EQ(stored(QStringLiteral("E"), "AKTUALNY_NUMER"), 2);
  EXPECT_TRUE(apart.incrementCounter(types(8)));
  EXPECT_EQ(stored(QStringLiteral("U"), "NR_UNIJNA"), 2);
  EXPECT_EQ(stored(QStringLiteral("U"), "AKTUALNY_NUMER"), 1);
}

// A proposal moves nothing; a save in the current period advances the family's stored
// counter, one outside it does not, and a scheme object kept since start-up does not
// write back the other counters it holds.
TEST_F(NumerationTest, SavingInTheCurrentPeriodAdvancesOnlyThatFamilysStoredCounter) {
  scheme(QStringLiteral("M"), Numeration::kDefaultFormat, true, 5);
  scheme(QStringLiteral("Y"), Numeration::kDefaultFormat, false, 5);
  Numeration documents = loaded(QStringLiteral("M"));
  Numeration ledger = loaded(QStringLiteral("M"));
  Numeration yearly = loaded(QStringLiteral("Y"));
  struct Case {
    Numeration* scheme;
    QDate date;
    bool advances;
  } cases[] = {{&documents, QDate(2017, 3, 1), true},  {&documents, QDate(2017, 2, 28), false},
               {&documents, QDate(2016, 3, 1), false}, {&yearly, QDate(2017, 1, 2), true},
               {&yearly, QDate(2016, 12, 31), false}};
  int expectedMonthly = 5, expectedYearly = 5;
  for (const Case& c : cases) {
    c.scheme->generateNumber(types(0), c.date, QString(), QStringLiteral("S"), false);
    EXPECT_EQ(c.scheme->incrementCounterForDate(types(0), c.date), c.advances) << qPrintable(c.date.toString());
    if (c.advances) ++(c.scheme == &yearly ? expectedYearly : expectedMonthly);
  }
  EXPECT_EQ(stored(QStringLiteral("M"), "AKTUALNY_NUMER"), expectedMonthly);
  EXPECT_EQ(stored(QStringLiteral("Y"), "AKTUALNY_NUMER"), expectedYearly);
  EXPECT_EQ(documents.getInvoiceCounter(), 6);
  // The ledger's object still holds invoice counter 5.
  EXPECT_TRUE(ledger.incrementCounter(types(19)));
  EXPECT_EQ(stored(QStringLiteral("M"), "NR_PKPIR"), 6);
  EXPECT_EQ(stored(QStringLiteral("M"), "AKTUALNY_NUMER"), 6);
  // A scheme whose row is gone writes nothing.
  Numeration gone(QStringLiteral("NONE"), Numeration::kDefaultFormat, QStringLiteral("NONE"));
  EXPECT_FALSE(gone.incrementCounter(types(0)));
  EXPECT_EQ(gone.getInvoiceCounter(), 1);
  EXPECT_EQ(count(QStringLiteral("NUMERACJE")), 2);
}

struct RollBackCase {
  const char* name;
  bool monthly;
  std::vector<int> kept;  // counters of the numbers still stored (counter k dated 2017-03-k)
  int counterBefore;
  int counterAfter;
  const char* format = "#N/#MM/#YYYY";
  const char* tail = "";  // text after the formatted number
};

// After deletions a counter comes down to one above the highest number of its family still
// used below it in the scheme's current period, and never below that number: while the
// number it would form one lower is free, whatever the format and wherever the counter
// stands in it.
TEST_F(NumerationTest, RollBackFollowsTheNumbersStillUsed) {
  const RollBackCase cases[] = {
      {"last deleted", true, {1, 2, 3, 4}, 6, 5},
      {"middle deleted", true, {1, 2, 4, 5}, 6, 6},
      {"all deleted", true, {}, 6, 1},
      {"counter already lower", true, {1, 2, 3}, 2, 2},
      {"a number above the counter", true, {1, 2, 9}, 6, 3},
      {"forty numbers below the counter deleted", true, {1, 2}, 43, 3},
      {"the counter ends the number, numbers begin with the same digits", true,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21}, 13, 12, "FV/#YYYY/#MM/#N"},
      {"a day in the number, numbered by month", true, {1, 2, 3, 5}, 9, 6, "#N/#DD/#MM/#YYYY"},
      {"a day in the number, numbered by year", false, {1, 2, 3, 5}, 9, 6, "#N/#DD/#MM/#YYYY"},
      {"numbers with a text after the format", true, {1, 2, 3}, 5, 4, "#N/#MM/#YYYY", " B"}
  };
  for (const RollBackCase& c : cases) {
    exec(QStringLiteral("DELETE FROM LUMENO"));
    exec(QStringLiteral("DELETE FROM NUMERACJE"));
    exec(QStringLiteral("DELETE FROM SPRZEDAWCY"));
    scheme(QStringLiteral("M"), QLatin1String(c.format), c.monthly, c.counterBefore);
    seller(QStringLiteral("S"), QStringLiteral("M"));
    for (int k : c.kept) {
      const QDate date(2017, 3, k);
      invoice(expandNumberFormat(k, date, QLatin1String(c.format)) + QLatin1String(c.tail), date);
    }
    Numeration work;
    work.rollBackCounters({types(0)});
    EXPECT_EQ(stored(QStringLiteral("M"), "AKTUALNY_NUMER"), c.counterAfter) << c.name;
    EXPECT_EQ(stored(QStringLiteral("M"), "NRLUMENOPR"), c.counterBefore) << c.name;
  }
}

// The numbers a question asks for may begin many others (the counter ends the number): when
// the rows come cut at the question's limit, the one that holds the counter up may be among
// those cut, and the period's numbers are read instead.
TEST_F(NumerationTest, RollBackIsNotMisledByNumbersCutFromAQuestion) {
  scheme(QStringLiteral("M"), QStringLiteral("FV/#YYYY/#MM/#N"), true, 3);
  seller(QStringLiteral("S"), QStringLiteral("M"));
  QList<int> kept{1};
  for (int k = 10; k <= 19; ++k) kept << k;
  for (int k = 100; k <= 160; ++k) kept << k;
  // Stored last, so read last.
  kept << 2;
  for (int k : kept) invoice(QStringLiteral("FV/2017/03/%1").arg(k), QDate(2017, 3, 5));
  Numeration().rollBackCounters({types(0)});
  EXPECT_EQ(stored(QStringLiteral("M"), "AKTUALNY_NUMER"), 3);
}

// Deleting in April the last March document: a yearly scheme keeps counting the year's
// numbers; a monthly scheme's April counter is untouched.
TEST_F(NumerationTest, RollBackUsesTheSchemesPeriodNotTheDeletedDocumentsMonth) {
  scheme(QStringLiteral("Y"), Numeration::kDefaultFormat, false, 5);
  scheme(QStringLiteral("M"), Numeration::kDefaultFormat, true, 3);
  seller(QStringLiteral("SY"), QStringLiteral("Y"));
  seller(QStringLiteral("SM"), QStringLiteral("M"));
  for (int i = 1; i <= 3; ++i) invoice(QStringLiteral("%1/03/2017").arg(i), QDate(2017, 3, i), QStringLiteral("SY"));
  invoice(QStringLiteral("1/04/2017"), QDate(2017, 4, 1), QStringLiteral("SM"));
  invoice(QStringLiteral("2/04/2017"), QDate(2017, 4, 2), QStringLiteral("SM"));
  setCurrentDateTime(QDateTime(QDate(2017, 4, 10), QTime(9, 0)));
  Numeration().rollBackCounters({types(0)});
  EXPECT_EQ(stored(QStringLiteral("Y"), "AKTUALNY_NUMER"), 4);
  EXPECT_EQ(stored(QStringLiteral("M"), "AKTUALNY_NUMER"), 3);
}

// Two schemes with the same format: one scheme's numbers do not hold the other's counter up.
TEST_F(NumerationTest, RollBackCountsOnlyTheSchemesOwnSellers) {
  scheme(QStringLiteral("A"), Numeration::kDefaultFormat, true, 4);
  scheme(QStringLiteral("B"), Numeration::kDefaultFormat, true, 3);
  seller(QStringLiteral("X"), QStringLiteral("A"));
  seller(QStringLiteral("Y"), QStringLiteral("B"));
  for (int i = 1; i <= 3; ++i) invoice(QStringLiteral("%1/03/2017").arg(i), QDate(2017, 3, i), QStringLiteral("X"));
  invoice(QStringLiteral("1/03/2017 B"), QDate(2017, 3, 1), QStringLiteral("Y"));
  Numeration().rollBackCounters({types(0), types(254)});
  EXPECT_EQ(stored(QStringLiteral("A"), "AKTUALNY_NUMER"), 4);
  EXPECT_EQ(stored(QStringLiteral("B"), "AKTUALNY_NUMER"), 2);
  EXPECT_EQ(stored(QStringLiteral("B"), "NRLUMENOKOR"), 1);
}

// Only a scheme whose counter can come down is locked and written, each in its own unit: a
// deletion that leaves every counter standing commits nothing (every commit of the business
// connection starts its next transaction).
TEST_F(NumerationTest, RollBackCommitsAUnitOnlyForTheSchemesItStepsBack) {
  struct Case {
    const char* name;
    std::vector<int> keptOfA;  // invoices of scheme A's seller, counter k dated 2017-03-k
    int unitsCommitted;
    int counterOfA;
  } cases[] = {
      {"nothing comes down", {1, 2, 3}, 0, 4},
      {"one scheme comes down", {1, 2}, 1, 3},
  };
  for (const Case& c : cases) {
    exec(QStringLiteral("DELETE FROM LUMENO"));
    exec(QStringLiteral("DELETE FROM NUMERACJE"));
    exec(QStringLiteral("DELETE FROM SPRZEDAWCY"));
    scheme(QStringLiteral("A"), Numeration::kDefaultFormat, true, 4);
    scheme(QStringLiteral("B"), Numeration::kDefaultFormat, true, 2);
    seller(QStringLiteral("X"), QStringLiteral("A"));
    seller(QStringLiteral("Y"), QStringLiteral("B"));
    for (int k : c.keptOfA) invoice(QStringLiteral("%1/03/2017").arg(k), QDate(2017, 3, k), QStringLiteral("X"));
    invoice(QStringLiteral("1/03/2017 B"), QDate(2017, 3, 1), QStringLiteral("Y"));
    const auto transaction = [&] { return value(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toLongLong(); };
    const qint64 before = transaction();
    Numeration().rollBackCounters({types(0)});
    EXPECT_EQ(transaction() - before, c.unitsCommitted) << c.name;
    EXPECT_EQ(stored(QStringLiteral("A"), "AKTUALNY_NUMER"), c.counterOfA) << c.name;
    EXPECT_EQ(stored(QStringLiteral("B"), "AKTUALNY_NUMER"), 2) << c.name;
  }
}

TEST_F(NumerationTest, NumberExistsForTheSchemesSellersThisYear) {
  scheme(QStringLiteral("A"), Numeration::kDefaultFormat, true);
  scheme(QStringLiteral("B"), Numeration::kDefaultFormat, true);
  seller(QStringLiteral("X"), QStringLiteral("A"));
  invoice(QStringLiteral("1/03/2017"), QDate(2017, 3, 1), QStringLiteral("X"));
  invoice(QStringLiteral("9/12/2016"), QDate(2016, 12, 1), QStringLiteral("X"));
  exec(QStringLiteral("INSERT INTO KP (ID, DATA) VALUES ('2/03/2017/KP', '2017-03-02')"));
  EXPECT_TRUE(loaded(QStringLiteral("A")).numberExists(types(0), QStringLiteral("1/03/2017")));
  EXPECT_FALSE(loaded(QStringLiteral("A")).numberExists(types(0), QStringLiteral("9/12/2016")));
  EXPECT_FALSE(loaded(QStringLiteral("B")).numberExists(types(0), QStringLiteral("1/03/2017")));
  // Cash receipts keep no seller: they count for every scheme.
  EXPECT_TRUE(loaded(QStringLiteral("B")).numberExists(types(20), QStringLiteral("2/03/2017/KP")));
}

struct ResetCase {
  const char* name;
  QDate lastNumbering;
  QDate newestInvoice;
  int monthlyWithMonth, monthlyWithoutMonth, yearly;
};

TEST_F(NumerationTest, ResetAtANewMonthOrYear) {
  const ResetCase cases[] = {
      {"new month", QDate(2017, 2, 20), QDate(2017, 2, 27), 1, 7, 7},
      {"new year", QDate(2017, 2, 20), QDate(2016, 12, 30), 1, 1, 1},
      {"invoice already this month", QDate(2017, 2, 20), QDate(2017, 3, 1), 7, 7, 7},
      {"numbered this month", QDate(2017, 3, 1), QDate(2016, 12, 30), 7, 7, 7},
  };
  for (const ResetCase& c : cases) {
    exec(QStringLiteral("DELETE FROM LUMENO"));
    exec(QStringLiteral("DELETE FROM NUMERACJE"));
    scheme(QStringLiteral("MM"), Numeration::kDefaultFormat, true, 7);
    scheme(QStringLiteral("MN"), QStringLiteral("#N/#mm/#YYYY"), true, 7);
    scheme(QStringLiteral("Y"), Numeration::kDefaultFormat, false, 7);
    invoice(QStringLiteral("1"), c.newestInvoice);
    Numeration::resetCounters(c.lastNumbering);
    EXPECT_EQ(stored(QStringLiteral("MM"), "NR_KORYGUJACE_RR"), c.monthlyWithMonth) << c.name;
    EXPECT_EQ(stored(QStringLiteral("MN"), "AKTUALNY_NUMER"), c.monthlyWithoutMonth) << c.name;
    EXPECT_EQ(stored(QStringLiteral("Y"), "NR_RRFUN"), c.yearly) << c.name;
  }
}

// Another program stores the month's first invoice while the reset starts. Its save holds
// the scheme's row, so the reset, which reads the newest issue date only once it holds the
// schemes' rows, sees the invoice and restarts nothing: the next number follows the stored
// one. A trigger that stores the invoice in a transaction of its own at the reset's first
// write of a scheme stands for the other program.
TEST_F(NumerationTest, AResetMeetsTheMonthsFirstInvoiceAnotherProgramStoredMeanwhile) {
  scheme(QStringLiteral("MM"), Numeration::kDefaultFormat, true, 2);
  invoice(QStringLiteral("9/02/2017"), QDate(2017, 2, 27));
  exec(QStringLiteral("CREATE TRIGGER T_OTHER_PROGRAM FOR NUMERACJE BEFORE UPDATE AS BEGIN "
                      "IN AUTONOMOUS TRANSACTION DO "
                      "IF (NOT EXISTS (SELECT 1 FROM LUMENO WHERE NR_LUMENO = '1/03/2017')) THEN "
                      "INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, RODZAJ) "
                      "VALUES ('1/03/2017', '2017-03-01', 'S', 0); END"));
  Numeration::resetCounters(QDate(2017, 2, 20));
  exec(QStringLiteral("DROP TRIGGER T_OTHER_PROGRAM"));
  EXPECT_EQ(count(QStringLiteral("LUMENO")), 2);
  EXPECT_EQ(stored(QStringLiteral("MM"), "AKTUALNY_NUMER"), 2);
}

// A reset that cannot read the newest issue date, or cannot write one of the counters,
// changes no counter and says so: otherwise the month's numbers would be given again.
TEST_F(NumerationTest, AFailedResetChangesNoCounterAndIsReported) {
  struct Case {
    const char* name;
    std::vector<const char*> breakIt;  // statements that make the reset fail
    std::vector<const char*> mendIt;   // and those that undo them
  } cases[] = {
      {"a late counter refuses",
       {"CREATE EXCEPTION E_COUNTER_BLOCKED 'blocked'",
        "CREATE TRIGGER T_COUNTER_BLOCKED FOR NUMERACJE BEFORE UPDATE AS BEGIN "
        "IF (NEW.NR_UNIJNA IS DISTINCT FROM OLD.NR_UNIJNA) THEN EXCEPTION E_COUNTER_BLOCKED; END"},
       {"DROP TRIGGER T_COUNTER_BLOCKED"}},
      // The list-order indexes name the column too; the next connect makes them again.
      {"issue dates unreadable",
       {"DROP INDEX IX_LUMENO_LIST_ORDER", "DROP INDEX IX_LUMENO_LIST_ORDER_DESC",
        "ALTER TABLE LUMENO ALTER COLUMN DATA_WYST TO DATA_WYST_GONE"},
       {"ALTER TABLE LUMENO ALTER COLUMN DATA_WYST_GONE TO DATA_WYST"}},
  };
  // The register views read LUMENO's issue date; without them the column can be renamed.
  dropAllViews();
  for (const Case& c : cases) {
    exec(QStringLiteral("DELETE FROM NUMERACJE"));
    scheme(QStringLiteral("MM"), Numeration::kDefaultFormat, true, 7);
    scheme(QStringLiteral("Y"), Numeration::kDefaultFormat, false, 7);
    for (const char* statement : c.breakIt) exec(QString::fromLatin1(statement));
    // Numbered last in February, nothing issued in March: a working reset restarts them.
    EXPECT_ANY_THROW(Numeration::resetCounters(QDate(2017, 2, 20))) << c.name;
    for (const char* column : kCounterColumns) {
      EXPECT_EQ(stored(QStringLiteral("MM"), column), 7) << c.name << " " << column;
      EXPECT_EQ(stored(QStringLiteral("Y"), column), 7) << c.name << " " << column;
    }
    for (const char* statement : c.mendIt) exec(QString::fromLatin1(statement));
    // Mended, the same reset goes through.
    Numeration::resetCounters(QDate(2017, 2, 20));
    EXPECT_EQ(stored(QStringLiteral("Y"), "NR_UNIJNA"), 1) << c.name;
  }
}

// A counter column an upgrade added reads NULL: it stands for 1, the next number. The
// first document takes 1 and moves it to 2, so the second takes 2.
TEST_F(NumerationTest, AnEmptyCounterColumnIsOneAndMovesToTwo) {
  const struct {
    DocumentTypes types;
    const char* column;
  } cases[] = {{types(0), "AKTUALNY_NUMER"}, {types(8), "NR_UNIJNA"}, {types(0, 3), "NR_KORYGUJACE_RR"},
               {types(31), "NR_ZAGRANICZNA"}};
  for (const auto& c : cases) {
    exec(QStringLiteral("DELETE FROM NUMERACJE"));
    scheme(QStringLiteral("N"), Numeration::kDefaultFormat, true, 5);
    exec(QStringLiteral("UPDATE NUMERACJE SET %1 = NULL").arg(QLatin1String(c.column)));
    Numeration scheme = loaded(QStringLiteral("N"));
    const QDate today(2017, 3, 15);
    EXPECT_TRUE(scheme.generateNumber(c.types, today, QString(), QStringLiteral("S"), false).startsWith("1/03/2017"))
        << c.column;
    ASSERT_TRUE(scheme.incrementCounterForDate(c.types, today)) << c.column;
    EXPECT_EQ(stored(QStringLiteral("N"), c.column), 2) << c.column;
    EXPECT_TRUE(scheme.generateNumber(c.types, today, QString(), QStringLiteral("S"), false).startsWith("2/03/2017"))
        << c.column;
    EXPECT_TRUE(loaded(QStringLiteral("N")).generateNumber(c.types, today, QString(), QStringLiteral("S"), false)
                    .startsWith("2/03/2017"))
        << c.column;
  }
}

TEST_F(NumerationTest, SchemesAreSavedRenamedAndRemoved) {
  Numeration fresh(QStringLiteral("A"), QString(), QString());
  ASSERT_TRUE(fresh.save());
  EXPECT_EQ(fresh.getFormat(), Numeration::kDefaultFormat);
  Numeration a = loaded(QStringLiteral("A"));
  EXPECT_TRUE(a.getResetNumbersEveryMonth());
  EXPECT_EQ(a.getKpCounter(), 1);
  seller(QStringLiteral("X"), QStringLiteral("A"));
  seller(QStringLiteral("OLD"), QStringLiteral("A"), 0);
  scheme(QStringLiteral("B"), Numeration::kDefaultFormat, true);

  // A name that is taken is refused and changes nothing.
  Numeration taken(QStringLiteral("B"), Numeration::kDefaultFormat, QStringLiteral("A"));
  EXPECT_FALSE(taken.save());
  EXPECT_EQ(shownTexts(), QStringList{message(86)});
  EXPECT_EQ(count(QStringLiteral("SPRZEDAWCY WHERE ID_NUMERACJI = 'A'")), 2);

  Numeration renamed(QStringLiteral("C"), QStringLiteral("#N"), QStringLiteral("A"));
  ASSERT_TRUE(renamed.save());
  EXPECT_EQ(count(QStringLiteral("SPRZEDAWCY WHERE ID_NUMERACJI = 'C'")), 2);
  EXPECT_EQ(count(QStringLiteral("NUMERACJE WHERE ID_NUMERACJI = 'A'")), 0);
  EXPECT_EQ(loaded(QStringLiteral("C")).getFormat(), QStringLiteral("#N"));

  shown.clear();
  EXPECT_FALSE(Numeration(QString(), QString(), QString()).save());
  EXPECT_FALSE(Numeration().load(QStringLiteral("A")));
  EXPECT_EQ(shownTexts(), QStringList({message(44), message(81)}));

  // Removal: refused while another visible seller uses the scheme, allowed for one's own.
  shown.clear();
  EXPECT_FALSE(Numeration::remove(QStringLiteral("C"), QStringLiteral("Y")));
  EXPECT_EQ(shownTexts().last(), message(84));
  answer = MessageBoxRequest::Answer::No;
  EXPECT_FALSE(Numeration::remove(QStringLiteral("C"), QStringLiteral("X")));
  answer = MessageBoxRequest::Answer::Yes;
  EXPECT_TRUE(Numeration::remove(QStringLiteral("C"), QStringLiteral("X")));
  EXPECT_EQ(count(QStringLiteral("NUMERACJE")), 1);
}

// A write that fails leaves everything as it was and says so; a stored row that is gone
// is not replaced by another one.
TEST_F(NumerationTest, AFailedSaveChangesNothingAndReportsIt) {
  scheme(QStringLiteral("A"), Numeration::kDefaultFormat, true, 3);
  seller(QStringLiteral("X"), QStringLiteral("A"));
  // FORMAT holds 30 characters: the row's write fails after the sellers were moved.
  Numeration tooLong(QStringLiteral("B"), QString(40, QLatin1Char('#')), QStringLiteral("A"));
  EXPECT_FALSE(tooLong.save());
  EXPECT_EQ(shownTexts(), QStringList{message(68)});
  EXPECT_EQ(count(QStringLiteral("SPRZEDAWCY WHERE ID_NUMERACJI = 'A'")), 1);
  EXPECT_EQ(count(QStringLiteral("NUMERACJE WHERE ID_NUMERACJI = 'A'")), 1);

  shown.clear();
  Numeration vanished(QStringLiteral("Z"), Numeration::kDefaultFormat, QStringLiteral("GONE"));
  EXPECT_FALSE(vanished.save());
  EXPECT_EQ(shownTexts(), QStringList{message(68)});
  EXPECT_EQ(count(QStringLiteral("NUMERACJE")), 1);
  EXPECT_EQ(stored(QStringLiteral("A"), "AKTUALNY_NUMER"), 3);
}

// A ledger entry whose row cannot be written leaves the ledger counter where it was.
TEST_F(NumerationTest, AFailureInTheMiddleOfASaveLeavesTheCounter) {
  scheme(QStringLiteral("A"), Numeration::kDefaultFormat, true, 3);
  seller(QStringLiteral("X"), QStringLiteral("A"));
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT) VALUES ('K')"));
  Numeration ledger = loaded(QStringLiteral("A"));
  // KOL holds two characters.
  LedgerRecord entry(QStringLiteral("X"), QStringLiteral("K"), QStringLiteral("3/03/2017"), QStringLiteral("F1"),
                     QStringLiteral("sprzedaż"), QStringLiteral("0710"), 10.0, QDate(2017, 3, 2));
  EXPECT_ANY_THROW(entry.save(ledger));
  EXPECT_EQ(stored(QStringLiteral("A"), "NR_PKPIR"), 3);
  EXPECT_EQ(ledger.getPkpirCounter(), 3);
  EXPECT_EQ(count(QStringLiteral("KSIEGA")), 0);
}

TEST_F(NumerationTest, ComboListsTheSchemesAndPrefersStandard) {
  scheme(QStringLiteral("zeta"), Numeration::kDefaultFormat, true);
  scheme(QStringLiteral("standard"), Numeration::kDefaultFormat, true);
  scheme(QStringLiteral("alfa"), Numeration::kDefaultFormat, true);
  QComboBox combo;
  Numeration::fillComboBox(&combo);
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("alfa"));
  EXPECT_EQ(combo.currentText(), QStringLiteral("standard"));
  combo.setCurrentIndex(2);
  Numeration::fillComboBox(&combo);
  EXPECT_EQ(combo.currentText(), QStringLiteral("zeta"));
}

}  // namespace
