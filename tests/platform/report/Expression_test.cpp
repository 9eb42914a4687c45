/*
 * Checks the expressions a report evaluates and the bracketed templates that mix them with plain
 * text. The fixture fills one context with variables and a two-row dataset, and GoogleTest builds
 * it anew for each test, so a variable or page number set in one does not reach the next. Values
 * go from the source string through evaluate to displayText or isTrue, which the expectations
 * compare. Faults surface as ReportError, some already while the source is parsed, others only
 * when it meets the context.
 */
#include "platform/report/Expression.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportError.h"

#include <QDate>

#include <gtest/gtest.h>

using platform::Expression;
using platform::ReportContext;
using platform::ReportError;
using platform::TextTemplate;

namespace {

class ExpressionTest : public ::testing::Test {
 protected:
  // The adapter's name is the prefix expressions use, as in pozycje.BRUTTO. The context is given
  // the adapter's address and the adapter that of the rows, so they are members and live as long
  // as the test.
  ExpressionTest() : rows({"NAZWA", "BRUTTO"}), adapter(QStringLiteral("pozycje")) {
    context.setVariable(QStringLiteral("sNumer"), QStringLiteral("nr 12/2017"));
    context.setVariable(QStringLiteral("iCzcionka"), 9);
    context.setVariable(QStringLiteral("sBrutto"), 1234.5);
    context.setVariable(QStringLiteral("bLogo"), true);
    context.setVariable(QStringLiteral("sPusty"), QString());
    context.setVariable(QStringLiteral("dData"), QDate(2017, 12, 18));
    rows.addRow({QStringLiteral("Śruba"), 10.25});
    rows.addRow({QStringLiteral("Nakrętka"), 0.75});
    adapter.bind(&rows);
    context.addDataset(&adapter);
    // Puts the cursor on the first row, so a plain field reads Śruba or 10.25, while sum and count
    // still cover both rows: 10.25 + 0.75 = 11.
    rows.first();
  }

  QString text(const QString& expression) { return platform::displayText(Expression(expression).evaluate(context)); }

  ReportContext context;
  platform::MemoryDataset rows;
  platform::ReportDataAdapter adapter;
};

TEST_F(ExpressionTest, EvaluatesToTheTextsAPrintoutNeeds) {
  // Unary minus binds before the addition: with iCzcionka at 9, -9 + 1 gives -8, not -10. Whole
  // numbers divide to a fraction, and fixed groups digits only when its third argument asks for
  // it.
  const struct {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"7 / 2", "3,5"},
      {"-iCzcionka + 1", "-8"},
      {"'Rachunek ' + sNumer", "Rachunek nr 12/2017"},
      {"\"a\"\"b\"", "a\"b"},
      {"'Strona ' + 2", "Strona 2"},
      // Digit groups are joined by a no-break space: an amount never breaks across lines.
      {"money(sBrutto)", "1\u00a0234,50"},
      {"money(1234567.891)", "1\u00a0234\u00a0567,89"},
      {"money(2.5, 4)", "2,5000"},
      {"fixed(1234.5, 1, true)", "1\u00a0234,5"},
      {"fixed(1234.5, 1)", "1234,5"},
      {"money(-0.5)", "-0,50"},
      {"fixed(2.5, 3)", "2,500"},
      {"number(pozycje.BRUTTO)", "10,25"},
      {"date(dData, 'dd.MM.yyyy')", "18.12.2017"},
      {"date(dData)", "2017-12-18"},
      {"upper(pozycje.NAZWA)", "ŚRUBA"},
      {"iif(bLogo, 'tak', 'nie')", "tak"},
      {"iif(empty(sPusty), 'brak', sPusty)", "brak"},
      {"sum(pozycje.BRUTTO)", "11"},
      {"count(pozycje)", "2"},
      {"len(sNumer)", "10"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;
}

TEST_F(ExpressionTest, ComparesAndCombinesConditions) {
  // The dataset has no field BRAK, yet reading it does not throw: it equals both 0 and the empty
  // text. An unknown dataset does throw, as brak.POLE shows in the fault test.
  const struct {
    const char* expression;
    bool expected;
  } cases[] = {
      {"iCzcionka = 9", true},        {"iCzcionka <> 9", false},           {"sBrutto > 1000", true},
      {"sBrutto <= 1234.5", true},    {"sNumer = 'nr 12/2017'", true},     {"'a' < 'b'", true},
      {"bLogo and iCzcionka > 8", true}, {"not bLogo or empty(sPusty)", true}, {"not (bLogo and false)", true},
      {"pozycje.BRUTTO >= 10", true}, {"sPusty", false},                   {"dData < dData + 1", true},
      {"TRUE AND NOT False", true},   {"pozycje.BRAK = 0", true},          {"pozycje.BRAK = ''", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::isTrue(Expression(QString::fromUtf8(c.expression)).evaluate(context)), c.expected) << c.expression;
}

TEST_F(ExpressionTest, VariableTextsArePrintedAsTheyAreNeverEvaluated) {
  // A text in the quoted literal form loses only its enclosing quotes; brackets, quotes
  // and operators in it are data.
  context.setVariable(QStringLiteral("sUwagi"), QStringLiteral("\"[sNumer] + 1 „cytat” 'x'\""));
  // Were the value evaluated again, nr 12/2017 would stand in place of [sNumer].
  EXPECT_EQ(TextTemplate(QStringLiteral("Uwagi: [sUwagi]")).evaluate(context),
            QStringLiteral("Uwagi: [sNumer] + 1 „cytat” 'x'"));
  // A text with a line break comes without quotes and is kept whole.
  context.setVariable(QStringLiteral("sBlok"), QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"));
  EXPECT_EQ(text(QStringLiteral("sBlok")), QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"));
  // A text that is not a literal keeps all its quotes.
  context.setVariable(QStringLiteral("sCytat"), QStringLiteral("\"Zgoda\" i \"Pokój\""));
  // This value also begins and ends with a quote, so looking at its two ends is not enough to call
  // it a literal.
  EXPECT_EQ(text(QStringLiteral("sCytat")), QStringLiteral("\"Zgoda\" i \"Pokój\""));
  // Names of variables ignore letter case.
  EXPECT_EQ(text(QStringLiteral("SNUMER")), QStringLiteral("nr 12/2017"));
}

TEST_F(ExpressionTest, TextTemplatesMixLiteralsAndExpressions) {
  context.setPage(2, 3);
  EXPECT_EQ(TextTemplate(QStringLiteral("Strona [Page] z [TotalPages]")).evaluate(context), QStringLiteral("Strona 2 z 3"));
  // A doubled opening bracket prints one bracket, and the lone closing one after it is plain text.
  // The bracket quoted inside iif does not end the expression.
  EXPECT_EQ(TextTemplate(QStringLiteral("[[stałe] [iif(bLogo, ']', '[')]")).evaluate(context), QStringLiteral("[stałe] ]"));
  EXPECT_TRUE(TextTemplate(QStringLiteral("Strona [Page] z [TotalPages]")).reads(QStringLiteral("totalpages")));
  EXPECT_FALSE(TextTemplate(QStringLiteral("Strona [Page]")).reads(QStringLiteral("TotalPages")));
}

TEST_F(ExpressionTest, FaultsNameTheExpression) {
  // These break the grammar, so the constructor throws without needing a context.
  const char* malformed[] = {"1 +", "(1", "'open", "iCzcionka ! 2", "pozycje.", "a b"};
  for (const char* m : malformed) EXPECT_THROW(Expression(QString::fromUtf8(m)), ReportError) << m;
  EXPECT_THROW(TextTemplate(QStringLiteral("Strona [Page")), ReportError);

  // These parse, but name something unknown, divide by zero, lack an argument or sum a plain
  // variable.
  const char* failing[] = {"nieznana", "brak.POLE", "1 / 0", "nofunction(1)", "iif(1, 2)", "sum(sNumer)"};
  for (const char* f : failing) EXPECT_THROW(Expression(QString::fromUtf8(f)).evaluate(context), ReportError) << f;
  // EXPECT_THROW checks only the type, so the exception is caught here to read its message.
  try {
    Expression(QStringLiteral("nieznana + 1")).evaluate(context);
  } catch (const ReportError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("nieznana")));
  }
}

}  // namespace
