/*
 * Turns widget events into callbacks through event filters, so a window needs no widget subclasses
 * of its own. The on... functions create a filter whose QObject parent is the widget, which
 * therefore deletes it. The Escape and Enter helpers are handlers given to onKey, and their return
 * value decides whether the key still reaches the widget.
 */
#include "core/forms/FormSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace forms {
namespace {

class ClickFilter final : public QObject {
 public:
  ClickFilter(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter runs before the widget's own event handling, which is where Qt drops mouse input
    // for disabled widgets, so the enabled state has to be tested here.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        static_cast<QWidget*>(watched)->isEnabled()) {
      action_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

class KeyFilter final : public QObject {
 public:
  KeyFilter(QWidget* widget, std::function<bool(const QKeyEvent&)> handler)
      : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
    // Key events go to the child that has the focus, so the children are watched too. Only those
    // that exist now are found; call this after the form is built.
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::KeyPress && handler_(*static_cast<QKeyEvent*>(event));
  }

 private:
  std::function<bool(const QKeyEvent&)> handler_;
};

bool isEnter(const QKeyEvent& key) {
  // The keypad's Enter carries KeypadModifier, which is masked out first; Shift+Enter keeps its
  // modifier and is refused.
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class ExitFilter final : public QObject {
 public:
  ExitFilter(QWidget* widget, std::function<void()> action) : QObject(widget), widget_(widget), action_(std::move(action)) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // Focus passing between the parts of one control (a combo box and its edit) stays inside.
    const QWidget* next = QApplication::focusWidget();
    // Qt has already set the new focus widget when FocusOut arrives, so this tells where the focus
    // went. With no new focus widget the action runs.
    if (next && (next == widget_ || widget_->isAncestorOf(next))) return false;
    action_();
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> action_;
};

// Runs the action after every key released in the watched widget.
class KeyUpFilter final : public QObject {
 public:
  KeyUpFilter(QObject* watched, std::function<void()> action) : QObject(watched), action_(std::move(action)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) action_();
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void onKeyUp(QWidget* widget, std::function<void()> action) { new KeyUpFilter(widget, std::move(action)); }

void onExit(QWidget* widget, std::function<void()> action) { new ExitFilter(widget, std::move(action)); }

void onClick(QWidget* widget, std::function<void()> action) { new ClickFilter(widget, std::move(action)); }

void onEscape(QWidget* widget, std::function<void()> action) {
  onKey(widget, [action = std::move(action)](const QKeyEvent& key) {
    if (key.key() != Qt::Key_Escape) return false;
    action();
    // Using the key up keeps a dialog from also handling Escape itself and closing.
    return true;
  });
}

void onKey(QWidget* widget, std::function<bool(const QKeyEvent& key)> handler) { new KeyFilter(widget, std::move(handler)); }

void onEnter(QWidget* widget, std::function<void()> action) {
  onKey(widget, [action = std::move(action)](const QKeyEvent& key) {
    if (isEnter(key)) action();
    return false;
  });
}

void ignoreEscape(QWidget* widget) {
  onKey(widget, [](const QKeyEvent& key) { return key.key() == Qt::Key_Escape; });
}

}  // namespace forms
