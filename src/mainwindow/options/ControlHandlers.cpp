/*
 * Finds a handler by control name and calls it; an absent or empty one is only logged.
 */
#include "mainwindow/options/ControlHandlers.h"

#include "core/log/Logging.h"

void ControlHandlers::run(const QString& control) const {
  const auto it = handlers_.constFind(control);
  if (it == handlers_.constEnd() || !*it) {
    getLogging().error(QStringLiteral("LumenoCode\\Unit1 TFormMain::ControlHandlers no handler for ") + control);
    return;
  }
  (*it)();
}
