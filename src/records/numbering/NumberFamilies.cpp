/*
 * Sorts documents into numbering families and tells, for a family, which counter it advances,
 * which suffix its numbers carry and where its stored numbers lie. A document's types go through
 * familyOf first; the family it gives is then the key to the other functions. The families, the
 * counter columns and the row conditions have to agree, so a change to one usually needs a change
 * to the others. Nothing here reads the database or keeps state.
 */
#include "records/numbering/NumberFamilies.h"

// The position is the index counterIndexOf returns, so the order is fixed: Correction gives 3,
// which is NRLUMENOKOR. A name inserted in the middle would shift the later families onto each
// other's counters.
const char* const kCounterColumns[kCounterCount] = {
    "AKTUALNY_NUMER", "NRLUMENOPR", "NR_ZAK",    "NRLUMENOKOR", "NRZLECENIA",     "NRPARAGONU",
    "NRLUMENOEXPO",   "NRLUMENOWEW", "NRLUMENOZAL", "NR_RRFUN",  "NRNOTYKOR",      "NR_NK",
    "NR_KP",          "NR_PKPIR",   "NR_ZAGRANICZNA", "NR_UNIJNA", "NR_KORYGUJACE_RR"};

// The tests run from the strongest mark to the weakest: pro forma, then correction, then kind. A
// kind 5 document is Rr by itself, Correction with correction 1, RrCorrection with correction 3,
// and Proforma whenever proForma is 1.
NumberFamily familyOf(const DocumentTypes& types, bool commonEuNumbering) {
  if (types.proForma == 1) return NumberFamily::Proforma;
  if (types.correction == 3) return NumberFamily::RrCorrection;
  // Value 3 has to be tested before this line, which takes any other nonzero correction.
  if (types.correction != 0 || types.kind == 254) return NumberFamily::Correction;
  switch (types.kind) {
    case 3: return NumberFamily::Internal;
    case 5:
    case 9:
    case 32:
    case 33: return NumberFamily::Rr;
    case 12: return NumberFamily::Export;
    case 7: return NumberFamily::Receipt;
    case 17: return NumberFamily::AccountingNote;
    case 18: return NumberFamily::CorrectingNote;
    case 6: return NumberFamily::Advance;
    case 13: return NumberFamily::Order;
    case 11: return NumberFamily::Purchase;
    case 16: return NumberFamily::Collective;
    case 20: return NumberFamily::Kp;
    case 19: return NumberFamily::Ledger;
    // With common numbering kind 8 draws on the invoice counter. sourcesOf needs the same flag, or
    // the invoice source would leave out the numbers of these documents.
    case 8: return commonEuNumbering ? NumberFamily::Invoice : NumberFamily::Eu;
    case 31: return NumberFamily::Foreign;
    // Kinds without a case of their own are numbered as invoices.
    default: return NumberFamily::Invoice;
  }
}

int counterIndexOf(NumberFamily family) {
  switch (family) {
    case NumberFamily::Invoice: return 0;
    case NumberFamily::Proforma: return 1;
    case NumberFamily::Purchase: return 2;
    case NumberFamily::Correction: return 3;
    case NumberFamily::Order: return 4;
    case NumberFamily::Receipt: return 5;
    case NumberFamily::Export: return 6;
    case NumberFamily::Internal: return 7;
    case NumberFamily::Advance: return 8;
    case NumberFamily::Rr: return 9;
    case NumberFamily::CorrectingNote: return 10;
    case NumberFamily::AccountingNote: return 11;
    case NumberFamily::Kp: return 12;
    case NumberFamily::Ledger: return 13;
    case NumberFamily::Foreign: return 14;
    case NumberFamily::Eu: return 15;
    case NumberFamily::RrCorrection: return 16;
    // This is no index into kCounterColumns, so a caller has to check for it before looking up a
    // column.
    case NumberFamily::Collective: return kNoCounter;
  }
  return 0;
}

QString suffixOf(NumberFamily family, const DocumentTypes& types) {
  switch (family) {
    case NumberFamily::Proforma: return QStringLiteral("/pro");
    case NumberFamily::RrCorrection: return QStringLiteral("/RR/KOR");
    case NumberFamily::Correction: return QStringLiteral("/KOR");
    case NumberFamily::Internal: return QStringLiteral("/W");
    case NumberFamily::Rr: return QStringLiteral("/RR");
    case NumberFamily::Export: return QStringLiteral("/E");
    case NumberFamily::Receipt: return QStringLiteral("/PAR");
    // Only stage 2 gets the longer suffix; every other stage shares /ZAL, while both draw on the
    // one Advance counter.
    case NumberFamily::Advance: return types.advanceStage == 2 ? QStringLiteral("/ZALK") : QStringLiteral("/ZAL");
    case NumberFamily::Purchase: return QStringLiteral("/ZAK");
    case NumberFamily::Kp: return QStringLiteral("/KP");
    case NumberFamily::Eu: return QStringLiteral("/U");
    // The collective document's suffix names its purchaser; the caller adds it.
    case NumberFamily::Collective:
    case NumberFamily::AccountingNote:
    case NumberFamily::CorrectingNote:
    case NumberFamily::Order:
    case NumberFamily::Ledger:
    case NumberFamily::Foreign:
    case NumberFamily::Invoice: return {};
  }
  return {};
}

// Each source holds the table text, the number column, the date column and the seller column. The
// table text always ends in a WHERE clause, with 1 = 1 where nothing is filtered, so a further
// condition can follow with AND.
std::vector<NumberSource> sourcesOf(NumberFamily family, bool commonEuNumbering) {
  switch (family) {
    case NumberFamily::Proforma:
      return {{"LUMENO_PROFORMA WHERE 1 = 1", "NR_F_PROFORMA", "DATA_WYST", "ID_SPRZEDAWCY"}};
    // A correction belongs to the seller of the document it corrects (an invoice, a
    // purchase or an advance invoice); the correction's own seller column when none is found.
    case NumberFamily::RrCorrection:
      return {{"LUMENO_KORYG_RR k LEFT JOIN ZAKUPOWE z ON z.NR_LUMENO = k.NR_LUMENO WHERE 1 = 1", "k.NR_F_KORYG",
               "k.DATA_WYST", "COALESCE(z.ID_SPRZEDAWCY, k.ID_SPRZEDAWCY)"}};
    case NumberFamily::Correction:
      // The corrected number may be found among the invoices or the advance invoices. Left joins
      // keep the correction's row when either or both miss, and COALESCE takes the first seller
      // found, the invoice's before the advance's.
      return {{"LUMENO_KORYG k LEFT JOIN LUMENO l ON l.NR_LUMENO = k.NR_LUMENO "
               "LEFT JOIN LUMENO_ZAL a ON a.NR_F_ZAL = k.NR_LUMENO WHERE 1 = 1",
               "k.NR_F_KORYG", "k.DATA_WYST", "COALESCE(l.ID_SPRZEDAWCY, a.ID_SPRZEDAWCY, k.ID_SPRZEDAWCY)"}};
    case NumberFamily::Internal:
      return {{"LUMENO WHERE RODZAJ = 3", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    // VAT RR invoices of sales (5, 9) and of purchases (32, 33) share one counter.
    case NumberFamily::Rr:
      return {{"LUMENO WHERE RODZAJ IN (5, 9)", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"},
              {"ZAKUPOWE WHERE RODZAJ IN (32, 33)", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Export:
      return {{"LUMENO_EXPO WHERE 1 = 1", "NR_F_EXPO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Receipt:
      return {{"LUMENO WHERE RODZAJ = 7", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::AccountingNote:
      return {{"NOTYKSG WHERE 1 = 1", "NR_NK", "DATA_WY", "WYSTAWCA"}};
    case NumberFamily::CorrectingNote:
      return {{"LUMENO_NOTY WHERE 1 = 1", "NR_NOTY", "DATA_WYST", ""}};
    case NumberFamily::Advance:
      return {{"LUMENO_ZAL WHERE 1 = 1", "NR_F_ZAL", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Order:
      return {{"ZLECENIA WHERE 1 = 1", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Purchase:
      // Kinds 32 and 33 are left to the Rr family, which reads them from this same table. A NULL
      // kind counts as 11; without COALESCE the NOT IN test would be unknown and the row would
      // drop out.
      return {{"ZAKUPOWE WHERE COALESCE(RODZAJ, 11) NOT IN (32, 33)", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Collective:
      return {{"ZBIORCZE WHERE 1 = 1", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Kp:
      return {{"KP WHERE 1 = 1", "ID", "DATA", ""}};
    case NumberFamily::Ledger:
      return {{"KSIEGA WHERE 1 = 1", "NR_KSIEGA", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Eu:
      return {{"LUMENO WHERE RODZAJ = 8", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Foreign:
      return {{"LUMENO_ZAGR WHERE 1 = 1", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
    case NumberFamily::Invoice:
      // The excluded kinds 3, 5, 7 and 9 are those the Internal, Rr and Receipt sources read from
      // LUMENO. Kind 8 stays in here and is excluded below, where the Eu source reads it. A NULL
      // kind becomes 0 and so counts as an invoice in both.
      if (commonEuNumbering)
        return {{"LUMENO WHERE COALESCE(RODZAJ, 0) NOT IN (3, 5, 7, 9)", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
      return {{"LUMENO WHERE COALESCE(RODZAJ, 0) NOT IN (3, 5, 7, 8, 9)", "NR_LUMENO", "DATA_WYST", "ID_SPRZEDAWCY"}};
  }
  return {};
}
