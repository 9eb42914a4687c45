#pragma once

// The sub-pages of the archive, by their page index: the rules of the archive's lists and the
// archive page's table of sub-pages take the index the page shows as the key of a list.
namespace archivetab {

enum ArchiveTab : int {
  Basic = 0,
  Release = 1,
  ProForma = 2,
  Purchase = 3,
  Corrections = 4,
  Advance = 5,
  Export = 6,
  CorrectingNotes = 7,
  CashReceipts = 8,
  Foreign = 9,
  RrCorrections = 10,
};

constexpr int kCount = 11;

}  // namespace archivetab
