/*
 * Watches a memo's document and removes whatever an edit adds beyond the limit; appendUnlimited
 * raises a flag that suspends this for the program's own lines.
 */
#include "dialogs/common/MemoLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

MemoLimit::MemoLimit(QPlainTextEdit* memo, int maxLength) : QObject(memo), memo_(memo), maxLength_(maxLength) {
  connect(memo_->document(), &QTextDocument::contentsChange, this, &MemoLimit::contentsChange);
}

void MemoLimit::attach(QPlainTextEdit* memo, int maxLength) {
  if (memo) new MemoLimit(memo, maxLength);
}

void MemoLimit::appendUnlimited(QPlainTextEdit* memo, const QString& line) {
  MemoLimit* limit = memo->findChild<MemoLimit*>(QString(), Qt::FindDirectChildrenOnly);
  if (limit) limit->appending_ = true;
  memo->appendPlainText(line);
  if (limit) limit->appending_ = false;
}

void MemoLimit::contentsChange(int position, int /*removed*/, int added) {
  if (appending_ || added <= 0) return;
  // characterCount includes the document's closing paragraph separator, hence the 1 taken off.
  const int length = memo_->document()->characterCount() - 1;
  // With limit 10, pasting 5 characters at position 3 into 8 gives length 13 and excess 3, so
  // positions 5 to 8 go. The cap at added spares older text already over the limit.
  const int excess = std::min(length - maxLength_, added);
  if (excess <= 0) return;
  // Only what was just typed or pasted is cut, from its end.
  QTextCursor cursor(memo_->document());
  cursor.setPosition(position + added - excess);
  cursor.setPosition(position + added, QTextCursor::KeepAnchor);
  appending_ = true;
  cursor.removeSelectedText();
  appending_ = false;
}
