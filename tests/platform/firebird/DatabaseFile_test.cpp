/*
 * Switches forced writes and read-only mode on database files by path, then checks the outcome in
 * MON$DATABASE. Each test fills a file in its own TestDatabaseHome and closes its connection
 * before switching a mode. The mode is read back through headerValue, whose separate short
 * connection shows what the file holds, not what an earlier connection remembered.
 */
#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/DatabaseFile.h"
#include "platform/firebird/FbError.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The column goes into the statement's text, since a parameter cannot stand for a column name;
// pass only fixed MON$DATABASE names of numeric columns.
int headerValue(TestDatabaseHome& home, const QString& fileName, const char* column) {
  auto db = home.openDatabase(fileName);
  const int value = db->selectValue(QStringLiteral("SELECT %1 FROM MON$DATABASE").arg(QLatin1String(column))).toInt();
  db->close();
  return value;
}

// A file made without forced writes gets them, keeps them in the file, and loses them
// again; what it holds stays.
TEST(DatabaseFile, ForcedWritesAreSwitchedInTheFile) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("writes.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (N INTEGER)"));
  // Firebird lets the INSERT use the new table only once its creation is committed.
  db->defaultTransaction().commit();
  db->execute(QStringLiteral("INSERT INTO T (N) VALUES (7)"));
  db->close();
  // Without a 0 to start from, the 1 expected below would not prove a switch.
  ASSERT_EQ(headerValue(home, QStringLiteral("writes.fdb"), "MON$FORCED_WRITES"), 0);

  setForcedWrites(home.filePath(QStringLiteral("writes.fdb")), true);
  EXPECT_EQ(headerValue(home, QStringLiteral("writes.fdb"), "MON$FORCED_WRITES"), 1);
  setForcedWrites(home.filePath(QStringLiteral("writes.fdb")), false);
  EXPECT_EQ(headerValue(home, QStringLiteral("writes.fdb"), "MON$FORCED_WRITES"), 0);
  EXPECT_EQ(home.openDatabase(QStringLiteral("writes.fdb"))->selectValue(QStringLiteral("SELECT N FROM T")).toInt(), 7);
}

// A read-only file is read and refuses a change; a missing file is an error.
TEST(DatabaseFile, AReadOnlyFileIsReadAndRefusesChanges) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("codes.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (N INTEGER)"));
  db->defaultTransaction().commit();
  db->execute(QStringLiteral("INSERT INTO T (N) VALUES (3)"));
  db->close();

  setReadOnly(home.filePath(QStringLiteral("codes.fdb")), true);
  EXPECT_EQ(headerValue(home, QStringLiteral("codes.fdb"), "MON$READ_ONLY"), 1);
  // The same connection reads 3 first, so the refused INSERT cannot come from a failed opening.
  auto reader = home.openDatabase(QStringLiteral("codes.fdb"));
  EXPECT_EQ(reader->selectValue(QStringLiteral("SELECT N FROM T")).toInt(), 3);
  EXPECT_THROW(reader->execute(QStringLiteral("INSERT INTO T (N) VALUES (4)")), DatabaseError);
  reader->close(false);

  EXPECT_THROW(setForcedWrites(home.filePath(QStringLiteral("nie-ma.fdb")), true), DatabaseError);
}

}  // namespace
