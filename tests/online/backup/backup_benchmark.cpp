// Speed of the backup: a 1 GiB database zipped (with the read-back check), restored from
// that archive and restored from a database file (each checked by the engine before it
// replaces the database), against a plain copy of the same file.
// Prints figures; never fails. Run: build/benchmarks/backup_benchmark [MiB]

#include "TestDatabase.h"
#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "online/backup/IExportImport.h"
#include "online/zip/RestoredDatabase.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"
#include "platform/system/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A real business database, as a restore takes only what the engine opens: the schema
// version and the sellers' table, filled up to the size with rows of record-like text and
// numbers.
void writeDatabase(const QString& path, qint64 mebibytes) {
  platform::Connection database;
  database.setDatabaseName(QStringLiteral("localhost:") + path);
  database.createDatabase(platform::DatabaseCharset::Win1250, false);
  database.execute(QStringLiteral("CREATE TABLE VERSION (VERSION INTEGER)"));
  database.execute(QStringLiteral("CREATE TABLE SPRZEDAWCY (IDENT VARCHAR(20))"));
  database.execute(QStringLiteral("CREATE TABLE DANE (ID INTEGER, OPIS VARCHAR(4000))"));
  database.defaultTransaction().commit();
  database.execute(QStringLiteral("INSERT INTO VERSION (VERSION) VALUES (0)"));
  database.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT) VALUES ('FIRMA')"));
  QRandomGenerator random(2017);
  const char* words[] = {"Faktura ", "Łódź ", "netto ", "123,45 ", "Kowalski ", "sp. z o.o. ", "2017-12-18 ", "23% "};
  platform::Statement insert(database);
  insert.prepare(QStringLiteral("INSERT INTO DANE (ID, OPIS) VALUES (?, ?)"));
  const qint64 rows = mebibytes * 1024 * 1024 / 4200;
  for (qint64 n = 0; n < rows; ++n) {
    QString text;
    while (text.size() < 3900) text += QString::fromUtf8(words[random.bounded(8)]) + QString::number(random.bounded(100000));
    insert.execute({static_cast<int>(n), text});
  }
  database.close(true);
}

double rate(qint64 bytes, qint64 ms) { return ms > 0 ? bytes / 1048576.0 / (ms / 1000.0) : 0; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
  TestDatabaseHome databases;  // the engine's lock folder
  TempHome& home = databases.home();
  ReleasePtr<IConfiguration> configuration =
      newConfiguration(2, QStringLiteral("2017.02"), home.root() + QStringLiteral("/program/tocarra"));
  initLogging(configuration->getLogFile(), 1, 0);
  ReleasePtr<IIniFile> ini = newIniFile(configuration->getIniPath(), getLogging());
  ReleasePtr<IExportImport> backup = newExportImport(configuration.get(), &getLogging(), ini.get());
  const QString database = configuration->getWorkingDatabase();
  writeDatabase(database, mebibytes);
  const qint64 size = QFileInfo(database).size();
  std::printf("database: %lld MiB\n", size / 1048576);

  QElapsedTimer clock;
  clock.start();
  platform::copyFileAtomically(database, home.root() + QStringLiteral("/copy.fdb"));
  const qint64 copyMs = clock.restart();
  std::printf("plain file copy:          %7lld ms  %7.1f MB/s (reference)\n", copyMs, rate(size, copyMs));

  const auto times = [copyMs](qint64 ms) { return copyMs > 0 ? static_cast<double>(ms) / copyMs : 0.0; };
  const QString archive = home.root() + QStringLiteral("/kopia.zip");
  const bool exported = backup->exportTo(database, archive);
  const qint64 exportMs = clock.restart();
  std::printf("export to zip (+check):   %7lld ms  %7.1f MB/s  %5.1fx copy  archive %lld MiB (%.1f%%)%s\n", exportMs,
              rate(size, exportMs), times(exportMs), QFileInfo(archive).size() / 1048576,
              100.0 * QFileInfo(archive).size() / size, exported ? "" : "  FAILED");

  QString error;
  const bool opens = opensAsBusinessDatabase(database, &error);
  const qint64 checkMs = clock.restart();
  std::printf("engine check of a file:   %7lld ms                %5.1fx copy%s\n", checkMs, times(checkMs),
              opens ? "" : "  FAILED");

  const bool fromZip = backup->importFrom(database, archive);
  const qint64 importMs = clock.restart();
  std::printf("restore from zip:         %7lld ms  %7.1f MB/s  %5.1fx copy (with the check and the safety copy)%s\n",
              importMs, rate(2 * size, importMs), times(importMs), fromZip ? "" : "  FAILED");

  const bool fromFile = backup->importFrom(database, home.root() + QStringLiteral("/copy.fdb"));
  const qint64 fdbMs = clock.restart();
  std::printf("restore from .fdb:        %7lld ms  %7.1f MB/s  %5.1fx copy (with the check and the safety copy)%s\n",
              fdbMs, rate(2 * size, fdbMs), times(fdbMs), fromFile ? "" : "  FAILED");
  std::printf("(a restore reads the database twice: once for the safety copy, once to replace it)\n");
  return 0;
}
