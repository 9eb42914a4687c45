// The database files the build ships keep forced writes (a commit returns only when its pages
// are on the disk); the tests' copies of them have their tables and version without them.
#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct FileFacts {
  int forcedWrites = -1;
  QStringList columns;  // every table's columns with their types, and the stored version
};

// Reads a plain copy of the file, so that the build's own file is never attached.
FileFacts factsOf(TestDatabaseHome& home, const QString& path) {
  const QString probe = QStringLiteral("probe.fdb");
  QFile::remove(home.filePath(probe));
  EXPECT_TRUE(QFile::copy(path, home.filePath(probe))) << path.toStdString();
  QFile::setPermissions(home.filePath(probe), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  auto db = home.openDatabase(probe);
  FileFacts facts;
  facts.forcedWrites = db->selectValue(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt();
  platform::Statement st(*db);
  st.prepare(QStringLiteral("SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME) || ' ' || "
                            "F.RDB$FIELD_TYPE || ' ' || COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS R "
                            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
  st.open({});
  platform::Row row;
  while (st.fetch(row)) facts.columns << row.front().toString();
  facts.columns << QStringLiteral("VERSION ") + db->selectValue(QStringLiteral("SELECT MAX(VERSION) FROM VERSION")).toString();
  db->close();
  return facts;
}

TEST(ShippedDatabases, KeepForcedWritesAndTheTestsCopiesHaveTheirTablesWithout) {
  const QString program = qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/");
  const struct {
    QString shipped;
    QString testsCopy;
  } files[] = {{program + QStringLiteral("Lumeno.fdb"), testTemplateDatabase()},
               {program + QStringLiteral("Lumenotmp.fdb"), testWorkingDatabase()}};
  TestDatabaseHome home;
  for (const auto& f : files) {
    SCOPED_TRACE(f.shipped.toStdString());
    const FileFacts shipped = factsOf(home, f.shipped);
    const FileFacts copy = factsOf(home, f.testsCopy);
    EXPECT_EQ(shipped.forcedWrites, 1);
    EXPECT_EQ(copy.forcedWrites, 0);
    EXPECT_GT(shipped.columns.size(), 1);
    // (the template's copy has the tables of the connect's search texts too)
    QStringList missing;
    for (const QString& column : shipped.columns)
      if (!copy.columns.contains(column)) missing << column;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
