/*
 * Holds the starting columns of each register grid as tables of field, title and pixel width, and
 * gives them to a grid in one call. That call picks the table by the register's enum value, hands
 * it to the grid's column collection, then tells the same collection which fields are money
 * amounts and must be wide enough for the widest one. The order of entries in a table is the order
 * of columns on screen.
 */
#include "mainwindow/columns/RegisterColumns.h"

#include "mainwindow/columns/DesignColumns.h"

namespace {

// Default arguments do not work through a function pointer, so each entry below states its field,
// title and width.
constexpr auto column = &designColumn;

GridColumnList columnsOf(RegisterColumns list) {
  switch (list) {
    case RegisterColumns::Sellers:
      return {column("IDENT", "Identyfikator", 110),
              column("NAZWISKO", "Nazwisko", 130),
              column("FIRMA", "Firma", 200),
              column("NIP", "NIP", 100),
              column("PESEL", "PESEL", 95),
              column("MIEJSCOWOSC", "Miejscowość", 110),
              column("ULICA", "Adres", 140),
              column("TELEFON", "Telefon", 95),
              noteColumn()};
    case RegisterColumns::Purchasers:
      return {column("IDENT", "Identyfikator", 110),
              column("NAZWISKO", "Imię i nazwisko", 140),
              column("FIRMA", "Firma", 220),
              column("NIP", "NIP", 100),
              column("MIEJSCOWOSC", "Miejscowość", 120),
              column("TELEFON", "Telefon", 100),
              noteColumn()};
    case RegisterColumns::Wares:
      return {column("IDENT", "Identyfikator", 100),
              column("NAZWA", "Nazwa towaru lub usługi", 220),
              column("MAGAZYN", "Magazyn", 65),
              column("JM", "Miara", 50),
              column("NETTO", "Netto", 75),
              column("VAT", "VAT [%]", 55),
              column("BRUTTO", "Brutto", 75),
              column("KLASA", "Klasa", 60),
              column("PKWIU", "PKWiU", 80),
              column("OPIS", "Opis", 150),
              noteColumn()};
    case RegisterColumns::Devices:
      return {column("NR", "Numer fabryczny", 120),
              column("ID_KONTRAHENTA", "Właściciel", 120),
              column("NAZWA", "Nazwa", 150),
              column("PRODUCENT", "Producent", 110),
              column("MODEL", "Model", 100),
              column("NUMER_SERYJNY", "Numer seryjny", 110),
              column("ROK_PRODUKCJI", "Rok produkcji", 85)};
    case RegisterColumns::Vehicles:
      // Two entries stand on a line here, and the display order runs across before down: NR_REJ,
      // ID_KONTRAHENTA, MARKA, ROCZNIK.
      return {column("NR_REJ", "Numer rejestracyjny", 120), column("ID_KONTRAHENTA", "Właściciel", 120),
              column("MARKA", "Marka/model", 140),          column("ROCZNIK", "Rocznik", 60),
              column("POJEMNOSC", "Pojemność", 75),         column("PRZEBIEG", "Przebieg", 75),
              column("SILNIK", "Numer silnika", 110),       column("NADWOZIE", "Numer nadwozia", 130)};
    case RegisterColumns::OrderHistory:
      return {column("NR_LUMENO", "Numer zlecenia", 120),     column("DATA_WYST", "Data wystawienia", 105),
              column("ID_KONTRAHENTA", "Właściciel", 120),    column("BRUTTO", "Wartość", 85),
              column("INFOKLIENT", "Informacje Klient", 200), column("INFOSPRZEDAWCA", "Informacje Sprzedawca", 200)};
    case RegisterColumns::Ledger:
      // The counterparty by name (the company, or the person's name) beside its ident.
      return {column("NR_KSIEGA", "Numer wpisu", 100),
              column("DATA_WYST", "Data wystawienia", 100),
              column("ID_SPRZEDAWCY", "Sprzedawca", 100),
              column("ID_KONTRAHENTA", "Nabywca", 110),
              column("KONTRAHENT", "Kontrahent", 180),
              column("NR_DOKUMENTU", "Dokument", 110),
              column("KWOTA", "Kwota", 80),
              column("KOL", "Kolumna", 55),
              column("ZDARZENIE", "Zdarzenie", 200)};
    case RegisterColumns::EconomicEvents:
      // A collection that is not empty hides the fields it leaves out, so this grid shows IDENT
      // alone.
      return {column("IDENT", "Identyfikator", 300)};
  }
  // Reached only by a value outside the enum; the empty list lets the grid show every field.
  return {};
}

// The columns of money amounts, shown whole.
QStringList amountsOf(RegisterColumns list) {
  // The names must match fields in columnsOf. A register without an entry here gets an empty list,
  // so none of its columns is widened.
  switch (list) {
    case RegisterColumns::Wares:
      return {QStringLiteral("NETTO"), QStringLiteral("BRUTTO")};
    case RegisterColumns::OrderHistory:
      return {QStringLiteral("BRUTTO")};
    case RegisterColumns::Ledger:
      return {QStringLiteral("KWOTA")};
    default:
      return {};
  }
}

}  // namespace

void attachRegisterColumns(QTableView* grid, RegisterColumns list) {
  // attach() uses the list only on the first call for a grid. KWOTA of the ledger, for instance,
  // is designed at 80 pixels and is widened if widestAmount() needs more.
  GridColumns::attach(grid, columnsOf(list))->setWidestText(amountsOf(list), widestAmount());
}
