#include "platform/firebird/FbApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QStandardPaths>

#include <cstdlib>
#include <unistd.h>

namespace platform::fb {

using namespace Firebird;

IMaster* master() {
  static IMaster* m = fb_get_master_interface();
  return m;
}

IUtil* util() {
  static IUtil* u = master()->getUtilInterface();
  return u;
}

namespace {

// The client library catches SIGINT and SIGTERM to shut its connections down, and the
// process would then go on without a database instead of ending. Turn the signal into an
// ordinary quit of the application, whose shut-down commits and closes the connections.
int onShutdown(const int reason, const int mask, void*) {
  if (reason != fb_shutrsn_signal || mask != fb_shut_confirmation) return 0;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return 0;
  QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
  return 1;  // keep the connections for the application's own shut-down
}

}  // namespace

IProvider* provider() {
  static IProvider* p = [] {
    ensureLockFolder();
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, onShutdown, fb_shut_confirmation, nullptr);
    return master()->getDispatcher();
  }();
  return p;
}

QString ensureLockFolder() {
  const char* given = std::getenv("FIREBIRD_LOCK");
  if (given && *given) return QFile::decodeName(given);
  // The shared /tmp/firebird belongs to the server's group once a server is installed, so
  // an ordinary user could not take locks there.
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  const QString folder = base + QStringLiteral("/firebird-lock-") + QString::number(getuid());
  QDir().mkpath(folder);
  setenv("FIREBIRD_LOCK", QFile::encodeName(folder).constData(), 1);
  return folder;
}

template <>
void Handle<IAttachment>::reset() {
  if (!p_) return;
  if (!tryCall([&](auto* s) { p_->detach(s); })) p_->release();
  p_ = nullptr;
}

template <>
void Handle<ITransaction>::reset() {
  if (!p_) return;
  if (!tryCall([&](auto* s) { p_->rollback(s); })) p_->release();
  p_ = nullptr;
}

template <>
void Handle<IStatement>::reset() {
  if (!p_) return;
  if (!tryCall([&](auto* s) { p_->free(s); })) p_->release();
  p_ = nullptr;
}

template <>
void Handle<IResultSet>::reset() {
  if (!p_) return;
  if (!tryCall([&](auto* s) { p_->close(s); })) p_->release();
  p_ = nullptr;
}

template <>
void Handle<IBlob>::reset() {
  if (!p_) return;
  if (!tryCall([&](auto* s) { p_->cancel(s); })) p_->release();
  p_ = nullptr;
}

template <>
void Handle<IMessageMetadata>::reset() {
  if (p_) p_->release();
  p_ = nullptr;
}

template <>
void Handle<IXpbBuilder>::reset() {
  if (p_) p_->dispose();
  p_ = nullptr;
}

}  // namespace platform::fb
