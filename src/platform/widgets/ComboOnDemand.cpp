#include "platform/widgets/ComboOnDemand.h"

#include "platform/widgets/NavigationKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <utility>

namespace platform {

namespace {

// The texts a key typed brings into the box: enough for its completion to go on.
constexpr int kTypedTexts = 20;

// Keys that move through the box's items or open it.
bool asksForEveryText(const QKeyEvent& key) { return key.key() == Qt::Key_F4 || isNavigationKey(key.key()); }

// The texts of a box on demand: its source, and the box watched for what the user does.
class ComboFiller : public QObject {
 public:
  ComboFiller(QComboBox* combo, int leading, ComboSource source)
      : QObject(combo), combo_(combo), leading_(leading), source_(std::move(source)) {
    setObjectName(QStringLiteral("comboOnDemand"));
    combo_->installEventFilter(this);
    if (QLineEdit* edit = combo_->lineEdit()) edit->installEventFilter(this);
  }

  static ComboFiller* of(const QComboBox* combo) {
    return combo ? combo->findChild<ComboFiller*>(QStringLiteral("comboOnDemand"), Qt::FindDirectChildrenOnly) : nullptr;
  }

  // Every text, the box's choice kept; the box is then an ordinary one.
  void fillAll() {
    const QStringList texts = source_.all();
    const QString shown = combo_->currentText();
    {
      const QSignalBlocker blocker(combo_);
      while (combo_->count() > leading_) combo_->removeItem(combo_->count() - 1);
      combo_->addItems(texts);
      const int index = combo_->findText(shown, Qt::MatchExactly);
      if (combo_->isEditable()) {
        if (index >= 0) combo_->setCurrentIndex(index);
        combo_->setEditText(shown);
      } else {
        combo_->setCurrentIndex(index);
      }
    }
    detach();
  }

  // The texts that begin with a prefix, each at its place among the items.
  void bringIn(const QString& prefix, const std::function<bool(const QString&)>& wanted) {
    if (prefix.isEmpty()) return;
    const QSignalBlocker blocker(combo_);
    for (const QString& text : source_.beginningWith(prefix, kTypedTexts)) {
      if (!wanted(text) || combo_->findText(text, Qt::MatchExactly) >= 0) continue;
      int at = leading_;
      while (at < combo_->count() && QString::compare(combo_->itemText(at), text, Qt::CaseInsensitive) < 0) ++at;
      combo_->insertItem(at, text);
    }
  }

  void replaceSource(int leading, ComboSource source) {
    leading_ = leading;
    source_ = std::move(source);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        if (watched == combo_) fillAll();
        break;
      case QEvent::KeyPress:
        typed(*static_cast<QKeyEvent*>(event), watched != combo_);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void typed(const QKeyEvent& key, bool inEdit) {
    // The space bar opens a box one does not type into.
    if (asksForEveryText(key) || (!inEdit && key.key() == Qt::Key_Space)) {
      fillAll();
      return;
    }
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint()) return;
    QString prefix;
    if (inEdit) {
      // What stands before the cursor (a completion the box offers is selected after it),
      // and the key.
      const QLineEdit* edit = combo_->lineEdit();
      prefix = edit->text().left(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) + text;
    } else {
      // The box's own type-ahead: keys typed in quick succession make one text.
      if (!sinceKey_.isValid() || sinceKey_.elapsed() > QApplication::keyboardInputInterval()) typedAhead_.clear();
      typedAhead_ += text;
      sinceKey_.start();
      prefix = typedAhead_;
    }
    bringIn(prefix, [](const QString&) { return true; });
  }

  void detach() {
    combo_->removeEventFilter(this);
    if (QLineEdit* edit = combo_->lineEdit()) edit->removeEventFilter(this);
    setObjectName(QString());
    deleteLater();
  }

  QComboBox* combo_;
  int leading_;
  ComboSource source_;
  QString typedAhead_;
  QElapsedTimer sinceKey_;
};

}  // namespace

void fillComboOnDemand(QComboBox* combo, const QStringList& leading, const QString& current, ComboSource source) {
  if (!combo) return;
  {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(leading);
  }
  if (ComboFiller* filler = ComboFiller::of(combo))
    filler->replaceSource(int(leading.size()), std::move(source));
  else
    new ComboFiller(combo, int(leading.size()), std::move(source));
  ensureComboText(combo, current);
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(current.isEmpty() ? -1 : combo->findText(current, Qt::MatchExactly));
}

void ensureComboText(QComboBox* combo, const QString& text) {
  ComboFiller* filler = ComboFiller::of(combo);
  if (!filler || text.isEmpty() || combo->findText(text, Qt::MatchExactly) >= 0) return;
  filler->bringIn(text, [&text](const QString& found) { return found.compare(text, Qt::CaseInsensitive) == 0; });
}

bool fillsOnDemand(const QComboBox* combo) { return ComboFiller::of(combo) != nullptr; }

}  // namespace platform
