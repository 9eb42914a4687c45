// The country table: every row as published for the editors, and both lookups.
#include "platform/text/Cp1250.h"
#include "records/countries/CountriesCodes.h"
#include "records/countries/CountryTable.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace {

// The published list: name, blank, code; rows separated by "; ", in the editors' order.
const char* const ExpectedCountries =
    "AFGANISTAN AF; ALAND ISLANDS AX; ALBANIA AL; ALGIERIA DZ; ANDORA AD; ANGOLA AO; ANGUILLA AI; "
    "ANTARKTYDA AQ; ANTIGUA I BARBUDA AG; ANTYLE HOLENDERSKIE AN; ARABIA SAUDYJSKA SA; ARGENTYNA AR; "
    "ARMENIA AM; ARUBA AW; AUSTRALIA AU; AUSTRIA AT; AZERBEJDŻAN AZ; BAHAMY BS; BAHRAJN BH; "
    "BANGLADESZ BD; BARBADOS BB; BELGIA BE; BELIZE BZ; BENIN BJ; BERMUDY BM; BHUTAN BT; BIAŁORUŚ "
    "BY; BOLIWIA BO; BOŚNIA I HERCEGOWINA BA; BOTSWANA BW; BRAZYLIA BR; BRUNEI DARUSSALAM BN; "
    "BRYTYJSKIE TERYTORIUM OCEANU INDYJSKIEGO IO; BUŁGARIA BG; BURKINA FASO BF; BURUNDI BI; CEUTA "
    "XC; CHILE CL; CHINY CN; CHORWACJA HR; CYPR CY; CZAD TD; CZARNOGÓRA ME; DANIA DK; DOMINIKA DM; "
    "DOMINIKANA DO; DŻIBUTI DJ; EGIPT EG; EKWADOR EC; ERYTREA ER; ESTONIA EE; ETIOPIA ET; FALKLANDY "
    "FK; FIDŻI REPUBLIKA FJ; FILIPINY PH; FINLANDIA FI; FRANCJA FR; FRANCUSKIE TERYTORIUM "
    "POŁUDNIOWE TF; GABON GA; GAMBIA GM; GHANA GH; GIBRALTAR GI; GRECJA GR; GRENADA GD; GRENLANDIA "
    "GL; GRUZJA GE; GUAM GU; GUERNSEY GG; GUJANA GY; GUJANA FRANCUSKA GF; GWADELUPA GP; GWATEMALA "
    "GT; GWINEA GN; GWINEA RÓWNIKOWA GQ; GWINEA-BISSAU GW; HAITI HT; HISZPANIA ES; HONDURAS HN; "
    "HONGKONG HK; INDIE IN; INDONEZJA ID; IRAK IQ; IRAN IR; IRLANDIA IE; ISLANDIA IS; IZRAEL IL; "
    "JAMAJKA JM; JAPONIA JP; JEMEN YE; JERSEY JE; JORDANIA JO; KAJMANY KY; KAMBODŻA KH; KAMERUN CM; "
    "KANADA CA; KATAR QA; KAZACHSTAN KZ; KENIA KE; KIRGISTAN KG; KIRIBATI KI; KOLUMBIA CO; KOMORY "
    "KM; KONGO CG; KONGO, REPUBLIKA DEMOKRATYCZNA CD; KOREAŃSKA REPUBLIKA LUDOWO-DEMOKRATYCZNA KP; "
    "KOSOWO XK; KOSTARYKA CR; KUBA CU; KUWEJT KW; LAOS LA; LESOTHO LS; LIBAN LB; LIBERIA LR; LIBIA "
    "LY; LIECHTENSTEIN LI; LITWA LT; ŁOTWA LV; LUKSEMBURG LU; MACEDONIA MK; MADAGASKAR MG; MAJOTTA "
    "YT; MAKAU MO; MALAWI MW; MALEDIWY MV; MALEZJA MY; MALI ML; MALTA MT; MARIANY PÓŁNOCNE MP; "
    "MAROKO MA; MARTYNIKA MQ; MAURETANIA MR; MAURITIUS MU; MEKSYK MX; MELILLA XL; MIKRONEZJA FM; "
    "MINOR UM; MOŁDOWA MD; MONAKO MC; MONGOLIA MN; MONTSERRAT MS; MOZAMBIK MZ; MYANMAR (BURMA) MM; "
    "NAMIBIA NA; NAURU NR; NEPAL NP; NIDERLANDY (HOLANDIA) NL; NIEMCY DE; NIGER NE; NIGERIA NG; "
    "NIKARAGUA NI; NIUE NU; NORFOLK NF; NORWEGIA NO; NOWA KALEDONIA NC; NOWA ZELANDIA NZ; OKUPOWANE "
    "TERYTORIUM PALESTYNY PS; OMAN OM; PAKISTAN PK; PALAU PW; PANAMA PA; PAPUA NOWA GWINEA PG; "
    "PARAGWAJ PY; PERU PE; PITCAIRN PN; POLINEZJA FRANCUSKA PF; POLSKA PL; POŁUDNIOWA GEORGIA I "
    "POŁUD.WYSPY SANDWICH GS; PORTUGALIA PT; PORTORYKO PR; REP.ŚRODKOWOAFRYKAŃSKA CF; REPUBLIKA "
    "CZESKA CZ; REPUBLIKA KOREI KR; REPUBLIKA POŁUDNIOWEJ AFRYKI ZA; REUNION RE; ROSJA RU; RUMUNIA "
    "RO; RWANDA RW; SAHARA ZACHODNIA EH; SAINT BARTHELEMY BL; SAINT KITTS I NEVIS KN; SAINT LUCIA "
    "LC; SAINT MARTIN MF; SAINT VINCENT I GRENADYNY VC; SALWADOR SV; SAMOA WS; SAMOA AMERYKAŃSKIE "
    "AS; SAN MARINO SM; SENEGAL SN; SERBIA RS; SESZELE SC; SIERRA LEONE SL; SINGAPUR SG; SŁOWACJA "
    "SK; SŁOWENIA SI; SOMALIA SO; SRI LANKA LK; SAINT PIERRE I MIQUELON PM; STANY ZJEDNOCZONE "
    "AMERYKI US; SUAZI SZ; SUDAN SD; SURINAM SR; SVALBARD I JAN MAYEN SJ; ŚWIĘTA HELENA SH; SYRIA "
    "SY; SZWAJCARIA CH; SZWECJA SE; TADŻYKISTAN TJ; TAJLANDIA TH; TAJWAN TW; TANZANIA TZ; TOGO TG; "
    "TOKELAU TK; TONGA TO; TRYNIDAD I TOBAGO TT; TUNEZJA TN; TURCJA TR; TURKMENISTAN TM; TUVALU TV; "
    "UGANDA UG; UKRAINA UA; URUGWAJ UY; UZBEKISTAN UZ; VANUATU VU; WALLIS I FUTUNA WF; WATYKAN VA; "
    "WĘGRY HU; WENEZUELA VE; WIELKA BRYTANIA GB; WIETNAM VN; WŁOCHY IT; WSCHODNI TIMOR TL; "
    "WYBRZEŻE KOŚCI SŁONIOWEJ CI; WYSPA BOUVETA BV; WYSPA BOŻEGO NARODZENIA CX; WYSPA MAN IM; "
    "WYSPY COOKA CK; WYSPY DZIEWICZE - USA VI; WYSPY DZIEWICZE - W.B. VG; WYSPY HEARD I MCDONALD HM; "
    "WYSPY KOKOSOWE (KEELINGA) CC; WYSPY MARSHALLA MH; WYSPY OWCZE FO; WYSPY SALOMONA SB; WYSPY "
    "ŚWIĘTEGO TOMASZA I KSIĄŻĘCA ST; WYSPY TURKS I CAICOS TC; ZAMBIA ZM; ZIELONY PRZYLĄDEK CV; "
    "ZIMBABWE ZW; ZJEDNOCZONE EMIRATY ARABSKIE AE."
;

// One row of the expected list, split into the two parts the table keeps apart. Both are QString
// so they compare directly with the table's UTF-16 texts once those are converted.
struct Country {
  QString name;
  QString code;
};

// Turns the published text into rows, keeping its order, because the table test compares by
// position. The adjacent literals form one string, so a row may run across a source line:
// "BIAŁORUŚ " and "BY; " join into "BIAŁORUŚ BY".
QList<Country> expectedCountries() {
  QString text = QString::fromUtf8(ExpectedCountries);
  // Without this the last row's code would be "AE." instead of "AE".
  text.chop(1);  // the closing full stop
  QList<Country> rows;
  // The separator is a semicolon with a blank; a comma is part of a name, as in "KONGO, REPUBLIKA
  // DEMOKRATYCZNA".
  for (const QString& row : text.split(QStringLiteral("; "))) {
    // The last blank is the one before the code, since names contain blanks themselves: "SRI LANKA
    // LK" splits into "SRI LANKA" and "LK". Searching from the front would give "SRI" and "LANKA
    // LK".
    const qsizetype blank = row.lastIndexOf(QLatin1Char(' '));
    rows.append({row.left(blank), row.mid(blank + 1)});
  }
  return rows;
}

}  // namespace

// Compares by index, so a row moved, missing or added fails even when every remaining pair is
// right.
TEST(CountryTable, HoldsEveryPublishedRowInOrder) {
  const QList<Country> expected = expectedCountries();
  const auto table = countryTable();
  // Both sizes are asserted before the loop because it indexes the table with the expected list's
  // positions; a shorter table would be read past its end. A changed list needs this number
  // changed here and in the other tests that count rows.
  ASSERT_EQ(expected.size(), 249);
  ASSERT_EQ(static_cast<qsizetype>(table.size()), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // Called without a length, fromUtf16 reads up to a terminating zero, so the table's texts must
    // end with one.
    EXPECT_EQ(QString::fromUtf16(table[i].name), expected[i].name) << "row " << i;
    EXPECT_EQ(QString::fromUtf16(table[i].code), expected[i].code) << "row " << i;
  }
}

// Checks the properties the lookups rest on, taking the rows from the table itself and not from
// the expected list.
TEST(CountryTable, NamesAndCodesAreUniqueAndFitTheCodePage) {
  QSet<QString> names;
  QSet<QString> codes;
  for (const CountryRow& row : countryTable()) {
    const QString name = QString::fromUtf16(row.name);
    const QString code = QString::fromUtf16(row.code);
    EXPECT_TRUE(platform::isCp1250Encodable(name)) << name.toStdString();
    // The lookup by name compares in capitals, so a stored name with a small letter could break
    // the match.
    EXPECT_EQ(name, name.toUpper()) << name.toStdString();
    EXPECT_EQ(code.size(), 2);
    names.insert(name);
    codes.insert(code);
  }
  // A set drops repeats, so it reaches 249 only if no name occurs twice; a repeated name or code
  // would leave one of its rows unreachable by lookup.
  EXPECT_EQ(names.size(), 249);
  EXPECT_EQ(codes.size(), 249);
}

// The object is usable straight after construction: the count is already full with no call to
// fillTable. Each pair is then looked up in both directions, which also shows that no row hides
// another.
TEST(CountriesCodes, EveryRowLooksUpBothWays) {
  CountriesCodes countries;
  EXPECT_EQ(countries.count(), 249);
  for (const Country& row : expectedCountries()) {
    EXPECT_EQ(countries.codeOf(row.name), row.code) << row.name.toStdString();
    EXPECT_EQ(countries.nameOf(row.code), row.name) << row.code.toStdString();
  }
}

TEST(CountriesCodes, FillingAgainAddsNothing) {
  CountriesCodes countries;
  // The constructor has filled the table already, so this is the second filling; the count must
  // stay at 249 and not double.
  countries.fillTable();
  EXPECT_EQ(countries.count(), 249);
}

// Letter case is ignored, Polish letters included, but blanks are not trimmed: "polska" gives "PL"
// while "POLSKA " gives "--". That "--" is the answer for any name not found, the empty one among
// them.
TEST(CountriesCodes, CodeOfComparesInCapitals) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"POLSKA", "PL"},
      {"Polska", "PL"},
      {"polska", "PL"},
      {"Niemcy", "DE"},
      {"Białoruś", "BY"},
      {"Kongo, Republika Demokratyczna", "CD"},
      {"wyspy świętego tomasza i książęca", "ST"},
      {"", "--"},
      {" POLSKA", "--"},
      {"POLSKA ", "--"},
      {"Poland", "--"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(countryCodeOf(QString::fromUtf8(c.name)), QString::fromUtf8(c.code)) << c.name;
}

// Unlike the lookup by name, this one respects letter case, so "pl" finds nothing. A miss gives an
// empty name and not "--", and passing "--" back in gives an empty name too.
TEST(CountriesCodes, NameOfMatchesTheCodeExactly) {
  EXPECT_EQ(countryNameOf(QStringLiteral("PL")), QStringLiteral("POLSKA"));
  EXPECT_EQ(countryNameOf(QStringLiteral("XK")), QStringLiteral("KOSOWO"));
  EXPECT_EQ(countryNameOf(QStringLiteral("GB")), QStringLiteral("WIELKA BRYTANIA"));
  EXPECT_EQ(countryNameOf(QStringLiteral("AN")), QStringLiteral("ANTYLE HOLENDERSKIE"));
  // QString treats null and empty as equal in a comparison, so this check accepts either as the
  // answer for a miss.
  for (const char* unknown : {"pl", "--", "", "ZZ", "PL "})
    EXPECT_EQ(countryNameOf(QString::fromUtf8(unknown)), QString()) << unknown;
}

// The editors' list offers "POLSKA" first, then the table; the code stored for a choice
// keeps what the user did not touch.
TEST(CountriesCodes, AChoiceLeftAsShownKeepsTheStoredCode) {
  const QStringList choices = countryChoices();
  // 249 table rows and the extra "POLSKA" in front, so a position in this list is one more than
  // the row's position in the table: "AFGANISTAN" is row 0 there and choice 1 here.
  ASSERT_EQ(choices.size(), 250);
  EXPECT_EQ(choices.front(), QStringLiteral("POLSKA"));
  EXPECT_EQ(choices.at(1), QStringLiteral("AFGANISTAN"));

  // The code held by the record, the name the editor shows when it is saved, and the code to store
  // as a result.
  struct Case {
    const char* stored;
    const char* chosen;
    const char* code;
  };
  const Case cases[] = {
      {"", "POLSKA", "PL"},            // a new record shows POLSKA
      {"", "", ""},                    // no code stored, nothing chosen: still none
      {"XX", "", "XX"},                // a code the table lacks shows nothing and is kept
      {"DE", "NIEMCY", "DE"},          // left as shown
      {"DE", "FRANCJA", "FR"},         // another country chosen
      {"XX", "POLSKA", "PL"},          // an unknown code replaced by a choice
  };
  // An empty choice hands back the stored code, even one the table lacks, so saving an untouched
  // record does not lose "XX". A name from the list decides the code by itself, whatever was
  // stored: "DE" with "FRANCJA" gives "FR".
  for (const Case& c : cases)
    EXPECT_EQ(chosenCountryCode(QString::fromUtf8(c.stored), QString::fromUtf8(c.chosen)), QString::fromUtf8(c.code))
        << c.stored << " / " << c.chosen;
}
