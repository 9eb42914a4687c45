#pragma once

#include "core/memory/Releasable.h"

#include <QString>

#include <memory>

namespace platform {
class SingleInstanceGuard;
}

// The single-instance guard of the program: one run per data folder, its socket named by the
// edition's mutex name.
class IMutex {
 public:
  virtual void release() = 0;

 protected:
  virtual ~IMutex() = default;
};

class Mutex final : public IMutex {
 public:
  Mutex(const QString& dataFolder, const QString& socketFolder, const QString& name);
  ~Mutex() override;

  // True when this process now holds the guard. Otherwise another instance runs; its main
  // window ("TFormMain") has been asked to show itself restored and in front.
  bool acquire();
  void release() override;

 private:
  std::unique_ptr<platform::SingleInstanceGuard> guard_;
};

// The guard of the data folder, its socket named name in socketFolder; null when another
// instance holds it.
ReleasePtr<IMutex> newMutex(const QString& name, const QString& dataFolder, const QString& socketFolder);
