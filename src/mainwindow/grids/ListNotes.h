#pragma once

#include <QString>

#include <optional>

// Where the note of a list row is kept: the lists of the main window whose rows carry a
// note, each with the note editor's kind (0 document, 1 seller, 2 purchaser, 3 ware), the
// column whose value the editor's caption names, and the message shown when the list has
// no row to take the note.
struct ListNote {
  int kind = 0;
  QString keyColumn;
  int noSelectionMessage = 0;
};

// The note of a list by the name of its grid; nothing for a list without notes.
std::optional<ListNote> listNoteOf(const QString& gridName);

// Grids whose double click and Enter reopen the selected document into the issue tab
// (the archive's document lists); the cash receipts take Enter only.
bool reopensOnDoubleClick(const QString& gridName);
bool reopensOnEnter(const QString& gridName);
