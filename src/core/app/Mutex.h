#pragma once

#include "core/memory/Releasable.h"

#include <QString>

#include <memory>

namespace platform {
class SingleInstanceGuard;
}

// The single-instance guard of the program, named by the edition's mutex name.
class IMutex {
 public:
  virtual void release() = 0;

 protected:
  virtual ~IMutex() = default;
};

class Mutex final : public IMutex {
 public:
  Mutex(const QString& folder, const QString& name);
  ~Mutex() override;

  // True when this process now holds the guard. Otherwise another instance runs; its main
  // window ("TFormMain") has been asked to show itself restored and in front.
  bool acquire();
  void release() override;

 private:
  std::unique_ptr<platform::SingleInstanceGuard> guard_;
};

// The guard for name, kept in folder; null when another instance holds it.
ReleasePtr<IMutex> newMutex(const QString& name, const QString& folder);
