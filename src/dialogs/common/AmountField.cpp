/*
 * Normalizes the text of amount fields through an event filter installed on each line edit.
 * Leaving the field or pressing Enter runs the same step: rewrite the text, then call the optional
 * handler, which therefore sees the finished amount.
 */
#include "dialogs/common/AmountField.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

AmountField::AmountField(QLineEdit* edit, std::function<void()> afterNormalizing)
    : QObject(edit), edit_(edit), after_(std::move(afterNormalizing)) {
  edit_->installEventFilter(this);
}

void AmountField::attach(QLineEdit* edit, std::function<void()> afterNormalizing) {
  // The filter is a child of the edit, which deletes it; callers keep no pointer.
  if (edit) new AmountField(edit, std::move(afterNormalizing));
}

void AmountField::normalize(QLineEdit* edit) {
  if (edit) edit->setText(normalizeMoneyText(edit->text(), 2));
}

void AmountField::apply() {
  normalize(edit_);
  if (after_) after_();
}

bool AmountField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::FocusOut) {
      apply();
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        apply();
        // Enter in an amount field only writes the amount; it does not press the dialog's
        // default button.
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

// Normalizing first makes "7.5" and "7,50" give the same value, whether or not the field was left.
double amountValue(const QString& text) { return platform::parseFloat(normalizeMoneyText(text, 2)).value_or(0.0); }
