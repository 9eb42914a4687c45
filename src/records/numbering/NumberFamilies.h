#pragma once

#include "records/classification/DocumentTypes.h"

#include <QString>

#include <vector>

// The families of document numbers: each family has one counter of a numbering scheme (the
// collective document has none, it counts its documents), a suffix after the formatted
// number, and the tables that keep its numbers.
enum class NumberFamily {
  Proforma,
  RrCorrection,
  Correction,
  Internal,
  Rr,
  Export,
  Receipt,
  AccountingNote,
  CorrectingNote,
  Advance,
  Order,
  Purchase,
  Collective,
  Kp,
  Ledger,
  Eu,
  Foreign,
  Invoice,
};

// The number of counters of a scheme and the index of the collective family's lack of one.
constexpr int kCounterCount = 17;
constexpr int kNoCounter = -1;

// The counter columns of NUMERACJE in the order of the scheme's counters.
extern const char* const kCounterColumns[kCounterCount];

// The family of a document: pro forma first, then the VAT RR correction, any other
// correction (also kind 254), then the kind. Intra-EU invoices (kind 8) number with the
// VAT invoices when the scheme shares the EU numbering.
NumberFamily familyOf(const DocumentTypes& types, bool commonEuNumbering);

// The index of the family's counter (kNoCounter for collective documents).
int counterIndexOf(NumberFamily family);

// The text appended to the formatted number ("/pro", "/ZALK" for a final advance invoice...).
QString suffixOf(NumberFamily family, const DocumentTypes& types);

// One place where the documents of a family keep their numbers: the FROM text with its
// own condition (closed by "WHERE ..."), the number, date and seller expressions (an empty
// seller when the table keeps none). Fixed texts of the program, never user input.
struct NumberSource {
  const char* from;
  const char* number;
  const char* date;
  const char* seller;
};

std::vector<NumberSource> sourcesOf(NumberFamily family, bool commonEuNumbering);
