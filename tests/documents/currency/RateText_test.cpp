// A typed exchange rate as the document takes it.
#include "documents/currency/RateText.h"

#include <gtest/gtest.h>

namespace {

// Runs typed rates through checkedRateText with a currency code and compares the text that comes
// back, written with a decimal comma.
struct RateCase {
  const char* typed;
  const char* code;
  const char* expected;
};

TEST(RateText, ATypedRateIsReadAsANumberAndOnlyAPositiveOneIsTaken) {
  // A second comma is dropped, so 4,2,5 reads as 4,25; PLN gives 1 whatever was typed.
  const RateCase cases[] = {
      {"4.25", "EUR", "4,25"},      {"4,2512", "EUR", "4,2512"}, {" 4,25 zł", "EUR", "4,25"},
      {"4,2,5", "EUR", "4,25"},     {"-3", "EUR", "1"},           {"0", "EUR", "1"},
      {"0,0", "EUR", "1"},          {"abc", "EUR", "1"},          {"", "EUR", "1"},
      {"4,5", "PLN", "1"},          {"1", "PLN", "1"},            {"0,5", "PLN", "1"},
      {"118,25", "HUF", "118,25"},
  };
  for (const RateCase& c : cases)
    EXPECT_EQ(checkedRateText(QString::fromUtf8(c.typed), QLatin1String(c.code)), QString::fromUtf8(c.expected))
        << c.typed << " " << c.code;
}

}  // namespace
