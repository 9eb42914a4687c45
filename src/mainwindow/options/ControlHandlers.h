#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The change and click handlers of the window's controls, by control name. Pages register
// the handlers of their controls; buttons, menu entries and the frame's start-up run them
// by name. Every page is built with the window, so every name run has its handler: a name
// without one (a renamed handler, a typo) is a fault, logged at the error level so that a
// control that does nothing does not go unseen.
class ControlHandlers {
 public:
  using Handler = std::function<void()>;

  void add(const QString& control, Handler handler) { handlers_.insert(control, std::move(handler)); }
  bool has(const QString& control) const { return handlers_.contains(control); }
  void run(const QString& control) const;

 private:
  QHash<QString, Handler> handlers_;
};
