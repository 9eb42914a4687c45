#include "RecordsFixture.h"

#include "documents/lists/DocumentLists.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/firebird/Dataset.h"

#include <QSet>

#include <functional>

// The archive lists' statements on the database: the rows each filter gives against what the
// filter means, every search and ordering running, the cash list's amount, and the reload.
namespace {

struct Document {
  QString number;
  QDate issued, sold, due;
  bool transfer;
  bool unpaid;
  QString seller, buyer;
  int kind;
};

// Thirty invoices from January to June 2017, the parties, payment states and due dates
// mixed so that every condition keeps some and drops some.
std::vector<Document> fixtureDocuments() {
  std::vector<Document> documents;
  for (int i = 0; i < 30; ++i) {
    const QDate issued = QDate(2017, 1, 10).addDays(i * 5);
    documents.push_back({QStringLiteral("F%1/%2/2017").arg(i + 1).arg(issued.month()), issued, issued.addDays(-(i % 3)),
                         issued.addDays((i % 4) * 7), i % 2 == 1, i % 3 != 0,
                         i % 2 ? QStringLiteral("FIRMA1") : QStringLiteral("FIRMA2"),
                         i % 3 ? QStringLiteral("KLIENT1") : QStringLiteral("KLIENT2"), i % 4 == 0 ? 3 : 0});
  }
  return documents;
}

class ListStatementsDatabaseTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    for (const char* seller : {"FIRMA1", "FIRMA2"})
      exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, WIDOCZNY, USUNIETY) VALUES (?, 1, 0)"), {QLatin1String(seller)});
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, WIDOCZNY, USUNIETY) VALUES (?, ?, ?, 1, 0)"),
         {QStringLiteral("KLIENT1"), QStringLiteral("Hurtownia 100%"), QStringLiteral("526-104-08-28")});
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, WIDOCZNY, USUNIETY) VALUES (?, ?, ?, 1, 0)"),
         {QStringLiteral("KLIENT2"), QStringLiteral("Sklep O'Brien"), QStringLiteral("526-10-40-828")});
    for (const Document& d : documents)
      exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, DATA_SP, DATA_PL, FORMA_PL, ZAPLACONA, "
                          "ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, BRUTTO, NOTATKA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 100, '')"),
           {d.number, d.issued, d.sold, d.due, d.transfer ? QStringLiteral("przelewem") : QStringLiteral("gotówka"),
            d.unpaid ? 1 : 0, d.seller, d.buyer, d.kind});
    sorting = newSorting(*ini);
    sorting->init();
  }

  // The numbers a statement returns, in its order.
  static QStringList numbers(const ListStatement& statement, const QString& column = QStringLiteral("NR_LUMENO")) {
    QStringList found;
    EXPECT_TRUE(forEachRow(statement.sql, statement.params, [&](platform::Dataset& q) { found << q.asString(column); }))
        << statement.sql.toStdString();
    return found;
  }
  QSet<QString> expected(const std::function<bool(const Document&)>& keep) const {
    QSet<QString> result;
    for (const Document& d : documents)
      if (keep(d)) result.insert(d.number);
    return result;
  }
  static QSet<QString> asSet(const QStringList& list) { return {list.begin(), list.end()}; }

  std::vector<Document> documents = fixtureDocuments();
  std::unique_ptr<Sorting> sorting;
};

TEST_F(ListStatementsDatabaseTest, EachConditionAloneAndTogetherKeepsTheRowsItMeans) {
  const QDate from(2017, 2, 1), to(2017, 4, 30), today(2017, 3, 15);
  struct Case {
    const char* name;
    std::function<void(FilterPreferences&)> set;
    std::function<bool(const Document&)> keep;
  };
  auto inRange = [&](const QDate& d) { return d >= from && d <= to; };
  const Case cases[] = {
      {"range", [](FilterPreferences&) {}, [&](const Document& d) { return inRange(d.issued); }},
      {"sale date", [](FilterPreferences& p) { p.setBySaleDate(true); },
       [&](const Document& d) { return inRange(d.sold); }},
      {"transfer", [](FilterPreferences& p) { p.setTransferOnly(true); },
       [&](const Document& d) { return inRange(d.issued) && d.transfer; }},
      {"unpaid", [](FilterPreferences& p) { p.setUnpaidOnly(true); },
       [&](const Document& d) { return inRange(d.issued) && d.unpaid; }},
      {"overdue", [](FilterPreferences& p) { p.setOverdueOnly(true); },
       [&](const Document& d) { return inRange(d.issued) && d.unpaid && d.due < today; }},
      {"seller", [](FilterPreferences& p) { p.setSeller(QStringLiteral("FIRMA1")); },
       [&](const Document& d) { return inRange(d.issued) && d.seller == QLatin1String("FIRMA1"); }},
      {"unknown seller", [](FilterPreferences& p) { p.setSeller(QStringLiteral("ZNIKNAL")); },
       [&](const Document& d) { return inRange(d.issued); }},
      {"buyer", [](FilterPreferences& p) { p.setBuyer(QStringLiteral("KLIENT2")); },
       [&](const Document& d) { return inRange(d.issued) && d.buyer == QLatin1String("KLIENT2"); }},
      {"kind", [](FilterPreferences& p) { p.setKindFilter(true); p.setKind(3); },
       [&](const Document& d) { return inRange(d.issued) && d.kind == 3; }},
      {"kind 255", [](FilterPreferences& p) { p.setKindFilter(true); p.setKind(255); },
       [&](const Document& d) { return inRange(d.issued); }},
      {"final only (no such column)", [](FilterPreferences& p) { p.setFinalOnly(true); },
       [&](const Document& d) { return inRange(d.issued); }},
      {"together",
       [](FilterPreferences& p) {
         p.setBySaleDate(true);
         p.setTransferOnly(true);
         p.setOverdueOnly(true);
         p.setSeller(QStringLiteral("FIRMA1"));
         p.setBuyer(QStringLiteral("KLIENT1"));
       },
       [&](const Document& d) {
         return inRange(d.sold) && d.transfer && d.unpaid && d.due < today && d.seller == QLatin1String("FIRMA1") &&
                d.buyer == QLatin1String("KLIENT1");
       }},
  };
  for (const Case& c : cases) {
    auto preferences = newFilterPreferences(QStringLiteral("FKT.*"), QStringLiteral("LUMENO"),
                                            QStringLiteral("NR_LUMENO"), QStringLiteral("WYST_POZYCJE"));
    preferences->setTableColumns(readTableColumns(QStringLiteral("LUMENO")));
    preferences->setFilterOn(true);
    preferences->setDateFrom(from);
    preferences->setDateTo(to);
    c.set(*preferences);
    const QSet<QString> wanted = expected(c.keep);
    EXPECT_FALSE(wanted.isEmpty()) << c.name;
    EXPECT_EQ(asSet(numbers(preferences->selectSql())), wanted) << c.name;
  }
}

TEST_F(ListStatementsDatabaseTest, SearchesRunOnEveryListAndMatchTheirTextLiterally) {
  for (int list : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    for (int mode : {0, 1, 2}) {
      FilterPreferences& p = sorting->getPreferences(list);
      p.setFilterOn(true);
      p.setSearchMode(mode);
      p.setSearchText(QStringLiteral("x'%_"));
      const ListStatement s = p.selectSql();
      EXPECT_TRUE(forEachRow(s.sql, s.params, [](platform::Dataset&) {})) << list << " " << mode << " " << s.sql.toStdString();
    }
  FilterPreferences& invoices = sorting->getPreferences(0);
  invoices.setFilterOn(false);
  // A NIP typed without dashes finds both dashed layouts.
  invoices.setSearchMode(1);
  invoices.setSearchText(QStringLiteral("5261040828"));
  EXPECT_EQ(asSet(numbers(invoices.selectSql())).size(), int(documents.size()));
  invoices.setSearchText(QStringLiteral("100%"));
  EXPECT_EQ(asSet(numbers(invoices.selectSql())), expected([](const Document& d) { return d.buyer == QLatin1String("KLIENT1"); }));
  invoices.setSearchText(QStringLiteral("o'brien"));
  EXPECT_EQ(asSet(numbers(invoices.selectSql())), expected([](const Document& d) { return d.buyer == QLatin1String("KLIENT2"); }));
  // An item search lists a document once, however many of its items match.
  for (int lp = 1; lp <= 3; ++lp)
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, ?, ?)"),
         {documents[4].number, lp, QStringLiteral("Śruba M%1").arg(lp)});
  invoices.setSearchMode(2);
  invoices.setSearchText(QStringLiteral("Śruba"));
  EXPECT_EQ(numbers(invoices.selectSql()), QStringList{documents[4].number});
  // '_' and '%' in a number search are themselves.
  invoices.setSearchMode(0);
  invoices.setSearchText(QStringLiteral("F1_"));
  EXPECT_TRUE(numbers(invoices.selectSql()).isEmpty());
  invoices.setSearchText(QStringLiteral("%"));
  EXPECT_TRUE(numbers(invoices.selectSql()).isEmpty());
  invoices.setSearchText(QStringLiteral("F12/"));
  EXPECT_EQ(numbers(invoices.selectSql()).size(), 1);
}

// Search texts at and past the length the list's columns hold, and with characters no
// stored text can carry, in each mode: the statement runs and lists what the text can
// match; a text that can match nothing gives the empty list, never every document.
TEST_F(ListStatementsDatabaseTest, ASearchTextTheColumnsCannotHoldListsNothingAndNeverFails) {
  const QString longestName = QString(994, QLatin1Char('x')) + QStringLiteral("Śruba");  // 999 characters
  exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, 1, ?)"),
       {documents[2].number, longestName + QLatin1Char('!')});
  struct Case {
    const char* what;
    int mode;
    QString text;
    QStringList found;
  };
  const Case cases[] = {
      {"an item name of 1000 characters", 2, longestName + QLatin1Char('!'), {documents[2].number}},
      {"999 characters of percent signs", 2, QString(999, QLatin1Char('%')), {}},
      {"one past the item name", 2, longestName + QStringLiteral("!!"), {}},
      {"ten thousand characters", 0, QString(10000, QLatin1Char('F')), {}},
      {"a NUL alone", 0, QString(QChar(0)), {}},
      {"a NUL inside a number", 0, QStringLiteral("F12") + QChar(0) + QStringLiteral("/"), {documents[11].number}},
      {"an emoji in a purchaser search", 1, QString::fromUcs4(U"\U0001F355", 1), {}},
  };
  FilterPreferences& invoices = sorting->getPreferences(0);
  for (const Case& c : cases) {
    invoices.setSearchMode(c.mode);
    invoices.setSearchText(c.text);
    invoices.setFilterOn(false);
    EXPECT_EQ(numbers(invoices.selectSql()), c.found) << c.what;
    // With the filter joined the statement runs too and adds no row.
    invoices.setFilterOn(true);
    EXPECT_TRUE(asSet(numbers(invoices.selectSql())).subtract(asSet(c.found)).isEmpty()) << c.what;
  }
  // The cash list's search of a receipt's invoice number, of 30 characters.
  sortKasa& cash = getSortKasa();
  cash.filterOn = true;
  cash.dateFrom = QDate(2000, 1, 1);
  cash.dateTo = QDate(2100, 1, 1);
  for (const QString& text : {QString(31, QLatin1Char('F')), QString(QChar(0))}) {
    cash.searchText = text;
    const ListStatement statement = cashListSelectSql(cash);
    EXPECT_TRUE(statement.sql.contains(QStringLiteral(" AND 1 = 0"))) << statement.sql.toStdString();
    EXPECT_TRUE(forEachRow(statement.sql, statement.params, [](platform::Dataset&) {}));
  }
  cash.searchText.clear();
  cash.filterOn = false;
}

// Rows of LUMENO this connection has read so far, by walking the table or an index.
qint64 invoiceRowsRead(platform::Connection& db) {
  auto unit = db.newTransaction();
  const QVariant scanned = db.selectValue(
      QStringLiteral("SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) FROM MON$TABLE_STATS T "
                     "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                     "JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = T.MON$STAT_ID "
                     "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND T.MON$TABLE_NAME = 'LUMENO'"),
      {}, unit.get());
  unit->commit();
  return scanned.toLongLong();
}

// Typing in the purchaser search of a long list: the few matching purchasers are found first
// and only their documents read, not every document of the list for each key.
TEST_F(ListStatementsDatabaseTest, APurchaserSearchReadsOnlyTheMatchingPurchasersDocuments) {
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('INNY', 'Odbiorca', 1, 0)"));
  platform::Statement insert(module->MainDatabase);
  insert.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ID_KONTRAHENTA, NOTATKA) VALUES (?, ?, ?, '')"));
  for (int n = 1; n <= 3000; ++n) insert.execute({QStringLiteral("%1/1/2016").arg(n), QDate(2016, 1, 1), QStringLiteral("INNY")});
  // A document whose purchaser row is gone: no purchaser field of it can match.
  insert.execute({QStringLiteral("BEZ/1/2016"), QDate(2016, 1, 1), QStringLiteral("HURTOWNIA USUNIETA")});
  ASSERT_TRUE(DataAccessI::commitDatabase(0));
  FilterPreferences& invoices = sorting->getPreferences(0);
  invoices.setSearchMode(1);
  invoices.setSearchText(QStringLiteral("hurtownia"));
  const qint64 before = invoiceRowsRead(module->MainDatabase);
  EXPECT_EQ(asSet(numbers(invoices.selectSql())), expected([](const Document& d) { return d.buyer == QLatin1String("KLIENT1"); }));
  EXPECT_LT(invoiceRowsRead(module->MainDatabase) - before, 1000);
  // With the filter on too, and ordered by a purchaser column.
  invoices.setFilterOn(true);
  invoices.setOrder(QStringLiteral("FIRMA"));
  EXPECT_EQ(asSet(numbers(invoices.selectSql())), expected([](const Document& d) { return d.buyer == QLatin1String("KLIENT1"); }));
}

// The statement of a search that first finds its rows' keys gives the rows the search's own
// condition gives alone, in the same order: numbers, purchasers and items with Polish letters
// in either case, blanks, LIKE's signs and quotes, looked for by keys of one and two letters,
// by whole words and by texts nothing holds; with the filter off and on.
TEST_F(ListStatementsDatabaseTest, ASearchByItsKeysFindsTheRowsItsConditionFindsInTheSameOrder) {
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NAZWISKO, NIP, WIDOCZNY, USUNIETY) VALUES "
                      "('ŁÓDŹ 1', 'Łódzka Spółka', 'Żółć', '111-222-33-44', 1, 0)"));
  const std::pair<const char*, const char*> extra[] = {
      {"FV/ŁÓDŹ/1 /2017", "ŁÓDŹ 1"}, {"fv/łódź/2", "ŁÓDŹ 1"}, {"A 1_%/2017", "KLIENT2"}, {"O'B/2017", "KLIENT1"}};
  for (const auto& [number, buyer] : extra)
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ID_KONTRAHENTA, NOTATKA) VALUES (?, ?, ?, '')"),
         {QString::fromUtf8(number), QDate(2017, 3, 1), QString::fromUtf8(buyer)});
  const char* const items[] = {"Śruba M8", "śruba m8", "Łożysko 6204-2RS", "Płyta 10%", "Klej_2", "a ", "a", "  dwie  "};
  int lp = 0;
  for (const char* item : items)
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, ?, ?)"),
         {documents[lp % 7 * 4].number, ++lp, QString::fromUtf8(item)});
  const char* const keys[] = {"F1", "/3/", "1", "ł", "Ł", "ŁÓDŹ", "łódź", " ", "%", "_", "'", "a ", "a", "Śruba", "śruba",
                              "M8", "6204-2", "o'b", "100%", "żółć", "5261040828", "526-104", "  dw", "brak"};
  FilterPreferences& invoices = sorting->getPreferences(0);
  bool narrowed[3] = {};
  for (bool filter : {false, true})
    for (int mode : {0, 1, 2})
      for (const char* key : keys) {
        invoices.setFilterOn(filter);
        invoices.setDateFrom(QDate(2017, 2, 1));
        invoices.setDateTo(QDate(2017, 5, 31));
        invoices.setSearchMode(mode);
        invoices.setSearchText(QString::fromUtf8(key));
        invoices.setSearchKeyFinder(findSearchKeys);
        const ListStatement byKeys = invoices.selectSql();
        narrowed[mode] = narrowed[mode] || byKeys.sql.contains(QStringLiteral(" IN (CAST"));
        invoices.setSearchKeyFinder({});
        EXPECT_EQ(numbers(byKeys), numbers(invoices.selectSql())) << mode << " " << key << " " << filter;
      }
  EXPECT_TRUE(narrowed[0] && narrowed[1] && narrowed[2]);
  // Every list and mode: the statement runs and finds what its condition finds.
  for (int list : {1, 2, 3, 4, 5, 6, 7, 8, 9})
    for (int mode : {0, 1, 2}) {
      FilterPreferences& p = sorting->getPreferences(list);
      p.setSearchMode(mode);
      p.setSearchText(QStringLiteral("1"));
      const ListStatement byKeys = p.selectSql();
      p.setSearchKeyFinder({});
      EXPECT_EQ(numbers(byKeys, p.getNumberColumn()), numbers(p.selectSql(), p.getNumberColumn())) << list << " " << mode;
      p.setSearchKeyFinder(findSearchKeys);
    }
}

// A key typed into a search of a long list: the list reads the few rows it finds and counts
// them without testing every document, stands on the newest one, and a paid flag written on
// it goes to its document.
TEST_F(ListStatementsDatabaseTest, ASearchOfALongListReadsAndCountsOnlyTheRowsItFinds) {
  platform::Statement insert(module->MainDatabase);
  insert.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, NOTATKA) VALUES (?, ?, '')"));
  platform::Statement item(module->MainDatabase);
  item.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, 1, ?)"));
  for (int n = 1; n <= 3000; ++n) {
    const QString number = QStringLiteral("%1/%2/2015").arg(n).arg(n % 12 + 1);
    insert.execute({number, QDate(2015, n % 12 + 1, 1)});
    item.execute({number, n % 1000 == 7 ? QStringLiteral("Wałek %1").arg(n) : QStringLiteral("Towar")});
  }
  ASSERT_TRUE(DataAccessI::commitDatabase(0));
  platform::Dataset* rows = module->dataset(QStringLiteral("Q_Lumeno"));
  FilterPreferences& invoices = sorting->getPreferences(0);
  struct Case {
    int mode;
    const char* key;
    QStringList found;  // in the list's order
  };
  const Case cases[] = {
      {0, "1777/", {QStringLiteral("1777/2/2015")}},
      {2, "Wałek", {QStringLiteral("2007/4/2015"), QStringLiteral("7/8/2015"), QStringLiteral("1007/12/2015")}}};
  for (const Case& c : cases) {
    invoices.setSearchMode(c.mode);
    invoices.setSearchText(QString::fromUtf8(c.key));
    const qint64 before = invoiceRowsRead(module->MainDatabase);
    sorting->refresh(0, *rows);
    EXPECT_EQ(rows->recordCount(), c.found.size()) << c.key;
    EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), c.found.last()) << c.key;
    EXPECT_LT(invoiceRowsRead(module->MainDatabase) - before, 100) << c.key;
    EXPECT_EQ(numbers(invoices.selectSql()), c.found) << c.key;
  }
  rows->edit();
  rows->setValue(QStringLiteral("ZAPLACONA"), 0);
  rows->post();
  EXPECT_EQ(value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = '1007/12/2015'")).toInt(), 0);
  EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("1007/12/2015"));
}

TEST_F(ListStatementsDatabaseTest, EveryOrderOfEveryListAndModeRuns) {
  for (int list = 0; list < 10; ++list) {
    FilterPreferences& p = sorting->getPreferences(list);
    QStringList columns = {QString(), QStringLiteral("DATA"), QStringLiteral("a b"), QStringLiteral("MIEJSCE"),
                           QStringLiteral("UWAGI"), QStringLiteral("NOTATKA"), QStringLiteral("BRUTTO"),
                           QStringLiteral("DATA_WYST"), QStringLiteral("ID_SPRZEDAWCY"), p.getNumberColumn()};
    columns += contractorSearchColumns();
    for (int mode : {-1, 0, 1, 2}) {
      p.setSearchMode(std::max(mode, 0));
      p.setSearchText(mode < 0 ? QString() : QStringLiteral("F1"));
      p.setFilterOn(mode == 1);
      for (const QString& column : columns) {
        p.setOrder(column);
        const ListStatement s = p.selectSql();
        EXPECT_TRUE(forEachRow(s.sql, s.params, [](platform::Dataset&) {}))
            << list << " " << mode << " " << column.toStdString() << ": " << s.sql.toStdString();
      }
    }
  }
}

TEST_F(ListStatementsDatabaseTest, ALongListShownOnItsNewestRowReadsOnlyAWindowOfIt) {
  platform::Statement insert(module->MainDatabase);
  insert.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, NOTATKA) VALUES (?, ?, '')"));
  for (int n = 1; n <= 3000; ++n)
    insert.execute({QStringLiteral("%1/%2/2015").arg(n).arg(n % 12 + 1), QDate(2015, n % 12 + 1, 1)});
  ASSERT_TRUE(DataAccessI::commitDatabase(0));
  platform::Dataset* rows = module->dataset(QStringLiteral("Q_Lumeno"));
  sorting->refresh(0, *rows);
  ASSERT_TRUE(rows->isWindowed());
  EXPECT_LT(rows->statistics().rowsFetched, 500);
  EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), documents.back().number);  // the newest
  // A number far up the list is found by its key, without reading the rows between.
  const qint64 before = rows->statistics().rowsFetched;
  ASSERT_TRUE(DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), QStringLiteral("5/6/2015"), 0));
  EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("5/6/2015"));
  EXPECT_LT(rows->statistics().rowsFetched - before, 500);
  // Reading back from it keeps the natural order: the first of June follows the longest,
  // last number of May.
  rows->prior();
  EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), QStringLiteral("2992/5/2015"));
}

TEST_F(ListStatementsDatabaseTest, NumbersComeInTheirNaturalOrderWithinAMonth) {
  exec(QStringLiteral("DELETE FROM LUMENO"));
  // Issued out of number order within March, the April one first of all.
  for (const auto& [number, day] : {std::pair{"1/04/2016", QDate(2016, 4, 1)}, {"10/03/2016", QDate(2016, 3, 2)},
                                    {"9/03/2016", QDate(2016, 3, 28)}})
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST) VALUES (?, ?)"), {QLatin1String(number), day});
  EXPECT_EQ(numbers(sorting->getPreferences(0).selectSql()),
            (QStringList{QStringLiteral("9/03/2016"), QStringLiteral("10/03/2016"), QStringLiteral("1/04/2016")}));
}

TEST_F(ListStatementsDatabaseTest, TheCashListComparesItsAmountAsANumber) {
  int id = 0;
  for (const auto& [number, amount] : {std::pair{"KP1", 12.5}, {"KP2", 1200.5}, {"KP3", 3.0}})
    exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA, MIEJSCE) VALUES (?, ?, ?, ?, 'X')"),
         {QString::number(++id), QLatin1String(number), amount, QDate(2017, 3, 1)});
  sortKasa record;
  record.filterOn = true;
  record.dateFrom = QDate(2017, 1, 1);
  record.dateTo = QDate(2017, 12, 31);
  struct Case {
    const char* amount;
    int comparison;
    QStringList rows;
  };
  const Case cases[] = {{"12,50", 1, {QStringLiteral("KP1")}},
                        {"1 200,50", 1, {QStringLiteral("KP2")}},
                        {"12,50", 0, {QStringLiteral("KP3")}},
                        {"12.50", 2, {QStringLiteral("KP2")}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(record.setAmountText(QLatin1String(c.amount)));
    record.comparison = c.comparison;
    EXPECT_EQ(numbers(cashListSelectSql(record), QStringLiteral("FAKTURA")), c.rows) << c.amount << " " << c.comparison;
  }
  record.setOrder(QStringLiteral("NOTATKA"));
  EXPECT_FALSE(numbers(cashListSelectSql(record), QStringLiteral("FAKTURA")).isEmpty());
  EXPECT_EQ(record.getOrder(), QStringLiteral("ID"));

  // The list's own dataset, reloaded only while the start-up state is usable.
  platform::Dataset* rows = module->dataset(QStringLiteral("Q_KP"));
  getSortKasa() = record;
  refreshDocumentList(21, *rows);
  ASSERT_TRUE(rows->isOpen());
  EXPECT_EQ(rows->asString(QStringLiteral("FAKTURA")), QStringLiteral("KP2"));
  EXPECT_EQ(rows->selectedCount(), 1);
  raiseErrorLevel(3, 0);
  getSortKasa().comparison = 0;
  refreshDocumentList(21, *rows);
  EXPECT_EQ(rows->asString(QStringLiteral("FAKTURA")), QStringLiteral("KP2"));  // untouched
  resetErrorLevel();
}

TEST_F(ListStatementsDatabaseTest, ReloadingAListStandsOnItsNewestRowSelectedAlone) {
  platform::Dataset* rows = module->dataset(QStringLiteral("Q_Lumeno"));
  FilterPreferences& invoices = sorting->getPreferences(0);
  sorting->refresh(0, *rows);
  rows->setSelected(0, true);
  invoices.setFilterOn(true);
  invoices.setDateFrom(QDate(2017, 3, 1));
  invoices.setDateTo(QDate(2017, 3, 31));
  sorting->refresh(0, *rows);
  const QStringList march = numbers(invoices.selectSql());
  ASSERT_FALSE(march.isEmpty());
  EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), march.last());
  EXPECT_EQ(rows->selectedCount(), 1);
  EXPECT_TRUE(rows->isSelected(rows->recNo()));

  // In its number ordering the list reads windowed, keyed by that ordering: a paid flag
  // written on the selected row goes back to its document.
  EXPECT_TRUE(rows->isWindowed());
  ASSERT_TRUE(rows->gotoKey(rows->selectedKeys().value(0)));
  rows->edit();
  rows->setValue(QStringLiteral("ZAPLACONA"), 0);
  rows->post();
  EXPECT_EQ(value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = ?"), {march.last()}).toInt(), 0);
  EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), march.last());

  // The invoice list printout over the same preferences lists the same documents.
  const ListStatement printout = invoicesListStatement(invoices);
  EXPECT_EQ(asSet(numbers(printout)), asSet(march));
}

// The orders list sorted by any of its columns reads windowed, by an index of its ordering:
// the same rows in the order of the column (equal values by the number's natural order, no
// value first), and a reload keeps the order it stood on.
TEST_F(ListStatementsDatabaseTest, TheOrdersListReadsEachOrderingWindowedInTheOrderOfItsColumn) {
  for (int i = 0; i < 40; ++i)
    exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, BRUTTO, DATA_WYST, TYTUL, "
                        "ZAPLACONA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {QStringLiteral("ZL %1/%2").arg(i * 7 % 40 + 1).arg(i % 3 + 1),
          i % 5 == 0 ? QVariant() : QVariant(i % 2 ? QStringLiteral("Serwis") : QStringLiteral("SERWIS")),
          QStringLiteral("K%1").arg(i % 4), (i % 4) * 10.5,
          i % 6 == 0 ? QVariant() : QVariant(QDate(2017, 1, 1).addDays(i % 4)), QStringLiteral("Naprawa %1").arg(i % 3),
          i % 2});
  platform::Dataset* rows = module->getQuery(DatasetKind::Zlecenia);
  rows->setFetchBlockSize(7);
  FilterPreferences& orders = sorting->getPreferences(8);
  const QString number = QStringLiteral("CHAR_LENGTH(TRIM(NR_LUMENO)), TRIM(NR_LUMENO)");
  const struct {
    const char* order;
    QString meaning;  // the ordering the list's stands for, over the table
  } cases[] = {
      {"DATA_WYST", QStringLiteral("DATA_WYST, ") + number},
      {"ID_SPRZEDAWCY", QStringLiteral("UPPER(ID_SPRZEDAWCY), ") + number},
      {"BRUTTO", QStringLiteral("BRUTTO, NR_LUMENO")},
      {"TYTUL", QStringLiteral("TYTUL, NR_LUMENO")},
      {"ZAPLACONA", QStringLiteral("ZAPLACONA, NR_LUMENO")},
      {"NR_LUMENO", QStringLiteral("EXTRACT(YEAR FROM DATA_WYST), EXTRACT(MONTH FROM DATA_WYST), ") + number},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    orders.setOrder(QLatin1String(c.order));
    sorting->refresh(8, *rows);
    ASSERT_TRUE(rows->isWindowed());
    const QStringList expected = numbers({QStringLiteral("SELECT NR_LUMENO FROM ZLECENIA ORDER BY ") + c.meaning, {}});
    QStringList read;
    for (rows->first(); !rows->eof(); rows->next()) read << rows->asString(QStringLiteral("NR_LUMENO"));
    EXPECT_EQ(read, expected);
    EXPECT_EQ(rows->recordCount(), expected.size());
    const QString kept = expected.value(17);
    ASSERT_TRUE(DataAccessI::locateInQuery(DatasetKind::Zlecenia, QStringLiteral("NR_LUMENO"), kept, 0));
    sorting->refresh(8, *rows);
    ASSERT_TRUE(DataAccessI::locateInQuery(DatasetKind::Zlecenia, QStringLiteral("NR_LUMENO"), kept, 0));
    EXPECT_EQ(rows->recNo(), 17);
    rows->next();
    EXPECT_EQ(rows->asString(QStringLiteral("NR_LUMENO")), expected.value(18));
  }
}

}  // namespace
