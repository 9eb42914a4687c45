#pragma once

#include "platform/system/AtomicFile.h"

#include <QByteArray>
#include <QString>

// Whether the first bytes of a file (its header page) and its size make a Firebird
// database: header page type 1, a page size of 1 to 32 KiB that divides the size, and an
// on-disk structure version the engine knows.
bool looksLikeFirebirdDatabase(const QByteArray& head, qint64 size);

// Whether the embedded engine opens the file as a business database of this program: it
// attaches, and the schema version (where the database has one) and the sellers' table
// can be read. False with the engine's reason.
bool opensAsBusinessDatabase(const QString& file, QString* error);

// A restored database on its way in: its bytes go to a new file beside the database file,
// which is checked whole (header page, size, and that the engine opens it as a business
// database) and only then renamed over the database file. Until then, and after any
// failure, the database file stays as it was; the new file goes with the object.
class RestoredDatabase {
 public:
  explicit RestoredDatabase(const QString& databaseFile);

  // Takes the next bytes. False once the file cannot be written, or as soon as its first
  // pages show that it is no Firebird database (nothing more needs unpacking then).
  bool write(const char* data, qint64 size);
  // Finishes the new file and checks it; false with the reason (for the log).
  bool check(QString* error);
  // Renames the checked file over the database file; false with the reason.
  bool commit(QString* error);
  // What went wrong, in the user's words (the detail of the restore's message 33); empty
  // while nothing did.
  QString userReason() const { return userReason_; }

 private:
  bool refuse(const QString& userReason);
  bool failedWrite();

  platform::AtomicFile file_;
  QByteArray head_;
  qint64 pageSize_ = 0;  // known once the header page's fields are in
  qint64 size_ = 0;
  bool checked_ = false;
  QString userReason_;
};
