#include "platform/system/SingleInstanceGuard.h"

#include <QFile>
#include <QLocalSocket>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kNotifyTimeoutMs = 1000;
constexpr char kRaiseCommand[] = "raise\n";

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& lockedFolder, const QString& socketFolder, const QString& name,
                                         QObject* parent)
    : QObject(parent), lockedFolder_(lockedFolder), socketPath_(socketFolder + name + QStringLiteral(".sock")) {}

SingleInstanceGuard::~SingleInstanceGuard() { releaseGuard(); }

bool SingleInstanceGuard::acquire() {
  if (isHeld()) return true;
  // Not inherited: a program started from this one (a viewer, the calculator) must not keep
  // the folder locked after this instance has ended.
  const int handle = ::open(QFile::encodeName(lockedFolder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or locked (a file system without locks) leaves the run
  // without a guard, as the start must not fail for it.
  if (handle < 0) return true;
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(handle);
    if (!heldByAnother) return true;
    notifyRunningInstance();
    return false;
  }
  folderHandle_ = handle;
  listen();
  return true;
}

void SingleInstanceGuard::releaseGuard() {
  server_.reset();
  if (isHeld()) {
    QLocalServer::removeServer(socketPath_);
    // Closing the folder ends the lock.
    ::close(folderHandle_);
    folderHandle_ = -1;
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
