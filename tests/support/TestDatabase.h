#pragma once

#include "TempHome.h"

#include "platform/firebird/Connection.h"

#include <QString>

#include <memory>

// A temporary home for a database test: the program's folders point into it, the embedded
// engine keeps its locks in a folder of the test's own, and database files are made in it.
//
// When TOCARRA_TEST_FB_SERVER names a server (the "server" test label), databaseName()
// reaches the files through that server with the password of TOCARRA_TEST_FB_PASSWORD.
class TestDatabaseHome {
 public:
  TestDatabaseHome();
  ~TestDatabaseHome();

  TempHome& home() { return home_; }
  QString folder() const { return home_.root() + QStringLiteral("/files/"); }
  QString filePath(const QString& fileName) const { return folder() + fileName; }
  // The server part to use ("localhost" for the embedded engine).
  static QString server();
  static QString serverPassword();
  QString databaseName(const QString& fileName) const { return server() + QLatin1Char(':') + filePath(fileName); }

  // Creates a database file and returns an open connection to it.
  std::unique_ptr<platform::Connection> createDatabase(
      const QString& fileName, platform::DatabaseCharset charset = platform::DatabaseCharset::Win1250);
  // Opens a connection to an existing file.
  std::unique_ptr<platform::Connection> openDatabase(const QString& fileName);

 private:
  TempHome home_;
};
