/*
 * Gives the speed benchmarks a database of their own in a temporary home and fills it with blocks
 * of SQL. The constructor copies the template to the working path and sets up logging and
 * settings; each fill then adds one block and returns the time it took. With a cache folder set, a
 * filled database is kept there and copied back in later runs, found by a hash over the blocks run
 * so far.
 */
#include "BenchmarkDatabase.h"

#include "core/config/Editions.h"
#include "BenchmarkFigures.h"

#include "core/log/Logging.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/SqlScript.h"
#include "platform/text/Cp1250.h"

#include <firebird/Interface.h>

#include <cstdio>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

BenchmarkDatabase::BenchmarkDatabase(const QString& sourceFolder, const QString& templateDatabase) {
  const QString programFolder = home.home().root() + QStringLiteral("/program/");
  QDir().mkpath(programFolder + QStringLiteral("db"));
  configuration = newConfiguration(2, QStringLiteral("2017.2"), programFolder + QStringLiteral("tocarra"));
  platform::createDatabaseFromScript(configuration->getTemporaryDatabase(),
                                     sourceFolder + QStringLiteral("/db/working/Lumenotmp.sql"), {}, false);
  const QString business = configuration->getWorkingDatabase();
  QDir().mkpath(QFileInfo(business).absolutePath());
  QFile::copy(templateDatabase, business);
  // A copy takes over the template's permissions, so it is made writable here.
  QFile::setPermissions(business, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
  ini = newIniFile(configuration->getIniPath(), getLogging());
}

double BenchmarkDatabase::fill(const QString& block) {
  const QString business = configuration->getWorkingDatabase();
  // Chains the previous hash with the new block, so the same block after different ones gets
  // another cache file.
  filled = QCryptographicHash::hash(filled + block.toUtf8(), QCryptographicHash::Sha1).toHex();
  const QString cacheFolder = qEnvironmentVariable("TOCARRA_BENCH_CACHE");
  const QString cached = cacheFolder.isEmpty() ? QString()
                                               : cacheFolder + QStringLiteral("/filled-%1.fdb").arg(QLatin1String(filled));
  if (!cached.isEmpty() && QFile::exists(cached)) {
    // QFile::copy does not overwrite, so the old file has to go first.
    QFile::remove(business);
    QFile::copy(cached, business);
    QFile::setPermissions(business, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::printf("(filled database taken from %s)\n", qPrintable(cached));
    // Nothing was run, so 0 is no measured time.
    return 0;
  }
  platform::Connection db;
  db.setDatabaseName(configuration->getWorkingDatabase());
  db.open();
  const QByteArray text = platform::toCp1250(block);
  const double spent = milliseconds([&] {
    Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    Firebird::ITransaction* transaction = db.handle()->startTransaction(&status, sizeof tpb, tpb);
    db.handle()->execute(&status, transaction, unsigned(text.size()), text.constData(), 3, nullptr, nullptr, nullptr,
                         nullptr);
    transaction->commit(&status);
    status.dispose();
  });
  // Closed before the file is copied to the cache.
  db.close();
  if (!cached.isEmpty()) {
    QDir().mkpath(cacheFolder);
    QFile::copy(business, cached);
  }
  return spent;
}
