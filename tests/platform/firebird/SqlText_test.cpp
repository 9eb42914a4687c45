/*
 * Checks two readers of SQL text that must pass over quoted text and comments: parseParameters
 * turns parameters into ? markers and lists their names, and splitOrderBy cuts the outer ordering
 * off a statement and splits it into items.
 */
#include "platform/firebird/SqlText.h"

#include <gtest/gtest.h>

using platform::parseParameters;

// The names run parallel to the markers: the bare ? holds a place without a name, so OLD_ID stays
// at index 2, that of its own marker.
TEST(SqlText, NamedAndPositionalParametersBecomeMarkersInOrder) {
  const auto p = parseParameters(QStringLiteral("UPDATE T SET A = :A, B = ? WHERE ID = :OLD_ID"));
  EXPECT_EQ(p.sql, QStringLiteral("UPDATE T SET A = ?, B = ? WHERE ID = ?"));
  EXPECT_EQ(p.names, (QStringList{QStringLiteral("A"), QString(), QStringLiteral("OLD_ID")}));
}

TEST(SqlText, QuotedTextAndCommentsKeepTheirColonsAndQuestionMarks) {
  const auto p = parseParameters(QStringLiteral(
      "SELECT 'a:b?', \"X:Y\" FROM T -- :not\n/* ? :no */ WHERE C = 'it''s :x' AND D = :D"));
  // D alone shows that :b, :Y, :not, :no and :x were passed over; the doubled quote in it''s does
  // not end its literal.
  EXPECT_EQ(p.names, QStringList{QStringLiteral("D")});
  EXPECT_TRUE(p.sql.contains(QStringLiteral("'a:b?'")));
  EXPECT_TRUE(p.sql.contains(QStringLiteral("'it''s :x'")));
  EXPECT_TRUE(p.sql.endsWith(QStringLiteral("D = ?")));
}

TEST(SqlText, TheOrderingIsTheLastOneOutsideParenthesesQuotesAndComments) {
  using platform::splitOrderBy;
  struct Case {
    const char* sql;
    const char* body;
    QStringList items;
  };
  // The body loses the white space before ORDER, while an item keeps its direction, as in 2 DESC.
  // A subquery's ordering stays in the body.
  const Case cases[] = {
      {"SELECT * FROM LUMENO ORDER BY DATA_WYST, NR_LUMENO;", "SELECT * FROM LUMENO",
       {QStringLiteral("DATA_WYST"), QStringLiteral("NR_LUMENO")}},
      {"SELECT * FROM LUMENO", "SELECT * FROM LUMENO", {}},
      {"select * from ZBIORCZE order by data_wyst,  char_length(trim(nr_lumeno)), trim(nr_lumeno)",
       "select * from ZBIORCZE",
       {QStringLiteral("data_wyst"), QStringLiteral("char_length(trim(nr_lumeno))"), QStringLiteral("trim(nr_lumeno)")}},
      {"SELECT * FROM (SELECT * FROM T ORDER BY A) D WHERE X = 'ORDER BY Y' ORDER BY 2 DESC",
       "SELECT * FROM (SELECT * FROM T ORDER BY A) D WHERE X = 'ORDER BY Y'", {QStringLiteral("2 DESC")}},
      {"SELECT \"ORDER\" FROM T -- ORDER BY Z\n ORDER\n  BY \"ORDER\" ASC", "SELECT \"ORDER\" FROM T -- ORDER BY Z",
       {QStringLiteral("\"ORDER\" ASC")}},
      {"SELECT BORDER_BY FROM T", "SELECT BORDER_BY FROM T", {}},
  };
  for (const Case& c : cases) {
    const auto split = splitOrderBy(QString::fromUtf8(c.sql));
    EXPECT_EQ(split.body, QString::fromUtf8(c.body)) << c.sql;
    EXPECT_EQ(split.items, c.items) << c.sql;
    EXPECT_FALSE(split.statement.endsWith(QLatin1Char(';'))) << c.sql;
  }
}
