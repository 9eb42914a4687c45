#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

// The multi-line text fields (memos) of the windows. A memo keeps the user's line breaks;
// they are stored as CR LF, as everything else the program stores, and count as two
// characters against the stored field's length.
namespace forms {

// The memo stops at the stored length, as an edit's maximum length does: of what is typed or
// pasted, only what fits is kept (the text around it is never cut).
void limitMemo(QPlainTextEdit* memo, int maxStoredLength);
// Appends a line the program adds, beyond the memo's limit if it must be.
void appendMemoLine(QPlainTextEdit* memo, const QString& line);
// Ctrl+A (without Alt) selects the whole text; Escape runs the action (usually the
// window's cancel); Enter stays a line break.
void memoKeys(QPlainTextEdit* memo, std::function<void()> onEscape);
// The text as stored (line breaks CR LF) and back.
QString memoText(const QPlainTextEdit* memo);
void setMemoText(QPlainTextEdit* memo, const QString& storedText);
// The stored length of a text with LF line breaks.
qsizetype storedMemoLength(QStringView text);

}  // namespace forms
