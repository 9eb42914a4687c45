// Amounts in words in the six printout languages.
#include "documents/words/AmountInWords.h"
#include "documents/words/NumberWords.h"
#include "platform/text/Cp1250.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The number is 64-bit because the cases run up to 999999999999, far beyond 32 bits. The words are
// UTF-8 and have to be decoded as such.
struct WordsCase {
  std::int64_t number;
  const char* words;
};

// The same numbers in every language: small numbers, the teens, tens with units, hundreds,
// thousands, millions and the largest whole number in words.
void expectNumbers(int language, std::initializer_list<WordsCase> cases) {
  // EXPECT rather than ASSERT, so one wrong form does not hide the others. The message carries
  // language and number because all cases fail on this same line.
  for (const WordsCase& c : cases)
    EXPECT_EQ(numberInWords(c.number, language), QString::fromUtf8(c.words)) << "language " << language << ": " << c.number;
}

// amountInWords() returns its text inside double quotes, and this adds them to the expected words.
// Results for amounts beyond the limit have no quotes and are compared without this helper.
QString quoted(const char* text) { return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"'); }

}  // namespace

// The number is read in groups of three digits, and each group picks the form of its scale word.
// Only a group of exactly 1 takes "tysiąc"; 2 and 22 take "tysiące"; 5, 12, 21, 101 and 112 take
// "tysięcy". So the last digit alone does not decide: 22000 and 12000 both end in 2 but differ,
// because the teens are an exception, also after a hundred. Groups of zero are left out, as in
// 1000001, "jeden milion jeden".
TEST(NumberWords, Polish) {
  expectNumbers(0, {{1, "jeden"},
                    {2, "dwa"},
                    {5, "pięć"},
                    {10, "dziesięć"},
                    {11, "jedenaście"},
                    {12, "dwanaście"},
                    {13, "trzynaście"},
                    {14, "czternaście"},
                    {15, "piętnaście"},
                    {16, "szesnaście"},
                    {17, "siedemnaście"},
                    {18, "osiemnaście"},
                    {19, "dziewiętnaście"},
                    {21, "dwadzieścia jeden"},
                    {22, "dwadzieścia dwa"},
                    {25, "dwadzieścia pięć"},
                    {100, "sto"},
                    {101, "sto jeden"},
                    {110, "sto dziesięć"},
                    {123, "sto dwadzieścia trzy"},
                    {1000, "jeden tysiąc"},
                    {1001, "jeden tysiąc jeden"},
                    {2000, "dwa tysiące"},
                    {5000, "pięć tysięcy"},
                    {12000, "dwanaście tysięcy"},
                    {12345, "dwanaście tysięcy trzysta czterdzieści pięć"},
                    {21000, "dwadzieścia jeden tysięcy"},
                    {22000, "dwadzieścia dwa tysiące"},
                    {101000, "sto jeden tysięcy"},
                    {112000, "sto dwanaście tysięcy"},
                    {114000, "sto czternaście tysięcy"},
                    {1000000, "jeden milion"},
                    {1000001, "jeden milion jeden"},
                    {2000000, "dwa miliony"},
                    {5000000, "pięć milionów"},
                    {1000000000, "jeden miliard"},
                    {2000000000, "dwa miliardy"},
                    {25000000000, "dwadzieścia pięć miliardów"},
                    {999999999999,
                     "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów "
                     "dziewięćset dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć"}});
}

// Tens and units are hyphenated, hundreds follow without "and", and scale words stay singular.
// 12345 splits into 12 and 345, giving "twelve thousand" and "three hundred forty-five".
TEST(NumberWords, English) {
  expectNumbers(1, {{1, "one"},
                    {2, "two"},
                    {5, "five"},
                    {11, "eleven"},
                    {12, "twelve"},
                    {13, "thirteen"},
                    {14, "fourteen"},
                    {15, "fifteen"},
                    {16, "sixteen"},
                    {17, "seventeen"},
                    {18, "eighteen"},
                    {19, "nineteen"},
                    {20, "twenty"},
                    {21, "twenty-one"},
                    {22, "twenty-two"},
                    {25, "twenty-five"},
                    {100, "one hundred"},
                    {101, "one hundred one"},
                    {110, "one hundred ten"},
                    {1000, "one thousand"},
                    {1001, "one thousand one"},
                    {1234, "one thousand two hundred thirty-four"},
                    {2000, "two thousand"},
                    {5000, "five thousand"},
                    {12345, "twelve thousand three hundred forty-five"},
                    {1000000, "one million"},
                    {2000000, "two million"},
                    {2000000000, "two billion"},
                    {999999999999,
                     "nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred ninety-nine "
                     "thousand nine hundred ninety-nine"}});
}

// Units come before tens, so 21 is "ein" + "und" + "zwanzig". 1234 joins "eintausend",
// "zweihundert" and "vierunddreißig" without a space. Millions and milliards are separate nouns
// with a plural and take "eine" for one, while a closing 1 stays "ein", as in 1000001, "eine
// Million ein". 16, 17 and 30 are irregular and cannot be built from the unit's word.
TEST(NumberWords, GermanWritesNumbersBelowAMillionAsOneWord) {
  expectNumbers(2, {{1, "ein"},
                    {2, "zwei"},
                    {5, "fünf"},
                    {11, "elf"},
                    {12, "zwölf"},
                    {13, "dreizehn"},
                    {14, "vierzehn"},
                    {15, "fünfzehn"},
                    {16, "sechzehn"},
                    {17, "siebzehn"},
                    {18, "achtzehn"},
                    {19, "neunzehn"},
                    {21, "einundzwanzig"},
                    {22, "zweiundzwanzig"},
                    {25, "fünfundzwanzig"},
                    {30, "dreißig"},
                    {100, "einhundert"},
                    {101, "einhundertein"},
                    {110, "einhundertzehn"},
                    {121, "einhunderteinundzwanzig"},
                    {1000, "eintausend"},
                    {1001, "eintausendein"},
                    {1234, "eintausendzweihundertvierunddreißig"},
                    {2000, "zweitausend"},
                    {5000, "fünftausend"},
                    {12345, "zwölftausenddreihundertfünfundvierzig"},
                    {100000, "einhunderttausend"},
                    {1000000, "eine Million"},
                    {1000001, "eine Million ein"},
                    {2000000, "zwei Millionen"},
                    {21500000, "einundzwanzig Millionen fünfhunderttausend"},
                    {1000000000, "eine Milliarde"},
                    {3000000000, "drei Milliarden"},
                    {999999999999,
                     "neunhundertneunundneunzig Milliarden neunhundertneunundneunzig Millionen "
                     "neunhundertneunundneunzigtausendneunhundertneunundneunzig"}});
}

// The word for 2 depends on what follows: "dvě" at the end of a number, before "stě" and before
// "miliardy", but "dva" before "tisíce" and "miliony". One is likewise "jeden milion" but "jedna
// miliarda". Hundreds have three forms after the digit: "stě" for 2, "sta" for 3 and 4, "set" from
// 5 on. Thousands take "tisíce" after 2 to 4 and after 22, but "tisíc" after 12.
TEST(NumberWords, CzechFormsFollowTheNumber) {
  expectNumbers(3, {{1, "jeden"},
                    {2, "dvě"},
                    {5, "pět"},
                    {11, "jedenáct"},
                    {12, "dvanáct"},
                    {13, "třináct"},
                    {14, "čtrnáct"},
                    {15, "patnáct"},
                    {16, "šestnáct"},
                    {17, "sedmnáct"},
                    {18, "osmnáct"},
                    {19, "devatenáct"},
                    {21, "dvacet jeden"},
                    {22, "dvacet dvě"},
                    {25, "dvacet pět"},
                    {100, "sto"},
                    {101, "sto jeden"},
                    {110, "sto deset"},
                    {200, "dvě stě"},
                    {300, "tři sta"},
                    {400, "čtyři sta"},
                    {600, "šest set"},
                    {700, "sedm set"},
                    {1000, "jeden tisíc"},
                    {1001, "jeden tisíc jeden"},
                    {2000, "dva tisíce"},
                    {4000, "čtyři tisíce"},
                    {5000, "pět tisíc"},
                    {12000, "dvanáct tisíc"},
                    {12345, "dvanáct tisíc tři sta čtyřicet pět"},
                    {22000, "dvacet dva tisíce"},
                    {1000000, "jeden milion"},
                    {2000000, "dva miliony"},
                    {5000000, "pět milionů"},
                    {1000000000, "jedna miliarda"},
                    {2000000000, "dvě miliardy"},
                    {11000000000, "jedenáct miliard"},
                    {999999999999,
                     "devět set devadesát devět miliard devět set devadesát devět milionů devět set devadesát devět "
                     "tisíc devět set devadesát devět"}});
}

// The seventies and nineties count on from 60 and 80 with the teens: 77 is 60 + 17 and 99 is 80 +
// 19. "et" joins 21, 61 and 71 but not 81 or 91. "cents" and "vingts" keep their s only when no
// number word follows: 200 is "deux cents", 201 "deux cent un". "mille" counts as such a word, so
// 80000 has no s, whereas "millions" is a noun and 80000000 keeps it. 1000 is plain "mille",
// without "un".
TEST(NumberWords, FrenchJoinsAndAgreesAsWritten) {
  expectNumbers(4, {{1, "un"},
                    {2, "deux"},
                    {5, "cinq"},
                    {11, "onze"},
                    {12, "douze"},
                    {13, "treize"},
                    {14, "quatorze"},
                    {15, "quinze"},
                    {16, "seize"},
                    {17, "dix-sept"},
                    {18, "dix-huit"},
                    {19, "dix-neuf"},
                    {21, "vingt et un"},
                    {22, "vingt-deux"},
                    {25, "vingt-cinq"},
                    {61, "soixante et un"},
                    {70, "soixante-dix"},
                    {71, "soixante et onze"},
                    {77, "soixante-dix-sept"},
                    {80, "quatre-vingts"},
                    {81, "quatre-vingt-un"},
                    {90, "quatre-vingt-dix"},
                    {91, "quatre-vingt-onze"},
                    {99, "quatre-vingt-dix-neuf"},
                    {100, "cent"},
                    {101, "cent un"},
                    {110, "cent dix"},
                    {111, "cent onze"},
                    {200, "deux cents"},
                    {201, "deux cent un"},
                    {1000, "mille"},
                    {1001, "mille un"},
                    {2000, "deux mille"},
                    {5000, "cinq mille"},
                    {12345, "douze mille trois cent quarante-cinq"},
                    {21000, "vingt et un mille"},
                    {80000, "quatre-vingt mille"},
                    {200000, "deux cent mille"},
                    {1000000, "un million"},
                    {2000000, "deux millions"},
                    {80000000, "quatre-vingts millions"},
                    {200000000, "deux cents millions"},
                    {1000000000, "un milliard"},
                    {999999999999,
                     "neuf cent quatre-vingt-dix-neuf milliards neuf cent quatre-vingt-dix-neuf millions neuf cent "
                     "quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"}});
}

// Below a million everything is joined: 12345 is "dvanásť" + "tisíc" + "tristo" + "štyridsaťpäť".
// "tisíc" never changes here, but the 2 before it does: 2000 has "dve" and 22000 has "dva".
// Millions and milliards are spaced and follow the count, with one form for 1, another for 2 to 4
// and a third from 5.
TEST(NumberWords, SlovakWritesNumbersBelowAMillionAsOneWord) {
  expectNumbers(5, {{1, "jeden"},
                    {2, "dva"},
                    {5, "päť"},
                    {11, "jedenásť"},
                    {12, "dvanásť"},
                    {13, "trinásť"},
                    {14, "štrnásť"},
                    {15, "pätnásť"},
                    {16, "šestnásť"},
                    {17, "sedemnásť"},
                    {18, "osemnásť"},
                    {19, "devätnásť"},
                    {21, "dvadsaťjeden"},
                    {22, "dvadsaťdva"},
                    {25, "dvadsaťpäť"},
                    {100, "sto"},
                    {101, "stojeden"},
                    {110, "stodesať"},
                    {1000, "jedentisíc"},
                    {1001, "jedentisícjeden"},
                    {2000, "dvetisíc"},
                    {5000, "päťtisíc"},
                    {12345, "dvanásťtisíctristoštyridsaťpäť"},
                    {22000, "dvadsaťdvatisíc"},
                    {1000000, "jeden milión"},
                    {2000000, "dva milióny"},
                    {4000000, "štyri milióny"},
                    {5000000, "päť miliónov"},
                    {1000000000, "jedna miliarda"},
                    {2000000000, "dve miliardy"},
                    {5000000000, "päť miliárd"},
                    {999999999999,
                     "deväťstodeväťdesiatdeväť miliárd deväťstodeväťdesiatdeväť miliónov "
                     "deväťstodeväťdesiatdeväťtisícdeväťstodeväťdesiatdeväť"}});
}

// The text is the whole part in words, the currency, then the hundredths as two digits over 100.
// 1234.56 gives the words for 1234 and "56/100"; 2000000.01 keeps its leading zero as "01/100". A
// whole part of zero is written out as "zero", so 0.45 does not begin with the currency.
TEST(AmountInWords, PolishExamples) {
  const struct {
    double amount;
    const char* words;
  } cases[] = {
      {1234.56, "jeden tysiąc dwieście trzydzieści cztery zł 56/100"},
      {2000000, "dwa miliony zł 00/100"},
      {22000, "dwadzieścia dwa tysiące zł 00/100"},
      {12000, "dwanaście tysięcy zł 00/100"},
      {-5, "minus pięć zł 00/100"},
      {0, "zero zł 00/100"},
      {0.45, "zero zł 45/100"},
      {1000, "jeden tysiąc zł 00/100"},
      {1000001, "jeden milion jeden zł 00/100"},
      {12345.67, "dwanaście tysięcy trzysta czterdzieści pięć zł 67/100"},
      {2000000.01, "dwa miliony zł 01/100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(amountInWords(c.amount, QStringLiteral("PLN"), 0), quoted(c.words)) << c.amount;
}

// Polish is covered by the examples above, so the languages here start at 1. Only the number words
// change with the language: "zł" and the hundredths are the same in each.
TEST(AmountInWords, EveryLanguageCarriesCurrencyAndHundredths) {
  const struct {
    int language;
    const char* words;
  } cases[] = {
      {1, "twelve thousand three hundred forty-five zł 67/100"},
      {2, "zwölftausenddreihundertfünfundvierzig zł 67/100"},
      {3, "dvanáct tisíc tři sta čtyřicet pět zł 67/100"},
      {4, "douze mille trois cent quarante-cinq zł 67/100"},
      {5, "dvanásťtisíctristoštyridsaťpäť zł 67/100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(amountInWords(12345.67, QStringLiteral("PLN"), c.language), quoted(c.words)) << c.language;
}

// A correction that changes nothing, or a document of nothing, still states its amount in
// words.
TEST(AmountInWords, ZeroIsAWordInEveryLanguage) {
  // 0.07 and -0.5 show that the word for zero depends on the whole part alone, not on the amount
  // being nothing. At -0.5 the sign word still comes first, although the whole part has no sign of
  // its own.
  const struct {
    double amount;
    const char* currency;
    int language;
    const char* words;
  } cases[] = {
      {0, "PLN", 0, "zero zł 00/100"},   {0, "GBP", 1, "zero GBP 00/100"}, {0, "EUR", 2, "null EUR 00/100"},
      {0, "CZK", 3, "nula CZK 00/100"},  {0, "EUR", 4, "zéro EUR 00/100"}, {0, "EUR", 5, "nula EUR 00/100"},
      {0.07, "PLN", 2, "null zł 07/100"}, {-0.5, "EUR", 4, "moins zéro EUR 50/100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(amountInWords(c.amount, QString::fromLatin1(c.currency), c.language), quoted(c.words))
        << c.amount << " " << c.language;
  // A whole amount keeps its words: nothing of the zero reaches it.
  EXPECT_EQ(amountInWords(100, QStringLiteral("PLN"), 0), quoted("sto zł 00/100"));
}

TEST(AmountInWords, SignWordPerLanguage) {
  EXPECT_EQ(amountInWords(-5, QStringLiteral("EUR"), 4), quoted("moins cinq EUR 00/100"));
  EXPECT_EQ(amountInWords(-5, QStringLiteral("EUR"), 2), quoted("minus fünf EUR 00/100"));
  EXPECT_EQ(amountInWords(-0.45, QStringLiteral("EUR"), 1), quoted("minus zero EUR 45/100"));
}

// The code is compared with its case, so "pln" is printed as given. The replacement does not
// depend on the language: Czech text also gets "zł".
TEST(AmountInWords, OnlyTheExactCodePlnBecomesZloty) {
  EXPECT_EQ(amountInWords(1, QStringLiteral("EUR"), 0), quoted("jeden EUR 00/100"));
  EXPECT_EQ(amountInWords(1, QStringLiteral("pln"), 0), quoted("jeden pln 00/100"));
  EXPECT_EQ(amountInWords(1, QStringLiteral("PLN"), 3), quoted("jeden zł 00/100"));
  // With no currency one space remains between the words and the hundredths, not two.
  EXPECT_EQ(amountInWords(1, QString(), 1), quoted("one 00/100"));
}

TEST(AmountInWords, RoundsToTheGroszBeforeWriting) {
  // The nearest double to 2.005 lies slightly below it, so plain rounding of the binary value
  // would give 00. The result must follow the decimal number as written, which is 01.
  EXPECT_EQ(amountInWords(2.005, QStringLiteral("PLN"), 0), quoted("dwa zł 01/100"));
  EXPECT_EQ(amountInWords(0.994, QStringLiteral("PLN"), 0), quoted("zero zł 99/100"));
  // Rounding carries into the whole part: 0.995 becomes 1.00, hence "jeden" and 00. Splitting off
  // the whole part before rounding would leave "zero" with 100 hundredths.
  EXPECT_EQ(amountInWords(0.995, QStringLiteral("PLN"), 0), quoted("jeden zł 00/100"));
  // The sign is decided after rounding, so an amount that rounds to zero has no "minus".
  EXPECT_EQ(amountInWords(-0.001, QStringLiteral("PLN"), 0), quoted("zero zł 00/100"));
}

TEST(AmountInWords, TwelveDigitsAreTheLimit) {
  // The largest amount that can be written. Doubles near 10^12 lie about 0.0001 apart, so the 99
  // hundredths survive.
  EXPECT_EQ(amountInWords(999999999999.99, QStringLiteral("PLN"), 1),
            quoted("nine hundred ninety-nine billion nine hundred ninety-nine million nine hundred ninety-nine "
                   "thousand nine hundred ninety-nine zł 99/100"));
  // One step over the limit nothing is written, not even the quotes.
  EXPECT_EQ(amountInWords(1000000000000.0, QStringLiteral("PLN"), 0), QString());
  // A negative amount over the limit still yields its sign word with the space after it. A caller
  // that tests for an empty string to find such amounts will miss this one.
  EXPECT_EQ(amountInWords(-1000000000000.0, QStringLiteral("PLN"), 0), QStringLiteral("minus "));
  EXPECT_EQ(amountInWords(-1000000000000.0, QStringLiteral("PLN"), 4), QStringLiteral("moins "));
}

TEST(AmountTextInWords, ReadsTheWrittenAmount) {
  // The text is split at the decimal comma: "101,10" gives 101 for the words and 10 for the
  // hundredths.
  EXPECT_EQ(amountTextInWords(QStringLiteral("101,10"), QStringLiteral("PLN"), 4), quoted("cent un zł 10/100"));
  EXPECT_EQ(amountTextInWords(QStringLiteral("-1234,00"), QStringLiteral("EUR"), 2),
            quoted("minus eintausendzweihundertvierunddreißig EUR 00/100"));
  // Without the decimal separator there is no whole part to write.
  EXPECT_EQ(amountTextInWords(QStringLiteral("15"), QStringLiteral("PLN"), 0), QString());
  // Text that is not a number throws, and so does an empty string. That differs from "15" above,
  // which merely gives an empty result, so a caller has two outcomes to handle.
  EXPECT_THROW(amountTextInWords(QStringLiteral("12a,00"), QStringLiteral("PLN"), 0), std::invalid_argument);
  EXPECT_THROW(amountTextInWords(QString(), QStringLiteral("PLN"), 0), std::invalid_argument);
}

// Tries every group value from 1 to 999 in all six languages, 5994 numbers in total. ASSERT stops
// at the first bad one, where EXPECT could print thousands of failures with the same cause.
TEST(NumberWords, EveryLanguageFitsTheCodePageOfThePrintouts) {
  for (int language = 0; language <= 5; ++language) {
    for (std::int64_t number = 1; number < 1000; ++number) {
      // The factor repeats the three digits in all four groups: 345 becomes 345345345345. Each
      // value is thus tried as milliards, millions, thousands and units at once, and 999 gives
      // 999999999999, the largest number allowed. The product needs the 64-bit type of the loop
      // variable.
      const QString words = numberInWords(number * 1001001001, language);
      ASSERT_TRUE(platform::isCp1250Encodable(words)) << words.toStdString();
      // Two spaces in a row, or a space at either end, would mean that an empty part had been
      // joined in as if it were a word.
      ASSERT_FALSE(words.contains(QStringLiteral("  "))) << words.toStdString();
      ASSERT_EQ(words, words.trimmed()) << words.toStdString();
    }
  }
}
