#pragma once

#include "platform/system/AtomicFile.h"

#include <QByteArray>
#include <QString>

// Whether the first bytes of a file (its header page) and its size make a Firebird
// database: header page type 1, a page size of 1 to 32 KiB that divides the size, and an
// on-disk structure version the engine knows.
bool looksLikeFirebirdDatabase(const QByteArray& head, qint64 size);

// A restored database on its way in: its bytes go to a new file beside the database file,
// which replaces the database file only when it is whole and looks like a database. Until
// then, and after any failure, the database file stays as it was.
class RestoredDatabase {
 public:
  explicit RestoredDatabase(const QString& databaseFile);

  bool write(const char* data, qint64 size);
  // Checks the new file and renames it over the database file; false with the reason.
  bool commit(QString* error);

 private:
  platform::AtomicFile file_;
  QByteArray head_;
  qint64 size_ = 0;
};
