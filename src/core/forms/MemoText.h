#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

// The multi-line text fields (memos) of the windows. A memo keeps the user's line breaks;
// they are stored as CR LF, as everything else the program stores, and count as two
// characters against the stored field's length.
namespace forms {

// The memo stops at the stored length: whatever is typed or pasted beyond it is cut off.
void limitMemo(QPlainTextEdit* memo, int maxStoredLength);
// Ctrl+A (without Alt) selects the whole text; Escape runs the action (usually the
// window's cancel); Enter stays a line break.
void memoKeys(QPlainTextEdit* memo, std::function<void()> onEscape);
// The text as stored (line breaks CR LF) and back.
QString memoText(const QPlainTextEdit* memo);
void setMemoText(QPlainTextEdit* memo, const QString& storedText);
// The stored length of a text with LF line breaks.
qsizetype storedMemoLength(QStringView text);

}  // namespace forms
