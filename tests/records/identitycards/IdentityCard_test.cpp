/*
 * Checks the identity card as a printed line and as fields of a contractor's row. The line is
 * built from number, issuer and date without a database, so those tests use plain TEST. The row
 * test lets the card fill a dataset row that the caller has opened, and the caller posts or
 * cancels it. The date travels as ISO text in the card and as a date or NULL in the table.
 */
#include "RecordsFixture.h"

#include "records/identitycards/IdentityCard.h"

namespace {

TEST(IdentityCardTest, ThePrintLineInTheSixLanguages) {
  // The spaces around the number must not reach the line, and the ISO date is printed as
  // day.month.year.
  const IdentityCard card(QStringLiteral(" AB1234567 "), QStringLiteral("2015-03-14"), QStringLiteral("Prezydent Miasta"));
  // The position is the language index: Polish, English, German, Czech, French, Slovak.
  const char* expected[] = {
      "Numer dowodu osobistego: AB1234567 wydany przez: Prezydent Miasta dnia: 14.03.2015",
      "Number of the identity card: AB1234567 issued by: Prezydent Miasta with date: 14.03.2015",
      "Nummer des Personalausweises: AB1234567 ausgegeben durch: Prezydent Miasta am: 14.03.2015",
      "Osobní identifikační číslo: AB1234567 vydal: Prezydent Miasta dne: 14.03.2015",
      "Numéro d'identification personnel: AB1234567 publié par: Prezydent Miasta le: 14.03.2015",
      "Osobné identifikačné číslo: AB1234567 vydal: Prezydent Miasta dňa: 14.03.2015",
  };
  for (int language = 0; language < 6; ++language)
    EXPECT_EQ(card.getPrintText(language), QString::fromUtf8(expected[language])) << language;
}

struct LineCase {
  IdentityCard card;
  const char* line;
};

TEST(IdentityCardTest, ThePrintLineLeavesOutWhatIsMissing) {
  // Without a number the whole line is empty, even with date and issuer given. Otherwise a missing
  // part takes its label with it, and a date already written as 14.03.2015 passes unchanged.
  const LineCase cases[] = {
      {IdentityCard({}, QStringLiteral("2015-03-14"), QStringLiteral("Urząd")), ""},
      {IdentityCard(QStringLiteral("AB1"), {}, {}), "Numer dowodu osobistego: AB1"},
      {IdentityCard(QStringLiteral("AB1234567"), QStringLiteral("2015-03-14"), {}),
       "Numer dowodu osobistego: AB1234567 dnia: 14.03.2015"},
      {IdentityCard(QStringLiteral("AB1"), QStringLiteral("14.03.2015"), {}), "Numer dowodu osobistego: AB1 dnia: 14.03.2015"},
  };
  for (const LineCase& c : cases) EXPECT_EQ(c.card.getPrintText(0), QString::fromUtf8(c.line)) << c.line;
  // Only the number is trimmed, and only at its ends; the issuer keeps each space.
  const IdentityCard spaced(QStringLiteral(" AB 123 "), {}, QStringLiteral(" Urząd  Miasta "));
  EXPECT_EQ(spaced.getNumber(), QStringLiteral("AB 123"));
  EXPECT_EQ(spaced.getIssuedBy(), QStringLiteral(" Urząd  Miasta "));
  // Only the case of one letter in the issuer differs, which is enough to make the cards unequal.
  EXPECT_FALSE(spaced.equals(IdentityCard(QStringLiteral("AB 123"), {}, QStringLiteral(" urząd  Miasta "))));
  EXPECT_TRUE(spaced.equals(IdentityCard(QStringLiteral("AB 123"), {}, QStringLiteral(" Urząd  Miasta "))));
}

class IdentityCardRowTest : public RecordsFixture {};

TEST_F(IdentityCardRowTest, TheDateIsStoredAsADateOrNull) {
  platform::Dataset* purchasers = module->getTable(DatasetKind::Kontrahenci);
  for (const auto& [ident, date] : {std::pair{"K1", "2015-03-14"}, std::pair{"K2", ""}}) {
    // save() sets fields only, so the row must be opened before it and posted after it.
    purchasers->append();
    purchasers->setValue(QStringLiteral("IDENT"), QLatin1String(ident));
    IdentityCard(QStringLiteral("AB1"), QLatin1String(date), QStringLiteral("Urząd")).save(*purchasers);
    purchasers->post();
  }
  EXPECT_EQ(value(QStringLiteral("SELECT DOWOD_DATA FROM KONTRAHENCI WHERE IDENT = 'K1'")).toDate(), QDate(2015, 3, 14));
  EXPECT_FALSE(value(QStringLiteral("SELECT DOWOD_DATA FROM KONTRAHENCI WHERE IDENT = 'K2'")).isValid());
  IdentityCard read;
  // load() reads the dataset's current row, so the row has to be located first.
  ASSERT_TRUE(DataAccessI::locateInTable(DatasetKind::Kontrahenci, QStringLiteral("IDENT"), QStringLiteral("K2"), 0));
  read.load(*purchasers);
  EXPECT_TRUE(read.equals(IdentityCard(QStringLiteral("AB1"), {}, QStringLiteral("Urząd"))));
  ASSERT_TRUE(DataAccessI::locateInTable(DatasetKind::Kontrahenci, QStringLiteral("IDENT"), QStringLiteral("K1"), 0));
  read.load(*purchasers);
  EXPECT_EQ(read.getDateOfIssue(), QStringLiteral("2015-03-14"));
  // A date text that is no date is the dataset's error, raised to the owner.
  purchasers->edit();
  EXPECT_ANY_THROW(IdentityCard(QStringLiteral("AB1"), QStringLiteral("jutro"), {}).save(*purchasers));
  // The row is still being edited after the throw; cancel() drops whatever was set before the date
  // failed.
  purchasers->cancel();
}

}  // namespace
