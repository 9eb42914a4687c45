#include "core/colors/FocusHighlighter.h"

#include "core/colors/Colors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

FocusHighlighter::FocusHighlighter(IColors& colors) : colors_(colors) {
  if (qApp) qApp->installEventFilter(this);
}

FocusHighlighter::~FocusHighlighter() {
  if (qApp) qApp->removeEventFilter(this);
}

QWidget* FocusHighlighter::inputControl(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The edit field inside a combo or spin box: the whole box is the control.
    QWidget* parent = edit->parentWidget();
    if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)) return parent;
    return edit;
  }
  if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
      qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
    return widget;
  return nullptr;
}

bool FocusHighlighter::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
  // A combo's list popping up takes no focus from the field as far as the user sees.
  if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
  QWidget* control = inputControl(watched);
  if (!control) return false;
  if (type == QEvent::FocusIn)
    colors_.highlight(control);
  else
    colors_.restore(control);
  return false;
}
