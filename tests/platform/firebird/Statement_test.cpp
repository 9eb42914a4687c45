#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace platform;

// A statement prepared once and executed many times keeps what it learnt of its
// parameters at prepare: each execution must still carry its own values, NULLs included,
// and a new prepare on the same object must learn the new statement's parameters.
TEST(Statement, OnePreparedStatementCarriesEachExecutionsOwnValues) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("statement.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(12), KWOTA NUMERIC(18,4), "
                             "DATA DATE, CHWILA TIMESTAMP, ZNAK CHAR(3))"));
  db->defaultTransaction().commit();

  struct Case {
    int id;
    QVariant nazwa;
    QVariant kwota;
    QVariant data;
    QVariant chwila;
    QVariant znak;
  };
  const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
  const Case cases[] = {
      {1, QStringLiteral("Żółta łódź"), 12.3456, QDate(2024, 1, 31), moment, QStringLiteral("ab")},
      {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
      {3, QString(), -0.0001, QDate(1899, 12, 30), QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QStringLiteral("xyz")},
      {4, QStringLiteral("123456789012"), QStringLiteral("7,5"), QStringLiteral("2023-05-06"), QVariant(),
       QStringLiteral("ą")},
      {5, QStringLiteral("a"), 9999999.9999, QVariant(), moment.addDays(1), QVariant()},
  };
  Statement insert(*db);
  insert.prepare(QStringLiteral("INSERT INTO T (ID, NAZWA, KWOTA, DATA, CHWILA, ZNAK) VALUES (?, ?, ?, ?, ?, ?)"));
  for (const Case& c : cases) insert.execute({c.id, c.nazwa, c.kwota, c.data, c.chwila, c.znak});
  // A value longer than its column and a wrong count of values are refused, and the next
  // execution still works.
  EXPECT_THROW(insert.execute({6, QStringLiteral("1234567890123"), 1, QVariant(), QVariant(), QVariant()}), DatabaseError);
  EXPECT_THROW(insert.execute({6}), DatabaseError);
  insert.execute({6, QStringLiteral("po błędzie"), 1, QVariant(), QVariant(), QVariant()});

  // The same object prepared again for a statement of other parameters.
  insert.prepare(QStringLiteral("SELECT NAZWA, KWOTA, DATA, CHWILA, ZNAK FROM T WHERE ID = ? AND ? = 1"));
  const auto asDate = [](const QVariant& v) { return v.typeId() == QMetaType::QString ? QDate::fromString(v.toString(), Qt::ISODate) : v.toDate(); };
  for (const Case& c : cases) {
    insert.open({c.id, 1});
    Row row;
    ASSERT_TRUE(insert.fetch(row)) << c.id;
    EXPECT_EQ(row[0], c.nazwa.isValid() ? QVariant(c.nazwa.toString()) : QVariant()) << c.id;
    if (c.kwota.isValid())
      EXPECT_DOUBLE_EQ(row[1].toDouble(), c.kwota.typeId() == QMetaType::QString ? 7.5 : c.kwota.toDouble()) << c.id;
    else
      EXPECT_FALSE(row[1].isValid()) << c.id;
    EXPECT_EQ(row[2].isValid() ? row[2].toDate() : QDate(), c.data.isValid() ? asDate(c.data) : QDate()) << c.id;
    EXPECT_EQ(row[3].isValid() ? row[3].toDateTime() : QDateTime(), c.chwila.isValid() ? c.chwila.toDateTime() : QDateTime())
        << c.id;
    // CHAR is padded to its length.
    EXPECT_EQ(row[4], c.znak.isValid() ? QVariant(c.znak.toString().leftJustified(3)) : QVariant()) << c.id;
    EXPECT_FALSE(insert.fetch(row));
  }
  insert.open({6, 0});
  Row none;
  EXPECT_FALSE(insert.fetch(none));
  insert.open({6, 1});
  ASSERT_TRUE(insert.fetch(none));
  EXPECT_EQ(none[0].toString(), QStringLiteral("po błędzie"));
}
