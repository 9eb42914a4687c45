#include "database/catalogue/DatasetCatalogue.h"

namespace catalogue {

namespace {
constexpr Db B = Db::Business;
constexpr Db W = Db::Working;
}  // namespace

// name, table, database, table of kind, items of kind, commit after post, commit after
// delete, re-read a posted row, cached updates, forward only, data source
const TableEntry kTables[] = {
    {"Numeracje", "NUMERACJE", B, 17, -1, true, true, true, false, false, ""},
    {"pozycje", "POZYCJE", W, -1, -1, false, false, false, true, false, "DS_pozycje"},
    {"Zdarzenia", "ZDARZENIA", B, 21, -1, true, true, true, false, false, "dsZdarzenia"},
    {"Uwagi", "UWAGI_OBRAZ", B, -1, -1, true, true, false, false, false, "DS_Uwagi"},
    {"Towary", "TOWARY", B, 20, -1, true, true, true, false, false, ""},
    {"GrupyT", "GRUPYT", B, 13, -1, true, true, true, false, false, ""},
    {"Grupy_Towary", "GRUPY_TOWARY", B, 14, -1, true, true, true, false, false, ""},
    {"Kontrahenci", "KONTRAHENCI", B, 15, -1, true, true, true, false, false, ""},
    {"GrupyK", "GRUPYK", B, 11, -1, true, true, true, false, false, ""},
    {"Grupy_Kontr", "GRUPY_KONTR", B, 12, -1, true, true, true, false, false, ""},
    {"Sprzedawcy", "SPRZEDAWCY", B, 18, -1, true, true, true, false, false, ""},
    {"stawkiVAT", "STAWKIVAT", W, -1, -1, false, false, false, true, false, ""},
    {"Lumeno_proforma", "LUMENO_PROFORMA", B, 3, -1, true, true, true, false, false, ""},
    {"Lumeno_zal", "LUMENO_ZAL", B, 2, -1, true, true, true, false, false, ""},
    {"KP", "KP", B, 28, -1, true, true, true, false, false, ""},
    {"Noty", "LUMENO_NOTY", B, 26, -1, true, true, true, false, false, ""},
    {"Lumeno_expo", "LUMENO_EXPO", B, 4, -1, true, true, true, false, false, ""},
    {"Lumeno_koryg", "LUMENO_KORYG", B, 6, -1, true, true, true, false, false, ""},
    {"Zakupowe", "ZAKUPOWE", B, 1, -1, true, true, true, false, false, ""},
    {"Lumeno", "LUMENO", B, 0, -1, true, true, true, false, false, ""},
    {"Wyst_pozycje_proforma", "WYST_POZYCJE_PROFORMA", B, -1, -1, false, true, false, false, true, ""},
    {"Wyst_pozycje_zal", "WYST_POZYCJE_ZAL", B, -1, -1, false, true, false, false, true, ""},
    {"Wyst_pozycje_expo", "WYST_POZYCJE_EXPO", B, -1, 4, false, true, false, false, true, ""},
    {"Wyst_pozycje_koryg", "WYST_POZYCJE_KORYG", B, -1, 6, false, true, false, false, true, ""},
    {"Pozycje_zak", "POZYCJE_ZAK", B, -1, 1, false, true, false, false, true, ""},
    {"Wyst_pozycje", "WYST_POZYCJE", B, -1, 0, false, true, false, false, true, ""},
    {"NotyKsiegowe", "NOTYKSG", B, 24, -1, true, true, true, false, false, ""},
    {"WZ", "WZ", W, -1, -1, false, false, false, false, false, "DS_WZ"},
    {"Teksty", "UWAGI", B, -1, -1, true, true, false, false, false, ""},
    {"Zlecenia", "ZLECENIA", B, 8, -1, true, true, true, false, false, ""},
    {"Wyst_pozycje_zlecenia", "POZYCJE_ZLECENIA", B, -1, -1, false, true, false, false, true, ""},
    {"Ksiega", "KSIEGA", B, 16, -1, true, true, true, false, false, ""},
    {"Pojazd", "SAMOCHODY", B, 23, -1, true, true, true, false, false, ""},
    {"Tocarra", "TOCARRA", B, 22, -1, true, true, true, false, false, ""},
    {"Wyst_pozycje_zbiorcze", "POZYCJE_ZBIORCZE", B, -1, -1, false, true, false, false, true, ""},
    {"Lumeno_zbiorcze", "ZBIORCZE", B, 9, -1, true, true, true, false, false, ""},
    {"WarunkiTocarrau", "WARUNKI_TOCARRAU", B, -1, -1, true, true, false, false, false, "dsWarunkiTocarrau"},
    {"Wykresy", "WYKRES", W, 27, -1, true, true, true, false, false, ""},
    {"Lumeno_zagr", "LUMENO_ZAGR", B, 5, -1, true, true, true, false, false, ""},
    {"Wyst_pozycje_zagr", "WYST_POZYCJE_ZAGR", B, -1, -1, false, true, false, false, true, ""},
    {"stawkiVATZaliczka", "STAWKI_VAT_ZALICZKA", W, 19, -1, false, false, false, true, false, ""},
    {"Bank", "KONTO_BANKOWE", B, 10, -1, true, true, true, false, false, ""},
    {"itemsReport", "ITEMS_REPORT", W, -1, -1, false, false, false, true, false, ""},
    {"correctedItemsReport", "CORRECTED_ITEMS_REPORT", W, -1, -1, false, false, false, true, false, ""},
    {"PozycjeZbiorcze", "POZYCJEWD", W, -1, -1, false, false, false, true, false, "DS_PozycjeZbiorcze"},
    {"Lumeno_koryg_RR", "LUMENO_KORYG_RR", B, 7, -1, true, true, true, false, false, ""},
    {"Wyst_pozycje_koryg_RR", "WYST_POZYCJE_KORYG_RR", B, -1, 7, false, true, false, false, true, ""},
};
const int kTableCount = int(sizeof kTables / sizeof kTables[0]);

// name, kind, SQL at start, update object, commit after post and delete, data source,
// exposed columns, key column, key required
const QueryEntry kQueries[] = {
    {"Q_Uwagi", -1, "", "", true, "", "", "", false},
    {"L_Towary", 20, "SELECT * FROM TOWARY ORDER BY IDENT", "update_L_Towary", true, "DS_L_Towary",
     "IDENT,NETTO,VAT,BRUTTO,JM,OPIS,PKWIU,KLASA,MAGAZYN,NAZWA,MINIMUM,NOTATKA,USUNIETY", "IDENT", true},
    {"L_Kontrahenci", 15, "SELECT * FROM KONTRAHENCI WHERE Usuniety= 0 AND WIDOCZNY = 1 ORDER BY IDENT",
     "update_L_Kontrahenci", true, "DS_L_Kontrahenci", "IDENT,NAZWISKO,FIRMA,MIEJSCOWOSC,TELEFON,NIP,NOTATKA,USUNIETY",
     "IDENT", true},
    {"Q_Ksiega", 16, "SELECT * FROM KSIEGA ORDER BY DATA_WYST, char_length(trim(NR_KSIEGA)), trim(NR_KSIEGA)",
     "update_Q_Ksiega", true, "dsQ_Ksiega", "NR_KSIEGA,ID_SPRZEDAWCY,ID_KONTRAHENTA,NR_DOKUMENTU,KWOTA,DATA_WYST,ZDARZENIE,KOL",
     "NR_KSIEGA", true},
    {"L_Sprzedawcy", 18, "SELECT * FROM SPRZEDAWCY WHERE WIDOCZNY =1 ORDER BY IDENT", "update_L_Sprzedawcy", true,
     "DS_L_Sprzedawcy", "IDENT,NAZWISKO,FIRMA,MIEJSCOWOSC,TELEFON,NIP,PESEL,NOTATKA,ULICA,USUNIETY", "IDENT", true},
    {"Q_Pozycje", -1, "", "", true, "", "", "", false},
    {"Q_KP", 28, "SELECT * FROM KP ORDER BY ID", "update_Q_KP", true, "dsQ_KP", "ID,FAKTURA,KWOTA,DATA,MIEJSCE,NOTATKA",
     "ID", true},
    {"Q_Noty", 26, "SELECT * FROM LUMENO_NOTY ORDER BY NR_NOTY", "update_Q_Noty", true, "dsQ_Noty",
     "NR_NOTY,DATA_WYST,TRESCPRZED,TRESCPO,NR_LUMENO,NOTATKA", "NR_NOTY", true},
    {"Q_Lumeno_expo", 4, "SELECT * FROM LUMENO_EXPO ORDER BY data_wyst,NR_F_EXPO", "update_Q_Lumeno_expo", true,
     "dsQ_Lumeno_expo",
     "NR_F_EXPO,ID_SPRZEDAWCY,ID_KONTRAHENTA,DATA_WYST,NETTO,WARTOSCVAT,BRUTTO,WALUTA,DATA_PL,ZAPLACONA,NOTATKA,"
     "ID_ODBIORCY,KURS",
     "NR_F_EXPO", true},
    {"Q_Lumeno_zal", 2, "SELECT * FROM LUMENO_ZAL ORDER BY DATA_WYST, NR_F_ZAL", "update_Q_Lumeno_zal", true,
     "dsQ_Lumeno_zal",
     "NR_F_ZAL,ID_SPRZEDAWCY,ID_KONTRAHENTA,RODZAJ,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,KURS,"
     "KONCOWA,NOTATKA",
     "NR_F_ZAL", true},
    {"Q_Lumeno_koryg", 6, "SELECT * FROM LUMENO_KORYG ORDER BY DATA_WYST, NR_F_KORYG", "update_Q_Lumeno_koryg", true,
     "dsQ_Lumeno_koryg",
     "NR_F_KORYG,DATA_WYST,DATA_PL,FORMA_PL,NETTO,WARTOSCVAT,BRUTTO,PRZYCZ_KOR,NR_LUMENO,WALUTA,KURS,NOTATKA,"
     "ID_KONTRAHENTA",
     "NR_F_KORYG", true},
    {"Q_Zakupowe", 1, "SELECT * FROM ZAKUPOWE ORDER BY DATA_WYST, NR_LUMENO", "update_Q_Zakupowe", true, "dsQ_Zakupowe",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAMOWIENIE,ZAPLACONA,WPLACONO,"
     "POZOSTALO,WALUTA,KURS,NOTATKA,RODZAJ",
     "NR_LUMENO", true},
    {"Q_Lumeno_proforma", 3, "SELECT * FROM LUMENO_PROFORMA ORDER BY DATA_WYST, NR_F_PROFORMA",
     "update_Q_Lumeno_proforma", true, "dsQ_Lumeno_proforma",
     "NR_F_PROFORMA,ID_SPRZEDAWCY,ID_KONTRAHENTA,RODZAJ,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,"
     "KURS,NOTATKA",
     "NR_F_PROFORMA", true},
    {"Q_Lumeno", 0,
     "SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NOTATKA, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, DATA_PL, "
     "WPLACONO, POZOSTALO, ZAPLACONA, WALUTA, KURS, RODZAJ, WPLACONO_KP  FROM LUMENO",
     "update_Q_Lumeno", true, "dsQ_Lumeno",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WPLACONO,POZOSTALO,"
     "WALUTA,KURS,NOTATKA,RODZAJ,WPLACONO_KP",
     "NR_LUMENO", true},
    {"Q_Zlecenia", 8, "SELECT * FROM ZLECENIA ORDER BY DATA_WYST, NR_LUMENO", "update_Q_Zlecenia", true, "dsQ_Zlecenia",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WPLACONO,POZOSTALO,INFOSPRZEDAWCA,"
     "TYTUL,NOTATKA",
     "NR_LUMENO", true},
    {"Q_Pojazd", 23, "SELECT * FROM SAMOCHODY ORDER BY NR_REJ", "update_Q_Pojazd", true, "dsQ_Pojazd", "", "NR_REJ",
     true},
    {"ZleceniaArchive", 29, "SELECT * FROM ZLECENIA", "", true, "DS_ZleceniaArchive",
     "NR_LUMENO,ID_KONTRAHENTA,BRUTTO,DATA_WYST,INFOKLIENT,INFOSPRZEDAWCA", "NR_LUMENO", true},
    {"Q_Tocarra", 22, "SELECT * FROM TOCARRA ORDER BY NR", "update_Q_Tocarra", true, "dsQ_Tocarra", "", "NR", true},
    {"Q_Lumeno_zbiorcze", 9,
     "SELECT * FROM ZBIORCZE ORDER BY data_wyst,  char_length(trim(nr_lumeno)), trim(nr_lumeno)",
     "update_Q_Lumeno_zbiorcze", true, "dsQ_Lumeno_zbiorcze",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,KURS,NOTATKA",
     "NR_LUMENO", true},
    {"dynamic", 35, "", "", false, "", "", "", false},
    {"reportSql", 37, "", "", false, "", "", "", false},
    {"L_NotyKsiegowe", 24,
     "SELECT NR_NK, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC, DATA_WY FROM NOTYKSG ORDER BY lower(nr_nk)",
     "update_L_NotyKsiegowe", true, "DS_L_NotyKsiegowe", "NR_NK,WYSTAWCA,ODBIORCA,UZNAJE,OBCIAZA,TRESC,DATA_WY", "NR_NK",
     false},
    {"wystawionePozycje", -1, "select * from WYST_POZYCJE", "", true, "DS_wystawionePozycje",
     "LP,NAZWA,ILOSC,VAT,JM,NETTO,NETTO_JEDN,KWOTAVAT,BRUTTO", "LP", true},
    {"Q_Zagraniczne", 5,
     "SELECT * FROM LUMENO_ZAGR ORDER BY data_wyst,  char_length(trim(nr_lumeno)), trim(nr_lumeno)",
     "update_Q_Zagraniczne", true, "dsQ_Zagraniczne",
     "NR_LUMENO,ID_SPRZEDAWCY,ID_KONTRAHENTA,NETTO,WARTOSCVAT,BRUTTO,DATA_WYST,DATA_PL,ZAPLACONA,WALUTA,KURS,NOTATKA",
     "NR_LUMENO", false},
    {"dynamicZaliczka", -1, "", "", false, "", "", "", false},
    {"Q_Bank", -1, "select * from KONTO_BANKOWE", "update_Q_Bank", true, "dsQ_Bank", "", "", false},
    {"Q_Lumeno_koryg_RR", 7, "SELECT * FROM LUMENO_KORYG_RR ORDER BY DATA_WYST, NR_F_KORYG",
     "update_Q_Lumeno_koryg_RR", true, "dsQ_Lumeno_koryg_RR",
     "NR_F_KORYG,DATA_WYST,DATA_PL,FORMA_PL,NETTO,WARTOSCVAT,BRUTTO,RODZAJ_KOR,PRZYCZ_KOR,NR_LUMENO,LICZOD,"
     "MIEJSCE_WYST,WALUTA,KURS,ITYP,DODATKOWYTEKST,JEZYK,IN_SPRZED,IN_NAB,NOTATKA,ZAMOWIENIE,ID_KONTRAHENTA",
     "NR_F_KORYG", true},
    {"staticQuery", 36, "", "", false, "", "", "", false},
    {"Q_AccountingNoteContent", 25, "SELECT DISTINCT TRESC FROM NOTYKSG", "", true, "DS_AccountingNoteContent", "TRESC",
     "", false},
};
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
const int kUpdateCount = int(sizeof kUpdates / sizeof kUpdates[0]);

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
const int kTwoDecimalColumnCount = int(sizeof kTwoDecimalColumns / sizeof kTwoDecimalColumns[0]);

const char* const kPrecisionColumns[] = {
    "L_Towary:NETTO,BRUTTO",
    "pozycje:BRUTTO_JEDN,BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT,NETTOPR",
    "itemsReport:BRUTTO_JEDN,BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT,NETTOPR,DISCOUNT",
    "correctedItemsReport:BRUTTO_JEDN,BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT",
    "wystawionePozycje:BRUTTO,NETTO_JEDN,NETTO,KWOTAVAT",
    "PozycjeZbiorcze:BRUTTO_JEDN,BRUTTO,NETTO_JEDN",
};
const int kPrecisionColumnCount = int(sizeof kPrecisionColumns / sizeof kPrecisionColumns[0]);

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
const int kWorkingTableColumnCount = int(sizeof kWorkingTableColumns / sizeof kWorkingTableColumns[0]);

}  // namespace catalogue
