// The currency value of a document.
#include "documents/currency/Currency.h"

#include <gtest/gtest.h>

// Exercises the currency value through its constructor, setters and getters, without a database or
// a fixture. The setters guard their input, replacing a bad rate and emptying a bad table number,
// while the constructor stores the rate it is given. The stored code, multiplier, rate, table
// number and date then feed two results: the printed rate line, which also depends on a print
// flag, and the conversion to złoty.
TEST(Currency, NewValueIsOneZloty) {
  const currency value;
  EXPECT_EQ(value.getCode(false), QStringLiteral("PLN"));
  EXPECT_EQ(value.getCode(true), QStringLiteral("zł"));
  EXPECT_EQ(value.getMultiplier(), 1);
  EXPECT_EQ(value.getRate(), 1.0);
  EXPECT_TRUE(value.getTableNumber().isEmpty());
  EXPECT_TRUE(value.getDate().isEmpty());
  EXPECT_FALSE(value.getPrintRate());
  EXPECT_FALSE(value.getPrintTableNumber());
  EXPECT_FALSE(value.getPrintPlnSummary());
  EXPECT_EQ(value.getRateText(), QStringLiteral("1 zł / 1 PLN"));
}

TEST(Currency, RateSetterKeepsTheRatePositive) {
  currency value;
  for (double bad : {0.0, -4.2}) {
    // A good rate is set before each bad one, which shows that 0 and -4.2 reset the rate to 1.0
    // and do not leave the earlier 3.5 in place.
    value.setRate(3.5);
    value.setRate(bad);
    EXPECT_EQ(value.getRate(), 1.0) << bad;
  }
  value.setRate(4.2512);
  EXPECT_EQ(value.getRate(), 4.2512);
  // The constructor takes the rate as given.
  EXPECT_EQ(currency(QStringLiteral("EUR"), 1, 0.0, QString()).getRate(), 0.0);
  EXPECT_EQ(currency(QStringLiteral("EUR"), 1, -2.0, QString()).getRate(), -2.0);
}

TEST(Currency, OnlyTheExactCodePlnReadsAsZloty) {
  currency value;
  const struct {
    const char* code;
    const char* withFlag;
  } cases[] = {{"PLN", "zł"}, {"pln", "pln"}, {"Pln", "Pln"}, {"zł", "zł"}, {"EUR", "EUR"}, {"", ""}};
  // The flag swaps the stored code for the złoty sign on an exact, case-sensitive match with PLN;
  // without the flag the code comes back as stored.
  for (const auto& c : cases) {
    value.setCode(QString::fromUtf8(c.code));
    EXPECT_EQ(value.getCode(true), QString::fromUtf8(c.withFlag)) << c.code;
    EXPECT_EQ(value.getCode(false), QString::fromUtf8(c.code)) << c.code;
  }
}

TEST(Currency, TableNumberStartsWithADigitOrIsEmpty) {
  currency value;
  const struct {
    const char* given;
    // Just the first character decides: 9abc passes, while a leading space is enough to refuse an
    // otherwise good number.
    const char* stored;
  } cases[] = {{"245/A/NBP/2017", "245/A/NBP/2017"}, {"0", "0"},         {"A/245", ""},
               {" 245/A/NBP/2017", ""},                {"", ""},          {"9abc", "9abc"}};
  for (const auto& c : cases) {
    // A valid number is stored first, so an empty result proves that a refused one clears the
    // field and does not keep the old value.
    value.setTableNumber(QStringLiteral("1/A/NBP/2017"));
    value.setTableNumber(QString::fromUtf8(c.given));
    EXPECT_EQ(value.getTableNumber(), QString::fromUtf8(c.stored)) << c.given;
  }
}

TEST(Currency, AssignKeepsTheReceiversPrintFlags) {
  currency source(QStringLiteral("EUR"), 1, 4.2512, QStringLiteral("2017-12-18"));
  source.setTableNumber(QStringLiteral("245/A/NBP/2017"));
  currency target;
  // The source keeps its flags at the default false, so flags still true after assign cannot have
  // come from it.
  target.setPrintRate(true);
  target.setPrintTableNumber(true);
  target.setPrintPlnSummary(true);
  target.assign(source);
  EXPECT_EQ(target.getCode(false), QStringLiteral("EUR"));
  EXPECT_EQ(target.getMultiplier(), 1);
  EXPECT_EQ(target.getRate(), 4.2512);
  EXPECT_EQ(target.getDate(), QStringLiteral("2017-12-18"));
  EXPECT_EQ(target.getTableNumber(), QStringLiteral("245/A/NBP/2017"));
  EXPECT_TRUE(target.getPrintRate());
  EXPECT_TRUE(target.getPrintTableNumber());
  EXPECT_TRUE(target.getPrintPlnSummary());

  // A copy takes the flags too.
  const currency copy = target;
  EXPECT_TRUE(copy.getPrintPlnSummary());
  EXPECT_EQ(copy.getRate(), 4.2512);
}

TEST(Currency, RateLine) {
  // The line quotes the rate for the whole multiplier, here 100 HUF, with a decimal comma.
  currency value(QStringLiteral("HUF"), 100, 1.2345, QStringLiteral("2017-12-18"));
  EXPECT_EQ(value.getRateText(), QStringLiteral("1,2345 zł / 100 HUF"));

  value.setTableNumber(QStringLiteral("245/A/NBP/2017"));
  EXPECT_EQ(value.getRateText(), QStringLiteral("1,2345 zł / 100 HUF"));  // table number not asked for

  // The table part needs both the flag and a number. The date is printed as day.month.year and
  // follows the number.
  value.setPrintTableNumber(true);
  EXPECT_EQ(value.getRateText(), QStringLiteral("1,2345 zł / 100 HUF    tabela 245/A/NBP/2017   18.12.2017"));

  value.setDate(QString());
  EXPECT_EQ(value.getRateText(), QStringLiteral("1,2345 zł / 100 HUF    tabela 245/A/NBP/2017"));

  value.setDate(QStringLiteral("2017-12-18"));
  // Without a number the date disappears as well, although it is set and the flag is still on.
  value.setTableNumber(QString());
  EXPECT_EQ(value.getRateText(), QStringLiteral("1,2345 zł / 100 HUF"));

  // The code is printed as stored, a złoty document's PLN included.
  const currency zloty(QStringLiteral("PLN"), 1, 1.0, QString());
  EXPECT_EQ(zloty.getRateText(), QStringLiteral("1 zł / 1 PLN"));
  const currency euro(QStringLiteral("EUR"), 1, 4.21, QString());
  EXPECT_EQ(euro.getRateText(), QStringLiteral("4,21 zł / 1 EUR"));
}

// A currency quoted per 100 or 10 000 units converts per unit: 10 000 HUF at
// 1,1033 zł / 100 HUF are 110,33 zł, not 11 033 zł.
TEST(Currency, ConvertsPerUnitOfTheQuote) {
  struct Case {
    const char* code;
    int multiplier;
    double rate;
    double amount;
    double zloty;
  };
  const Case cases[] = {
      {"HUF", 100, 1.1033, 10000.0, 110.33},
      {"IDR", 10000, 2.4712, 1000000.0, 247.12},
      {"EUR", 1, 4.2512, 100.0, 425.12},
      {"XXX", 0, 3.5, 2.0, 7.0},  // a multiplier below 1 counts as 1
  };
  for (const Case& c : cases) {
    const currency value(QLatin1String(c.code), c.multiplier, c.rate, QString());
    // Both ways of converting must agree: for IDR 2.4712 / 10 000 × 1 000 000 = 247.12. The
    // tolerance absorbs floating-point rounding.
    EXPECT_NEAR(value.toZloty(c.amount), c.zloty, 1e-9) << c.code;
    EXPECT_NEAR(value.getUnitRate() * c.amount, c.zloty, 1e-9) << c.code;
  }
}
