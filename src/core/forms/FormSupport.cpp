#include "core/forms/FormSupport.h"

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

class EscapeFilter final : public QObject {
 public:
  EscapeFilter(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      action_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void onClick(QWidget* widget, std::function<void()> action) { new ClickFilter(widget, std::move(action)); }

void onEscape(QWidget* widget, std::function<void()> action) { new EscapeFilter(widget, std::move(action)); }

}  // namespace forms
