#include "platform/system/SingleInstanceGuard.h"

#include <QLocalSocket>

namespace platform {
namespace {

constexpr int kNotifyTimeoutMs = 1000;
constexpr char kRaiseCommand[] = "raise\n";

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& folder, const QString& name, QObject* parent)
    : QObject(parent),
      lockPath_(folder + name + QStringLiteral(".lock")),
      socketPath_(folder + name + QStringLiteral(".sock")),
      lock_(lockPath_) {
  // A lock is stale only when its process is gone, never because of its age.
  lock_.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() { releaseGuard(); }

bool SingleInstanceGuard::acquire() {
  if (held_) return true;
  if (!lock_.tryLock(0)) {
    if (lock_.error() == QLockFile::LockFailedError) notifyRunningInstance();
    // Any other error (an unwritable folder) leaves the run without a guard, as the
    // start must not fail for it.
    return lock_.error() != QLockFile::LockFailedError;
  }
  held_ = true;
  listen();
  return true;
}

void SingleInstanceGuard::releaseGuard() {
  server_.reset();
  if (held_) {
    QLocalServer::removeServer(socketPath_);
    lock_.unlock();
    held_ = false;
  }
}

void SingleInstanceGuard::listen() {
  // A socket file left by a killed instance would block listen().
  QLocalServer::removeServer(socketPath_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      connect(client, &QLocalSocket::readyRead, this, [this, client] {
        if (client->readAll().startsWith("raise")) emit raiseRequested();
      });
      connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    }
  });
  server_->listen(socketPath_);
}

void SingleInstanceGuard::notifyRunningInstance() const {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kNotifyTimeoutMs)) return;
  socket.write(kRaiseCommand);
  socket.waitForBytesWritten(kNotifyTimeoutMs);
  socket.disconnectFromServer();
}

}  // namespace platform
