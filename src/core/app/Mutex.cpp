#include "core/app/Mutex.h"

#include "core/log/Logging.h"
#include "platform/system/SingleInstanceGuard.h"

#include <QApplication>
#include <QWidget>

namespace {

// Brings the main window, found by its class name, to the front restored. The debug line
// is this instance's record that a second start asked for it.
void raiseMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qstrcmp(widget->metaObject()->className(), "TFormMain") != 0) continue;
    widget->showNormal();
    widget->raise();
    widget->activateWindow();
    getLogging().debug(QStringLiteral("CommonCode\\class\\Mutex raiseMainWindow"));
    return;
  }
}

}  // namespace

Mutex::Mutex(const QString& dataFolder, const QString& socketFolder, const QString& name)
    : guard_(std::make_unique<platform::SingleInstanceGuard>(dataFolder, socketFolder, name)) {
  QObject::connect(guard_.get(), &platform::SingleInstanceGuard::raiseRequested, guard_.get(), &raiseMainWindow);
}

Mutex::~Mutex() = default;

bool Mutex::acquire() { return guard_->acquire(); }

void Mutex::release() { delete this; }

ReleasePtr<IMutex> newMutex(const QString& name, const QString& dataFolder, const QString& socketFolder) {
  auto mutex = std::make_unique<Mutex>(dataFolder, socketFolder, name);
  if (!mutex->acquire()) return nullptr;
  return ReleasePtr<IMutex>(mutex.release());
}
