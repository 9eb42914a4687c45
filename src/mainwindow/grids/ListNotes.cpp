/*
 * Answers, from nothing but the name of a grid, whether its rows carry a note and which gestures
 * reopen a document from it. Both answers come from fixed tables searched front to back, so there
 * is no state and no order of calls to respect. A name the tables lack gives no note and no
 * reopening rather than an error.
 */
#include "mainwindow/grids/ListNotes.h"

#include <QLatin1String>

#include <iterator>

namespace {

// 89 "Dokument nie został wybrany.", 116 "Rekord nie został wybrany.", 39 "Nie wybrano
// żadnej pozycji!", 147 "Zlecenie nie zostało wybrane."
constexpr int kNoDocument = 89;
// These are message numbers, handed on to the caller through noSelectionMessage; nothing is shown
// from here.
constexpr int kNoRecord = 116;
constexpr int kNoWare = 39;
constexpr int kNoOrder = 147;

struct NoteRow {
  const char* grid;
  int kind;
  const char* keyColumn;
  int noSelectionMessage;
};

// A row applies when its name equals the grid's name exactly, case included, so renaming a grid in
// a form means renaming it here too. The first match wins: "DBGrid_Towary" gives kind 3, key
// column IDENT and message 39.
const NoteRow kNotes[] = {
    // The archive's sub-pages, in page order.
    {"dbgrdLumeno0", 0, "NR_LUMENO", kNoDocument},
    {"dbgrdWZ", 0, "NR_LUMENO", kNoDocument},
    {"dbgrdLumeno1", 0, "NR_F_PROFORMA", kNoDocument},
    {"dbgrdLumeno7", 0, "NR_LUMENO", kNoDocument},
    {"dbgrdLumeno4", 0, "NR_F_KORYG", kNoDocument},
    {"dbgrdLumeno3", 0, "NR_F_ZAL", kNoDocument},
    {"dbgrdLumeno2", 0, "NR_F_EXPO", kNoDocument},
    {"dbgrdArchiwumNoty", 0, "NR_NOTY", kNoDocument},
    {"dbgrdLumeno6", 0, "ID", kNoDocument},
    {"dbgrdLumenoZagraniczne", 0, "NR_LUMENO", kNoDocument},
    {"dbgrdKorygujaceRR", 0, "NR_F_KORYG", kNoDocument},
    // The registers and the service orders.
    {"DBGrid_Sprzedawcy", 1, "IDENT", kNoRecord},
    {"DBGrid_Kontrahenci", 2, "IDENT", kNoRecord},
    {"DBGrid_Towary", 3, "IDENT", kNoWare},
    {"dbgrdArchiwum20", 0, "NR_LUMENO", kNoOrder},
};

// The document lists a double click reopens; Enter reopens these and the cash receipts.
const char* const kReopenedByDoubleClick[] = {"dbgrdLumeno0", "dbgrdWZ",      "dbgrdLumeno1",      "dbgrdLumeno7",
                                              "dbgrdLumeno3", "dbgrdLumeno2", "dbgrdLumenoZagraniczne",
                                              "dbgrdLumeno4", "dbgrdArchiwumNoty", "dbgrdKorygujaceRR"};

// Works on the array itself, so the loop follows its length when names are added or removed.
template <class Range>
bool namedIn(const Range& names, const QString& gridName) {
  for (const char* name : names)
    if (gridName == QLatin1String(name)) return true;
  return false;
}

}  // namespace

std::optional<ListNote> listNoteOf(const QString& gridName) {
  for (const NoteRow& row : kNotes)
    if (gridName == QLatin1String(row.grid))
      return ListNote{row.kind, QLatin1String(row.keyColumn), row.noSelectionMessage};
  return std::nullopt;
}

bool reopensOnDoubleClick(const QString& gridName) { return namedIn(kReopenedByDoubleClick, gridName); }

bool reopensOnEnter(const QString& gridName) {
  // Building on the double-click list keeps the two gestures in step: a grid added there takes
  // Enter as well. "dbgrdLumeno6" is false for the double click and true here.
  return reopensOnDoubleClick(gridName) || gridName == QLatin1String("dbgrdLumeno6");
}
