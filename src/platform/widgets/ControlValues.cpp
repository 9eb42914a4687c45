/*
 * Reads and writes what a widget shows, switching on the kind of value asked for and then trying
 * by qobject_cast the widget types that have such a value. One widget can answer to two kinds: a
 * combo box gives its index as Int and its text as QString. Writes to combo boxes, date pickers
 * and tab widgets go through the quiet setters, which block the widget's signals until they
 * return. A null control matches no cast, so it reads as an invalid QVariant and setValue returns
 * false for it.
 */
#include "platform/widgets/ControlValues.h"

#include "platform/widgets/ComboOnDemand.h"
#include "platform/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

namespace controls {

void setItemIndexQuietly(QComboBox* combo, int index) {
  if (!combo) return;
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void setComboTextQuietly(QComboBox* combo, const QString& text) {
  if (!combo) return;
  // Must come before findText: a box filled on demand holds only a few items at first, and the
  // search would miss a text that its source has.
  platform::ensureComboText(combo, text);
  const QSignalBlocker blocker(combo);
  if (combo->isEditable()) {
    const int index = combo->findText(text, Qt::MatchExactly);
    // Choosing an item rewrites the edit line, so setEditText comes after it. Without a match the
    // index stays as it was and only the edit line changes.
    if (index >= 0) combo->setCurrentIndex(index);
    combo->setEditText(text);
  } else {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
  }
}

void setDateQuietly(QDateEdit* picker, const QDate& date) {
  if (!picker) return;
  const QSignalBlocker blocker(picker);
  // QDateEdit ignores an invalid date, so the picker then keeps the one it shows.
  picker->setDate(date);
}

void setPageQuietly(QTabWidget* pages, int index) {
  if (!pages) return;
  const QSignalBlocker blocker(pages);
  // The page still turns: the blocker silences the tab widget, not the tab bar inside it that
  // switches the pages.
  pages->setCurrentIndex(index);
}

QVariant value(const QWidget* control, QMetaType::Type kind) {
  switch (kind) {
    case QMetaType::Bool:
      if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->isChecked();
      break;
    case QMetaType::Int:
      if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentIndex();
      if (auto* r = qobject_cast<const RadioGroup*>(control)) return r->itemIndex();
      if (auto* t = qobject_cast<const QTabWidget*>(control)) return t->currentIndex();
      break;
    case QMetaType::QString:
      if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
      if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
      if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return p->toPlainText();
      if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
      break;
    case QMetaType::QDate:
      if (auto* d = qobject_cast<const QDateEdit*>(control)) return d->date();
      break;
    default:
      break;
  }
  // An invalid QVariant differs from false, 0 or an empty text, which are real values of a
  // control.
  return {};
}

int itemCount(const QWidget* control) {
  if (auto* c = qobject_cast<const QComboBox*>(control)) return c->count();
  if (auto* r = qobject_cast<const RadioGroup*>(control)) return int(r->items().size());
  if (auto* t = qobject_cast<const QTabWidget*>(control)) return t->count();
  return 0;
}

bool setValue(QWidget* control, QMetaType::Type kind, const QVariant& v) {
  switch (kind) {
    case QMetaType::Bool:
      if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        const bool exclusive = b->autoExclusive();
        // A button of an exclusive group is let go only when it leaves the group for a moment.
        if (exclusive && !v.toBool()) b->setAutoExclusive(false);
        b->setChecked(v.toBool());
        b->setAutoExclusive(exclusive);
        return true;
      }
      break;
    case QMetaType::Int:
      if (auto* c = qobject_cast<QComboBox*>(control)) {
        // toInt() gives 0 for a value that is no number, which is the first item; to choose none,
        // pass -1.
        setItemIndexQuietly(c, v.toInt());
        return true;
      }
      if (auto* r = qobject_cast<RadioGroup*>(control)) {
        r->setItemIndex(v.toInt());
        return true;
      }
      if (auto* t = qobject_cast<QTabWidget*>(control)) {
        setPageQuietly(t, v.toInt());
        return true;
      }
      break;
    case QMetaType::QString:
      if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(v.toString());
        return true;
      }
      if (auto* c = qobject_cast<QComboBox*>(control)) {
        setComboTextQuietly(c, v.toString());
        return true;
      }
      if (auto* p = qobject_cast<QPlainTextEdit*>(control)) {
        p->setPlainText(v.toString());
        return true;
      }
      if (auto* t = qobject_cast<QTextEdit*>(control)) {
        t->setPlainText(v.toString());
        return true;
      }
      break;
    case QMetaType::QDate:
      if (auto* d = qobject_cast<QDateEdit*>(control)) {
        setDateQuietly(d, v.toDate());
        return true;
      }
      break;
    default:
      break;
  }
  // True means only that a control of a fitting type was found: a combo box index past the items
  // chooses none and still returns true.
  return false;
}

}  // namespace controls
