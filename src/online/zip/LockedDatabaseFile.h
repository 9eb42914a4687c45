#pragma once

#include "online/zip/ZipArchive.h"

#include <QFile>
#include <QString>

// The database file read for its copy while the engine holds the database in the physical
// backup state (platform::PhysicalBackupLock): the file stays as it was when the state
// began, whoever writes meanwhile. The header page of the copy records the state no more,
// so the copy opens as a database of its own (without the delta file the engine writes
// beside the database meanwhile).
class LockedDatabaseFile {
 public:
  explicit LockedDatabaseFile(const QString& path);
  LockedDatabaseFile(const LockedDatabaseFile&) = delete;
  LockedDatabaseFile& operator=(const LockedDatabaseFile&) = delete;

  // Opens the file and checks that it is the database the engine locked: a Firebird header
  // page that records the backup state (a file of the same path that is another database,
  // such as one beside a client of a server, records none). False with the reason.
  bool open(QString* error);
  // The file's bytes, read from any number of threads at once, the header's state cleared.
  ziparchive::EntrySource source();

 private:
  bool readAt(qint64 offset, char* data, qint64 size);

  QFile file_;
  qint64 size_ = 0;
};
