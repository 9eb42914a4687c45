/*
 * Converts a memo's text between the editor's LF and the stored CR LF, and attaches key handling
 * and a length limit to it. Both attachments are child objects of the memo and live as long as it
 * does. The limit reacts to document changes, and appendMemoLine looks it up among the children to
 * suspend it for one append.
 */
#include "core/forms/MemoText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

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
      // The override query is left unclaimed; the action runs on the key press, so one Escape does
      // not trigger it twice.
      if (event->type() == QEvent::ShortcutOverride) return false;
      if (onEscape_) onEscape_();
      return true;
    }
    // On Windows AltGr arrives as Ctrl+Alt, so refusing Alt leaves AltGr+A free to type a letter.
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

// Cuts what was just typed or pasted from its end until the stored text fits.
class MemoLengthLimit final : public QObject {
 public:
  MemoLengthLimit(QPlainTextEdit* memo, int maxStoredLength) : QObject(memo), memo_(memo), max_(maxStoredLength) {
    connect(memo->document(), &QTextDocument::contentsChange, this, &MemoLengthLimit::contentsChange);
  }

  bool appending = false;

 private:
  void contentsChange(int position, int /*removed*/, int added) {
    // The flag also keeps the cut below from being treated as a new edit, as removing text emits
    // this signal again.
    if (appending || added <= 0) return;
    const QString text = memo_->toPlainText();
    qsizetype excess = storedMemoLength(text) - max_;
    if (excess <= 0) return;
    // The reported range can reach past the plain text, so its end is clamped before it is used as
    // an index.
    const int end = std::min<int>(position + added, text.size());
    int start = end;
    while (start > position && excess > 0) {
      --start;
      // A line break frees two stored characters. With a limit of 10 and 9 letters, typing a break
      // gives 11, an excess of 1; removing it leaves -1 and a stored length of 9.
      excess -= text.at(start) == QLatin1Char('\n') ? 2 : 1;
    }
    QTextCursor cursor(memo_->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    appending = true;
    cursor.removeSelectedText();
    appending = false;
  }

  QPlainTextEdit* memo_;
  int max_;
};

}  // namespace

qsizetype storedMemoLength(QStringView text) { return text.size() + text.count(QLatin1Char('\n')); }

void limitMemo(QPlainTextEdit* memo, int maxStoredLength) { new MemoLengthLimit(memo, maxStoredLength); }

void appendMemoLine(QPlainTextEdit* memo, const QString& line) {
  MemoLengthLimit* limit = nullptr;
  for (QObject* child : memo->children())
    if ((limit = dynamic_cast<MemoLengthLimit*>(child))) break;
  if (limit) limit->appending = true;
  memo->appendPlainText(line);
  if (limit) limit->appending = false;
}

void memoKeys(QPlainTextEdit* memo, std::function<void()> onEscape) { new MemoKeyFilter(memo, std::move(onEscape)); }

QString memoText(const QPlainTextEdit* memo) {
  QString text = memo->toPlainText();
  // Existing CR LF pairs are reduced to LF first; otherwise the second replacement would turn them
  // into CR CR LF.
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void setMemoText(QPlainTextEdit* memo, const QString& storedText) {
  QString text = storedText;
  memo->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace forms
