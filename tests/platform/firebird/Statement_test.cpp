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

// A kept statement is prepared once and lent to one user at a time: the next lease of the
// same text gets it back with its cursor closed, a lease while it is out gets another one,
// and none outlives the attachment it was prepared on.
TEST(Statement, AKeptStatementIsLentOnceAtATimeAndNotPastItsAttachment) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("kept.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(12))"));
  db->defaultTransaction().commit();
  for (int id = 1; id <= 3; ++id) db->execute(QStringLiteral("INSERT INTO T (ID, NAZWA) VALUES (?, ?)"), {id, QString::number(id)});
  db->defaultTransaction().commitRetaining();
  const QString sql = QStringLiteral("SELECT NAZWA FROM T WHERE ID >= ? ORDER BY ID");
  const auto first = [](Statement& statement, int from) {
    statement.open({from});
    Row row;
    return statement.fetch(row) ? row[0].toString() : QString();
  };

  const Statement* lent = nullptr;
  {
    Connection::KeptStatement kept(*db, sql);
    lent = &*kept;
    // Given back with its cursor still open.
    EXPECT_EQ(first(*kept, 1), QStringLiteral("1"));
  }
  {
    Connection::KeptStatement again(*db, sql);
    EXPECT_EQ(&*again, lent);
    EXPECT_FALSE(again->isCursorOpen());
    Connection::KeptStatement meanwhile(*db, sql);
    EXPECT_NE(&*meanwhile, &*again);
    EXPECT_EQ(first(*again, 2), QStringLiteral("2"));
    EXPECT_EQ(first(*meanwhile, 3), QStringLiteral("3"));
  }
  {
    // Out while the connection closes and opens again: not kept for the new attachment.
    Connection::KeptStatement stale(*db, sql);
    db->close();
    db->open();
  }
  Connection::KeptStatement fresh(*db, sql);
  EXPECT_EQ(first(*fresh, 2), QStringLiteral("2"));
}
