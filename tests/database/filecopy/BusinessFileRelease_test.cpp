// The data module lets go of the business database file while it is copied or replaced.

#include "DataModuleFixture.h"

#include "database/filecopy/BusinessFileRelease.h"

TEST_F(DataModuleFixture, TheBusinessFileIsClosedCommittedWhileReleasedAndOpenedAgainAfter) {
  if (againstServer()) GTEST_SKIP() << "only a file on this machine is copied";
  TFormDatabase& m = connected();
  m.MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA) VALUES ('K1', 'Łódź sp. z o.o.')"));
  {
    const BusinessFileRelease released(configuration->getWorkingDatabase());
    EXPECT_TRUE(released.closedConnection());
    EXPECT_FALSE(m.MainDatabase.isOpen());
    EXPECT_FALSE(m.dataset(QStringLiteral("Kontrahenci"))->isOpen());
    // What was pending is in the file: another connection sees it.
    EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT FIRMA FROM KONTRAHENCI WHERE IDENT = 'K1'")).toString(),
              QStringLiteral("Łódź sp. z o.o."));
  }
  EXPECT_TRUE(m.MainDatabase.isOpen());
  EXPECT_TRUE(m.dataset(QStringLiteral("Kontrahenci"))->isOpen());

  // Another file, or a connection already closed: nothing is touched, nothing reopened.
  {
    const BusinessFileRelease other(home.filePath(QStringLiteral("inna.fdb")));
    EXPECT_FALSE(other.closedConnection());
    EXPECT_TRUE(m.MainDatabase.isOpen());
  }
  m.disconnectDatabase(true);
  {
    const BusinessFileRelease closed(configuration->getWorkingDatabase());
    EXPECT_FALSE(closed.closedConnection());
  }
  EXPECT_FALSE(m.MainDatabase.isOpen());
}
