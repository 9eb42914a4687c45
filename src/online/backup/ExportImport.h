#pragma once

#include "online/backup/IExportImport.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

class IExportImportExecutor;
class TProgressBarForm;

// A path in the folder for an archive that must never replace another one (the safety
// copy before a restore, the archive before a repair): the archive name with the time of
// day before ".zip", and a number after it when even that exists.
QString uniqueArchivePath(const QString& folder, const QString& archiveName);

class ExportImport final : public IExportImport {
 public:
  ExportImport(IConfiguration* configuration, ILogging* log, IIniFile* iniFile);

  void setOwner(QWidget* owner) override;
  void release() override;
  QString archiveName() override;
  bool exportTo(const QString& sourceFile, const QString& zipPath) override;
  bool importFrom(const QString& databaseFile, const QString& backupFile) override;
  void archive(const QString& databaseFile, const QString& folder, int period, int kind) override;

  // Whether a scheduled archive of the period is due when the last one was taken on last.
  static bool isArchiveDue(const QDate& last, const QDate& today, int period);
  // The INI key of an archive kind's last date.
  static QString archiveDateKey(int kind);

 private:
  ~ExportImport() override = default;
  // Runs one export worker and waits for it; its result.
  bool runExport(const QString& databaseFile, const QString& archiveFile, TProgressBarForm* window);
  // Waits until the worker has finished, stepping the progress window every 100 ms while
  // the UI thread keeps painting.
  static void waitForExecutor(const IExportImportExecutor& executor, TProgressBarForm* window);

  QPointer<QWidget> owner_;
  IConfiguration* configuration_;
  ILogging* log_;
  IIniFile* iniFile_;
};
