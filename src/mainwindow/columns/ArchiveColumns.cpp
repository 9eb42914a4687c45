/*
 * Builds the columns a grid starts with, picked by the grid's object name. attachArchiveColumns
 * hands that name to archiveDesignColumns, which walks kDesigns and calls the matching row's
 * builder; GridColumns::attach then lays the result on the view. The builders combine small
 * helpers, each tying a database field to a Polish title and a width, and withTotals sets the
 * three amounts between the leading and the trailing columns. No list is cached: each lookup
 * builds a new one.
 */
#include "mainwindow/columns/ArchiveColumns.h"

#include "mainwindow/columns/DesignColumns.h"

#include <QTableView>

namespace {

// Wide enough for a number such as "100000/12/2016".
constexpr int kNumberWidth = 120;
constexpr int kDateWidth = 130;
constexpr int kAmountWidth = 90;
constexpr int kPartyWidth = 140;

GridColumn number(const char* field, const char* title = "Numer") { return designColumn(field, title, kNumberWidth); }
GridColumn date(const char* field, const char* title) { return designColumn(field, title, kDateWidth); }
GridColumn amount(const char* field, const char* title) { return designColumn(field, title, kAmountWidth); }
GridColumn party(const char* field, const char* title) { return designColumn(field, title, kPartyWidth); }

GridColumn issued() { return date("DATA_WYST", "Data wystawienia"); }
GridColumn dueDate() { return date("DATA_PL", "Termin płatności"); }
GridColumn seller() { return party("ID_SPRZEDAWCY", "Sprzedawca"); }
GridColumn buyer() { return party("ID_KONTRAHENTA", "Nabywca"); }
GridColumn paymentForm() { return designColumn("FORMA_PL", "Forma płatności", 115); }
GridColumn paidIn() { return amount("WPLACONO", "Wpłacono"); }
GridColumn remaining() { return amount("POZOSTALO", "Pozostało"); }
GridColumn currency() { return designColumn("WALUTA", "Waluta", 55); }
GridColumn rate() { return designColumn("KURS", "Kurs", 65); }
GridColumn correctedInvoice() { return designColumn("NR_LUMENO", "Faktura korygowana", 150); }
GridColumn correctionKind() { return designColumn("RODZAJ_KOR", "Rodzaj korekty", 120); }
GridColumn correctionReason() { return designColumn("PRZYCZ_KOR", "Przyczyna korekty", 180); }

// The net, VAT and gross amounts of a document, in this order.
void addTotals(GridColumnList& columns) {
  columns.push_back(amount("NETTO", "Netto"));
  columns.push_back(amount("WARTOSCVAT", "VAT"));
  columns.push_back(amount("BRUTTO", "Brutto"));
}

// The head comes by value, so the totals and the tail are appended to a copy. For salesInvoices 4
// leading columns, 3 totals and 7 trailing ones give 14, with "Netto" at index 4.
GridColumnList withTotals(GridColumnList head, const GridColumnList& tail) {
  addTotals(head);
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

GridColumnList salesInvoices() {
  return withTotals(
      {number("NR_LUMENO"), issued(), seller(), buyer()},
      {dueDate(), paidIn(), remaining(), amount("WPLACONO_KP", "Wpłaty KP"), currency(), rate(), noteColumn()});
}

// Goods releases, pro forma, advance and foreign invoices: the parties, the totals and the
// payment date.
GridColumnList plainDocuments(const char* numberField) {
  // The number's field differs between the datasets, so the caller names it. GridColumns skips a
  // field the dataset lacks, so a misspelt name shows up only as a missing column.
  return withTotals({number(numberField), issued(), seller(), buyer()}, {dueDate(), currency(), rate(), noteColumn()});
}

// The own company stands in the seller's columns of a purchase; the supplier or farmer in
// the buyer's.
GridColumnList purchases() {
  // The parties also change order against the sales lists: the supplier comes first.
  return withTotals(
      {number("NR_LUMENO"), issued(), party("ID_KONTRAHENTA", "Dostawca"), party("ID_SPRZEDAWCY", "Firma")},
      {dueDate(), designColumn("ZAMOWIENIE", "Zamówienie", 120), paidIn(), remaining(), currency(), rate(),
       noteColumn()});
}

GridColumnList salesCorrections() {
  return withTotals({number("NR_F_KORYG"), correctedInvoice(), issued(), buyer(), correctionReason()},
                    {dueDate(), paymentForm(), currency(), rate(), noteColumn()});
}

GridColumnList exports() {
  return withTotals({number("NR_F_EXPO"), issued(), seller(), buyer(), party("ID_ODBIORCY", "Odbiorca")},
                    {dueDate(), currency(), rate(), noteColumn()});
}

GridColumnList correctingNotes() {
  // Put together without withTotals, because a note shows texts before and after the correction
  // and no amounts.
  return {number("NR_NOTY", "Numer noty"),
          issued(),
          designColumn("NR_LUMENO", "Dokument korygowany", 160),
          designColumn("TRESCPRZED", "Treść przed korektą", 220),
          designColumn("TRESCPO", "Treść po korekcie", 220),
          noteColumn()};
}

GridColumnList cashReceipts() {
  // The date field here is DATA, not DATA_WYST, so issued() does not fit, and the single KWOTA
  // takes the place of the three totals.
  return {number("ID", "Numer KP"),
          date("DATA", "Data"),
          number("FAKTURA", "Dokument"),
          amount("KWOTA", "Kwota"),
          designColumn("MIEJSCE", "Miejsce wystawienia", 150),
          noteColumn()};
}

// A VAT RR correction names only the farmer, in the buyer's column, as its purchase does.
GridColumnList rrCorrections() {
  return withTotals({number("NR_F_KORYG"), correctedInvoice(), issued(), party("ID_KONTRAHENTA", "Dostawca"),
                     correctionKind(), correctionReason()},
                    {dueDate(), paymentForm(), currency(), rate(), noteColumn()});
}

GridColumnList serviceOrders() {
  // Shows the gross amount alone, titled "Wartość", hence no withTotals.
  return {number("NR_LUMENO", "Numer zlecenia"),
          issued(),
          seller(),
          party("ID_KONTRAHENTA", "Klient"),
          designColumn("TYTUL", "Tytuł", 160),
          amount("BRUTTO", "Wartość"),
          dueDate(),
          paidIn(),
          remaining(),
          designColumn("INFOSPRZEDAWCA", "Informacje Sprzedawca", 200),
          noteColumn()};
}

// The items of the selected document, whatever its kind.
GridColumnList documentItems() {
  // The VAT amount of an item is in KWOTAVAT, while addTotals names WARTOSCVAT, so the amounts are
  // listed one by one.
  return {designColumn("LP", "Lp.", 35),      designColumn("NAZWA", "Nazwa towaru lub usługi", 260),
          designColumn("ILOSC", "Ilość", 65), designColumn("JM", "Miara", 50),
          amount("NETTO_JEDN", "Cena netto"), amount("NETTO", "Netto"),
          designColumn("VAT", "VAT [%]", 60), amount("KWOTAVAT", "Kwota VAT"),
          amount("BRUTTO", "Brutto")};
}

// Holds a builder function instead of a finished list, which lets the table be constexpr while the
// QString columns are made on lookup.
struct GridDesign {
  const char* grid;
  GridColumnList (*columns)();
};

// The lambdas capture nothing and so convert to plain function pointers; they fix the number field
// that plainDocuments needs.
constexpr GridDesign kDesigns[] = {
    {"dbgrdLumeno0", &salesInvoices},
    {"dbgrdWZ", [] { return plainDocuments("NR_LUMENO"); }},
    {"dbgrdLumeno1", [] { return plainDocuments("NR_F_PROFORMA"); }},
    {"dbgrdLumeno7", &purchases},
    {"dbgrdLumeno4", &salesCorrections},
    {"dbgrdLumeno3", [] { return plainDocuments("NR_F_ZAL"); }},
    {"dbgrdLumeno2", &exports},
    {"dbgrdArchiwumNoty", &correctingNotes},
    {"dbgrdLumeno6", &cashReceipts},
    {"dbgrdLumenoZagraniczne", [] { return plainDocuments("NR_LUMENO"); }},
    {"dbgrdKorygujaceRR", &rrCorrections},
    {"dbgrdWystawionePozycje", &documentItems},
    {"dbgrdArchiwum20", &serviceOrders},
    {"dbgrdWystawionePozycjeZlecenia", &documentItems},
};

}  // namespace

GridColumnList archiveDesignColumns(const QString& gridName) {
  for (const GridDesign& design : kDesigns) {
    // The name must match exactly, case included. "dbgrdLumeno3" reaches
    // plainDocuments("NR_F_ZAL") and gets 4 + 3 + 4 = 11 columns.
    if (gridName == QLatin1String(design.grid)) return design.columns();
  }
  // GridColumns takes an empty list as no design and shows every field of the model.
  return {};
}

// The grid must be non-null and already carry its object name. If it has a GridColumns attached,
// that one is kept with its present columns and the list built here is dropped.
void attachArchiveColumns(QTableView* grid) { GridColumns::attach(grid, archiveDesignColumns(grid->objectName())); }
