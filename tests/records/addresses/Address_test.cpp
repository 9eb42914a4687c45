/*
 * Checks how an address is laid out for printing, how two addresses are compared, and how one
 * passes through seller and purchaser rows. The layout and comparison tests work on plain objects.
 * The row test needs the fixture's database: it saves one full address into both tables, makes
 * each row current again and loads it into objects that start out filled or empty, which shows
 * what a load leaves untouched.
 */
#include "RecordsFixture.h"

#include "records/addresses/Address.h"

namespace {

// Goes through fromUtf8 because the literals hold Polish letters. The country code is fixed at PL,
// as none of the expected lines prints it.
Address address(const char* street, const char* house, const char* flat, const char* code, const char* place,
                const char* country) {
  return Address(QString::fromUtf8(street), QString::fromUtf8(house), QString::fromUtf8(flat), QString::fromUtf8(code),
                 QString::fromUtf8(place), QString::fromUtf8(country), QStringLiteral("PL"));
}

struct LinesCase {
  Address address;
  const char* streetLine;
  const char* oneLine;
  const char* oneLineWithCountry;
  const char* english;
  const char* german;
};

TEST(AddressTest, PrintoutLines) {
  // With no street, the place takes its position before the house number: "Wola 12". The one-line
  // form still repeats the place after the postal code, while the foreign forms do not list it
  // again. A flat without a house number follows the street directly, as in "Długa/3", and empty
  // parts get no line or label of their own in the foreign forms.
  const LinesCase cases[] = {
      {address("Długa", "5", "3", "00-950", "Warszawa", "POLSKA"), "Długa 5/3", "Długa 5/3, 00-950 Warszawa",
       "Długa 5/3, 00-950 Warszawa, POLSKA", "Długa 5/3\r\nWarszawa\r\n00-950\r\nPOLSKA",
       "Strasse: Długa 5/3\r\nStadt: Warszawa\r\nPLZ: 00-950\r\nLand: POLSKA"},
      {address("", "12", "", "05-000", "Wola", ""), "Wola 12", "Wola 12, 05-000 Wola", "Wola 12, 05-000 Wola",
       "Wola 12\r\n05-000", "Stadt: Wola 12\r\nPLZ: 05-000"},
      {address("Długa", "", "3", "", "", ""), "Długa/3", "Długa/3", "Długa/3", "Długa/3", "Strasse: Długa/3"},
      {address("", "", "", "10115", "", "NIEMCY"), "", ", 10115", ", 10115, NIEMCY", "10115\r\nNIEMCY",
       "PLZ: 10115\r\nLand: NIEMCY"},
      {Address(), "", "", "", "", ""},
  };
  for (const LinesCase& c : cases) {
    const QString name = QString::fromUtf8(c.streetLine);
    EXPECT_EQ(c.address.getStreetLine(), name);
    EXPECT_EQ(c.address.getOneLine(false), QString::fromUtf8(c.oneLine)) << c.oneLine;
    EXPECT_EQ(c.address.getOneLine(true), QString::fromUtf8(c.oneLineWithCountry)) << c.oneLine;
    // Language 0 gives the one-line form with the country. 1 and 3 share the unlabelled lines, and
    // 2 puts a German label before each line.
    EXPECT_EQ(c.address.getForeignLines(0), QString::fromUtf8(c.oneLineWithCountry)) << c.oneLine;
    EXPECT_EQ(c.address.getForeignLines(1), QString::fromUtf8(c.english)) << c.oneLine;
    EXPECT_EQ(c.address.getForeignLines(3), QString::fromUtf8(c.english)) << c.oneLine;
    EXPECT_EQ(c.address.getForeignLines(2), QString::fromUtf8(c.german)) << c.oneLine;
  }
}

TEST(AddressTest, CompareTellsPrintedChangesFromOthers) {
  // The base for the comparisons: its flag is on and its last argument names a second place, Wola,
  // beside Warszawa.
  const Address seller(QStringLiteral("Długa"), QStringLiteral("5"), {}, QStringLiteral("00-950"),
                       QStringLiteral("Warszawa"), {}, {}, {}, QStringLiteral("POLSKA"), QStringLiteral("PL"), true,
                       QStringLiteral("Wola"));
  // Differs from seller in the flag alone, which compare reports as 2.
  const Address flagOff(QStringLiteral("Długa"), QStringLiteral("5"), {}, QStringLiteral("00-950"),
                        QStringLiteral("Warszawa"), {}, {}, {}, QStringLiteral("POLSKA"), QStringLiteral("PL"), false,
                        QStringLiteral("Wola"));
  // Differs in the country code as well as the flag. The result is 1, so the code's difference
  // outranks the flag's 2.
  const Address codeAndFlag(QStringLiteral("Długa"), QStringLiteral("5"), {}, QStringLiteral("00-950"),
                            QStringLiteral("Warszawa"), {}, {}, {}, QStringLiteral("POLSKA"), QStringLiteral("DE"),
                            false, QStringLiteral("Wola"));
  // Differs in one capital letter, so the comparison must be case-sensitive.
  const Address lowerPlace(QStringLiteral("Długa"), QStringLiteral("5"), {}, QStringLiteral("00-950"),
                           QStringLiteral("warszawa"), {}, {}, {}, QStringLiteral("POLSKA"), QStringLiteral("PL"), true,
                           QStringLiteral("Wola"));
  EXPECT_EQ(seller.compare(seller), 0);
  EXPECT_EQ(seller.compare(flagOff), 2);
  EXPECT_EQ(seller.compare(codeAndFlag), 1);
  EXPECT_EQ(seller.compare(lowerPlace), 1);
  // With the flag on, getPlace(true) returns the second place; with it off, the ordinary one.
  EXPECT_EQ(seller.getPlace(true), QStringLiteral("Wola"));
  EXPECT_EQ(flagOff.getPlace(true), QStringLiteral("Warszawa"));
  // A set flag with an empty second place gives an empty result, not Kraków.
  EXPECT_EQ(Address({}, {}, {}, {}, QStringLiteral("Kraków"), {}, {}, {}, {}, {}, true, {}).getPlace(true), QString());
  // The short constructor must leave the fields it does not take empty and the flag off.
  EXPECT_EQ(address("Długa", "5", "", "00-950", "Warszawa", "POLSKA")
                .compare(Address(QStringLiteral("Długa"), QStringLiteral("5"), {}, QStringLiteral("00-950"),
                                 QStringLiteral("Warszawa"), {}, {}, {}, QStringLiteral("POLSKA"), QStringLiteral("PL"),
                                 false, {})),
            0);
}

// A fixture of its own, so the tests above are spared the database copy and connection made for
// each test here.
class AddressRowTest : public RecordsFixture {};

// A purchaser's address leaves the seller-only columns alone; a seller's keeps them all.
TEST_F(AddressRowTest, AddressesAreWrittenIntoAndReadFromTheirOwnersRows) {
  // All the fields are filled, so a column lost on the way shows up in the comparison.
  const Address full(QStringLiteral("Długa"), QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("00-950"),
                     QStringLiteral("Warszawa"), QStringLiteral("Gmina"), QStringLiteral("Powiat"),
                     QStringLiteral("mazowieckie"), QStringLiteral("POLSKA"), QStringLiteral("PL"), true,
                     QStringLiteral("Wola"));
  platform::Dataset* sellers = module->getTable(DatasetKind::Sprzedawcy);
  // The order matters: append opens the new row, save fills the address columns of that row, and
  // post stores it. The key is set here because the address does not know its owner.
  sellers->append();
  sellers->setValue(QStringLiteral("IDENT"), QStringLiteral("S"));
  full.save(*sellers, true);
  sellers->post();
  platform::Dataset* purchasers = module->getTable(DatasetKind::Kontrahenci);
  purchasers->append();
  purchasers->setValue(QStringLiteral("IDENT"), QStringLiteral("K"));
  full.save(*purchasers, false);
  purchasers->post();

  // The purchaser starts as a copy of the full address. Loading without the seller-only columns
  // has to keep those fields, which is why it still compares as 0 below.
  Address seller, purchaser(full);
  // load takes a dataset rather than a key, so the wanted row must be made current first.
  ASSERT_TRUE(DataAccessI::locateInTable(DatasetKind::Sprzedawcy, QStringLiteral("IDENT"), QStringLiteral("S"), 0));
  seller.load(*sellers, true);
  EXPECT_EQ(seller.compare(full), 0);
  EXPECT_EQ(seller.getProvince(), QStringLiteral("mazowieckie"));
  ASSERT_TRUE(DataAccessI::locateInTable(DatasetKind::Kontrahenci, QStringLiteral("IDENT"), QStringLiteral("K"), 0));
  purchaser.load(*purchasers, false);
  EXPECT_EQ(purchaser.compare(full), 0);
  // Starting empty shows the other side: the commune was not read from the purchaser's row and
  // stays empty, while the printed line is complete.
  Address contractor;
  contractor.load(*purchasers, false);
  EXPECT_EQ(contractor.getCommune(), QString());
  EXPECT_EQ(contractor.getOneLine(true), full.getOneLine(true));
}

}  // namespace
