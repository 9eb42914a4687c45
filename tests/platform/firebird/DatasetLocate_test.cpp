#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Documents with repeated dates and amounts, some without a date, so that every ordering
// below has NULLs and rows of equal ordering values. The connection reads committed
// rows, as the data module's does.
class DatasetLocateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = home.createDatabase(QStringLiteral("locate.fdb"));
    db->execute(QStringLiteral("CREATE TABLE DOK (NR VARCHAR(20) NOT NULL PRIMARY KEY, DATA_WYST DATE, KWOTA INTEGER, "
                               "OPIS VARCHAR(40))"));
    db->defaultTransaction().commit();
    for (int i = 1; i <= 60; ++i) insert(db.get(), i);
    db->defaultTransaction().commit();
    db->setDefaultTransactionKind(TransactionKind::ReadCommittedNoRecVersion);
  }

  static void insert(Connection* connection, int i) {
    const QVariant date = i % 7 == 0 ? QVariant() : QVariant(QDate(2024, 1, 1).addDays(i % 5));
    connection->execute(QStringLiteral("INSERT INTO DOK (NR, DATA_WYST, KWOTA, OPIS) VALUES (?, ?, ?, ?)"),
                        {QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')), date, i % 4,
                         i % 3 == 0 ? QStringLiteral("Żółw %1").arg(i) : QStringLiteral("Opis %1").arg(i)});
  }

  // A dataset over the statement that counts how often its rows were read again.
  std::unique_ptr<Dataset> open(const QString& sql, int* rereads = nullptr) {
    auto d = std::make_unique<Dataset>(QStringLiteral("q"), db.get());
    d->setFetchBlockSize(7);
    d->setSql(sql);
    if (sql.contains(QLatin1Char('?'))) d->setParams({3});
    d->open();
    if (rereads) d->afterOpen = [rereads](Dataset&) { ++*rereads; };
    return d;
  }

  TestDatabaseHome home;
  std::unique_ptr<Connection> db;
};

}  // namespace

// locate reads and compares every row on the client; it is the measure of what the
// server-side search must find, in every ordering, and the server answers without the
// rows being read again whenever it can express the comparison.
TEST_F(DatasetLocateTest, TheServerFindsTheRowLocateFindsInEveryOrdering) {
  const QString orderings[] = {
      QStringLiteral("SELECT * FROM DOK ORDER BY DATA_WYST, NR"),
      QStringLiteral("SELECT * FROM DOK ORDER BY DATA_WYST DESC, NR DESC"),
      QStringLiteral("SELECT * FROM DOK ORDER BY KWOTA, DATA_WYST DESC"),
      QStringLiteral("SELECT NR, KWOTA, DATA_WYST FROM DOK ORDER BY 2 DESC, 3, 1;"),
      QStringLiteral("SELECT d.* FROM DOK d WHERE d.KWOTA < ? ORDER BY d.DATA_WYST ASC, d.NR"),
      QStringLiteral("SELECT * FROM DOK ORDER BY LOWER(OPIS)"),
      QStringLiteral("SELECT * FROM DOK"),
  };
  struct Search {
    const char* field;
    QVariant value;
    int options;
    // The server can express the comparison (otherwise the rows are read again).
    bool serverAnswers;
  };
  const Search searches[] = {
      {"NR", QStringLiteral("D17"), 0, true},
      {"NR", QStringLiteral("d17"), 0, true},
      {"NR", QStringLiteral("d17"), LocateCaseInsensitive, true},
      {"NR", QStringLiteral("d4"), LocateCaseInsensitive | LocatePartialKey, true},
      {"NR", QStringLiteral("D0"), LocatePartialKey, true},
      {"NR", QStringLiteral("D999999999999999999999"), 0, true},
      {"KWOTA", 2, 0, true},
      {"KWOTA", QStringLiteral("3"), 0, true},
      {"KWOTA", QStringLiteral("03"), 0, true},
      {"DATA_WYST", QDate(2024, 1, 3), 0, false},
  };
  for (const QString& sql : orderings) {
    for (const Search& s : searches) {
      const QString field = QString::fromLatin1(s.field);
      auto expected = open(sql);
      int rereads = 0;
      auto actual = open(sql, &rereads);
      if (!actual->hasField(field)) continue;
      const bool found = expected->locate(field, s.value, s.options);
      const QString what = sql + QStringLiteral(" / ") + field + QLatin1Char('=') + s.value.toString() +
                           QStringLiteral(" / ") + QString::number(s.options);
      EXPECT_EQ(actual->locateOnServer(field, s.value, s.options), found) << what.toStdString();
      if (found) EXPECT_EQ(actual->recNo(), expected->recNo()) << what.toStdString();
      EXPECT_EQ(rereads, s.serverAnswers ? 0 : 1) << what.toStdString();
    }
  }
}

TEST_F(DatasetLocateTest, RowsAddedElsewhereAreReadAgainOnlyWhenTheyMoveTheRowFound) {
  int rereads = 0;
  auto list = open(QStringLiteral("SELECT * FROM DOK ORDER BY DATA_WYST, NR"), &rereads);
  list->setUpdateSql({{}, {}, {}, QStringLiteral("SELECT * FROM DOK WHERE NR = :NR")});
  ASSERT_TRUE(list->locateOnServer(QStringLiteral("NR"), QStringLiteral("D58")));
  const int before = list->recNo();
  EXPECT_EQ(rereads, 0);

  // Another program adds documents dated from 1 January on, which come before D58 and
  // after the undated D07, and changes D07.
  auto other = home.openDatabase(QStringLiteral("locate.fdb"));
  for (const int i : {61, 62, 64, 65, 66}) insert(other.get(), i);
  other->execute(QStringLiteral("UPDATE DOK SET OPIS = 'zmieniony' WHERE NR = 'D07'"));
  other->defaultTransaction().commit();

  // A row the additions do not move: found where it is, itself read again.
  ASSERT_TRUE(list->locateOnServer(QStringLiteral("NR"), QStringLiteral("D07")));
  EXPECT_EQ(rereads, 0);
  EXPECT_EQ(list->asString(QStringLiteral("OPIS")), QStringLiteral("zmieniony"));

  // A row they move, and a new one: the rows are read again and the row is where a fresh
  // read puts it.
  for (const QString nr : {QStringLiteral("D58"), QStringLiteral("D64")}) {
    ASSERT_TRUE(list->locateOnServer(QStringLiteral("NR"), nr)) << nr.toStdString();
    auto fresh = open(QStringLiteral("SELECT * FROM DOK ORDER BY DATA_WYST, NR"));
    ASSERT_TRUE(fresh->locate(QStringLiteral("NR"), nr));
    EXPECT_EQ(list->recNo(), fresh->recNo()) << nr.toStdString();
    EXPECT_EQ(list->asString(QStringLiteral("NR")), nr);
  }
  EXPECT_EQ(rereads, 1);
  EXPECT_NE(list->recNo(), before);

  // A number nobody has: false, and the list is neither read again nor moved.
  const int current = list->recNo();
  EXPECT_FALSE(list->locateOnServer(QStringLiteral("NR"), QStringLiteral("D99")));
  EXPECT_EQ(rereads, 1);
  EXPECT_EQ(list->recNo(), current);
  EXPECT_THROW(list->locateOnServer(QStringLiteral("NOPE"), QStringLiteral("x")), DatabaseError);
}

TEST_F(DatasetLocateTest, StatementsTheServerCannotWrapAreSearchedOnTheClient) {
  // Two columns of one name cannot stand in a derived table; the search still finds the row.
  auto joined = open(QStringLiteral("SELECT a.NR, b.NR FROM DOK a JOIN DOK b ON b.NR = a.NR ORDER BY a.NR"));
  EXPECT_TRUE(joined->locateOnServer(QStringLiteral("NR"), QStringLiteral("D30")));
  EXPECT_EQ(joined->recNo(), 29);
  // Changes kept in memory are not on the server: the rows held are searched, and the
  // changes stay.
  auto cached = open(QStringLiteral("SELECT * FROM DOK ORDER BY NR"));
  cached->setUpdateSql({QStringLiteral("UPDATE DOK SET OPIS = :OPIS WHERE NR = :OLD_NR"), {}, {}, {}});
  cached->setCachedUpdates(true);
  cached->moveTo(4);
  cached->edit();
  cached->setValue(QStringLiteral("OPIS"), QStringLiteral("w pamięci"));
  cached->post();
  EXPECT_TRUE(cached->locateOnServer(QStringLiteral("NR"), QStringLiteral("D10")));
  EXPECT_EQ(cached->recNo(), 9);
  EXPECT_TRUE(cached->locateOnServer(QStringLiteral("OPIS"), QStringLiteral("w pamięci")));
  EXPECT_EQ(cached->recNo(), 4);
  EXPECT_TRUE(cached->hasPendingUpdates());
}
