#include "core/forms/MemoText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace forms {
namespace {

class MemoKeyFilter final : public QObject {
 public:
  MemoKeyFilter(QPlainTextEdit* memo, std::function<void()> onEscape)
      : QObject(memo), memo_(memo), onEscape_(std::move(onEscape)) {
    memo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      if (event->type() == QEvent::ShortcutOverride) return false;
      if (onEscape_) onEscape_();
      return true;
    }
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier) &&
        !(key->modifiers() & Qt::AltModifier)) {
      memo_->selectAll();
      return true;
    }
    return false;
  }

 private:
  QPlainTextEdit* memo_;
  std::function<void()> onEscape_;
};

}  // namespace

qsizetype storedMemoLength(QStringView text) { return text.size() + text.count(QLatin1Char('\n')); }

void limitMemo(QPlainTextEdit* memo, int maxStoredLength) {
  QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxStoredLength] {
    QString text = memo->toPlainText();
    if (storedMemoLength(text) <= maxStoredLength) return;
    while (storedMemoLength(text) > maxStoredLength) text.chop(1);
    const QSignalBlocker blocker(memo);
    memo->setPlainText(text);
    memo->moveCursor(QTextCursor::End);
  });
}

void memoKeys(QPlainTextEdit* memo, std::function<void()> onEscape) { new MemoKeyFilter(memo, std::move(onEscape)); }

QString memoText(const QPlainTextEdit* memo) {
  QString text = memo->toPlainText();
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void setMemoText(QPlainTextEdit* memo, const QString& storedText) {
  QString text = storedText;
  memo->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace forms
