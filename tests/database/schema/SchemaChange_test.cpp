/*
 * Exercises the operations that change single tables and columns, and above all what their results
 * mean. The first test alters one table step by step, so its later checks rely on columns made
 * earlier. The others cover a closed connection and the trimming of keys in a schema where some
 * tables are missing.
 */
#include "SchemaFixture.h"

// addField answers 2 when it added the column, 1 when the column was already there and 0 when it
// failed. The yes-or-no operations count a state that already holds as success.
TEST_F(SchemaFixture, ColumnOperationsFollowTheirSuccessRules) {
  const QString T = QStringLiteral("GRUPYT");
  // Names are compared without regard to case.
  EXPECT_TRUE(tableExists(QStringLiteral("grupyt")));
  EXPECT_TRUE(fieldExists(T, QStringLiteral("Opis")));
  EXPECT_FALSE(tableExists(QStringLiteral("GRUPY")));
  // A column that exists with another type: reported as there, unchanged.
  EXPECT_EQ(addField(T, QStringLiteral("opis"), QStringLiteral("VARCHAR(300)")), 1);
  // The answer 1 says nothing about the type: the column keeps 250 characters although 300 were
  // asked for. Widening it takes addOrAlterField.
  EXPECT_EQ(textLength(T, QStringLiteral("OPIS")), 250);
  EXPECT_TRUE(addOrAlterField(T, QStringLiteral("OPIS"), QStringLiteral("VARCHAR(300)")));
  EXPECT_EQ(textLength(T, QStringLiteral("OPIS")), 300);
  EXPECT_EQ(addField(T, QStringLiteral("Notatka"), QStringLiteral("VARCHAR(250)")), 2);
  EXPECT_EQ(addField(T, QStringLiteral("NOTATKA"), QStringLiteral("VARCHAR(250)")), 1);
  // Missing column: a retype fails, drop and set succeed without running anything.
  EXPECT_FALSE(alterFieldType(T, QStringLiteral("BRAK"), QStringLiteral("INTEGER")));
  // A missing column is what a drop wants to reach, so it succeeds; a retype has nothing to work
  // on and fails.
  EXPECT_TRUE(dropField(T, QStringLiteral("BRAK")));
  EXPECT_TRUE(setFieldValue(T, QStringLiteral("BRAK"), QStringLiteral("1")));
  EXPECT_TRUE(dropTable(QStringLiteral("BRAK")));
  // A statement the server refuses.
  EXPECT_EQ(addField(T, QStringLiteral("ZLY"), QStringLiteral("NIE_MA_TAKIEGO_TYPU")), 0);
  EXPECT_TRUE(logText().contains(QStringLiteral("NIE_MA_TAKIEGO_TYPU")));

  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT) VALUES ('A')"));
  EXPECT_TRUE(addFieldWithValue(T, QStringLiteral("FLAGA"), QStringLiteral("SMALLINT"), QStringLiteral("-1")));
  EXPECT_EQ(intValue(QStringLiteral("SELECT FLAGA FROM GRUPYT")), -1);
  // A value different from the default shows whether the second call fills the column again: -1
  // would mean it did.
  exec(QStringLiteral("UPDATE GRUPYT SET FLAGA = 5"));
  EXPECT_TRUE(addFieldWithValue(T, QStringLiteral("FLAGA"), QStringLiteral("SMALLINT"), QStringLiteral("-1")));
  EXPECT_EQ(intValue(QStringLiteral("SELECT FLAGA FROM GRUPYT")), 5);  // only a new column is filled
  EXPECT_TRUE(addPrintFlagFields(T));
  EXPECT_EQ(intValue(QStringLiteral("SELECT PRZELICZ_WALUTE FROM GRUPYT")), -1);
  EXPECT_TRUE(dropField(T, QStringLiteral("flaga")));
  EXPECT_FALSE(fieldExists(T, QStringLiteral("FLAGA")));
  EXPECT_TRUE(dropTable(QStringLiteral("grupyt")));
  EXPECT_FALSE(tableExists(T));
}

// Dropping a missing column succeeds on an open connection but fails here, so a lost connection is
// not mistaken for work already done. tableExists cannot tell the two apart: false also comes back
// for a table that is there.
TEST_F(SchemaFixture, OperationsWithoutConnectionFail) {
  module->MainDatabase.close();
  EXPECT_FALSE(tableExists(QStringLiteral("GRUPYT")));
  EXPECT_EQ(addField(QStringLiteral("GRUPYT"), QStringLiteral("X"), QStringLiteral("INTEGER")), 0);
  EXPECT_FALSE(dropField(QStringLiteral("GRUPYT"), QStringLiteral("OPIS")));
  EXPECT_FALSE(setFieldValue(QStringLiteral("GRUPYT"), QStringLiteral("OPIS"), QStringLiteral("x")));
}

// The row carries blanks on both sides of three keys and of one ordinary text. The keys lose both
// blanks and UWAGI keeps its own, so user text is left as typed.
TEST_F(SchemaFixture, TrimsTouchOnlyKeyColumnsAndSurviveMissingTables) {
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_ODBIORCY2, UWAGI) VALUES (' FV 1 ', ' S ', ' O ', ' u ')"));
  // The row is read after this call, so the trim of LUMENO has to take effect although other
  // tables fail.
  trimAllKeys();  // KONTO_BANKOWE, KSIEGA and others are missing here: logged, skipped
  const auto r = rows(QStringLiteral("SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_ODBIORCY2, UWAGI FROM LUMENO")).at(0);
  EXPECT_EQ(r[0].toString(), QStringLiteral("FV 1"));
  EXPECT_EQ(r[1].toString(), QStringLiteral("S"));
  EXPECT_EQ(r[2].toString(), QStringLiteral("O"));
  EXPECT_EQ(r[3].toString(), QStringLiteral(" u "));
}
