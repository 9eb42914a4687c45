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

// The database files the build prepares for the tests (build/testdata/), alike the shipped
// ones but without forced writes: a test works on a copy, whose pages then reach the disk
// when the system likes instead of before every commit, and copying a made file costs less
// than making it from its definitions in every test.
//   the template business database at the latest schema version (db/Lumeno.fdb), with the
//   indexes the program's first connect makes in it (database/indexes/ConnectIndexes.h):
QString testTemplateDatabase();
//   the working database (db/Lumenotmp.fdb):
QString testWorkingDatabase();
//   the small business database of tests/database/business.sql:
QString testBusinessDatabase();
// Copies one of them (or any database file, such as a shipped one) to the path, replacing
// what is there, for the test to write: the copy has no forced writes. False when the source
// is missing or the copy cannot be written.
bool copyTestDatabase(const QString& source, const QString& target);
