/*
 * Checks the SQL text and bound values that the archive lists' preferences and the cash list
 * produce, with no database behind them. The fixture fixes the clock, creates an ini file in a
 * temporary home, builds the sorting object on it and replaces both database lookups, the table
 * columns and the party check, with answers held in memory. The tests then change a list's
 * preferences through setters or the ini file, build the statement and compare its clauses and
 * values. Placeholders are positional, so the order of the values matters as much as their
 * content. The cash list's record is reached through a global function and outlives a single test.
 */
#include "mainwindow/sorting/Sorting.h"

#include "TempHome.h"

#include "core/app/Weakmethods.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"

#include <gtest/gtest.h>

// The statements of the archive lists as text and bound values, without a database: the
// seller's and buyer's existence checks answer from a set of known idents.
namespace {

class ListStatementsTest : public ::testing::Test {
 protected:
  // The columns reader goes in before init() and the party checks after it, so that the ten lists
  // already exist when the loop asks for them.
  void SetUp() override {
    // Today is 15 March 2017 for these tests: the overdue condition binds this date, and the cash
    // list's default end date is counted from it.
    setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(10, 0)));
    ini = newIniFile(home.root() + QStringLiteral("/Lumeno.ini"), getLogging());
    sorting = newSorting(*ini);
    // The columns decide which conditions a list may use. The corrections' table returns early
    // with its own number column and so lacks ZAPLACONA, DATA_SP and RODZAJ; the final flag
    // KONCOWA is given to LUMENO_ZAL alone.
    sorting->setTableColumnsReader([](const QString& table) {
      QSet<QString> columns = {QStringLiteral("DATA_WYST"), QStringLiteral("DATA_PL"), QStringLiteral("BRUTTO"),
                               QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("ID_KONTRAHENTA"),
                               QStringLiteral("NOTATKA"), QStringLiteral("UWAGI"), QStringLiteral("FORMA_PL")};
      if (table == QLatin1String("LUMENO_KORYG")) return columns << QStringLiteral("NR_F_KORYG");
      columns << QStringLiteral("NR_LUMENO") << QStringLiteral("ZAPLACONA") << QStringLiteral("DATA_SP")
              << QStringLiteral("RODZAJ");
      if (table == QLatin1String("LUMENO_ZAL")) columns << QStringLiteral("KONCOWA") << QStringLiteral("NR_F_ZAL");
      return columns;
    });
    sorting->init();
    for (int list = 0; list < 10; ++list)
      sorting->getPreferences(list).setExistsCheck([this](const QString&, const QVariantList& params) {
        return known.contains(params.value(0).toString());
      });
  }
  // The fixed time is set outside the fixture object and would otherwise outlast it, so it is
  // taken back here.
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  FilterPreferences& list(int n) { return sorting->getPreferences(n); }

  TempHome home;
  // Members are destroyed in reverse order: sorting goes before the ini file it was built on, and
  // the ini file before the temporary home holding it.
  ReleasePtr<IIniFile> ini;
  std::unique_ptr<Sorting> sorting;
  QSet<QString> known = {QStringLiteral("FIRMA1"), QStringLiteral("KLIENT1")};
};

// The number ordering, one key the list selects and orders by.
const QString kByNumber = QStringLiteral(" ORDER BY LIST_ORDER");
// The key joins year and month in six digits, the number's length in three, and the trimmed
// number. Within March 2016, 9/03/2016 gives 201603, 009 and the number, while 10/03/2016 gives
// 201603 and 010, so 9 sorts before 10 although plain text order would reverse them. A row without
// a date gets 000000 and comes first.
const QString kNumberKey = QStringLiteral(
    ", LPAD(COALESCE(EXTRACT(YEAR FROM FKT.DATA_WYST) * 100 + EXTRACT(MONTH FROM FKT.DATA_WYST), 0), 6, '0') || "
    "LPAD(CHAR_LENGTH(TRIM(FKT.NR_LUMENO)), 3, '0') || TRIM(FKT.NR_LUMENO) AS LIST_ORDER");

TEST_F(ListStatementsTest, WithoutFilterAndSearchAListSelectsItsColumnsInNumberOrder) {
  const ListStatement statement = list(3).selectSql();
  // The table's key makes every row one document: no DISTINCT needed.
  EXPECT_EQ(statement.sql, QStringLiteral("SELECT FKT.*") + kNumberKey + QStringLiteral(" FROM ZAKUPOWE FKT") + kByNumber);
  EXPECT_TRUE(statement.params.isEmpty());
  EXPECT_TRUE(list(0).selectSql().sql.startsWith(QStringLiteral("SELECT FKT.nr_lumeno, FKT.id_sprzedawcy")));
}

TEST_F(ListStatementsTest, TheConditionTakesItsPartsInOrderWithTheirValues) {
  FilterPreferences& p = list(0);
  p.setFilterOn(true);
  p.setDateFrom(QDate(2017, 1, 1));
  p.setDateTo(QDate(2017, 3, 31));
  EXPECT_EQ(p.whereClause(), QStringLiteral("FKT.DATA_WYST >= ? AND FKT.DATA_WYST <= ?"));
  EXPECT_EQ(p.whereValues(), (QVariantList{QDate(2017, 1, 1), QDate(2017, 3, 31)}));

  p.setBySaleDate(true);
  p.setTransferOnly(true);
  p.setUnpaidOnly(true);
  p.setOverdueOnly(true);
  p.setSeller(QStringLiteral("FIRMA1"));
  p.setSellerFilter(true);
  p.setBuyer(QStringLiteral("KLIENT1"));
  p.setBuyerFilter(true);
  p.setKind(3);
  p.setKindFilter(true);
  // Overdue brings its own ZAPLACONA test, so with unpaid switched on as well the same test stands
  // twice.
  EXPECT_EQ(p.whereClause(), QStringLiteral("FKT.DATA_SP >= ? AND FKT.DATA_SP <= ? AND FKT.FORMA_PL = 'przelewem' AND "
                                            "FKT.ZAPLACONA <> 0 AND FKT.DATA_PL < ? AND FKT.ZAPLACONA <> 0 AND "
                                            "FKT.ID_SPRZEDAWCY = ? AND FKT.ID_KONTRAHENTA = ? AND FKT.RODZAJ = ?"));
  // Nine conditions take six values: the transfer and paid-flag tests are written as literals, and
  // the third value is the fixed clock's date for the overdue test.
  EXPECT_EQ(p.whereValues(), (QVariantList{QDate(2017, 1, 1), QDate(2017, 3, 31), QDate(2017, 3, 15),
                                           QStringLiteral("FIRMA1"), QStringLiteral("KLIENT1"), 3}));
  const ListStatement statement = p.selectSql();
  // A condition added without its value, or the reverse, would shift every later binding; counting
  // the placeholders catches that.
  EXPECT_EQ(statement.sql.count(QLatin1Char('?')), statement.params.size());
  EXPECT_TRUE(statement.sql.contains(QStringLiteral(" FROM LUMENO FKT WHERE FKT.DATA_SP >= ?")));

  // A party that is gone, a switched-off party and kind 255 add nothing.
  p.setSeller(QStringLiteral("NIEMA"));
  p.setBuyerFilter(false);
  p.setKind(255);
  EXPECT_FALSE(p.whereClause().contains(QStringLiteral("ID_SPRZEDAWCY")));
  EXPECT_FALSE(p.whereClause().contains(QStringLiteral("ID_KONTRAHENTA")));
  EXPECT_FALSE(p.whereClause().contains(QStringLiteral("RODZAJ")));
}

TEST_F(ListStatementsTest, ConditionsATableCannotCarryAreLeftOut) {
  // A hand-edited section of the corrections' list: no paid flag, no sale date, no final flag.
  for (const char* key : {"checkFiltruj", "checkNiezaplacone", "checkTerminMinal", "checkDataSprzedazy"})
    ini->setBool(QStringLiteral("Filtruj_4"), QLatin1String(key), true);
  // init() is run again because the switches were written to the file after the first one had read
  // it.
  sorting->init();
  FilterPreferences& corrections = list(4);
  corrections.setFinalOnly(true);
  // The overdue switch survives in part: its due date test stays, its paid-flag test goes. The
  // sale date switch falls back to the date of issue.
  EXPECT_EQ(corrections.whereClause(),
            QStringLiteral("FKT.DATA_WYST >= ? AND FKT.DATA_WYST <= ? AND FKT.DATA_PL < ?"));
  list(5).setFinalOnly(true);
  EXPECT_TRUE(list(5).whereClause().endsWith(QStringLiteral("FKT.KONCOWA = 1")));
}

TEST_F(ListStatementsTest, SearchesBindTheirTextAsAValue) {
  FilterPreferences& p = list(0);
  p.setFilterOn(true);
  p.setSearchText(QStringLiteral("1'0%_"));
  p.setSearchMode(0);
  ListStatement s = p.selectSql();
  EXPECT_TRUE(s.sql.contains(QStringLiteral(" FROM LUMENO FKT WHERE FKT.NR_LUMENO LIKE CAST(? AS VARCHAR(2002)) "
                                            "ESCAPE '\\' AND FKT.DATA_WYST >= ?")))
      << s.sql.toStdString();
  EXPECT_FALSE(s.sql.contains(QStringLiteral("DISTINCT")));
  // The search value comes first because its condition precedes the filter's. The outer percent
  // signs are the wildcards; those in the text are escaped, and the quote needs nothing since the
  // text is bound.
  EXPECT_EQ(s.params.value(0), QStringLiteral("%1'0\\%\\_%"));  // matched literally

  p.setSearchMode(2);
  s = p.selectSql();
  EXPECT_TRUE(s.sql.startsWith(QStringLiteral("SELECT FKT.nr_lumeno")));
  // EXISTS tests for a matching item without joining the items, so a document with three matching
  // items still gives one row and needs no DISTINCT.
  EXPECT_TRUE(s.sql.contains(QStringLiteral(" FROM LUMENO FKT WHERE EXISTS (SELECT 1 FROM WYST_POZYCJE POZ WHERE "
                                            "POZ.NR_LUMENO = FKT.NR_LUMENO AND POZ.NAZWA LIKE CAST(? AS VARCHAR(2002)) "
                                            "ESCAPE '\\') AND FKT.DATA_WYST >= ?")))
      << s.sql.toStdString();

  p.setSearchMode(1);
  p.setSearchText(QStringLiteral("5261040828"));
  s = p.selectSql();
  EXPECT_TRUE(s.sql.contains(QStringLiteral(" AS LIST_ORDER, KNT.USUNIETY, KNT.IDENT, KNT.FIRMA, KNT.NAZWISKO, KNT.NIP "
                                            "FROM LUMENO FKT JOIN KONTRAHENCI KNT ON FKT.ID_KONTRAHENTA = KNT.IDENT "
                                            "WHERE (UPPER(KNT.IDENT) LIKE")));
  EXPECT_FALSE(s.sql.contains(QStringLiteral("DISTINCT")));
  // Ten digits are also looked for in two dashed layouts, 526-104-08-28 and 526-10-40-828, since a
  // stored NIP may carry dashes. The remaining five values are the text as typed.
  EXPECT_EQ(s.params.mid(0, 7), (QVariantList{QStringLiteral("%5261040828%"), QStringLiteral("%5261040828%"),
                                              QStringLiteral("%5261040828%"), QStringLiteral("%526-104-08-28%"),
                                              QStringLiteral("%526-10-40-828%"), QStringLiteral("%5261040828%"),
                                              QStringLiteral("%5261040828%")}));
  EXPECT_EQ(s.sql.count(QLatin1Char('?')), s.params.size());

  // The service orders have no items: an item search there is no search, and still joins
  // the filter.
  list(8).setSearchText(QStringLiteral("x"));
  list(8).setSearchMode(2);
  list(8).setFilterOn(true);
  // The neutral 1 = 1 takes the place of the search condition, giving the filter's AND something
  // to follow.
  EXPECT_TRUE(list(8).selectSql().sql.contains(QStringLiteral(" FROM ZLECENIA FKT WHERE 1 = 1 AND FKT.DATA_WYST")));
}

TEST_F(ListStatementsTest, TheOrderIsAColumnTheStatementSelectsQualifiedByItsAlias) {
  struct Case {
    int list;
    int mode;  // -1: no search
    const char* order;
    const char* clause;
  };
  // A null clause means the number ordering is expected. The cases for list 0 run on one object,
  // so MIEJSCE after ID_SPRZEDAWCY also shows that a refused column does not leave the previous
  // order standing.
  const Case cases[] = {
      {0, -1, "BRUTTO", " ORDER BY FKT.BRUTTO"},
      {0, -1, "DATA_WYST",
       " ORDER BY FKT.DATA_WYST, char_length(trim(FKT.NR_LUMENO)), trim(FKT.NR_LUMENO)"},
      {0, -1, "ID_SPRZEDAWCY", " ORDER BY UPPER(FKT.ID_SPRZEDAWCY)"},
      {0, -1, "MIEJSCE", nullptr},  // not a column of list 0: the number column
      {0, -1, "a b", nullptr},
      {0, 0, "FIRMA", nullptr},  // a contractor column outside the contractor search
      {0, 1, "FIRMA", " ORDER BY KNT.FIRMA"},
      {3, 1, "UWAGI", " ORDER BY FKT.UWAGI"},  // the document's, not the contractor's
      {3, 1, "NIP", " ORDER BY KNT.NIP"},
      {4, -1, "NR_F_KORYG", " ORDER BY LIST_ORDER"},
      {8, -1, "TYTUL", " ORDER BY FKT.TYTUL"},
      // The orders' date and seller orderings: one key column, which an index serves.
      {8, -1, "DATA_WYST", " ORDER BY LIST_ORDER"},
      {8, -1, "ID_SPRZEDAWCY", " ORDER BY LIST_ORDER"},
      {8, -1, "BRUTTO", " ORDER BY FKT.BRUTTO"},
  };
  for (const Case& c : cases) {
    FilterPreferences& p = list(c.list);
    // Mode -1 becomes mode 0 with an empty text, and it is the empty text that makes it no search.
    // Text, mode and order are all set for every case, so nothing carries over from the one
    // before.
    p.setSearchText(c.mode < 0 ? QString() : QStringLiteral("x"));
    p.setSearchMode(std::max(c.mode, 0));
    p.setOrder(QLatin1String(c.order));
    const QString clause = c.clause ? QLatin1String(c.clause) : kByNumber;
    EXPECT_TRUE(p.selectSql().sql.endsWith(clause)) << c.list << " " << c.order << ": " << p.selectSql().sql.toStdString();
  }
}

TEST_F(ListStatementsTest, OrderByClauseFollowsTheColumnsRules) {
  EXPECT_EQ(orderByClause(QStringLiteral("BRUTTO"), QStringLiteral("NR_LUMENO")), QStringLiteral(" ORDER BY BRUTTO"));
  EXPECT_EQ(orderByClause(QString(), QStringLiteral("NR_LUMENO")), QStringLiteral(" ORDER BY NOTATKA"));
  // A number column expands into year, month, length and text, the same order that LIST_ORDER
  // packs into one key. Here the date is the DATA column for ID, and data_wyst for FKT.NR_F_ZAL
  // below.
  EXPECT_EQ(orderByClause(QStringLiteral("ID"), QStringLiteral("ID")),
            QStringLiteral(" ORDER BY extract (year from data), extract (month from data), char_length(trim(ID)), trim(ID)"));
  EXPECT_EQ(orderByClause(QStringLiteral("DATA"), QStringLiteral("ID")),
            QStringLiteral(" ORDER BY DATA, char_length(trim(ID)), trim(ID)"));
  // Anything but a column name is the number column.
  EXPECT_EQ(orderByClause(QStringLiteral("1; DROP TABLE KP"), QStringLiteral("FKT.NR_F_ZAL"), QStringLiteral("FKT.")),
            QStringLiteral(" ORDER BY extract (year from FKT.data_wyst), extract (month from FKT.data_wyst), "
                           "char_length(trim(FKT.NR_F_ZAL)), trim(FKT.NR_F_ZAL)"));
}

TEST_F(ListStatementsTest, TheCashListBindsItsAmountAsANumber) {
  sortKasa record;
  EXPECT_EQ(cashListSelectSql(record).sql,
            QStringLiteral("SELECT * FROM KP ORDER BY extract (year from data), extract (month from data), "
                           "char_length(trim(ID)), trim(ID)"));
  record.filterOn = true;
  record.dateFrom = QDate(2017, 1, 1);
  record.dateTo = QDate(2017, 12, 31);
  for (const auto& [text, number] : {std::pair{"12,50", 12.5}, {"1 200,50", 1200.5}, {"7.25", 7.25}, {"0", 0.0}}) {
    ASSERT_TRUE(record.setAmountText(QLatin1String(text))) << text;
    // Values 0 and 1 are the two dates, so the amount is value 2. A decimal comma, a decimal point
    // and a space between thousands are all read: "1 200,50" binds 1200.5.
    EXPECT_EQ(cashListSelectSql(record).params.value(2).toDouble(), number) << text;
  }
  EXPECT_FALSE(record.setAmountText(QStringLiteral("abc")));
  EXPECT_EQ(record.getAmountText(), QStringLiteral("0"));  // the last amount stays

  // The index is the stored comparison code: 0 is less than, 1 equal, 2 greater than.
  const char* const comparisons[] = {"KWOTA < ?", "KWOTA = ?", "KWOTA > ?"};
  for (int comparison = 0; comparison < 3; ++comparison) {
    record.comparison = comparison;
    EXPECT_TRUE(cashListSelectSql(record).sql.contains(QLatin1String(comparisons[comparison])));
  }
  record.searchText = QStringLiteral("fv'1");
  const ListStatement s = cashListSelectSql(record);
  EXPECT_TRUE(s.sql.contains(QStringLiteral("AND UPPER(FAKTURA) LIKE CAST(? AS VARCHAR(2002))")));
  // The text is put in capitals before binding and the column by UPPER in the SQL, so the search
  // ignores case: fv'1 is looked for as FV'1.
  EXPECT_EQ(s.params.value(3), QStringLiteral("%FV'1%"));

  record.setOrder(QStringLiteral("NOTATKA"));
  // NOTATKA is not accepted as an order of the cash list, and the order becomes ID instead.
  EXPECT_EQ(record.getOrder(), QStringLiteral("ID"));
  record.setOrder(QStringLiteral("MIEJSCE"));
  EXPECT_TRUE(cashListSelectSql(record).sql.endsWith(QStringLiteral(" ORDER BY UPPER(MIEJSCE)")));
}

TEST_F(ListStatementsTest, AnUnreadableAmountInTheFileIsRefusedAndTheToDateIsAYearAhead) {
  ini->setString(QStringLiteral("Filtruj_21"), QStringLiteral("kwota"), QStringLiteral("abc"));
  // The cash record is global, so it is reset first; otherwise an amount or date left by another
  // test could pass for what sortInit() reads.
  getSortKasa() = sortKasa();
  sortInit(*ini);
  EXPECT_EQ(getSortKasa().getAmountText(), QStringLiteral("0"));
  EXPECT_EQ(getSortKasa().dateTo, QDate(2018, 3, 15));
}

TEST_F(ListStatementsTest, GetSortConfigIsTheMainWindowsOwnObject) {
  // Comparing addresses rules out a copy: a period set through one access must be seen through the
  // other.
  EXPECT_EQ(&getSortConfig(0), &sorting->getPreferences(0));
  getSortConfig(7).setPeriod(3);
  EXPECT_EQ(sorting->getPreferences(7).getPeriod(), 3);
}

}  // namespace
