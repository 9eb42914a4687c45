#pragma once

// Shared plumbing of the Firebird client layer: the master interface, error translation
// and owners for the handles of the OO API. Only the layer's own sources include this.

#include "platform/firebird/FbError.h"

#include <firebird/Interface.h>

#include <cerrno>
#include <utility>

namespace platform::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Sets FIREBIRD_LOCK to a folder of the user's own before the embedded engine starts,
// unless the environment already names one; every process that opens a file must agree.
// Returns the folder in use.
QString ensureLockFolder();

// Runs a call of the OO API with a throwing status and turns the server's error into a
// DatabaseError with the formatted status text and its first error code.
//
// errno is cleared first: the embedded engine opens its shared files (lock, monitor) in a
// loop that goes round for as long as errno says EINTR, whatever the open itself returned.
// A signal that interrupted the event loop's poll leaves EINTR behind on this thread, and
// the next attach or detach would then never return.
template <class F>
auto call(F&& f) {
  Firebird::ThrowStatusWrapper status(master()->getStatus());
  struct Dispose {
    Firebird::ThrowStatusWrapper& s;
    ~Dispose() { s.dispose(); }
  } dispose{status};
  errno = 0;
  try {
    return f(&status);
  } catch (const Firebird::FbException& e) {
    char text[1024];
    util()->formatStatus(text, sizeof text, e.getStatus());
    const ISC_STATUS* errors = e.getStatus()->getErrors();
    throw DatabaseError(QString::fromLocal8Bit(text), errors && errors[0] == isc_arg_gds ? long(errors[1]) : 0L);
  }
}

// Runs a call and forgets its error; for clean-up paths that must not throw.
template <class F>
bool tryCall(F&& f) noexcept {
  try {
    call(std::forward<F>(f));
    return true;
  } catch (...) {
    return false;
  }
}

// Owner of one OO API object. The closing call (detach, rollback, close, free) releases
// the object when it succeeds; when it fails the reference is released by hand.
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(T* p) : p_(p) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  Handle& operator=(Handle&& o) noexcept {
    if (this != &o) {
      reset();
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }
  ~Handle() { reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // Gives up ownership after a successful closing call made by the caller.
  T* release() { return std::exchange(p_, nullptr); }
  void reset();

 private:
  T* p_ = nullptr;
};

template <> void Handle<Firebird::IAttachment>::reset();
template <> void Handle<Firebird::ITransaction>::reset();
template <> void Handle<Firebird::IStatement>::reset();
template <> void Handle<Firebird::IResultSet>::reset();
template <> void Handle<Firebird::IBlob>::reset();
template <> void Handle<Firebird::IMessageMetadata>::reset();
template <> void Handle<Firebird::IXpbBuilder>::reset();

}  // namespace platform::fb
