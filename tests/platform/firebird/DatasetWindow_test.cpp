// Windowed datasets: the rows after and before a row as the server orders them, reading on
// and back through a window that stays small, rows found by their keys without the rows
// before them, positions a grid asks for, refresh and selection by key, writing through a
// window, and the after-scroll handler that runs once when a reading by code stops.

#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/firebird/ListOrder.h"
#include "platform/firebird/Statement.h"

#include <QCoreApplication>
#include <QDate>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

constexpr int kRows = 120;
constexpr int kBlock = 7;
constexpr int kWindow = 30;

const QString kOrderings[] = {
    QStringLiteral("SELECT NR, DATA_WYST, KWOTA FROM DOK ORDER BY DATA_WYST, NR"),
    QStringLiteral("SELECT NR, DATA_WYST, KWOTA FROM DOK ORDER BY DATA_WYST DESC, KWOTA, NR DESC"),
    // The key ends an ordering that does not name it, so that rows of equal values have
    // one order.
    QStringLiteral("SELECT NR, DATA_WYST, KWOTA FROM DOK ORDER BY KWOTA DESC, DATA_WYST"),
    QStringLiteral("SELECT NR, KWOTA, OPIS FROM DOK WHERE KWOTA IS DISTINCT FROM ? ORDER BY 2, 3 DESC"),
};

// The statement with the key at the end of its ordering, as a windowed dataset reads it.
QString withKey(const QString& sql) {
  return sql.endsWith(QLatin1String("NR")) || sql.endsWith(QLatin1String("NR DESC")) ? sql : sql + QStringLiteral(", NR");
}

// Documents with repeated dates and amounts, some without either, so that every ordering
// has NULLs and runs of equal values; NR is the key.
class DatasetWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = home.createDatabase(QStringLiteral("window.fdb"));
    db->execute(QStringLiteral("CREATE TABLE DOK (NR VARCHAR(20) NOT NULL PRIMARY KEY, DATA_WYST DATE, KWOTA INTEGER, "
                               "OPIS VARCHAR(40))"));
    db->defaultTransaction().commit();
    Statement insert(*db);
    insert.prepare(QStringLiteral("INSERT INTO DOK (NR, DATA_WYST, KWOTA, OPIS) VALUES (?, ?, ?, ?)"));
    for (int i = 1; i <= kRows; ++i)
      insert.execute({QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')),
                      i % 7 == 0 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(i % 5)),
                      i % 11 == 0 ? QVariant() : QVariant(i % 4), QStringLiteral("Opis %1").arg(i)});
    db->defaultTransaction().commit();
    db->setDefaultTransactionKind(TransactionKind::ReadCommittedNoRecVersion);
  }

  // The key column NR of every row of the statement, in the server's order.
  QStringList serverOrder(const QString& sql) const {
    Statement st(*db);
    st.prepare(withKey(sql));
    st.open();
    QStringList numbers;
    for (Row row; st.fetch(row);) numbers << row[0].toString();
    return numbers;
  }

  std::unique_ptr<Dataset> windowed(const QString& sql) {
    auto d = std::make_unique<Dataset>(QStringLiteral("q"), db.get());
    d->setFetchBlockSize(kBlock);
    d->setWindowRows(kWindow);
    d->setKeyFields({QStringLiteral("NR")});
    d->setSql(sql);
    d->open();
    return d;
  }

  TestDatabaseHome home;
  std::unique_ptr<Connection> db;
};

}  // namespace

// For every row of every ordering (NULLs first ascending and last descending, runs of equal
// values, whole days and numbers read from the next value on), the parts after a row give
// exactly the rows the server orders after it, and the parts before it those before it,
// nearest first.
TEST_F(DatasetWindowTest, TheRowsAfterAndBeforeEveryRowAreThoseTheServerOrders) {
  for (const QString& sql : kOrderings) {
    const QVariantList listParams = sql.contains(QLatin1Char('?')) ? QVariantList{2} : QVariantList{};
    Statement all(*db);
    all.prepare(withKey(sql));
    all.open(listParams);
    std::vector<Row> rows;
    for (Row row; all.fetch(row);) rows.push_back(row);
    const OrderedSql parts = splitOrderBy(sql);
    std::vector<OrderKey> keys = *plainOrdering(parts, all.columns());
    if (std::none_of(keys.begin(), keys.end(), [](const OrderKey& k) { return k.column == 0; })) keys.push_back({0, false});
    const ListOrder order(parts.body, keys, all.columns());
    const auto read = [&](const std::vector<KeysetPart>& readingParts, bool backward) {
      QStringList numbers;
      for (const KeysetPart& part : readingParts) {
        Statement st(*db);
        st.prepare(order.select(part.condition, backward, false));
        st.open(listParams + part.params);
        for (Row row; st.fetch(row);) numbers << row[0].toString();
      }
      return numbers;
    };
    QStringList expected;
    for (const Row& row : rows) expected << row[0].toString();
    for (size_t i = 0; i < rows.size(); ++i) {
      const QVariantList values = order.valuesOf(rows[i]);
      EXPECT_EQ(read(order.after(values), false), expected.mid(qsizetype(i) + 1)) << sql.toStdString() << " after " << i;
      QStringList before = expected.mid(0, qsizetype(i));
      std::reverse(before.begin(), before.end());
      EXPECT_EQ(read(order.before(values), true), before) << sql.toStdString() << " before " << i;
    }
  }
}

TEST_F(DatasetWindowTest, ReadingOnAndBackSeesEveryRowInOrderThroughASmallWindow) {
  for (const QString& sql : {kOrderings[0], kOrderings[1], kOrderings[2]}) {
    const QStringList expected = serverOrder(sql);
    auto d = windowed(sql);
    ASSERT_TRUE(d->isWindowed()) << sql.toStdString();
    QStringList seen;
    int largest = 0;
    for (d->first(); !d->eof(); d->next()) {
      EXPECT_EQ(d->recNo(), seen.size());
      seen << d->asString(QStringLiteral("NR"));
      largest = std::max(largest, d->heldRows());
    }
    EXPECT_EQ(seen, expected) << sql.toStdString();
    EXPECT_LE(largest, kWindow);
    QStringList back;
    for (d->last(); !d->bof(); d->prior()) back.prepend(d->asString(QStringLiteral("NR")));
    EXPECT_EQ(back, expected) << sql.toStdString();
    EXPECT_EQ(d->recNo(), 0);
    EXPECT_LE(d->heldRows(), kWindow);
    EXPECT_EQ(d->recordCount(), kRows);
  }
}

// A row found by its key is one statement and one row, wherever it stands; its place is
// counted only when asked, and its neighbours come when the dataset moves to them.
TEST_F(DatasetWindowTest, ARowFoundByItsKeyIsReadWithoutTheRowsBeforeIt) {
  const QString sql = kOrderings[1];
  const QStringList expected = serverOrder(sql);
  auto d = windowed(sql);
  for (const QString& key : {expected.back(), expected[60], expected.front(), expected[kRows - 2]}) {
    const DatasetStatistics before = d->statistics();
    ASSERT_TRUE(d->locateOnServer(QStringLiteral("NR"), key)) << key.toStdString();
    EXPECT_EQ(d->statistics().rowsFetched - before.rowsFetched, 1) << key.toStdString();
    EXPECT_EQ(d->statistics().readStatements - before.readStatements, 1) << key.toStdString();
    EXPECT_EQ(d->asString(QStringLiteral("NR")), key);
    const int at = int(expected.indexOf(key));
    EXPECT_EQ(d->recNo(), at);
    if (at + 1 < kRows) {
      d->next();
      EXPECT_EQ(d->asString(QStringLiteral("NR")), expected[at + 1]);
      d->prior();
    }
    if (at > 0) {
      d->prior();
      EXPECT_EQ(d->asString(QStringLiteral("NR")), expected[at - 1]);
    }
  }
  // A comparison that may hold for several rows finds the first of them in the list's order,
  // also in a list ordered by the column searched, where the server starts from the text in
  // capitals (small letters sort after them).
  {
    auto other = home.openDatabase(QStringLiteral("window.fdb"));
    for (const char* nr : {"d0051", "D0052", "d1x"})
      other->execute(QStringLiteral("INSERT INTO DOK (NR, KWOTA) VALUES (?, 1)"), {QString::fromLatin1(nr)});
    other->defaultTransaction().commit();
  }
  for (const QString& listSql : {sql, QStringLiteral("SELECT NR, DATA_WYST, KWOTA FROM DOK ORDER BY NR")}) {
    auto list = windowed(listSql);
    auto sequential = std::make_unique<Dataset>(QStringLiteral("all"), db.get());
    sequential->setSql(withKey(listSql));
    sequential->open();
    for (const auto& [text, options] :
         {std::pair{QStringLiteral("d01"), LocateCaseInsensitive | LocatePartialKey},
          std::pair{QStringLiteral("d1"), LocateCaseInsensitive | LocatePartialKey},
          std::pair{QStringLiteral("D1X"), LocateCaseInsensitive | LocatePartialKey},
          std::pair{QStringLiteral("d005"), LocateCaseInsensitive | LocatePartialKey},
          std::pair{QStringLiteral("d0051"), LocateCaseInsensitive | LocatePartialKey},
          std::pair{QStringLiteral("d050"), int(LocateCaseInsensitive)}}) {
      const std::string what = listSql.toStdString() + " " + text.toStdString();
      ASSERT_TRUE(sequential->locate(QStringLiteral("NR"), text, options)) << what;
      ASSERT_TRUE(list->locateOnServer(QStringLiteral("NR"), text, options)) << what;
      EXPECT_EQ(list->asString(QStringLiteral("NR")), sequential->asString(QStringLiteral("NR"))) << what;
      EXPECT_EQ(list->recNo(), sequential->recNo()) << what;
    }
  }
  auto sequential = std::make_unique<Dataset>(QStringLiteral("all"), db.get());
  sequential->setSql(sql);
  sequential->open();
  d->refresh();
  const QString current = d->asString(QStringLiteral("NR"));
  EXPECT_FALSE(d->locateOnServer(QStringLiteral("NR"), QStringLiteral("D999")));
  EXPECT_EQ(d->asString(QStringLiteral("NR")), current);
  // A value the server is not asked about (a floating number for a whole-number column) is
  // searched on the client from the first row, the window moving along.
  ASSERT_TRUE(sequential->locate(QStringLiteral("KWOTA"), 3.0));
  ASSERT_TRUE(d->locateOnServer(QStringLiteral("KWOTA"), 3.0));
  EXPECT_EQ(d->asString(QStringLiteral("NR")), sequential->asString(QStringLiteral("NR")));
  EXPECT_EQ(d->recNo(), sequential->recNo());
  EXPECT_LE(d->heldRows(), kWindow);
}

// A list read again standing on its last row reads only its last rows: one statement, one
// block, and every row before them still there to read back, in the server's order.
TEST_F(DatasetWindowTest, AListReopenedOnItsLastRowReadsOnlyItsLastRows) {
  for (const QString& sql : {kOrderings[0], kOrderings[1], kOrderings[2]}) {
    SCOPED_TRACE(sql.toStdString());
    const QStringList expected = serverOrder(sql);
    auto d = windowed(sql);
    d->locateOnServer(QStringLiteral("NR"), expected[50]);
    const DatasetStatistics before = d->statistics();
    d->reopen(sql, {}, true);
    EXPECT_EQ(d->statistics().readStatements - before.readStatements, 1);
    EXPECT_EQ(d->statistics().rowsFetched - before.rowsFetched, kBlock);
    ASSERT_TRUE(d->isWindowed());
    EXPECT_EQ(d->asString(QStringLiteral("NR")), expected.back());
    EXPECT_TRUE(d->eof());
    EXPECT_EQ(d->recNo(), kRows - 1);
    QStringList back{d->asString(QStringLiteral("NR"))};
    for (d->prior(); !d->bof(); d->prior()) back.prepend(d->asString(QStringLiteral("NR")));
    EXPECT_EQ(back, expected);
  }
}

// What a grid asks for: the row at any position, and a move to it, as the server orders them.
TEST_F(DatasetWindowTest, ThePositionsAGridAsksForAreTheServersRows) {
  const QString sql = kOrderings[0];
  const QStringList expected = serverOrder(sql);
  auto d = windowed(sql);
  const int nr = d->fieldIndex(QStringLiteral("NR"));
  EXPECT_EQ(d->recordCount(), kRows);
  for (int row : {0, 60, kRows - 1, 13, kRows - 8, 61, 1, 99})
    EXPECT_EQ(d->valueAt(row, nr).toString(), expected[row]) << row;
  EXPECT_EQ(d->rowForDisplay(kRows), nullptr);
  for (int row : {90, 3, kRows - 1, 50}) {
    d->moveTo(row);
    EXPECT_EQ(d->asString(QStringLiteral("NR")), expected[row]) << row;
    EXPECT_EQ(d->recNo(), row);
    EXPECT_LE(d->heldRows(), kWindow);
  }
}

TEST_F(DatasetWindowTest, RefreshKeepsTheCurrentRowAndTheSelectionByKey) {
  const QString sql = kOrderings[0];
  QStringList expected = serverOrder(sql);
  auto d = windowed(sql);
  d->setSelected(2, true);
  d->selectRange(50, 54);
  d->setSelected(kRows - 1, true);
  EXPECT_EQ(d->selectedCount(), 7);
  ASSERT_TRUE(d->locateOnServer(QStringLiteral("NR"), expected[80]));
  d->refresh();
  EXPECT_EQ(d->asString(QStringLiteral("NR")), expected[80]);
  EXPECT_EQ(d->recNo(), 80);
  for (int row = 0; row < kRows; ++row)
    EXPECT_EQ(d->isSelected(row), row == 2 || (row >= 50 && row <= 54) || row == kRows - 1) << row;

  // The current row deleted by another program: the row that followed it takes its place.
  {
    auto other = home.openDatabase(QStringLiteral("window.fdb"));
    other->execute(QStringLiteral("DELETE FROM DOK WHERE NR = ?"), {expected[80]});
    other->defaultTransaction().commit();
  }
  d->refresh();
  EXPECT_EQ(d->asString(QStringLiteral("NR")), expected[81]);
  EXPECT_EQ(d->recNo(), 80);
  ASSERT_TRUE(d->gotoKey(d->selectedKeys().last()));
  EXPECT_EQ(d->asString(QStringLiteral("NR")), expected.back());
}

// Rows deleted or inserted by other statements while a list stands on a row in its middle,
// having counted its rows and its position and read pages for a grid: a refresh forgets what
// it counted, so the count, the current row's position and every row a grid reads are the
// server's again. Where the current row itself is gone, the row that followed it is current.
TEST_F(DatasetWindowTest, RefreshAfterOtherStatementsChangedTheRowsCountsAndReadsThemAgain) {
  struct Change {
    const char* what;
    QList<int> deleted;  // positions in the list before the change
    int insertedBefore = 0;
    int insertedAfter = 0;
  };
  constexpr int kCurrent = 60;
  const Change changes[] = {
      {"rows deleted before and after the current row", {0, 5, 20, kCurrent - 1, kCurrent + 1, 100, -1}},
      {"rows inserted before and after the current row", {}, 3, 4},
      {"the current row deleted with rows around it", {10, kCurrent, kCurrent + 2, -2}},
      {"rows deleted and inserted", {1, 2, 3, 90}, 2, 1},
  };
  auto other = home.openDatabase(QStringLiteral("window.fdb"));
  int made = 0;
  for (const QString& sql : {kOrderings[0], kOrderings[1]}) {
    for (const Change& change : changes) {
      const std::string what = sql.toStdString() + ": " + change.what;
      const QStringList before = serverOrder(sql);
      auto d = windowed(sql);
      ASSERT_EQ(d->recordCount(), before.size()) << what;
      d->moveTo(kCurrent);
      ASSERT_EQ(d->recNo(), kCurrent) << what;
      for (int row : {0, int(before.size()) - 1, kCurrent + 40}) d->rowForDisplay(row);

      for (int position : change.deleted) {
        const int at = position < 0 ? int(before.size()) + position : position;
        other->execute(QStringLiteral("DELETE FROM DOK WHERE NR = ?"), {before[at]});
      }
      // A date before or after every stored one puts a new row on one side of the current
      // row, whose date is among the stored ones.
      const bool ascending = !sql.contains(QLatin1String("DESC"));
      for (int i = 0; i < change.insertedBefore + change.insertedAfter; ++i) {
        const bool early = (i < change.insertedBefore) == ascending;
        other->execute(QStringLiteral("INSERT INTO DOK (NR, DATA_WYST, KWOTA) VALUES (?, ?, 1)"),
                       {QStringLiteral("N%1").arg(++made, 3, 10, QLatin1Char('0')),
                        early ? QDate(2023, 6, 1) : QDate(2025, 6, 1)});
      }
      other->defaultTransaction().commit();

      d->refresh();
      const QStringList after = serverOrder(sql);
      QString current = before[kCurrent];
      for (int next = kCurrent + 1; !after.contains(current); ++next) current = before[next];
      EXPECT_EQ(d->asString(QStringLiteral("NR")), current) << what;
      EXPECT_EQ(d->recordCount(), after.size()) << what;
      EXPECT_EQ(d->recNo(), after.indexOf(current)) << what;
      QStringList shown;
      for (int row = 0; row < d->recordCount(); ++row) {
        const Row* values = d->rowForDisplay(row);
        shown << (values ? values->front().toString() : QStringLiteral("(none)"));  // NR comes first
      }
      EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), after.join(QLatin1Char(' ')).toStdString()) << what;
      EXPECT_EQ(d->rowForDisplay(int(after.size())), nullptr) << what;
      // Moving on from the current row reaches the last row at the new count.
      while (!d->eof()) d->next();
      EXPECT_EQ(d->recNo(), after.size() - 1) << what;
    }
  }
  // The first row stays first until a row comes before it.
  auto d = windowed(kOrderings[0]);
  d->refresh();
  EXPECT_TRUE(d->bof());
  EXPECT_EQ(d->recNo(), 0);
  other->execute(QStringLiteral("INSERT INTO DOK (NR) VALUES ('A')"));
  other->defaultTransaction().commit();
  d->refresh();
  EXPECT_FALSE(d->bof());
  EXPECT_EQ(d->recNo(), 1);
  EXPECT_EQ(d->rowForDisplay(0)->front().toString(), QStringLiteral("A"));
}

// A table read through a window in the order of its key: a row found far down is edited,
// a row appended and one removed, and the server has them.
TEST_F(DatasetWindowTest, RowsWrittenThroughTheWindowReachTheServer) {
  Dataset table(QStringLiteral("DOK"), db.get());
  table.setFetchBlockSize(kBlock);
  table.setWindowRows(kWindow);
  table.setTableName(QStringLiteral("DOK"));
  table.open();
  ASSERT_TRUE(table.isWindowed());
  const auto stored = [&](const QString& nr) {
    return db->selectValue(QStringLiteral("SELECT OPIS FROM DOK WHERE NR = ?"), {nr});
  };
  ASSERT_TRUE(table.locateOnServer(QStringLiteral("NR"), QStringLiteral("D117")));
  table.edit();
  table.setValue(QStringLiteral("OPIS"), QStringLiteral("zmieniony"));
  table.post();
  EXPECT_EQ(stored(QStringLiteral("D117")).toString(), QStringLiteral("zmieniony"));
  table.append();
  table.setValue(QStringLiteral("NR"), QStringLiteral("D500"));
  table.setValue(QStringLiteral("OPIS"), QStringLiteral("nowy"));
  table.post();
  EXPECT_EQ(stored(QStringLiteral("D500")).toString(), QStringLiteral("nowy"));
  EXPECT_EQ(table.recordCount(), kRows + 1);
  table.refresh();
  EXPECT_EQ(table.asString(QStringLiteral("NR")), QStringLiteral("D500"));
  // The window held one row: removing it brings in the row after it.
  ASSERT_TRUE(table.locateOnServer(QStringLiteral("NR"), QStringLiteral("D060")));
  table.refresh();
  table.remove();
  EXPECT_FALSE(stored(QStringLiteral("D060")).isValid());
  EXPECT_EQ(table.asString(QStringLiteral("NR")), QStringLiteral("D061"));
  EXPECT_EQ(table.recordCount(), kRows);
  EXPECT_EQ(table.recNo(), 59);
}

TEST_F(DatasetWindowTest, StatementsThatCannotBeWindowedAreReadFromTheFirstRow) {
  for (const QString& sql : {QStringLiteral("SELECT NR, KWOTA FROM DOK ORDER BY UPPER(NR)"),
                             QStringLiteral("SELECT NR, KWOTA FROM DOK"),
                             QStringLiteral("SELECT KWOTA, COUNT(*) FROM DOK GROUP BY KWOTA ORDER BY KWOTA")}) {
    auto d = windowed(sql);
    EXPECT_FALSE(d->isWindowed()) << sql.toStdString();
    d->fetchAll();
    EXPECT_EQ(d->recordCount(), d->heldRows());
    EXPECT_GT(d->recordCount(), 0);
  }
  // Key fields that repeat (no primary or unique key of the table holds them) would make rows
  // of equal values one row: such a list is read from its first row too.
  auto amounts = std::make_unique<Dataset>(QStringLiteral("q"), db.get());
  amounts->setFetchBlockSize(kBlock);
  amounts->setWindowRows(kWindow);
  amounts->setKeyFields({QStringLiteral("KWOTA")});
  amounts->setSql(QStringLiteral("SELECT NR, KWOTA FROM DOK ORDER BY KWOTA"));
  amounts->open();
  EXPECT_FALSE(amounts->isWindowed());
  int rows = 0;
  for (; !amounts->eof(); amounts->next()) ++rows;
  EXPECT_EQ(rows, kRows);
}

// Reading rows by code runs no handler per row: once, for the row reached, when control is
// back in the event loop. A row the user makes current in a grid runs it at once.
TEST_F(DatasetWindowTest, TheAfterScrollHandlerRunsOnceWhenAReadingByCodeStops) {
  for (bool windowedReading : {true, false}) {
    auto d = windowed(kOrderings[0]);
    if (!windowedReading) {
      d->close();
      d->setWindowRows(0);
      d->open();
    }
    QCoreApplication::processEvents();
    QStringList handled;
    d->afterScroll = [&handled](Dataset& rows) { handled << rows.asString(QStringLiteral("NR")); };
    for (int i = 0; i < 100; ++i) d->next();
    EXPECT_TRUE(handled.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(handled, QStringList{d->asString(QStringLiteral("NR"))});
    DatasetModel model;
    model.setDataset(d.get());
    QItemSelectionModel selection(&model);
    model.bindSelection(&selection);
    handled.clear();
    selection.setCurrentIndex(model.index(5, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(handled, QStringList{d->asString(QStringLiteral("NR"))});
    EXPECT_EQ(d->recNo(), 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(handled.size(), 1);
  }
}
