/*
 * Hands the work to Qt's global thread pool when called on the application's thread, and calls it
 * directly on another thread or when no application object exists.
 */
#include "platform/net/BlockingCall.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace platform {

void runBlockingCall(const std::function<void()>& work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() != app->thread()) {
    work();
    return;
  }
  QEventLoop loop;
  QFutureWatcher<void> watcher;
  QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(QtConcurrent::run(work));
  // A finish after this test still ends the loop, because the signal arrives through its events.
  if (!watcher.isFinished()) {
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  watcher.waitForFinished();
}

}  // namespace platform
