/*
 * Checks how primary keys are named, removed and created again on a copy of the template database.
 * The naming rule comes first, since the creation test looks its keys up by the cut names. The
 * other two tests prepare awkward tables and rows, run one operation over the whole schema and
 * read the engine's system tables for the outcome.
 */
#include "SchemaFixture.h"

#include "database/schema/Keys.h"

// The full name would have 34 characters; the cut takes the last four, "WARU". An empty second
// column adds no trailing underscore.
TEST_F(SchemaFixture, ConstraintNamesAreCutToThirtyCharacters) {
  EXPECT_EQ(primaryKeyName(QStringLiteral("GRUPY_TOWARY"), QStringLiteral("ID_GRUPY"), QStringLiteral("ID_TOWARU")),
            QStringLiteral("PK_GRUPY_TOWARY_ID_GRUPY_ID_TO"));
  EXPECT_EQ(primaryKeyName(QStringLiteral("KP"), QStringLiteral("ID"), {}), QStringLiteral("PK_KP_ID"));
  int count = 0;
  const PrimaryKey* keys = primaryKeys(&count);
  ASSERT_EQ(count, 36);
  QStringList names;
  for (int i = 0; i < count; ++i)
    names << primaryKeyName(QLatin1String(keys[i].table), QLatin1String(keys[i].first), QLatin1String(keys[i].second));
  // Two long names could become equal once cut, and the engine refuses a constraint name used
  // twice, so 36 different names must remain.
  names.removeDuplicates();
  EXPECT_EQ(names.size(), 36);
}

TEST_F(SchemaFixture, DropConstraintsRemovesKeysNotNullMarksAndUserTriggers) {
  // Without constraints at the start, the zero expected below would prove nothing.
  ASSERT_GT(userConstraints(), 0);
  // The foreign key leans on the primary key of GRUPYT, which cannot be dropped while the
  // reference exists, so the order of dropping matters here.
  exec(QStringLiteral("CREATE TABLE T_CHILD (ID VARCHAR(30) NOT NULL UNIQUE, GRUPA VARCHAR(30) REFERENCES GRUPYT (IDENT))"));
  exec(QStringLiteral("CREATE TRIGGER T_CHILD_BI FOR T_CHILD BEFORE INSERT AS BEGIN NEW.GRUPA = UPPER(NEW.GRUPA); END"));
  dropConstraints();
  EXPECT_EQ(userConstraints(), 0);
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")), 0);
  // NOT NULL marks are gone: a row without its key can be written.
  exec(QStringLiteral("INSERT INTO NUMERACJE (FORMAT) VALUES ('x')"));
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM NUMERACJE")), 1);
  // Nothing of the engine's own was touched (their statements would have been refused).
  EXPECT_FALSE(logText().contains(QStringLiteral("RDB$")));
}

TEST_F(SchemaFixture, PrimaryKeysAfterNullKeysAreDeletedAndDuplicatesKeepTheirTableKeyless) {
  startAtLatestVersion();
  // The keys have to go first, or the engine would refuse the null key and the second 'B' below.
  withoutViewsAndKeys();
  exec(QStringLiteral("DROP TABLE LUMENO_ZAGR"));
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT) VALUES (NULL)"));
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT) VALUES ('A')"));
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('B')"));
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('B')"));
  createPrimaryKeys();  // a missing table (LUMENO_ZAGR) is logged and skipped
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM GRUPYT")), 1);
  const auto hasKey = [&](const char* name) {
    return intValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = ? AND "
                                   "RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                    {QLatin1String(name)}) == 1;
  };
  EXPECT_TRUE(hasKey("PK_GRUPYT_IDENT"));
  EXPECT_FALSE(hasKey("PK_GRUPYK_IDENT"));
  // Duplicates are not thinned out: both rows stay and the table goes without its key.
  EXPECT_EQ(intValue(QStringLiteral("SELECT COUNT(*) FROM GRUPYK")), 2);
  EXPECT_TRUE(hasKey("PK_GRUPY_TOWARY_ID_GRUPY_ID_TO"));
  EXPECT_TRUE(hasKey("PK_WYST_POZYCJE_NR_LUMENO_LP"));
  EXPECT_TRUE(hasKey("PK_NOTES_DATA"));
  EXPECT_TRUE(hasKey("PK_VERSION_VERSION"));
  EXPECT_FALSE(hasKey("PK_LUMENO_ZAGR_NR_LUMENO"));
  EXPECT_TRUE(logText().contains(QStringLiteral("LUMENO_ZAGR")));
}
