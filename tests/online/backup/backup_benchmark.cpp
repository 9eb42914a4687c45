// Speed of the backup: a 1 GiB database zipped (in the engine's backup state, deflated on
// every core, checked), restored from that archive and restored from a database file (each
// checked by the engine before it replaces the database), each beside a plain copy of the
// same file (read and written in pieces of 1 MiB, nothing more) measured in the same run,
// with the ratio. Prints figures; never fails. Run: build/benchmarks/backup_benchmark [MiB]

#include "BenchmarkFigures.h"
#include "TestArchives.h"
#include "TestDatabase.h"
#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "online/backup/IExportImport.h"
#include "online/zip/RestoredDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

#include <sys/resource.h>

namespace {

// A real business database, as a restore takes only what the engine opens: the schema
// version and the sellers' table, filled up to the size with rows of record-like text and
// numbers.
void writeDatabase(const QString& path, qint64 mebibytes) {
  QRandomGenerator random(2017);
  const char* words[] = {"Faktura ", "Łódź ", "netto ", "123,45 ", "Kowalski ", "sp. z o.o. ", "2017-12-18 ", "23% "};
  makeBusinessDatabase(path, QStringLiteral("FIRMA"), mebibytes * 1024 * 1024 / 4200, [&] {
    QString text;
    while (text.size() < 3900) text += QString::fromUtf8(words[random.bounded(8)]) + QString::number(random.bounded(100000));
    return text;
  });
}

// Seconds of processor time the process has used, on all its threads.
double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The floor: the file read and written in pieces, as any copy does it.
void plainCopy(const QString& source, const QString& target) {
  QFile input(source);
  QFile output(target);
  if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) return;
  QByteArray buffer;
  while (!(buffer = input.read(1 << 20)).isEmpty()) output.write(buffer);
}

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
  std::printf("database: %lld MiB, %d cores\n", size / 1048576, QThread::idealThreadCount());

  const QString copy = home.root() + QStringLiteral("/copy.fdb");
  const double copyMs = milliseconds([&] { plainCopy(database, copy); });
  const QString archive = home.root() + QStringLiteral("/kopia.zip");
  bool exported = false;
  const double processorBefore = processorSeconds();
  const double exportMs = milliseconds([&] { exported = backup->exportTo(database, archive); });
  const double exportProcessor = processorSeconds() - processorBefore;
  QString error;
  bool opens = false;
  const double checkMs = milliseconds([&] { opens = opensAsBusinessDatabase(database, &error); });
  bool fromZip = false;
  const double zipRestoreMs = milliseconds([&] { fromZip = backup->importFrom(database, archive); });
  bool fromFile = false;
  const double fileRestoreMs = milliseconds([&] { fromFile = backup->importFrom(database, copy); });

  printFloorHeading("beside a plain copy of the file");
  printAgainstFloor(exported ? "export to zip (backup state, deflate, check)" : "export to zip FAILED", exportMs, copyMs);
  printAgainstFloor(opens ? "engine check of a database file" : "engine check FAILED", checkMs, copyMs);
  printAgainstFloor(fromZip ? "restore from zip (safety copy, unzip, check)" : "restore from zip FAILED", zipRestoreMs,
                    copyMs);
  printAgainstFloor(fromFile ? "restore from .fdb (safety copy, copy, check)" : "restore from .fdb FAILED", fileRestoreMs,
                    copyMs);
  std::printf("archive %lld MiB (%.1f%% of the database); the export used %.1f s of processor time on its threads; "
              "a restore reads the database twice: once for the safety copy, once to replace it\n",
              QFileInfo(archive).size() / 1048576, 100.0 * QFileInfo(archive).size() / size, exportProcessor);
  return 0;
}
