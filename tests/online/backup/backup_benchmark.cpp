// Speed of the backup: a 1 GiB database zipped (with the read-back check), restored from
// that archive and restored from a database file, against a plain copy of the same file.
// Prints figures; never fails. Run: build/benchmarks/backup_benchmark [MiB]

#include "TempHome.h"
#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "online/backup/IExportImport.h"
#include "platform/system/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Pages as a database holds them: a header page, then pages half filled with record-like
// text and numbers, the rest zeros.
void writeDatabase(const QString& path, qint64 mebibytes) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QByteArray page(8192, '\0');
  page[0] = 1;
  page[16] = 0x00;
  page[17] = 0x20;
  page[18] = 0x0C;
  page[19] = static_cast<char>(0x80);
  file.write(page);
  QRandomGenerator random(2017);
  const char* words[] = {"Faktura ", "Łódź ", "netto ", "123,45 ", "Kowalski ", "sp. z o.o. ", "2017-12-18 ", "23% "};
  const qint64 pages = mebibytes * 1024 / 8;
  for (qint64 n = 1; n < pages; ++n) {
    page.fill('\0');
    QByteArray text;
    while (text.size() < 4000) text += words[random.bounded(8)] + QByteArray::number(random.bounded(100000));
    page.replace(32, text.size(), text);
    file.write(page);
  }
}

double rate(qint64 bytes, qint64 ms) { return ms > 0 ? bytes / 1048576.0 / (ms / 1000.0) : 0; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
  TempHome home;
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

  const QString archive = home.root() + QStringLiteral("/kopia.zip");
  const bool exported = backup->exportTo(database, archive);
  const qint64 exportMs = clock.restart();
  std::printf("export to zip (+check):   %7lld ms  %7.1f MB/s  archive %lld MiB (%.1f%%)%s\n", exportMs,
              rate(size, exportMs), QFileInfo(archive).size() / 1048576, 100.0 * QFileInfo(archive).size() / size,
              exported ? "" : "  FAILED");

  const bool fromZip = backup->importFrom(database, archive);
  const qint64 importMs = clock.restart();
  std::printf("restore from zip:         %7lld ms  %7.1f MB/s (with the safety copy)%s\n", importMs,
              rate(2 * size, importMs), fromZip ? "" : "  FAILED");

  const bool fromFile = backup->importFrom(database, home.root() + QStringLiteral("/copy.fdb"));
  const qint64 fdbMs = clock.restart();
  std::printf("restore from .fdb:        %7lld ms  %7.1f MB/s (with the safety copy)%s\n", fdbMs,
              rate(2 * size, fdbMs), fromFile ? "" : "  FAILED");
  std::printf("(a restore reads the database twice: once for the safety copy, once to replace it)\n");
  return 0;
}
