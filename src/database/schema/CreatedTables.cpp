/*
 * Holds the column lists of the tables the program can create and turns them into CREATE TABLE
 * statements for the schema layer. One list feeds both ways in: the function per table, which goes
 * through create, and createTableByName, which takes the name as text. Both get their statement
 * from createTableStatement, so a column changed in the list changes for both. WARUNKI_TOCARRAU
 * also needs a row of data, and both ways lead to its own function. Nothing here asks first
 * whether a table exists.
 */
#include "database/schema/CreatedTables.h"

#include "database/schema/SchemaChange.h"

#include <QStringList>

namespace {

// Shared by ZAKUPOWE and ZBIORCZE, the latter appending two columns of its own. The text goes
// between the parentheses as it stands, so it has no comma at either end and an appended part must
// bring its own. A column added here reaches only databases that create these tables afterwards,
// since CREATE TABLE does not alter an existing one. ZLECENIA spells out a similar list separately
// and does not follow a change made here.
const QString kPurchaseHeader = QStringLiteral(
    "NR_LUMENO Varchar(25), ID_SPRZEDAWCY Varchar(100), ID_KONTRAHENTA Varchar(100), NETTO Numeric(18,4), "
    "WARTOSCVAT Numeric(18,4), BRUTTO Numeric(18,4), DATA_WYST Date, DATA_PL Date, DATA_SP Date, TERMIN_PL "
    "Varchar(20), FORMA_PL Varchar(20), ZAMOWIENIE Varchar(255), ZAPLACONA Smallint, WPLACONO Numeric(18,4), "
    "POZOSTALO Numeric(18,4), MIEJSCE_WYST Varchar(20), WALUTA Varchar(10), KURS Numeric(18,4), UWAGI Varchar(200), "
    "LICZOD Varchar(10), ZDARZENIE VARCHAR(50), KOL VARCHAR(2)");

// Item rows of POZYCJE_ZAK, POZYCJE_ZLECENIA and POZYCJE_ZBIORCZE; RABATPR is the column whose
// sign reverseDiscountSign turns in all three. WYST_POZYCJE_ZAGR begins with the same thirteen
// columns but writes them out itself, so a change meant for it too has to be made twice.
const QString kItems = QStringLiteral(
    "NR_LUMENO Varchar(25), LP Integer, NAZWA Varchar(1000), ILOSC Numeric(18,4), VAT Varchar(3), JM Varchar(10), "
    "NETTO Numeric(18,4), NETTO_JEDN Numeric(18,4), KWOTAVAT Numeric(18,4), BRUTTO Numeric(18,4), PKWIU Varchar(20), "
    "KLASA Varchar(10), RABATPR Numeric(18,4)");

// One entry of the list. The name is a string literal, so the bare pointer stays valid as long as
// the program runs.
struct CreatedTable {
  const char* name;
  QString columns;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A local static is initialised once even when several threads arrive together.
const std::vector<CreatedTable>& createdTables() {
  // The order of the entries does not matter for look-up, but the first match wins, so a name
  // entered twice would use only its first columns. Unquoted names are folded to upper case by
  // Firebird: faktura in KP is the column FAKTURA. STAWKIVAT_ZAL_ROZL keeps its amounts as binary
  // Double precision, where 0.1 is only approximated; the other tables' amounts are Numeric(18,4),
  // exact to four decimals.
  static const std::vector<CreatedTable> tables = {
      {"KP", QStringLiteral("ID Varchar(30), faktura Varchar(30), kwota Numeric(18,4), data Date, miejsce Varchar(50)")},
      {"ZDARZENIA", QStringLiteral("IDENT Varchar(50)")},
      {"NOTYKSG", QStringLiteral("NR_NK VARCHAR(30), wystawca VARCHAR(30), odbiorca VARCHAR(30), uznaje NUMERIC(18,4), "
                                 "obciaza NUMERIC(18,4), tresc VARCHAR(1000), data_wy DATE")},
      {"UWAGI", QStringLiteral("dodatkowy Varchar(1000), uwagi Varchar(500), stopka Varchar(500), mail Varchar(1000), "
                               "zestawienie Varchar(1000)")},
      {"VERSION", QStringLiteral("VERSION INT")},
      {"UWAGI_OBRAZ", QStringLiteral("ID Integer, OBRAZ Blob sub_type 0")},
      {"STAWKIVAT_ZAL_ROZL", QStringLiteral("VAT Varchar(10), NETTO Double precision, KWOTA_VAT Double precision, "
                                            "BRUTTO Double precision")},
      {"ZAKUPOWE", kPurchaseHeader},
      {"POZYCJE_ZAK", kItems},
      {"KSIEGA", QStringLiteral("NR_KSIEGA Varchar(25), ID_SPRZEDAWCY Varchar(100), ID_KONTRAHENTA Varchar(100), "
                                "NR_DOKUMENTU Varchar(30), KWOTA Numeric(18,4), DATA_WYST Date, ZDARZENIE VARCHAR(50), "
                                "KOL VARCHAR(2)")},
      {"ZLECENIA",
       QStringLiteral("NR_LUMENO Varchar(25), ID_SPRZEDAWCY Varchar(100), ID_KONTRAHENTA Varchar(100), NETTO "
                      "Numeric(18,4), WARTOSCVAT Numeric(18,4), BRUTTO Numeric(18,4), DATA_WYST Date, DATA_PL Date, "
                      "DATA_SP Date, ZAMOWIENIE Varchar(255), TERMIN_PL Varchar(20), FORMA_PL Varchar(20), ZAPLACONA "
                      "Smallint, WPLACONO Numeric(18,4), POZOSTALO Numeric(18,4), MIEJSCE_WYST Varchar(20), WALUTA "
                      "Varchar(10), KURS Numeric(18,4), UWAGI Varchar(200), LICZOD Varchar(10), INFOKLIENT "
                      "Varchar(255), INFOSPRZEDAWCA Varchar(255)")},
      {"POZYCJE_ZLECENIA", kItems},
      {"SAMOCHODY", QStringLiteral("NR_REJ Varchar(20), ID_KONTRAHENTA Varchar(100), MARKA Varchar(100), ROCZNIK "
                                   "Varchar(10), SILNIK Varchar(50), NADWOZIE Varchar(50), POJEMNOSC Varchar(20), "
                                   "PRZEBIEG Varchar(20)")},
      {"TOCARRA", QStringLiteral("NR Varchar(20), ID_KONTRAHENTA Varchar(100), NAZWA Varchar(100), PRODUCENT "
                                 "Varchar(50), MODEL Varchar(50), ROK_PRODUKCJI Varchar(20), NUMER_SERYJNY Varchar(50)")},
      {"ZBIORCZE", kPurchaseHeader + QStringLiteral(", SP_WYSYLKI Varchar(20), RABAT Integer")},
      {"POZYCJE_ZBIORCZE", kItems},
      // The goods-release notes kept after they were merged into an invoice, and that
      // invoice: it took over their stock, so that deleting them gives none back.
      {"ZBIORCZE_FAKTURY", QStringLiteral("NR_ZBIORCZEJ Varchar(100), NR_LUMENO Varchar(25)")},
      {"WARUNKI_TOCARRAU", QStringLiteral("P1 Varchar(400), P2 Varchar(400), P3 Varchar(400), P4 Varchar(400), P5 "
                                          "Varchar(400), P6 Varchar(400), P7 Varchar(400), P8 Varchar(400), P9 "
                                          "Varchar(400), P10 Varchar(400)")},
      {"LUMENO_ZAGR",
       QStringLiteral("NR_LUMENO VARCHAR(25), ID_SPRZEDAWCY VARCHAR(100), ID_KONTRAHENTA VARCHAR(100), NETTO "
                      "NUMERIC(18,4), WARTOSCVAT NUMERIC(18,4), BRUTTO NUMERIC(18,4), LICZOD VARCHAR(10), RABAT "
                      "NUMERIC(18,4), WPLACONO NUMERIC(18,4), POZOSTALO NUMERIC(18,4), DATA_WYST DATE, DATA_PL DATE, "
                      "DATA_SP DATE, TERMIN_PL VARCHAR(20), FORMA_PL VARCHAR(20), MIES_SP INTEGER, ZAPLACONA SMALLINT, "
                      "WALUTA VARCHAR(10), KURS NUMERIC(18,4), KURSZ VARCHAR(20), UWAGI VARCHAR(500), DODATKOWYTEKST "
                      "VARCHAR(1000), UWAGI_OBRAZ BLOB SUB_TYPE 0, NOTATKA VARCHAR(255), IN_SPRZED VARCHAR(50), IN_NAB "
                      "VARCHAR(50), ID_SPRZEDAWCY2 VARCHAR(100), ID_KONTRAHENTA2 VARCHAR(100), ITYPGB SMALLINT, KRAJ "
                      "SMALLINT")},
      {"WYST_POZYCJE_ZAGR",
       QStringLiteral("NR_LUMENO VARCHAR(25), LP INTEGER, NAZWA VARCHAR(1000), ILOSC NUMERIC(18,4), VAT VARCHAR(3), JM "
                      "VARCHAR(10), NETTO NUMERIC(18,4), NETTO_JEDN NUMERIC(18,4), KWOTAVAT NUMERIC(18,4), BRUTTO "
                      "NUMERIC(18,4), PKWIU VARCHAR(20), KLASA VARCHAR(10), RABATPR NUMERIC(18,4), WYDANO SMALLINT, "
                      "OPIS VARCHAR(1000)")},
      {"KONTO_BANKOWE", QStringLiteral("ID_BANKU VARCHAR(20), NAZWA VARCHAR(50), NUMER VARCHAR(100), SWIFT "
                                       "VARCHAR(20), ADRES VARCHAR(90)")},
      {"LUMENO_KORYG_RR",
       QStringLiteral("NR_F_KORYG VARCHAR(25), DATA_WYST DATE, DATA_PL DATE, FORMA_PL VARCHAR(20), ZAMOWIENIE "
                      "VARCHAR(255), NETTO NUMERIC(18,4), WARTOSCVAT NUMERIC(18,4), BRUTTO NUMERIC(18,4), RODZAJ_KOR "
                      "VARCHAR(40), PRZYCZ_KOR VARCHAR(200), NR_LUMENO VARCHAR(25), LICZOD VARCHAR(100), MIEJSCE_WYST "
                      "VARCHAR(40), WALUTA VARCHAR(10), KURS NUMERIC(18,4), ITYP INTEGER, DODATKOWYTEKST VARCHAR(1000), "
                      "JEZYK INTEGER, IN_SPRZED VARCHAR(50), IN_NAB VARCHAR(50), NOTATKA VARCHAR(250), UWAGI_OBRAZ BLOB "
                      "SUB_TYPE 0, UWAGI VARCHAR(500)")},
      {"WYST_POZYCJE_KORYG_RR",
       QStringLiteral("NR_F_KORYG VARCHAR(25), LP INTEGER, NAZWA VARCHAR(1000), ILOSC NUMERIC(18,4), VAT VARCHAR(5), JM "
                      "VARCHAR(10), NETTO_JEDN NUMERIC(18,4), NETTO NUMERIC(18,4), KWOTAVAT NUMERIC(18,4), BRUTTO "
                      "NUMERIC(18,4), PKWIU VARCHAR(20), KLASA VARCHAR(10), OPIS VARCHAR(1000)")},
  };
  return tables;
}

// The name must stand in the list: the empty statement of an unknown one is caught in
// createTableByName, not here. A new function below therefore needs its entry in the list as well.
bool create(const char* table) {
  return runSchemaStatement(createTableStatement(QLatin1String(table)), true);
}

// The default service terms, P1 to P10.
const char* const kServiceTerms[] = {
    "Na naprawę udziela się 1 miesięcznej gwarancji. Gwarancja obejmuje wyłącznie zakres dokonywanych napraw.",
    "Serwis dokonujący naprawy nie odpowiada za wady ukryte naprawianego produktu oraz nieprawidłowości w "
    "funkcjonowaniu produktu w zakresie nie związanym bezpośrednio ani pośrednio z zakresem dokonywanej naprawy.",
    "Serwis nie ponosi odpowiedzialności za utratę jakichkolwiek danych pozostawionych w sprzęcie przez użytkownika.",
    "Uprawnienia z tytułu gwarancji nie obejmują prawa zleceniodawcy do domagania się zwrotu utraconych zysków w "
    "czasie trwania naprawy gwarancyjnej.",
    "Gwarancja nie obejmuje obniżania się jakości produktu spowodowanego mechanicznym uszkodzeniem produktu lub też "
    "użytkowaniem produktu w nieodpowiednich warunkach (nadmierna wilgotność, zbyt wysoka lub niska temperatura, "
    "nasłonecznienie itp.), przeróbkami i zmianami konstrukcyjnymi produktu oraz naprawami wykonanymi samodzielnie lub "
    "przez inny serwis.",
    "Zleceniodawcy przysługuje zwrot poniesionych kosztów naprawy w przypadku gdy: w okresie gwarancji dokonano 3 "
    "istotne naprawy, a produkt nadal wykazuje wady lub punkt serwisowy stwierdzi, że powstała wada jest niemożliwa "
    "do usunięcia.",
    "Gwarancja jest wydłużana o czas jaki urządzenie przebywa w serwisie w czasie napraw gwarancyjnych.",
    "Niniejszy dokument nie zapewnia użytkownikowi produktu zachowania przez serwis dokonujący naprawy żadnych "
    "ustawień produktu innych niż fabryczne, danych wprowadzonych przez użytkownika lub aplikacji dodatkowo "
    "zainstalowanych w produkcie przekazywanym do serwisu.",
    "Serwis nie zwraca kosztów dostarczenia towaru do serwisu.",
    "Użytkownik przekazujący produkt do serwisu w celu dokonania naprawy akceptuje wszystkie powyższe warunki.",
};

}  // namespace

// Only builds the text and runs nothing. The name is looked up without regard to case but written
// as the list spells it: version gives CREATE TABLE VERSION (VERSION INT);
QString createTableStatement(const QString& table) {
  // The two-argument arg fills both places in one pass, so a percent sign inside a name or column
  // list could not be taken for a placeholder.
  for (const CreatedTable& t : createdTables())
    if (table.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
      return QStringLiteral("CREATE TABLE %1 (%2);").arg(QLatin1String(t.name), t.columns);
  return {};
}

bool createTableByName(const QString& table) {
  // This table is in the list too, so without the test the general path below would create it but
  // leave it without its row of terms.
  if (table.compare(QLatin1String("WARUNKI_TOCARRAU"), Qt::CaseInsensitive) == 0) return createTableWARUNKI_TOCARRAU();
  const QString sql = createTableStatement(table);
  // An unknown table stops at the empty statement, and the database is not touched.
  return !sql.isEmpty() && runSchemaStatement(sql, true);
}

// These functions each hand their own table name to create. The name is plain text the compiler
// cannot check, so a misspelling would show only when the function is called.
bool createTableKP() { return create("KP"); }
bool createTableZDARZENIA() { return create("ZDARZENIA"); }
bool createTableNOTYKSG() { return create("NOTYKSG"); }
bool createTableUWAGI() { return create("UWAGI"); }
// The table starts empty. An UPDATE VERSION, like the one in runDataMigration, matches no row and
// stores nothing until one has been inserted.
bool createTableVERSION() { return create("VERSION"); }
bool createTableUWAGI_OBRAZ() { return create("UWAGI_OBRAZ"); }
bool createTableSTAWKIVAT_ZAL_ROZL() { return create("STAWKIVAT_ZAL_ROZL"); }
bool createTableZAKUPOWE() { return create("ZAKUPOWE"); }
bool createTablePOZYCJE_ZAK() { return create("POZYCJE_ZAK"); }
bool createTableKSIEGA() { return create("KSIEGA"); }
bool createTableZLECENIA() { return create("ZLECENIA"); }
bool createTablePOZYCJE_ZLECENIA() { return create("POZYCJE_ZLECENIA"); }
bool createTableSAMOCHODY() { return create("SAMOCHODY"); }
bool createTableTOCARRA() { return create("TOCARRA"); }
bool createTableZBIORCZE() { return create("ZBIORCZE"); }
bool createTablePOZYCJE_ZBIORCZE() { return create("POZYCJE_ZBIORCZE"); }
bool createTableZBIORCZE_FAKTURY() { return create("ZBIORCZE_FAKTURY"); }
bool createTableLUMENO_ZAGR() { return create("LUMENO_ZAGR"); }
bool createTableWYST_POZYCJE_ZAGR() { return create("WYST_POZYCJE_ZAGR"); }
// moveSellerBankAccounts inserts into this table, so it has to exist before that move runs.
bool createTableKONTO_BANKOWE() { return create("KONTO_BANKOWE"); }
bool createTableLUMENO_KORYG_RR() { return create("LUMENO_KORYG_RR"); }
bool createTableWYST_POZYCJE_KORYG_RR() { return create("WYST_POZYCJE_KORYG_RR"); }

bool createTableWARUNKI_TOCARRAU() {
  // The result is not needed here: if the table is missing after this, the insert below cannot
  // succeed either.
  create("WARUNKI_TOCARRAU");
  // The terms travel as parameters: the layer converts them to the database's code page.
  QVariantList terms;
  // The literals hold Polish letters in UTF-8; read as Latin-1, each such letter would become two
  // wrong characters.
  for (const char* term : kServiceTerms) terms << QString::fromUtf8(term);
  // The insert names no columns, so the values land in P1 to P10 by position. The ten question
  // marks, the ten entries of kServiceTerms and the ten columns have to stay equal in number and
  // order, and a term must fit the 400 characters of its column.
  return runSchemaStatement(
      QStringLiteral("INSERT INTO WARUNKI_TOCARRAU VALUES ( ? , ? , ? , ? , ? , ? , ? , ? , ? , ? );"), true, terms);
}
