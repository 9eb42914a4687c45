#include "platform/firebird/FbApi.h"

#include "platform/system/TerminationSignals.h"

#include <QDir>
#include <QFile>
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

// At its first call the client library puts a handler of its own on SIGINT and SIGTERM
// (keeping any handler installed before it, which is called as well). On the signal a
// thread of the library runs fb_shutdown: it asks the shut-down callbacks for consent
// and, when none refuses, shuts every provider down and marks the library as shut down,
// so that every later call fails with "connection shutdown" and nothing is committed.
// A process that ends on these signals by itself (TerminationSignals) refuses, so its
// ordinary shut-down still finds its connections open and commits them. A process
// without one keeps the library's behaviour.
int onShutdown(const int reason, const int mask, void*) {
  if (reason != fb_shutrsn_signal || mask != fb_shut_confirmation) return 0;
  return TerminationSignals::isInstalled() ? 1 : 0;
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
