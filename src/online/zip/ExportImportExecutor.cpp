/*
 * Runs one import or export job on its own thread and publishes the outcome through two atomic
 * flags. start() stores the paths before the thread exists, run() calls the derived execute(), and
 * release() joins the thread and deletes the worker.
 */
#include "online/zip/ExportImportExecutor.h"

#include "core/log/Logging.h"
#include "online/zip/ExportExecutor.h"
#include "online/zip/ImportExecutor.h"
#include "platform/text/ErrorText.h"

ExportImportExecutor::ExportImportExecutor(IConfiguration* configuration, ILogging* log, IIniFile* iniFile)
    : configuration_(configuration), log_(log != nullptr ? log : &getLogging()), iniFile_(iniFile) {}

ExportImportExecutor::~ExportImportExecutor() {
  // Too late for a running job, whose derived part is already destroyed here; after release()
  // there is nothing left to join.
  if (thread_.joinable()) thread_.join();
}

void ExportImportExecutor::release() {
  // Joined before the derived job's part of the object goes away.
  if (thread_.joinable()) thread_.join();
  delete this;
}

void ExportImportExecutor::start(const QString& databaseFile, const QString& archiveFile) {
  // A finished thread stays joinable until it is joined, so a second start does nothing even after
  // the job has ended.
  if (thread_.joinable()) return;  // started once only
  databaseFile_ = databaseFile;
  archiveFile_ = archiveFile;
  running_.store(true, std::memory_order_release);
  thread_ = std::thread([this] { run(); });
}

void ExportImportExecutor::run() {
  bool done = false;
  // An exception leaving a thread's function would end the process; caught here, it leaves the
  // result false.
  try {
    done = execute();
  } catch (const std::exception& e) {
    log_->error(QStringLiteral("CommonCode\\class\\ExportImport\\ExportImportExecutor ExportImportExecutor::Execute ") +
                platform::errorText(e));
  }
  result_.store(done, std::memory_order_release);
  running_.store(false, std::memory_order_release);
}

ReleasePtr<IExportImportExecutor> newExportImportExecutor(int kind, IConfiguration* configuration, ILogging* log,
                                                          IIniFile* iniFile) {
  switch (kind) {
    case 0: return ReleasePtr<IExportImportExecutor>(new ImportExecutor(configuration, log, iniFile));
    case 1: return ReleasePtr<IExportImportExecutor>(new ExportExecutor(configuration, log, iniFile));
    default: return nullptr;
  }
}
