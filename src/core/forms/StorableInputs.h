#pragma once

#include "core/convert/StorableText.h"

#include <optional>
#include <vector>

class QWidget;

// What a window asks before it saves texts into the database (the rule itself is
// core/convert/StorableText).
namespace forms {

// Asks whether the texts may be saved as the database would keep them; true for Yes.
// Nothing to ask about gives true without a question.
bool acceptStoredForms(const std::vector<UnstorableText>& texts);

// Before a window saves what its inputs hold: every enabled text input of the form (line
// edits, editable combo boxes, memos) loses its bidirectional controls; when some hold
// characters the database cannot store, one question names them by their labels, with the
// characters and what would be stored. Yes puts that into the inputs, so that what the
// window shows is what is saved; No focuses the first such input. True when the save may
// go on.
bool confirmStorableInputs(QWidget* form);

// A text typed into one cell of a grid, by the column's caption: without bidirectional
// controls, and when the database cannot store it, what it would store if the user takes
// that; nothing when the user would rather change it.
std::optional<QString> confirmStorableText(const QString& caption, const QString& text);

// The caption the user knows an input by: the label beside it in its layout (or its
// buddy), else its accessible name, tool tip or placeholder; its object name at last.
QString inputCaption(const QWidget* input);

}  // namespace forms
