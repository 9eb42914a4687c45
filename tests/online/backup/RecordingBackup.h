#pragma once

#include "online/backup/IExportImport.h"
#include "online/zip/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

#include <cstring>
#include <vector>

// A backup service that records what it is asked: its export really zips the file (the
// database entry named as the file) unless told to fail, and it records the scheduled
// archives without taking them.
class RecordingBackup final : public IExportImport {
 public:
  struct ArchiveCall {
    QString database;
    QString folder;
    int period = -1;
    int kind = -1;
  };

  void setOwner(QWidget*) override {}
  void release() override {}
  QString archiveName() override { return name; }
  bool exportTo(const QString& sourceFile, const QString& zipPath) override {
    exports << qMakePair(sourceFile, zipPath);
    if (failExport) return false;
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const ziparchive::EntrySource source{bytes.size(), [&bytes](qint64 offset, char* data, qint64 size) {
                                           std::memcpy(data, bytes.constData() + offset, static_cast<size_t>(size));
                                           return true;
                                         }};
    return ziparchive::storeEntry(zipPath, QFileInfo(sourceFile).fileName(), source, nullptr);
  }
  bool importFrom(const QString&, const QString&) override { return false; }
  void archive(const QString& databaseFile, const QString& folder, int period, int kind) override {
    archives.push_back({databaseFile, folder, period, kind});
  }

  QString name = QStringLiteral("dane_Tocarra_2017-03-01.zip");
  bool failExport = false;
  QList<QPair<QString, QString>> exports;  // (database, archive)
  std::vector<ArchiveCall> archives;
};
