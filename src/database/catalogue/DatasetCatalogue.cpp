/*
 * Holds the constant tables that describe the program's datasets: the tables and queries it opens,
 * the column lists for writing query rows back, and the columns that hold amounts. Text names tie
 * them together: a kQueries row names its update object in kUpdates, and the column lists at the
 * end name datasets of kTables or kQueries. The compiler does not check these names, so a rename
 * has to be made in each list. DatasetKind is the other link; the table Lumeno and the query
 * Q_Lumeno, for example, carry the same kind. Nothing runs here; the values take effect only in
 * code that reads them.
 */
#include "database/catalogue/DatasetCatalogue.h"

namespace catalogue {

namespace {
// The short names keep a kTables row on one line, and the unnamed namespace keeps them out of
// other files. Every B row commits after a delete. After a post, all B rows commit except the ten
// forward-only item tables.
constexpr Db B = Db::Business;
// Eight rows of kTables are W rows. Six of them use cached updates and commit neither posts nor
// deletes; WZ has no flag set at all, and Wykresy commits and re-reads as the business tables with
// a kind do. The working database is scratch data that prepareWorkingDatabase may replace from the
// shipped copy, so records that must last do not belong in a W row.
constexpr Db W = Db::Working;
using K = DatasetKind;
// An optional without a value, which compares unequal to every DatasetKind, so a search by kind
// passes such rows over. In kTables it stands in two neighbouring columns of the same type, and
// swapping them still compiles: the first makes the row the table of a kind, the second the item
// table of a kind. No row fills both. LUMENO is the table of K::Lumeno, for example, and
// WYST_POZYCJE holds the items of K::Lumeno.
constexpr std::optional<DatasetKind> none;
}  // namespace

// name, table, database, table of kind, items of kind, commit after post, commit after
// delete, re-read a posted row, cached updates, forward only, data source
const TableEntry kTables[] = {
    {"Numeracje", "NUMERACJE", B, K::Numeracje, none, true, true, true, false, false, ""},
    {"pozycje", "POZYCJE", W, none, none, false, false, false, true, false, "DS_pozycje"},
    {"Zdarzenia", "ZDARZENIA", B, K::Zdarzenia, none, true, true, true, false, false, "dsZdarzenia"},
    {"Uwagi", "UWAGI_OBRAZ", B, none, none, true, true, false, false, false, "DS_Uwagi"},
    {"Towary", "TOWARY", B, K::Towary, none, true, true, true, false, false, ""},
    {"GrupyT", "GRUPYT", B, K::GrupyT, none, true, true, true, false, false, ""},
    {"Grupy_Towary", "GRUPY_TOWARY", B, K::Grupy_Towary, none, true, true, true, false, false, ""},
    {"Kontrahenci", "KONTRAHENCI", B, K::Kontrahenci, none, true, true, true, false, false, ""},
    {"GrupyK", "GRUPYK", B, K::GrupyK, none, true, true, true, false, false, ""},
    {"Grupy_Kontr", "GRUPY_KONTR", B, K::Grupy_Kontr, none, true, true, true, false, false, ""},
    {"Sprzedawcy", "SPRZEDAWCY", B, K::Sprzedawcy, none, true, true, true, false, false, ""},
    {"stawkiVAT", "STAWKIVAT", W, none, none, false, false, false, true, false, ""},
    {"Lumeno_proforma", "LUMENO_PROFORMA", B, K::Lumeno_proforma, none, true, true, true, false, false, ""},
    {"Lumeno_zal", "LUMENO_ZAL", B, K::Lumeno_zal, none, true, true, true, false, false, ""},
    {"KP", "KP", B, K::KP, none, true, true, true, false, false, ""},
    {"Noty", "LUMENO_NOTY", B, K::Noty, none, true, true, true, false, false, ""},
    {"Lumeno_expo", "LUMENO_EXPO", B, K::Lumeno_expo, none, true, true, true, false, false, ""},
    {"Lumeno_koryg", "LUMENO_KORYG", B, K::Lumeno_koryg, none, true, true, true, false, false, ""},
    {"Zakupowe", "ZAKUPOWE", B, K::Zakupowe, none, true, true, true, false, false, ""},
    {"Lumeno", "LUMENO", B, K::Lumeno, none, true, true, true, false, false, ""},
    {"Wyst_pozycje_proforma", "WYST_POZYCJE_PROFORMA", B, none, none, false, true, false, false, true, ""},
    {"Wyst_pozycje_zal", "WYST_POZYCJE_ZAL", B, none, none, false, true, false, false, true, ""},
    {"Wyst_pozycje_expo", "WYST_POZYCJE_EXPO", B, none, K::Lumeno_expo, false, true, false, false, true, ""},
    {"Wyst_pozycje_koryg", "WYST_POZYCJE_KORYG", B, none, K::Lumeno_koryg, false, true, false, false, true, ""},
    {"Pozycje_zak", "POZYCJE_ZAK", B, none, K::Zakupowe, false, true, false, false, true, ""},
    {"Wyst_pozycje", "WYST_POZYCJE", B, none, K::Lumeno, false, true, false, false, true, ""},
    {"NotyKsiegowe", "NOTYKSG", B, K::NotyKsiegowe, none, true, true, true, false, false, ""},
    {"WZ", "WZ", W, none, none, false, false, false, false, false, "DS_WZ"},
    {"Teksty", "UWAGI", B, none, none, true, true, false, false, false, ""},
    {"Zlecenia", "ZLECENIA", B, K::Zlecenia, none, true, true, true, false, false, ""},
    {"Wyst_pozycje_zlecenia", "POZYCJE_ZLECENIA", B, none, none, false, true, false, false, true, ""},
    {"Ksiega", "KSIEGA", B, K::Ksiega, none, true, true, true, false, false, ""},
    {"Pojazd", "SAMOCHODY", B, K::Pojazd, none, true, true, true, false, false, ""},
    {"Tocarra", "TOCARRA", B, K::Tocarra, none, true, true, true, false, false, ""},
    {"Wyst_pozycje_zbiorcze", "POZYCJE_ZBIORCZE", B, none, none, false, true, false, false, true, ""},
    {"Lumeno_zbiorcze", "ZBIORCZE", B, K::Lumeno_zbiorcze, none, true, true, true, false, false, ""},
    {"WarunkiTocarrau", "WARUNKI_TOCARRAU", B, none, none, true, true, false, false, false, "dsWarunkiTocarrau"},
    {"Wykresy", "WYKRES", W, K::Wykresy, none, true, true, true, false, false, ""},
    {"Lumeno_zagr", "LUMENO_ZAGR", B, K::Lumeno_zagr, none, true, true, true, false, false, ""},
    {"Wyst_pozycje_zagr", "WYST_POZYCJE_ZAGR", B, none, none, false, true, false, false, true, ""},
    {"stawkiVATZaliczka", "STAWKI_VAT_ZALICZKA", W, K::StawkiVATZaliczka, none, false, false, false, true, false, ""},
    {"Bank", "KONTO_BANKOWE", B, K::Bank, none, true, true, true, false, false, ""},
    {"itemsReport", "ITEMS_REPORT", W, none, none, false, false, false, true, false, ""},
    {"correctedItemsReport", "CORRECTED_ITEMS_REPORT", W, none, none, false, false, false, true, false, ""},
    {"PozycjeZbiorcze", "POZYCJEWD", W, none, none, false, false, false, true, false, "DS_PozycjeZbiorcze"},
    {"Lumeno_koryg_RR", "LUMENO_KORYG_RR", B, K::Lumeno_koryg_RR, none, true, true, true, false, false, ""},
    {"Wyst_pozycje_koryg_RR", "WYST_POZYCJE_KORYG_RR", B, none, K::Lumeno_koryg_RR, false, true, false, false, true, ""},
};
// Counts the 47 rows above at compile time, so a new row needs no second edit. The first two
// columns of a row can differ misleadingly: Uwagi opens UWAGI_OBRAZ while Teksty opens UWAGI, and
// PozycjeZbiorcze is the working table POZYCJEWD while Wyst_pozycje_zbiorcze is the business table
// POZYCJE_ZBIORCZE. The five flags are plain bools told apart only by position, so a shifted value
// compiles unnoticed. Re-reading a posted row is set just for rows that are the table of a kind,
// StawkiVATZaliczka being the one such row without it.
const int kTableCount = int(sizeof kTables / sizeof kTables[0]);

// name, kind, SQL at start, update object, commit after post and delete, data source,
// exposed columns, key column, key required
const QueryEntry kQueries[] = {
    {"Q_Uwagi", none, "", "", true, "", "", "", false},
    {"L_Towary", K::Towary, "SELECT * FROM TOWARY ORDER BY IDENT", "update_L_Towary", true, "DS_L_Towary",
     "IDENT,NETTO,VAT,BRUTTO,JM,OPIS,PKWIU,KLASA,MAGAZYN,NAZWA,MINIMUM,NOTATKA,USUNIETY", "IDENT", true},
    {"L_Kontrahenci", K::Kontrahenci, "SELECT * FROM KONTRAHENCI WHERE Usuniety= 0 AND WIDOCZNY = 1 ORDER BY IDENT",
     "update_L_Kontrahenci", true, "DS_L_Kontrahenci", "IDENT,NAZWISKO,FIRMA,MIEJSCOWOSC,TELEFON,NIP,NOTATKA,USUNIETY",
     "IDENT", true},
    {"Q_Ksiega", K::Ksiega, "SELECT * FROM KSIEGA ORDER BY DATA_WYST, char_length(trim(NR_KSIEGA)), trim(NR_KSIEGA)",
     "update_Q_Ksiega", true, "dsQ_Ksiega", "NR_KSIEGA,ID_SPRZEDAWCY,ID_KONTRAHENTA,NR_DOKUMENTU,KWOTA,DATA_WYST,ZDARZENIE,KOL",
     "NR_KSIEGA", true},
    {"L_Sprzedawcy", K::Sprzedawcy, "SELECT * FROM SPRZEDAWCY WHERE WIDOCZNY =1 ORDER BY IDENT", "update_L_Sprzedawcy", true,
     "DS_L_Sprzedawcy", "IDENT,NAZWISKO,FIRMA,MIEJSCOWOSC,TELEFON,NIP,PESEL,NOTATKA,ULICA,USUNIETY", "IDENT", true},
    {"Q_Pozycje", none, "", "", true, "", "", "", false},
    {"Q_KP", K::KP, "SELECT * FROM KP ORDER BY ID", "update_Q_KP", true, "dsQ_KP", "ID,FAKTURA,KWOTA,DATA,MIEJSCE,NOTATKA",
     "ID", true},
    {"Q_Noty", K::Noty, "SELECT * FROM LUMENO_NOTY ORDER BY NR_NOTY", "update_Q_Noty", true, "dsQ_Noty",
     "NR_NOTY,DATA_WYST,TRESCPRZED,TRESCPO,NR_LUMENO,NOTATKA", "NR_NOTY", true},
    {"Q_Lumeno_expo", K::Lumeno_expo, "SELECT * FROM LUMENO_EXPO ORDER BY data_wyst,NR_F_EXPO", "update_Q_Lumeno_expo", true,
     "dsQ_Lumeno_expo",
     "NR_F_EXPO,ID_SPRZEDAWCY,ID_KONTRAHENTA,DATA_WYST,NETTO,WARTOSCVAT,BRUTTO,WALUTA,DATA_PL,ZAPLACONA,NOTATKA,"
     "ID_ODBIORCY,KURS",
     "NR_F_EXPO", true},
    {"Q_Lumeno_zal", K::Lumeno_zal, "SELECT * FROM LUMENO_ZAL ORDER BY DATA_WYST, NR_F_ZAL", "update_Q_Lumeno_zal", true,
     "dsQ_Lumeno_zal",
     "NR_F_ZAL,ID_SPRZEDAWCY,ID_KONTRAHENTA,RODZAJ,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,KURS,"
     "KONCOWA,NOTATKA",
     "NR_F_ZAL", true},
    {"Q_Lumeno_koryg", K::Lumeno_koryg, "SELECT * FROM LUMENO_KORYG ORDER BY DATA_WYST, NR_F_KORYG", "update_Q_Lumeno_koryg", true,
     "dsQ_Lumeno_koryg",
     "NR_F_KORYG,DATA_WYST,DATA_PL,FORMA_PL,NETTO,WARTOSCVAT,BRUTTO,PRZYCZ_KOR,NR_LUMENO,WALUTA,KURS,NOTATKA,"
     "ID_KONTRAHENTA",
     "NR_F_KORYG", true},
    {"Q_Zakupowe", K::Zakupowe, "SELECT * FROM ZAKUPOWE ORDER BY DATA_WYST, NR_LUMENO", "update_Q_Zakupowe", true, "dsQ_Zakupowe",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAMOWIENIE,ZAPLACONA,WPLACONO,"
     "POZOSTALO,WALUTA,KURS,NOTATKA,RODZAJ",
     "NR_LUMENO", true},
    {"Q_Lumeno_proforma", K::Lumeno_proforma, "SELECT * FROM LUMENO_PROFORMA ORDER BY DATA_WYST, NR_F_PROFORMA",
     "update_Q_Lumeno_proforma", true, "dsQ_Lumeno_proforma",
     "NR_F_PROFORMA,ID_SPRZEDAWCY,ID_KONTRAHENTA,RODZAJ,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,"
     "KURS,NOTATKA",
     "NR_F_PROFORMA", true},
    {"Q_Lumeno", K::Lumeno,
     "SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NOTATKA, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, DATA_PL, "
     "WPLACONO, POZOSTALO, ZAPLACONA, WALUTA, KURS, RODZAJ, WPLACONO_KP  FROM LUMENO",
     "update_Q_Lumeno", true, "dsQ_Lumeno",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WPLACONO,POZOSTALO,"
     "WALUTA,KURS,NOTATKA,RODZAJ,WPLACONO_KP",
     "NR_LUMENO", true},
    {"Q_Zlecenia", K::Zlecenia, "SELECT * FROM ZLECENIA ORDER BY DATA_WYST, NR_LUMENO", "update_Q_Zlecenia", true, "dsQ_Zlecenia",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WPLACONO,POZOSTALO,INFOSPRZEDAWCA,"
     "TYTUL,NOTATKA",
     "NR_LUMENO", true},
    {"Q_Pojazd", K::Pojazd, "SELECT * FROM SAMOCHODY ORDER BY NR_REJ", "update_Q_Pojazd", true, "dsQ_Pojazd", "", "NR_REJ",
     true},
    {"ZleceniaArchive", K::ZleceniaArchive, "SELECT * FROM ZLECENIA", "", true, "DS_ZleceniaArchive",
     "NR_LUMENO,ID_KONTRAHENTA,BRUTTO,DATA_WYST,INFOKLIENT,INFOSPRZEDAWCA", "NR_LUMENO", true},
    {"Q_Tocarra", K::Tocarra, "SELECT * FROM TOCARRA ORDER BY NR", "update_Q_Tocarra", true, "dsQ_Tocarra", "", "NR", true},
    {"Q_Lumeno_zbiorcze", K::Lumeno_zbiorcze,
     "SELECT * FROM ZBIORCZE ORDER BY data_wyst,  char_length(trim(nr_lumeno)), trim(nr_lumeno)",
     "update_Q_Lumeno_zbiorcze", true, "dsQ_Lumeno_zbiorcze",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,KURS,NOTATKA",
     "NR_LUMENO", true},
    {"dynamic", K::Dynamic, "", "", false, "", "", "", false},
    {"reportSql", K::ReportSql, "", "", false, "", "", "", false},
    {"L_NotyKsiegowe", K::NotyKsiegowe,
     "SELECT NR_NK, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC, DATA_WY FROM NOTYKSG ORDER BY lower(nr_nk)",
     "update_L_NotyKsiegowe", true, "DS_L_NotyKsiegowe", "NR_NK,WYSTAWCA,ODBIORCA,UZNAJE,OBCIAZA,TRESC,DATA_WY", "NR_NK",
     false},
    {"wystawionePozycje", none, "select * from WYST_POZYCJE", "", true, "DS_wystawionePozycje",
     "LP,NAZWA,ILOSC,VAT,JM,NETTO,NETTO_JEDN,KWOTAVAT,BRUTTO", "LP", true},
    {"Q_Zagraniczne", K::Lumeno_zagr,
     "SELECT * FROM LUMENO_ZAGR ORDER BY data_wyst,  char_length(trim(nr_lumeno)), trim(nr_lumeno)",
     "update_Q_Zagraniczne", true, "dsQ_Zagraniczne",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,KURS,NOTATKA",
     "NR_LUMENO", false},
    {"dynamicZaliczka", none, "", "", false, "", "", "", false},
    {"Q_Bank", none, "select * from KONTO_BANKOWE", "update_Q_Bank", true, "dsQ_Bank", "", "", false},
    {"Q_Lumeno_koryg_RR", K::Lumeno_koryg_RR, "SELECT * FROM LUMENO_KORYG_RR ORDER BY DATA_WYST, NR_F_KORYG",
     "update_Q_Lumeno_koryg_RR", true, "dsQ_Lumeno_koryg_RR",
     "NR_F_KORYG,DATA_WYST,DATA_PL,FORMA_PL,NETTO,WARTOSCVAT,BRUTTO,RODZAJ_KOR,PRZYCZ_KOR,NR_LUMENO,LICZOD,"
     "MIEJSCE_WYST,WALUTA,KURS,ITYP,DODATKOWYTEKST,JEZYK,IN_SPRZED,IN_NAB,NOTATKA,ZAMOWIENIE,ID_KONTRAHENTA",
     "NR_F_KORYG", true},
    {"staticQuery", K::StaticQuery, "", "", false, "", "", "", false},
    {"Q_AccountingNoteContent", K::AccountingNoteContent, "SELECT DISTINCT TRESC FROM NOTYKSG", "", true, "DS_AccountingNoteContent", "TRESC",
     "", false},
};
// The lists ordered by char_length(trim(x)) and then trim(x) sort numbers kept as text by size:
// "9" has length 1 and comes before "10" with length 2, where plain text order would put "10"
// first. Q_Lumeno names its columns instead of using an asterisk, so a column that
// documentListScrolled reads must stay in its SELECT: without WPLACONO_KP, numberOf throws on the
// next scroll. L_Kontrahenci leaves out rows whose USUNIETY is not 0, while L_Sprzedawcy filters
// on WIDOCZNY alone and L_Towary on nothing. Rows with empty SQL have no statement at start.
const int kQueryCount = int(sizeof kQueries / sizeof kQueries[0]);

// name, table, insert columns, modify set, modify where, delete where, refresh columns,
// refresh where
const UpdateEntry kUpdates[] = {
    {"update_L_Towary", "TOWARY", "IDENT", "IDENT,USUNIETY,NOTATKA", "OLD:IDENT", "OLD:IDENT",
     "IDENT,NAZWA,NETTO,VAT,BRUTTO,JM,KOD,OPIS,PKWIU,KLASA,MINIMUM,MAGAZYN,NOTATKA,USUNIETY", "IDENT"},
    {"update_L_Kontrahenci", "KONTRAHENCI", "IDENT", "IDENT,USUNIETY,NOTATKA", "OLD:IDENT", "OLD:IDENT",
     "IDENT,NAZWISKO,FIRMA,MIEJSCOWOSC,TELEFON,NIP,NOTATKA,USUNIETY", "IDENT"},
    {"update_L_Sprzedawcy", "SPRZEDAWCY", "IDENT", "IDENT,NOTATKA,USUNIETY", "OLD:IDENT", "OLD:IDENT",
     "IDENT,NAZWISKO,FIRMA,ULICA,MIEJSCOWOSC,NIP,TELEFON,PESEL,NOTATKA,USUNIETY", "IDENT"},
    {"update_Q_Ksiega", "KSIEGA", "NR_KSIEGA", "NR_KSIEGA", "OLD:NR_KSIEGA", "OLD:NR_KSIEGA",
     "NR_KSIEGA,ID_SPRZEDAWCY,ID_KONTRAHENTA,NR_DOKUMENTU,KWOTA,DATA_WYST,ZDARZENIE,KOL", "NR_KSIEGA"},
    {"update_Q_Zlecenia", "ZLECENIA", "NR_LUMENO", "ZAPLACONA,NOTATKA", "NR_LUMENO", "OLD:NR_LUMENO",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WPLACONO,POZOSTALO,INFOSPRZEDAWCA,TYTUL",
     "NR_LUMENO"},
    {"update_Q_Lumeno", "LUMENO", "NR_LUMENO", "ZAPLACONA,NOTATKA", "NR_LUMENO", "OLD:NR_LUMENO",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,WPLACONO,POZOSTALO,ZAPLACONA,"
     "WALUTA,KURS,NOTATKA,RODZAJ,WPLACONO_KP",
     "NR_LUMENO"},
    {"update_Q_Lumeno_proforma", "LUMENO_PROFORMA", "NR_F_PROFORMA", "ZAPLACONA,NOTATKA", "NR_F_PROFORMA",
     "OLD:NR_F_PROFORMA",
     "NR_F_PROFORMA,ID_SPRZEDAWCY,ID_KONTRAHENTA,RODZAJ,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,DATA_SP,TERMIN_PL,"
     "FORMA_PL,ZAMOWIENIE,SP_WYSYLKI,MIES_SP,RODZ_WY,RABAT,ZAPLACONA,NUMERFAKT,WPLACONO,POZOSTALO,MIEJSCE_WYST,WALUTA,"
     "KURS,UWAGI,LICZOD",
     "NR_F_PROFORMA"},
    {"update_Q_Zakupowe", "ZAKUPOWE", "NR_LUMENO", "ZAPLACONA,NOTATKA", "NR_LUMENO", "OLD:NR_LUMENO",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,DATA_SP,TERMIN_PL,FORMA_PL,"
     "ZAMOWIENIE,ZAPLACONA,WPLACONO,POZOSTALO,MIEJSCE_WYST,WALUTA,KURS,UWAGI,LICZOD,ZDARZENIE,KOL,RODZAJ",
     "NR_LUMENO"},
    {"update_Q_Lumeno_zal", "LUMENO_ZAL", "NR_F_ZAL", "ZAPLACONA,NOTATKA", "NR_F_ZAL", "OLD:NR_F_ZAL",
     "NR_F_ZAL,ID_SPRZEDAWCY,ID_KONTRAHENTA,RODZAJ,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,DATA_SP,TERMIN_PL,"
     "FORMA_PL,ZAMOWIENIE,SP_WYSYLKI,MIES_SP,RODZ_WY,RABAT,ZAPLACONA,NUMERFAKT,WPLACONO,POZOSTALO,MIEJSCE_WYST,WALUTA,"
     "KURS,NR_POD,LICZOD,KONCOWA",
     "NR_F_ZAL"},
    {"update_Q_Lumeno_koryg", "LUMENO_KORYG", "NR_F_KORYG", "NOTATKA", "NR_F_KORYG", "OLD:NR_F_KORYG",
     "NR_F_KORYG,DATA_WYST,DATA_PL,FORMA_PL,NETTO,WARTOSCVAT,BRUTTO,RODZAJ_KOR,PRZYCZ_KOR,NR_LUMENO,LICZOD,"
     "MIEJSCE_WYST,WALUTA,KURS",
     "NR_F_KORYG"},
    {"update_Q_Pojazd", "SAMOCHODY", "ID_KONTRAHENTA,MARKA,NADWOZIE,NR_REJ,POJEMNOSC,ROCZNIK,SILNIK",
     "ID_KONTRAHENTA,MARKA,NADWOZIE,NR_REJ,POJEMNOSC,ROCZNIK,SILNIK", "OLDSET", "OLD:NR_REJ",
     "NR_REJ,ID_KONTRAHENTA,MARKA,ROCZNIK,SILNIK,NADWOZIE,POJEMNOSC", "NR_REJ"},
    {"update_Q_Tocarra", "TOCARRA", "ID_KONTRAHENTA,MODEL,NAZWA,NR,NUMER_SERYJNY,PRODUCENT,ROK_PRODUKCJI",
     "ID_KONTRAHENTA,MODEL,NAZWA,NR,NUMER_SERYJNY,PRODUCENT,ROK_PRODUKCJI", "OLDSET", "OLD:NR",
     "NR,ID_KONTRAHENTA,NAZWA,PRODUCENT,MODEL,ROK_PRODUKCJI,NUMER_SERYJNY", "NR"},
    {"update_Q_Lumeno_zbiorcze", "ZBIORCZE", "NR_LUMENO", "ZAPLACONA,NOTATKA", "NR_LUMENO", "OLD:NR_LUMENO",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,DATA_SP,TERMIN_PL,FORMA_PL,"
     "ZAMOWIENIE,ZAPLACONA,WPLACONO,POZOSTALO,MIEJSCE_WYST,WALUTA,KURS,UWAGI,LICZOD,ZDARZENIE,KOL,SP_WYSYLKI,RABAT",
     "NR_LUMENO"},
    {"update_Q_Lumeno_expo", "LUMENO_EXPO", "NR_F_EXPO", "ZAPLACONA,NOTATKA", "NR_F_EXPO", "OLD:NR_F_EXPO",
     "NR_F_EXPO,ID_SPRZEDAWCY,ID_KONTRAHENTA,ID_ODBIORCY,DATA_WYST,WAGA,MIEJSCE_WYST,WARUNKI,NETTO,WARTOSCVAT,BRUTTO,"
     "WALUTA,DATA_PL,TERMIN_PL,FORMA_PL,DODATKOWYTEKST",
     "NR_F_EXPO"},
    {"update_Q_KP", "KP", "ID", "ID,NOTATKA", "OLD:ID", "OLD:ID", "ID,FAKTURA,KWOTA,DATA,MIEJSCE", "ID"},
    {"update_Q_Noty", "LUMENO_NOTY", "NR_NOTY", "NR_NOTY,NOTATKA", "OLD:NR_NOTY", "OLD:NR_NOTY",
     "NR_NOTY,DATA_WYST,TRESCPRZED,TRESCPO,NR_LUMENO", "NR_NOTY"},
    {"update_L_NotyKsiegowe", "NOTYKSG", "NR_NK", "NR_NK", "OLD:NR_NK", "OLD:NR_NK",
     "NR_NK,WYSTAWCA,ODBIORCA,UZNAJE,OBCIAZA,TRESC,DATA_WY", "NR_NK"},
    {"update_Q_Zagraniczne", "LUMENO_ZAGR",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,LICZOD,RABAT,WPLACONO,POZOSTALO,DATA_WYST,"
     "DATA_PL,DATA_SP,TERMIN_PL,FORMA_PL,MIES_SP,ZAPLACONA,WALUTA,KURS,KURSZ,UWAGI,DODATKOWYTEKST,UWAGI_OBRAZ,NOTATKA,"
     "IN_SPRZED,IN_NAB,ID_SPRZEDAWCY2,ID_KONTRAHENTA2,ITYPGB,KRAJ",
     "ZAPLACONA,NOTATKA", "NR_LUMENO", "OLD:NR_LUMENO",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,LICZOD,RABAT,WPLACONO,POZOSTALO,DATA_WYST,"
     "DATA_PL,DATA_SP,TERMIN_PL,FORMA_PL,MIES_SP,ZAPLACONA,WALUTA,KURS,KURSZ,UWAGI,DODATKOWYTEKST,UWAGI_OBRAZ,NOTATKA,"
     "IN_SPRZED,IN_NAB,ID_SPRZEDAWCY2,ID_KONTRAHENTA2,ITYPGB,KRAJ",
     "ALL"},
    // The account table has no visibility column (its five columns are all there is), so
    // the bank list's statements name the five.
    {"update_Q_Bank", "KONTO_BANKOWE", "ADRES,ID_BANKU,NAZWA,NUMER,SWIFT", "ADRES,ID_BANKU,NAZWA,NUMER,SWIFT", "OLDSET",
     "OLDALL", "ID_BANKU,NAZWA,NUMER,SWIFT,ADRES", "ALL"},
    {"update_Q_Lumeno_koryg_RR", "LUMENO_KORYG_RR", "NR_F_KORYG", "NOTATKA", "NR_F_KORYG", "OLD:NR_F_KORYG",
     "NR_F_KORYG,DATA_WYST,DATA_PL,FORMA_PL,NETTO,WARTOSCVAT,BRUTTO,RODZAJ_KOR,PRZYCZ_KOR,NR_LUMENO,LICZOD,NOTATKA,"
     "MIEJSCE_WYST,WALUTA,KURS,ZAMOWIENIE",
     "NR_F_KORYG"},
};
// Each of the 20 rows above is named by exactly one kQueries row. The modify condition uses an OLD
// form wherever the modify set contains the key, because a changed key can only be found by its
// former value: when IDENT goes from "A1" to "B1", a search for "B1" finds no row. Lists that
// write only ZAPLACONA and NOTATKA, or NOTATKA alone, leave the key as it is and name it plainly.
// Adding a key column to a modify set therefore means changing the condition with it. The short
// modify sets also keep amounts and dates out of what a document list writes back.
const int kUpdateCount = int(sizeof kUpdates / sizeof kUpdates[0]);

// Each text is a dataset name, a colon and its columns, parted by commas without spaces. The names
// are those of kQueries, except WZ, which comes from kTables. Every column listed is also among
// the exposed columns of its query, or among the WZ columns in kWorkingTableColumns. WPLACONO and
// POZOSTALO appear only for the lists that expose them, and for WZ, which has POZOSTALO alone.
// Q_Zakupowe is the one entry that includes ZAPLACONA.
const char* const kTwoDecimalColumns[] = {
    "Q_Lumeno:NETTO,WARTOSCVAT,BRUTTO,WPLACONO,POZOSTALO",
    "Q_Zakupowe:NETTO,WARTOSCVAT,BRUTTO,WPLACONO,POZOSTALO,ZAPLACONA",
    "Q_Zlecenia:BRUTTO,WPLACONO,POZOSTALO",
    "Q_Lumeno_zal:NETTO,WARTOSCVAT,BRUTTO",
    "Q_Lumeno_proforma:NETTO,WARTOSCVAT,BRUTTO",
    "Q_Lumeno_expo:NETTO,WARTOSCVAT,BRUTTO",
    "Q_Zagraniczne:NETTO,WARTOSCVAT,BRUTTO",
    "Q_Lumeno_koryg:NETTO,WARTOSCVAT,BRUTTO",
    "Q_Lumeno_koryg_RR:NETTO,WARTOSCVAT,BRUTTO",
    "Q_Lumeno_zbiorcze:NETTO,WARTOSCVAT,BRUTTO",
    "ZleceniaArchive:BRUTTO",
    "Q_Ksiega:KWOTA",
    "Q_KP:KWOTA",
    "L_NotyKsiegowe:UZNAJE,OBCIAZA",
    "WZ:NETTO,POZOSTALO,BRUTTO,KWOTA",
};
// The array holds pointers, so dividing its size by that of one element gives the number of
// datasets, 15, and not the number of columns or characters. A dataset with several columns still
// counts once.
const int kTwoDecimalColumnCount = int(sizeof kTwoDecimalColumns / sizeof kTwoDecimalColumns[0]);

// Same text form as kTwoDecimalColumns, for the goods list and the item tables; no dataset stands
// in both lists. Unit prices are why items differ from document totals: DS_pozycjeDataChange
// divides NETTO by ILOSC, and 10.00 over 3 pieces gives 3.3333, which cut to 3.33 would multiply
// back to only 9.99. The entries are not uniform: DISCOUNT is listed for itemsReport but not for
// correctedItemsReport, and PozycjeZbiorcze lists neither NETTO nor KWOTAVAT, though both tables
// have these columns.
const char* const kPrecisionColumns[] = {
    "L_Towary:NETTO,BRUTTO",
    "pozycje:BRUTTO_JEDN,BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT,NETTOPR",
    "itemsReport:BRUTTO_JEDN,BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT,NETTOPR,DISCOUNT",
    "correctedItemsReport:BRUTTO_JEDN,BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT",
    "wystawionePozycje:BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT",
    "PozycjeZbiorcze:BRUTTO_JEDN,BRUTTO,NETTO_JEDN",
};
// Six datasets. The division works only here, where the array and its full bound are visible;
// through a pointer, sizeof would give the size of the pointer instead.
const int kPrecisionColumnCount = int(sizeof kPrecisionColumns / sizeof kPrecisionColumns[0]);

// Pairs of a kTables name and its columns, for five of the eight working tables; stawkiVAT,
// stawkiVATZaliczka and Wykresy have no entry. The pozycje list has to keep the columns that
// DS_pozycjeDataChange and checkItemStock read, write or compare by name: IDENT, NAZWA, ILOSC,
// VAT, NETTO, BRUTTO, both unit prices and RABATPR. The other item tables are near copies, not
// equal ones: the two report tables have DISCOUNT in place of RABATOLD, and PozycjeZbiorcze adds
// WYDANO but lacks KODTARYFY and KRAJ.
const char* const kWorkingTableColumns[][2] = {
    {"pozycje",
     "LP,NAZWA,ILOSC,VAT,JM,NETTO_JEDN,NETTO,KWOTAVAT,BRUTTO,BRUTTO_JEDN,PKWIU,KLASA,RABATPR,RABATOLD,KODTARYFY,KRAJ,"
     "IDENT,OPIS,NETTOPR"},
    {"WZ", "NR_LUMENO,NETTO,POZOSTALO,BRUTTO,DATA_WYST,DATA_OD,DATA_DO,KWOTA,OPIS"},
    {"itemsReport",
     "LP,NAZWA,ILOSC,VAT,JM,NETTO_JEDN,NETTO,KWOTAVAT,BRUTTO,BRUTTO_JEDN,PKWIU,KLASA,RABATPR,KODTARYFY,KRAJ,IDENT,OPIS,"
     "NETTOPR,DISCOUNT"},
    {"correctedItemsReport",
     "LP,NAZWA,ILOSC,VAT,JM,NETTO_JEDN,NETTO,KWOTAVAT,BRUTTO,BRUTTO_JEDN,PKWIU,KLASA,RABATPR,KODTARYFY,KRAJ,IDENT,OPIS,"
     "NETTOPR,DISCOUNT"},
    {"PozycjeZbiorcze",
     "IDENT,LP,NAZWA,ILOSC,VAT,JM,NETTO,NETTO_JEDN,KWOTAVAT,BRUTTO,PKWIU,KLASA,RABATPR,WYDANO,OPIS,BRUTTO_JEDN,NETTOPR,"
     "RABATOLD"},
};
// One element here is a whole pair, so the count is 5 tables and not 10 texts: with 8-byte
// pointers, 80 bytes divided by 16. A loop up to this count reads the name at index 0 and the
// columns at index 1 of each pair.
const int kWorkingTableColumnCount = int(sizeof kWorkingTableColumns / sizeof kWorkingTableColumns[0]);

}  // namespace catalogue
