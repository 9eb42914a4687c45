#pragma once

#include <QObject>

class IColors;
class QWidget;

// Watches the focus changes of the whole application and has the colour service paint
// each edit field, text box, spin box and combo box that gets the focus, and paint it
// back when it loses it. So every window gets the highlight without a handler of its own.
class FocusHighlighter final : public QObject {
  Q_OBJECT

 public:
  explicit FocusHighlighter(IColors& colors);
  ~FocusHighlighter() override;

  // The control the colour applies to for a widget that got or lost the focus: the edit
  // itself, or the combo or spin box an inner edit belongs to; null for other widgets.
  static QWidget* inputControl(QObject* object);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  IColors& colors_;
};
