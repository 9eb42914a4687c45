#include "platform/firebird/SqlText.h"

#include <gtest/gtest.h>

using platform::parseParameters;

TEST(SqlText, NamedAndPositionalParametersBecomeMarkersInOrder) {
  const auto p = parseParameters(QStringLiteral("UPDATE T SET A = :A, B = ? WHERE ID = :OLD_ID"));
  EXPECT_EQ(p.sql, QStringLiteral("UPDATE T SET A = ?, B = ? WHERE ID = ?"));
  EXPECT_EQ(p.names, (QStringList{QStringLiteral("A"), QString(), QStringLiteral("OLD_ID")}));
}

TEST(SqlText, QuotedTextAndCommentsKeepTheirColonsAndQuestionMarks) {
  const auto p = parseParameters(QStringLiteral(
      "SELECT 'a:b?', \"X:Y\" FROM T -- :not\n/* ? :no */ WHERE C = 'it''s :x' AND D = :D"));
  EXPECT_EQ(p.names, QStringList{QStringLiteral("D")});
  EXPECT_TRUE(p.sql.contains(QStringLiteral("'a:b?'")));
  EXPECT_TRUE(p.sql.contains(QStringLiteral("'it''s :x'")));
  EXPECT_TRUE(p.sql.endsWith(QStringLiteral("D = ?")));
}
