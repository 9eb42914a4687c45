#include "platform/widgets/MemoLimit.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace controls {

namespace {

qsizetype storedLength(QStringView text) { return text.size() + text.count(QLatin1Char('\n')); }

}  // namespace

void limitMemoLength(QPlainTextEdit* memo, int maxLength) {
  QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength] {
    QString text = memo->toPlainText();
    if (storedLength(text) <= maxLength) return;
    while (storedLength(text) > maxLength) text.chop(1);
    // Connected first, this runs before anyone else hears of the change, who then reads the
    // text already cut.
    const QSignalBlocker blocker(memo);
    memo->setPlainText(text);
    memo->moveCursor(QTextCursor::End);
  });
}

}  // namespace controls
