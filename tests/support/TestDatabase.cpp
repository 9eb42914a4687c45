/*
 * Sets up a private folder for database files and opens connections to them, through the embedded
 * engine or a server. One environment variable decides which: server() reads it afresh for the
 * folder's permissions and for each database name. Apart from that, prepared databases are copied
 * to a path where a test may write.
 */
#include "TestDatabase.h"

#include "platform/firebird/DatabaseFile.h"
#include "platform/firebird/FbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

TestDatabaseHome::TestDatabaseHome() {
  QDir().mkpath(folder());
  // The engine reads the lock folder once per process, so the folder lives as long as the
  // process (CTest runs each test case in a process of its own).
  static QTemporaryDir lock(QDir::tempPath() + QStringLiteral("/tocarra-fblock-XXXXXX"));
  qputenv("FIREBIRD_LOCK", QFile::encodeName(lock.path()));
  if (server().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
    // A server process writes the files: let it into the folder.
    QFile::setPermissions(home_.root(), QFileDevice::Permissions(0x7777));
    // Each hex digit of Qt's flags is one class (owner, user, group, other), and 7 is read, write
    // and execute. Both levels need it, as QTemporaryDir makes its root for the owner alone.
    QFile::setPermissions(folder(), QFileDevice::Permissions(0x7777));
  }
}

TestDatabaseHome::~TestDatabaseHome() = default;

QString TestDatabaseHome::server() {
  const QString s = qEnvironmentVariable("TOCARRA_TEST_FB_SERVER");
  return s.isEmpty() ? QStringLiteral("localhost") : s;
}

QString TestDatabaseHome::serverPassword() { return qEnvironmentVariable("TOCARRA_TEST_FB_PASSWORD"); }

std::unique_ptr<platform::Connection> TestDatabaseHome::createDatabase(const QString& fileName,
                                                                       platform::DatabaseCharset charset) {
  auto c = std::make_unique<platform::Connection>();
  c->setDatabaseName(databaseName(fileName));
  c->setPassword(serverPassword());
  c->createDatabase(charset, false);
  return c;
}

std::unique_ptr<platform::Connection> TestDatabaseHome::openDatabase(const QString& fileName) {
  auto c = std::make_unique<platform::Connection>();
  c->setDatabaseName(databaseName(fileName));
  c->setPassword(serverPassword());
  c->open();
  return c;
}

QString testTemplateDatabase() { return QStringLiteral(TOCARRA_TEST_TEMPLATE_DB); }

QString testWorkingDatabase() { return QStringLiteral(TOCARRA_TEST_WORKING_DB); }

QString testBusinessDatabase() { return QStringLiteral(TOCARRA_TEST_BUSINESS_DB); }

bool copyTestDatabase(const QString& source, const QString& target) {
  QDir().mkpath(QFileInfo(target).absolutePath());
  // QFile::copy refuses to overwrite, so the old target goes first and is lost even if the copy
  // then fails.
  QFile::remove(target);
  // A copy takes over the source's permissions; a read-only source would otherwise give a file the
  // test cannot write.
  if (!QFile::copy(source, target) || !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return false;
  try {
    platform::setForcedWrites(target, false);
    return true;
  } catch (const platform::DatabaseError&) {
    return false;
  }
}
