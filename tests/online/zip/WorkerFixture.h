#pragma once

#include "TestArchives.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"
#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/zip/ExportImportExecutor.h"
#include "platform/net/BlockingCall.h"
#include "platform/text/Cp1250.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

// A data folder of the service edition with a database file of known bytes, and the
// workers run as the backup service runs them: started, then waited for while the test's
// thread keeps its event loop turning (a worker's message box is shown there).
class WorkerFixture : public ::testing::Test {
 protected:
  void SetUp() override { useEdition(2); }

  void useEdition(int edition) {
    configuration = newConfiguration(edition, QStringLiteral("2017.02"), home.root() + QStringLiteral("/program/tocarra"));
    initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
    ini = newIniFile(configuration->getIniPath(), getLogging());
    database = configuration->getWorkingDatabase();
    QFile::remove(database);
    writeFile(database, oldDatabase);
  }

  bool runWorker(int kind, const QString& databaseFile, const QString& archiveFile) {
    ReleasePtr<IExportImportExecutor> worker = newExportImportExecutor(kind, configuration.get(), &getLogging(), ini.get());
    worker->start(databaseFile, archiveFile);
    platform::runBlockingCall([&worker] {
      while (worker->isRunning()) QThread::msleep(2);
    });
    return worker->result();
  }
  bool exportTo(const QString& archive) { return runWorker(1, database, archive); }
  bool importFrom(const QString& backup) { return runWorker(0, database, backup); }

  // The catalogue ids of the boxes shown, recognised by their texts (message 33 whatever
  // cause it names).
  QList<int> messageIds() const {
    QList<int> ids;
    for (const MessageBoxRequest& box : boxes.boxes()) {
      int id = -1;
      for (int candidate : {29, 31, 32, 33, 34, 36, 37, 19}) {
        if (getMessage(candidate).text == box.text) id = candidate;
      }
      const QStringList restoreFailed = getMessage(33, QStringLiteral("\n")).text.split(QLatin1Char('\n'));
      if (box.text.startsWith(restoreFailed.first()) && box.text.endsWith(restoreFailed.last())) id = 33;
      ids << id;
    }
    return ids;
  }
  // The cause message 33 named in each box that is one.
  QStringList restoreFailureCauses() const {
    QStringList causes;
    const QString head = QStringLiteral("Błąd podczas dearchiwizacji: ");
    for (const MessageBoxRequest& box : boxes.boxes()) {
      if (box.text.startsWith(head)) causes << box.text.mid(head.size()).section(QLatin1Char('\n'), 0, 0);
    }
    return causes;
  }
  QString logText() const { return platform::fromCp1250(readFile(configuration->getDataFolder() + QStringLiteral("logs"))); }
  QString folder() const { return home.root() + QLatin1Char('/'); }

  // Real databases: a restore takes only what the engine opens as a business database.
  // One restored is told by its seller: the check attaches it, which rewrites its header.
  const QByteArray oldDatabase = businessDatabase(QStringLiteral("STARA"));
  const QByteArray newDatabase = businessDatabase(QStringLiteral("NOWA"));
  TempHome home;
  MessageBoxRecorder boxes;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
  QString database;
};
