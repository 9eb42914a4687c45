#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The change and click handlers of the window's controls, by control name. Pages register
// the handlers of their controls; the frame runs one where a start-up step must apply a value
// it set from code (a combo box item, which announces nothing by itself). Running the handler
// of a control that has none does nothing: its page has not got that behaviour yet.
class ControlHandlers {
 public:
  using Handler = std::function<void()>;

  void add(const QString& control, Handler handler) { handlers_.insert(control, std::move(handler)); }
  bool has(const QString& control) const { return handlers_.contains(control); }
  void run(const QString& control) const {
    const auto it = handlers_.constFind(control);
    if (it != handlers_.constEnd() && *it) (*it)();
  }

 private:
  QHash<QString, Handler> handlers_;
};
