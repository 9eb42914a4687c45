#pragma once

class QPlainTextEdit;

namespace controls {

// Keeps a memo within the length of the text column it is stored in: whatever is typed or
// pasted beyond it is cut off. A line break is stored as CR LF and counts two characters.
void limitMemoLength(QPlainTextEdit* memo, int maxLength);

}  // namespace controls
