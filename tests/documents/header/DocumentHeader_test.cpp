// The document header and its printout wording.
#include "core/app/Weakmethods.h"
#include "documents/header/DocumentHeader.h"

#include <gtest/gtest.h>

namespace {

// Checks a document header as a holder of texts and dates and as the source of their printed
// wording. The helper builds headers that differ just in payment term and form; the dates are
// fixed at 10 January 2017 for issue, 24 January for payment and 9 January for sale, and the
// expected texts below are derived from them. The tests then read the getters back, with small
// tables for the wording by language.
SmartRef<DocumentHeader> headerWith(const char* paymentTerm, const char* paymentForm = "przelewem") {
  return SmartRef<DocumentHeader>::adopt(new DocumentHeader(
      QStringLiteral("Kraków"), QString::fromUtf8(paymentForm), QString::fromUtf8(paymentTerm), QDate(2017, 1, 10),
      QDate(2017, 1, 24), QDate(2017, 1, 9), QStringLiteral("ZAM/7"), QStringLiteral("extra"),
      QStringLiteral("sprzedaż"), QStringLiteral("07"), QStringLiteral("KR 12345")));
}

QString u8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(DocumentHeader, KeepsWhatItWasBuiltWith) {
  const auto header = headerWith("14 dni");
  EXPECT_EQ(header->getPlaceOfIssue(), u8("Kraków"));
  EXPECT_EQ(header->getOrder(), QStringLiteral("ZAM/7"));
  EXPECT_EQ(header->getExtraText(), QStringLiteral("extra"));
  EXPECT_EQ(header->getEconomicEvent(), u8("sprzedaż"));
  EXPECT_EQ(header->getLedgerColumn(), QStringLiteral("07"));
  EXPECT_EQ(header->getRegistration(), QStringLiteral("KR 12345"));
  EXPECT_EQ(header->getIssueDate(), QDate(2017, 1, 10));
  EXPECT_EQ(header->getPaymentDate(), QDate(2017, 1, 24));
  EXPECT_EQ(header->getSaleDate(), QDate(2017, 1, 9));
}

TEST(DocumentHeader, DefaultHeaderIsDatedToday) {
  // The clock is pinned only while the header is built and released before the checks, so the
  // dates must be taken by the constructor and not worked out again in the getters.
  setCurrentDateTime(QDateTime(QDate(2017, 2, 14), QTime(9, 15)));
  const auto header = SmartRef<DocumentHeader>::adopt(new DocumentHeader());
  setCurrentDateTime(std::nullopt);
  EXPECT_EQ(header->getIssueDate(), QDate(2017, 2, 14));
  EXPECT_EQ(header->getPaymentDate(), QDate(2017, 2, 14));
  EXPECT_EQ(header->getSaleDate(), QDate(2017, 2, 14));
  EXPECT_TRUE(header->getPlaceOfIssue().isEmpty());
  EXPECT_TRUE(header->getPaymentForm(1).isEmpty());
  EXPECT_TRUE(header->getPaymentTerm(false, false, 0).isEmpty());
  EXPECT_EQ(header->getSaleDateText(false), QStringLiteral("14.02.2017"));
}

TEST(DocumentHeader, PaymentTermIsStoredInSmallLetters) {
  // The second argument is false here, so languages 1 and 2 leave the term in Polish; the next
  // test passes true and gets translations.
  EXPECT_EQ(headerWith("Zgodnie z umową")->getPaymentTerm(true, false, 1), u8("zgodnie z umową"));
  EXPECT_EQ(headerWith("14 DNI")->getPaymentTerm(false, false, 2), QStringLiteral("14 dni"));
}

// The agreed terms for contract and delivery print without a date even when one is asked for.
// Terms that name no length of time give way to the payment date alone, with or without the flag.
// The rest take the date in brackets on request, and a term without a translation, such as
// "Przedpłata", stays Polish.
TEST(DocumentHeader, PaymentTermForPrint) {
  const struct {
    const char* term;
    bool appendDate;
    int language;
    const char* expected;
  } cases[] = {
      {"Zgodnie z umową", false, 1, "according to the contract"},
      {"Zgodnie z umową", true, 1, "according to the contract"},
      {"Zgodnie z umową", true, 0, "zgodnie z umową"},
      {"Wybierz datę", false, 1, "24.01.2017"},
      {"Wybierz datę", true, 0, "24.01.2017"},
      {"Dzisiaj", true, 4, "24.01.2017"},
      {"Inne", false, 2, "24.01.2017"},
      {"W dniu wystawienia", true, 5, "24.01.2017"},
      {"14 dni", true, 2, "14 Tage (24.01.2017)"},
      {"14 dni", false, 2, "14 Tage"},
      {"14 dni", true, 0, "14 dni (24.01.2017)"},
      {"30 dni", true, 3, "30 dní (24.01.2017)"},
      {"W dniu dostawy", true, 4, "le jour de la livraison"},
      {"W dniu dostawy", false, 0, "w dniu dostawy"},
      {"Przedpłata", true, 1, "przedpłata (24.01.2017)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(headerWith(c.term)->getPaymentTerm(c.appendDate, true, c.language), u8(c.expected))
        << c.term << " / " << c.language << " / " << c.appendDate;
  }
}

// The translation follows the Polish form after a dash. The match depends on letter case, so
// "Przelewem" gets none, while "bacs" is printed twice because its translation is the same word.
TEST(DocumentHeader, PaymentFormWithItsTranslation) {
  const struct {
    const char* form;
    int language;
    const char* expected;
  } cases[] = {
      {"przelewem", 0, "przelewem"},
      {"przelewem", 1, "przelewem - money transfer"},
      {"gotówką", 2, "gotówką - Bargeld"},
      {"za pobraniem", 4, "za pobraniem - paiement à la livraison"},
      {"bacs", 1, "bacs - bacs"},
      {"payU", 1, "payU"},
      {"Przelewem", 1, "Przelewem"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(headerWith("14 dni", c.form)->getPaymentForm(c.language), u8(c.expected)) << c.form << " / " << c.language;
}

TEST(DocumentHeader, SaleDateText) {
  const auto header = headerWith("14 dni");
  EXPECT_EQ(header->getSaleDateText(false), QStringLiteral("09.01.2017"));
  EXPECT_EQ(header->getSaleDateText(true), u8("Styczeń 2017"));
}

TEST(DocumentHeader, SharedHoldersKeepItAlive) {
  SmartRef<DocumentHeader> first = headerWith("14 dni");
  SmartRef<DocumentHeader> second = first;
  // Dropping the first holder must leave the object to the second, which is read afterwards.
  first = SmartRef<DocumentHeader>();
  EXPECT_EQ(second->getOrder(), QStringLiteral("ZAM/7"));
}
