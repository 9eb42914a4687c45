// A windowed list shown without counting it: after a refresh, after a reopening of the same
// statement and after a row found far down, a grid gets the list's size and the current
// row's place without a count of the whole list, reads the rows around the current one, and,
// scrolling from there to either end, sees every row of the list once, in the server's order,
// while the estimates are corrected to the exact positions.

#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"

#include <QDate>

#include <cmath>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Longer than twice the distance from an end within which a row's place is counted, so
// that a row in its middle is placed by an estimate.
constexpr int kRows = 6000;
constexpr int kBlock = 25;
constexpr int kWindow = 100;
const QString kList = QStringLiteral("SELECT NR, DATA_WYST, KWOTA FROM DOK ORDER BY DATA_WYST, NR");

QString numberOf(int i) { return QStringLiteral("D%1").arg(i, 5, 10, QLatin1Char('0')); }

class DatasetPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = home.createDatabase(QStringLiteral("place.fdb"));
    db->execute(QStringLiteral("CREATE TABLE DOK (NR VARCHAR(20) NOT NULL PRIMARY KEY, DATA_WYST DATE, KWOTA INTEGER)"));
    db->execute(QStringLiteral("CREATE INDEX IX_DOK_LIST ON DOK (DATA_WYST, NR)"));
    db->execute(QStringLiteral("CREATE DESCENDING INDEX IX_DOK_LIST_DESC ON DOK (DATA_WYST, NR)"));
    db->defaultTransaction().commit();
    Statement insert(*db);
    insert.prepare(QStringLiteral("INSERT INTO DOK (NR, DATA_WYST, KWOTA) VALUES (?, ?, ?)"));
    // More documents late in the year than early: the dates are no even spread.
    for (int i = 0; i < kRows; ++i)
      insert.execute({numberOf(i), QDate(2024, 1, 1).addDays(int(365.0 * std::sqrt(double(i) / kRows))), i % 9});
    db->defaultTransaction().commit();
    db->setDefaultTransactionKind(TransactionKind::ReadCommittedNoRecVersion);
    other = home.openDatabase(QStringLiteral("place.fdb"));
  }

  QStringList serverOrder() const {
    Statement st(*db);
    st.prepare(kList);
    st.open();
    QStringList numbers;
    for (Row row; st.fetch(row);) numbers << row[0].toString();
    return numbers;
  }

  std::unique_ptr<Dataset> list() {
    auto d = std::make_unique<Dataset>(QStringLiteral("q"), db.get());
    d->setFetchBlockSize(kBlock);
    d->setWindowRows(kWindow);
    d->setKeyFields({QStringLiteral("NR")});
    d->setSql(kList);
    d->open();
    return d;
  }

  // Rows by another program: new ones dated before or after the current row's date, and
  // rows deleted at positions of the list before the change.
  void change(const QStringList& before, int current, int insertedBefore, int insertedAfter, const QList<int>& deleted) {
    const QDate date = db->selectValue(QStringLiteral("SELECT DATA_WYST FROM DOK WHERE NR = ?"), {before[current]}).toDate();
    for (int i = 0; i < insertedBefore + insertedAfter; ++i)
      other->execute(QStringLiteral("INSERT INTO DOK (NR, DATA_WYST, KWOTA) VALUES (?, ?, 1)"),
                     {QStringLiteral("N%1").arg(++made_, 4, 10, QLatin1Char('0')),
                      date.addDays(i < insertedBefore ? -1 : 1)});
    for (int position : deleted) other->execute(QStringLiteral("DELETE FROM DOK WHERE NR = ?"), {before[position]});
    other->defaultTransaction().commit();
  }

  // The number of the row a grid shows at a position, following a correction of the
  // positions the reading makes (the current row's position moves with them).
  static QString shownAt(Dataset& d, int& row) {
    for (;;) {
      const int before = d.displayRecNo();
      const Row* values = d.rowForDisplay(row);
      const int shift = d.displayRecNo() - before;
      if (shift == 0) return values ? values->front().toString() : QStringLiteral("(none)");
      row += shift;
    }
  }

  // What a grid scrolled from the current row to the list's end and then back up to its
  // first row shows, page by page.
  static QStringList shownByScrolling(Dataset& d) {
    QStringList shown;
    for (int row = d.displayRecNo(); row < d.displayRowCount(); ++row) shown << shownAt(d, row);
    for (int row = d.displayRecNo() - 1; row >= 0; --row) shown.prepend(shownAt(d, row));
    return shown;
  }

  TestDatabaseHome home;
  std::unique_ptr<Connection> db;
  std::unique_ptr<Connection> other;

 private:
  int made_ = 0;
};

}  // namespace

TEST_F(DatasetPlaceTest, AListShownAgainOrFoundFarDownIsShownWithoutCountingItAndScrollsThroughEveryRow) {
  enum class Back { Refresh, Reopen, Found };
  struct Case {
    const char* what;
    Back back;
    int current;
    int insertedBefore = 0;
    int insertedAfter = 0;
    QList<int> deleted;
  };
  const Case cases[] = {
      {"refreshed, nothing changed", Back::Refresh, 3000},
      {"refreshed, rows inserted before the current row and deleted after it", Back::Refresh, 3000, 30, 0, {3500, 3600}},
      {"refreshed near the start, rows inserted before it", Back::Refresh, 150, 7},
      {"refreshed, rows deleted before the current row and inserted after it", Back::Refresh, 4200, 0, 12,
       {10, 11, 2500, 4199}},
      {"reopened, rows inserted at the end", Back::Reopen, 3000, 0, 40},
      {"reopened, rows inserted before and deleted at the end", Back::Reopen, 2500, 20, 0, {kRows - 1, kRows - 2}},
      {"found far down, in the middle", Back::Found, 3100},
      {"found far down, near the end", Back::Found, kRows - 300},
      {"found after rows were inserted before it", Back::Found, 2900, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList before = serverOrder();
    const QString kept = before[c.current];
    auto d = list();
    // The list as a grid left it: counted, the current row found and placed.
    ASSERT_EQ(d->recordCount(), before.size());
    ASSERT_TRUE(d->locateOnServer(QStringLiteral("NR"), kept));
    ASSERT_EQ(d->recNo(), c.current);
    for (int row = c.current - 10; row < c.current + 10; ++row) d->rowForDisplay(row);
    change(before, c.current, c.insertedBefore, c.insertedAfter, c.deleted);
    const QStringList after = serverOrder();

    const qint64 counts = d->statistics().counts;
    switch (c.back) {
      case Back::Refresh:
        d->refresh();
        break;
      case Back::Reopen:
        d->close();
        d->open();
        d->last();
        ASSERT_TRUE(d->locateOnServer(QStringLiteral("NR"), kept));
        break;
      case Back::Found:
        d = list();
        d->recordCount();
        ASSERT_TRUE(d->locateOnServer(QStringLiteral("NR"), kept));
        break;
    }
    const qint64 countsBefore = c.back == Back::Found ? d->statistics().counts : counts;
    // What a grid asks for to show the current row among its neighbours: no count of the
    // rows before it or of the whole list.
    EXPECT_GT(d->displayRowCount(), d->displayRecNo());
    QStringList around;
    for (int row = std::max(0, d->displayRecNo() - 30); row < d->displayRecNo() + 30; ++row) around << shownAt(*d, row);
    const qsizetype at = after.indexOf(kept);
    EXPECT_EQ(around.join(QLatin1Char(' ')).toStdString(),
              after.mid(std::max<qsizetype>(0, at - 30), std::min<qsizetype>(at, 30) + 30).join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(d->statistics().counts, countsBefore);
    EXPECT_EQ(d->asString(QStringLiteral("NR")), kept);

    EXPECT_EQ(shownByScrolling(*d).join(QLatin1Char(' ')).toStdString(), after.join(QLatin1Char(' ')).toStdString());
    // Having been to both ends, the grid's positions are the list's.
    EXPECT_EQ(d->displayRowCount(), after.size());
    EXPECT_EQ(d->displayRecNo(), after.indexOf(kept));
    EXPECT_EQ(d->recordCount(), after.size());
    EXPECT_EQ(d->recNo(), after.indexOf(kept));
  }
}

// recordCount and recNo stay exact whatever was estimated: asked first thing after a
// refresh, they count, and the positions a grid gets move with them.
TEST_F(DatasetPlaceTest, RecordCountAndRecNoCountWhereTheGridHasEstimates) {
  const QStringList before = serverOrder();
  auto d = list();
  ASSERT_EQ(d->recordCount(), kRows);
  ASSERT_TRUE(d->locateOnServer(QStringLiteral("NR"), before[3000]));
  ASSERT_EQ(d->recNo(), 3000);
  change(before, 3000, 9, 4, {});
  d->refresh();
  EXPECT_EQ(d->displayRecNo(), 3000);
  EXPECT_EQ(d->displayRowCount(), kRows);
  EXPECT_EQ(d->recNo(), 3009);
  EXPECT_EQ(d->displayRecNo(), 3009);
  EXPECT_EQ(d->recordCount(), kRows + 13);
  EXPECT_EQ(d->displayRowCount(), kRows + 13);
  const QStringList after = serverOrder();
  for (int row : {0, 3008, 3009, 3010, kRows + 12})
    EXPECT_EQ(d->rowForDisplay(row)->front().toString(), after[row]) << row;
}
