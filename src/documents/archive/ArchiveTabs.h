#pragma once

// The sub-tabs of the archive, by their page index: the rules of the archive's lists take
// the index the page shows.
namespace archivetab {
constexpr int Basic = 0;
constexpr int Release = 1;
constexpr int ProForma = 2;
constexpr int Purchase = 3;
constexpr int Corrections = 4;
constexpr int Advance = 5;
constexpr int Export = 6;
constexpr int CorrectingNotes = 7;
constexpr int CashReceipts = 8;
constexpr int Foreign = 9;
constexpr int RrCorrections = 10;
}  // namespace archivetab
