#pragma once

#include "core/memory/Releasable.h"

#include <QString>

#include <atomic>
#include <thread>

class IConfiguration;
class IIniFile;
class ILogging;

// One job of the backup service on a thread of its own: zip the database file, or restore
// it. The caller starts it, polls isRunning and reads result once isRunning has turned
// false. The job shows its failures itself through the message catalogue; the boxes
// appear on the UI thread while the job waits for them.
class IExportImportExecutor {
 public:
  virtual void release() = 0;
  // Stores the two paths, marks the job running and starts its thread. Once per worker.
  virtual void start(const QString& databaseFile, const QString& archiveFile) = 0;
  virtual bool isRunning() const = 0;
  virtual bool result() const = 0;

 protected:
  virtual ~IExportImportExecutor() = default;
};

// The thread and the two flags. The running flag is raised before the thread starts and
// lowered after the result is stored (release and acquire ordering), so a poll never sees
// a job that has not begun as finished, nor reads a result before it is there.
class ExportImportExecutor : public IExportImportExecutor {
 public:
  ExportImportExecutor(IConfiguration* configuration, ILogging* log, IIniFile* iniFile);
  ~ExportImportExecutor() override;

  // Waits for the thread when it still runs, then deletes the worker.
  void release() override;
  void start(const QString& databaseFile, const QString& archiveFile) override;
  bool isRunning() const override { return running_.load(std::memory_order_acquire); }
  bool result() const override { return result_.load(std::memory_order_acquire); }

 protected:
  // The job, on the worker's thread.
  virtual bool execute() = 0;

  IConfiguration* configuration_;
  ILogging* log_;
  IIniFile* iniFile_;
  QString databaseFile_;
  QString archiveFile_;

 private:
  void run();

  std::atomic<bool> result_{false};
  std::atomic<bool> running_{false};
  std::thread thread_;
};

// Kind 0 makes an import (restore) worker, kind 1 an export worker; any other kind null.
ReleasePtr<IExportImportExecutor> newExportImportExecutor(int kind, IConfiguration* configuration, ILogging* log,
                                                          IIniFile* iniFile);
