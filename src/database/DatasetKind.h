#pragma once

// The datasets of the data module by kind. One numbering serves the tables, the list
// queries, the item tables, the data-access cursors and the list detach and attach; the
// numbers are fixed (kinds 0 to 9 are also the numbers of the ten document lists of the
// archive) and numbers outside this list name no dataset. Each kind is named after the
// dataset that holds it: its table where it has one, otherwise its query.
enum class DatasetKind : int {
  // The ten document lists.
  Lumeno = 0,            // sales invoices: LUMENO, list Q_Lumeno, items WYST_POZYCJE
  Zakupowe = 1,          // purchase invoices: ZAKUPOWE, list Q_Zakupowe, items POZYCJE_ZAK
  Lumeno_zal = 2,        // advance invoices: LUMENO_ZAL, list Q_Lumeno_zal
  Lumeno_proforma = 3,   // pro forma invoices: LUMENO_PROFORMA, list Q_Lumeno_proforma
  Lumeno_expo = 4,       // export invoices: LUMENO_EXPO, list Q_Lumeno_expo, items WYST_POZYCJE_EXPO
  Lumeno_zagr = 5,       // foreign-language invoices: LUMENO_ZAGR, list Q_Zagraniczne
  Lumeno_koryg = 6,      // corrections: LUMENO_KORYG, list Q_Lumeno_koryg, items WYST_POZYCJE_KORYG
  Lumeno_koryg_RR = 7,   // VAT RR corrections: LUMENO_KORYG_RR, list Q_Lumeno_koryg_RR, items WYST_POZYCJE_KORYG_RR
  Zlecenia = 8,          // service orders: ZLECENIA, list Q_Zlecenia
  Lumeno_zbiorcze = 9,   // collective documents: ZBIORCZE, list Q_Lumeno_zbiorcze
  // The other tables and lists.
  Bank = 10,             // bank accounts: KONTO_BANKOWE
  GrupyK = 11,           // purchaser groups: GRUPYK
  Grupy_Kontr = 12,      // purchaser group members: GRUPY_KONTR
  GrupyT = 13,           // ware groups: GRUPYT
  Grupy_Towary = 14,     // ware group members: GRUPY_TOWARY
  Kontrahenci = 15,      // purchasers: KONTRAHENCI, list L_Kontrahenci
  Ksiega = 16,           // tax ledger: KSIEGA, list Q_Ksiega
  Numeracje = 17,        // numbering: NUMERACJE
  Sprzedawcy = 18,       // sellers: SPRZEDAWCY, list L_Sprzedawcy
  StawkiVATZaliczka = 19,  // advance VAT rates: STAWKI_VAT_ZALICZKA (working database)
  Towary = 20,           // wares: TOWARY, list L_Towary
  Zdarzenia = 21,        // ledger events: ZDARZENIA
  Tocarra = 22,          // serviced devices: TOCARRA, list Q_Tocarra
  Pojazd = 23,           // vehicles: SAMOCHODY, list Q_Pojazd
  NotyKsiegowe = 24,     // accounting notes: NOTYKSG, list L_NotyKsiegowe
  AccountingNoteContent = 25,  // the texts of accounting notes: query Q_AccountingNoteContent
  Noty = 26,             // correcting notes: LUMENO_NOTY, list Q_Noty
  Wykresy = 27,          // chart data: WYKRES (working database)
  KP = 28,               // cash receipts: KP, list Q_KP
  ZleceniaArchive = 29,  // the orders of a device or vehicle: query ZleceniaArchive
  // The working queries every caller borrows for one operation.
  Dynamic = 35,          // statements that return no rows: query dynamic
  StaticQuery = 36,      // one-off reads: query staticQuery
  ReportSql = 37,        // report data: query reportSql
};

// The number of a kind, for log lines and stored values.
constexpr int kindNumber(DatasetKind kind) { return static_cast<int>(kind); }
