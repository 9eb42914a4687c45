/*
 * Checks the rules for reopening a stored document as plain functions: dates, flags and amounts go
 * in as arguments and nothing is read from a database or the clock. Most tests run a table of
 * cases and print the inputs on failure, so a new rule usually means a new row. The advance chain
 * is the one rule that needs lookups, and it gets them from an in-memory callable.
 */
#include "documents/issuing/ReopenRules.h"

#include "documents/advance/AdvanceTakeOver.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

using namespace reopenrules;

// The preset is matched whatever its letter case and replaced only if the issue date differs from
// the given today; other terms, the empty one included, pass through unchanged.
TEST(ReopenRulesTest, TodayPresetOfAnotherDayBecomesChooseDate) {
  const QDate today(2017, 3, 15);
  const struct {
    const char* term;
    QDate issued;
    const char* shown;
  } cases[] = {
      {"Dzisiaj", QDate(2017, 3, 14), "Wybierz datę"},
      {"DZISIAJ", QDate(2017, 2, 15), "Wybierz datę"},
      {"Dzisiaj", QDate(2017, 3, 15), "Dzisiaj"},
      {"14 dni", QDate(2017, 3, 14), "14 dni"},
      {"", QDate(2017, 3, 14), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(paymentTermAfterReopen(QString::fromUtf8(c.term), c.issued, today), QString::fromUtf8(c.shown))
        << c.term << " " << c.issued.toString().toStdString();
}

// A non-zero final flag wins and gives 2 even without a predecessor. Otherwise the predecessor
// decides between 0 and 1, and one made of blanks counts as none.
TEST(ReopenRulesTest, AdvanceStageFollowsTheFinalFlagThenThePredecessor) {
  EXPECT_EQ(advanceStage(0, QString()), 0);
  EXPECT_EQ(advanceStage(0, QStringLiteral("  ")), 0);
  EXPECT_EQ(advanceStage(0, QStringLiteral("FZ 1/2017")), 1);
  EXPECT_EQ(advanceStage(1, QStringLiteral("FZ 1/2017")), 2);
  EXPECT_EQ(advanceStage(2, QString()), 2);
}

// Kind 2 is the advance invoice and 1 the plain one. The mark decides only while both are stored;
// with neither stored the result falls back to 1.
TEST(ReopenRulesTest, CorrectionKindPrefersTheMarkWhenTheMarkedDocumentExists) {
  const struct {
    const char* mark;
    bool advanceStored, invoiceStored;
    int kind;
  } cases[] = {
      {"T", true, true, 2},    {"T", false, true, 1},  // marked, but only an invoice is stored
      {"F", true, true, 1},    {"F", true, false, 2},  // not marked, but only an advance invoice
      {"", false, false, 1},   {"y", true, false, 2},  {"tak", true, true, 2}, {"N", false, true, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(salesCorrectionKind(storedFlag(QLatin1String(c.mark)), c.advanceStored, c.invoiceStored), c.kind)
        << c.mark << c.advanceStored << c.invoiceStored;
}

TEST(ReopenRulesTest, AmountsDerivedFromStoredColumns) {
  EXPECT_DOUBLE_EQ(correctedAdvancePaid(1230.0, 430.5), 799.5);
  EXPECT_DOUBLE_EQ(correctedAdvancePaid(100.1, 100.1), 0.0);
  // A quantity of zero returns the gross undivided instead of dividing by it.
  EXPECT_DOUBLE_EQ(unitGross(100.0, 0.0, 2), 100.0);
  EXPECT_DOUBLE_EQ(unitGross(10.0, 3.0, 2), 3.33);
  EXPECT_DOUBLE_EQ(unitGross(10.0, 3.0, 3), 3.333);
  EXPECT_DOUBLE_EQ(unitGross(0.125, 1.0, 2), 0.13);  // half away from zero
  EXPECT_EQ(exportDeliveryDate(QDate(2017, 3, 1), QDate(2017, 2, 27)), QDate(2017, 2, 27));
  // A null second date falls back to the first.
  EXPECT_EQ(exportDeliveryDate(QDate(2017, 3, 1), QDate()), QDate(2017, 3, 1));
}

// The chain as stored, number -> (predecessor, paid).
struct Chain {
  QMap<QString, std::pair<QString, double>> rows;
  // An unknown number yields nullopt, which is how the walk learns that the chain has ended.
  std::optional<AdvanceChainLink> operator()(const QString& number) const {
    if (!rows.contains(number)) return std::nullopt;
    return AdvanceChainLink{number, rows[number].first, rows[number].second};
  }
};

TEST(ReopenRulesTest, EarlierPaymentsWalkBackAndEndOnMissingSelfOrLoop) {
  const struct {
    const char* name;
    Chain chain;
    const char* own;
    double earlier;
  } cases[] = {
      {"C after B after A", {{{"C", {"B", 300}}, {"B", {"A", 200}}, {"A", {"", 100}}}}, "C", 300},
      {"first of a chain", {{{"A", {"", 100}}}}, "A", 0},
      {"names itself", {{{"C", {"C", 300}}}}, "C", 0},
      {"loop back to itself", {{{"C", {"B", 300}}, {"B", {"C", 200}}}}, "C", 200},
      {"loop further back", {{{"C", {"B", 300}}, {"B", {"A", 200}}, {"A", {"B", 100}}}}, "C", 300},
      {"missing predecessor", {{{"C", {"B", 300}}, {"B", {"X", 200}}}}, "C", 200},
  };
  for (const auto& c : cases) {
    const QString own = QLatin1String(c.own);
    // The walk starts at the predecessor, so the document's own payment is left out. In "loop
    // further back" it adds B 200 and A 100, meets B again and stops at 300.
    EXPECT_DOUBLE_EQ(earlierAdvancePayments(own, c.chain.rows[own].first, c.chain), c.earlier) << c.name;
  }
}

}  // namespace
