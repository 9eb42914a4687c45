/*
 * Runs the handlers the pages have bound, by command or by list command and list number; a missing
 * handler is logged and nothing else happens.
 */
#include "mainwindow/commands/CommandTable.h"

#include "core/log/Logging.h"

#include <QAbstractButton>
#include <QAction>

namespace {

void logMissing(const QString& what) {
  getLogging().error(QStringLiteral("LumenoCode\\Unit1 TFormMain::CommandTable no handler for ") + what);
}

}  // namespace

void CommandTable::run(Command command) const {
  const Handler& handler = commands_[commands::indexOf(command)];
  if (!handler) {
    logMissing(QLatin1String(commands::nameOf(command)));
    return;
  }
  handler();
}

void CommandTable::connect(QAbstractButton* button, Command command) const {
  // The handler is looked up at each click, so one set later is used too. The table must outlive
  // the button.
  QObject::connect(button, &QAbstractButton::clicked, button, [this, command] { run(command); });
}

void CommandTable::connect(QAction* entry, Command command) const {
  QObject::connect(entry, &QAction::triggered, entry, [this, command] { run(command); });
}

void CommandTable::run(ListCommand command, int list) const {
  // find() adds no empty entry, as operator[] would.
  const auto it = listHandlers_.find({command, list});
  if (it == listHandlers_.end() || !it->second) {
    logMissing(QStringLiteral("list command %1 of list %2").arg(int(command)).arg(list));
    return;
  }
  it->second();
}
