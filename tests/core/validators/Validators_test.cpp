/*
 * Feeds tables of texts to the tax id, PESEL, e-mail and SMTP helpers and compares each answer
 * with the expected one. In the parameterized suites a table row becomes a gtest case of its own;
 * the check-digit warning and the one-digit sweep loop inside a test body instead and put the text
 * at fault in the failure message. No state passes from one case to another.
 */
#include "core/validators/Validators.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct IdCase {
  const char* text;
  bool valid;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of IdCase;
// without it a failing row prints as raw bytes. The quotes make blank texts visible.
void PrintTo(const IdCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Nip : public ::testing::TestWithParam<IdCase> {};
TEST_P(Nip, ChecksDigitsAndChecksum) { EXPECT_EQ(isValidNip(QString::fromUtf8(GetParam().text)), GetParam().valid); }
// For 526000124 the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 give 30+10+42+5+12+28 = 127, and 127 mod 11
// = 6, the tenth digit. Dashes, spaces and an upper-case PL are accepted, a lower-case pl is not.
INSTANTIATE_TEST_SUITE_P(Cases, Nip, ::testing::Values(
    IdCase{"5260001246", true}, IdCase{"526-000-12-46", true}, IdCase{"PL5260001246", true},
    IdCase{"PL 526-000-12-46", true}, IdCase{" 526 000 12 46 ", true},
    IdCase{"5260001245", false}, IdCase{"DE5260001246", false}, IdCase{"pl5260001246", false},
    IdCase{"526000124", false}, IdCase{"52600012461", false}, IdCase{"", false}, IdCase{"   ", false},
    // The weighted sum of 123456789 leaves 10: no tenth digit can match.
    IdCase{"1234567890", false}, IdCase{"1234567891", false}, IdCase{"1234567899", false},
    IdCase{"0000000000", true}));

// A Polish-looking tax id with a wrong check digit is told apart from sound, empty and
// foreign numbers; a party is asked about it only when the number was typed or changed.
TEST(NipCheckDigit, WrongOnlyForTenDigitsThatDoNotAddUp) {
  // Here a lower-case pl does count as Polish. 526000124 and 52600012456 are not ten digits long,
  // so they are not reported as check-digit mistakes.
  const struct {
    const char* text;
    bool wrong;
  } cases[] = {
      {"5260001245", true},       {"526-000-12-45", true},   {"PL 526 000 12 45", true}, {"pl5260001245", true},
      {"1234567890", true},       {"5260001246", false},     {"PL5260001246", false},    {"", false},
      {"   ", false},             {"DE123456789", false},    {"526000124", false},       {"52600012456", false},
      {"GB 123 4567 89", false},  {"CHE-123.456.789", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hasWrongNipCheckDigit(QString::fromUtf8(c.text)), c.wrong) << c.text;
  EXPECT_TRUE(nipNeedsConfirmation(QStringLiteral("5260001245"), QString()));
  EXPECT_TRUE(nipNeedsConfirmation(QStringLiteral("5260001245"), QStringLiteral("5260001246")));
  // The leading space is not a change, so a number that was already wrong is not asked about
  // again.
  EXPECT_FALSE(nipNeedsConfirmation(QStringLiteral(" 5260001245"), QStringLiteral("5260001245")));
  EXPECT_FALSE(nipNeedsConfirmation(QStringLiteral("5260001246"), QString()));
  EXPECT_FALSE(nipNeedsConfirmation(QString(), QStringLiteral("5260001245")));
}

class Pesel : public ::testing::TestWithParam<IdCase> {};
TEST_P(Pesel, ChecksLengthDigitsAndChecksum) {
  EXPECT_EQ(isValidPesel(QString::fromUtf8(GetParam().text)), GetParam().valid);
}
// For 4405140135 the weights 1, 3, 7, 9, repeated, sum to 101, and 10 - 101 mod 10 = 9, the last
// digit. Outer spaces are dropped, inner ones are not. Eleven zeros pass, so the date part is not
// checked.
INSTANTIATE_TEST_SUITE_P(Cases, Pesel, ::testing::Values(
    IdCase{"44051401359", true}, IdCase{" 44051401359 ", true}, IdCase{"00000000000", true},
    IdCase{"44051401358", false}, IdCase{"4405140135", false}, IdCase{"440514013590", false},
    IdCase{"4405140135a", false}, IdCase{"4405 401359", false}, IdCase{"", false}));

// Every digit of a valid number weighs in its checksum: a valid number is accepted, and
// each change of one digit, at any position and to any other digit, is refused. The numbers
// have no zero digit, so no weight is multiplied away.
struct ChecksumCase {
  const char* kind;
  bool (*isValid)(const QString&);
  std::vector<const char*> numbers;
};

void PrintTo(const ChecksumCase& c, std::ostream* os) { *os << c.kind; }

class OneDigitChanges : public ::testing::TestWithParam<ChecksumCase> {};
TEST_P(OneDigitChanges, AreAllRefused) {
  for (const char* number : GetParam().numbers) {
    const QString valid = QString::fromLatin1(number);
    ASSERT_FALSE(valid.contains(u'0')) << number;
    EXPECT_TRUE(GetParam().isValid(valid)) << number;
    for (int position = 0; position < valid.size(); ++position)
      for (char digit = '0'; digit <= '9'; ++digit) {
        // Writing the same digit back would leave the number valid. The other nine must fail: 90
        // refusals for a NIP, 99 for a PESEL.
        if (valid[position] == QLatin1Char(digit)) continue;
        QString changed = valid;
        changed[position] = QLatin1Char(digit);
        EXPECT_FALSE(GetParam().isValid(changed)) << changed.toStdString();
      }
  }
}
INSTANTIATE_TEST_SUITE_P(
    Numbers, OneDigitChanges,
    ::testing::Values(ChecksumCase{"NIP", &isValidNip,
                                   {"5266371292", "6772619412", "7252772421", "7799712414", "8947141933", "5835739256"}},
                      ChecksumCase{"PESEL", &isValidPesel, {"87121589881", "92112394399", "75112983284", "64121753294"}}),
    [](const ::testing::TestParamInfo<ChecksumCase>& info) { return std::string(info.param.kind); });

class Email : public ::testing::TestWithParam<IdCase> {};
TEST_P(Email, NeedsAtAndALaterDot) { EXPECT_EQ(isValidEmail(QString::fromUtf8(GetParam().text)), GetParam().valid); }
// Blank text passes. Otherwise a dot must follow the @ with something after it: jan.kowalski@firma
// has its dot too early, and jan@firma. ends on it.
INSTANTIATE_TEST_SUITE_P(Cases, Email, ::testing::Values(
    IdCase{"", true}, IdCase{"  ", true}, IdCase{"jan@firma.pl", true}, IdCase{"@firma.pl", true},
    IdCase{"jan@.pl", true}, IdCase{"jan.kowalski@firma", false}, IdCase{"jan@firma", false},
    IdCase{"jan@firma.", false}, IdCase{"firma.pl", false}, IdCase{"a@b@c.pl", true}));

struct SmtpCase {
  const char* email;
  const char* host;  // nullptr: nothing changes
};

class SmtpSuggestion : public ::testing::TestWithParam<SmtpCase> {};
TEST_P(SmtpSuggestion, FillsHostAndPortForKnownDomains) {
  // Start values that differ from every expected suggestion, so a row with a null host shows that
  // both were left alone.
  QString host = QStringLiteral("old.host");
  QString port = QStringLiteral("25");
  detectSmtpServer(QString::fromUtf8(GetParam().email), host, port);
  if (GetParam().host == nullptr) {
    EXPECT_EQ(host, QStringLiteral("old.host"));
    EXPECT_EQ(port, QStringLiteral("25"));
  } else {
    EXPECT_EQ(host, QString::fromUtf8(GetParam().host));
    EXPECT_EQ(port, QStringLiteral("465"));
  }
}
// Domains are compared whole and with case: GMAIL.COM and sub.gmail.com match nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SmtpSuggestion, ::testing::Values(
    SmtpCase{"jan@gmail.com", "smtp.gmail.com"}, SmtpCase{"jan@onet.pl", "smtp.poczta.onet.pl"},
    SmtpCase{"jan@op.pl", "smtp.poczta.onet.pl"}, SmtpCase{"jan@buziaczek.pl", "smtp.poczta.onet.pl"},
    SmtpCase{"jan@wp.pl", "smtp.wp.pl"}, SmtpCase{"jan@interia.pl", "poczta.interia.pl"},
    SmtpCase{"jan@poczta.fm", "poczta.interia.pl"}, SmtpCase{"jan@GMAIL.COM", nullptr},
    SmtpCase{"jan@firma.pl", nullptr}, SmtpCase{"jan@gmail", nullptr}, SmtpCase{"", nullptr},
    SmtpCase{"jan@sub.gmail.com", nullptr}));

}  // namespace
