#include "online/zip/RestoredDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/HeaderPage.h"
#include "platform/text/ErrorText.h"

#include <cerrno>

namespace {

constexpr int kHeadSize = platform::headerpage::kPageSizeFields;
// Page 1 of every Firebird database is its first page inventory page.
constexpr char kPageInventoryType = 2;

const QString kNotADatabase = QStringLiteral("plik nie jest bazą danych programu");

qint64 headerPageSize(const QByteArray& head) { return platform::headerpage::pageSize(head.constData(), head.size()); }

}  // namespace

bool looksLikeFirebirdDatabase(const QByteArray& head, qint64 size) {
  const qint64 page = headerPageSize(head);
  return page != 0 && size >= page && size % page == 0;
}

bool opensAsBusinessDatabase(const QString& file, QString* error) {
  try {
    platform::Connection connection;
    connection.setDatabaseName(QStringLiteral("localhost:") + file);
    connection.open();
    // Reading walks the system tables and the pages of a business table: a header page
    // followed by anything else does not get this far.
    const bool versioned =
        connection.selectValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VERSION'"))
            .toInt() > 0;
    if (versioned) connection.selectValue(QStringLiteral("SELECT MAX(VERSION) FROM VERSION"));
    connection.selectValue(QStringLiteral("SELECT COUNT(*) FROM SPRZEDAWCY"));
    connection.close(false);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = file + QStringLiteral(": ") + platform::errorText(e);
    return false;
  }
}

RestoredDatabase::RestoredDatabase(const QString& databaseFile)
    : file_(databaseFile, platform::FileAccess::OwnerOnly) {}

bool RestoredDatabase::refuse(const QString& userReason) {
  if (userReason_.isEmpty()) userReason_ = userReason;
  return false;
}

bool RestoredDatabase::failedWrite() {
  // The file's error text goes to the log; a full disk is the one cause a user can mend.
  return refuse(file_.errorNumber() == ENOSPC ? QStringLiteral("brak miejsca na dysku")
                                              : QStringLiteral("nie można zapisać pliku bazy danych"));
}

bool RestoredDatabase::write(const char* data, qint64 size) {
  if (!userReason_.isEmpty()) return false;
  if (head_.size() < kHeadSize) {
    head_.append(data, std::min<qint64>(size, kHeadSize - head_.size()));
    if (head_.size() == kHeadSize) {
      pageSize_ = headerPageSize(head_);
      if (pageSize_ == 0) return refuse(kNotADatabase);
    }
  }
  // The first byte of page 1 when this piece holds it.
  if (pageSize_ > 0 && size_ <= pageSize_ && size_ + size > pageSize_ &&
      data[pageSize_ - size_] != kPageInventoryType)
    return refuse(kNotADatabase);
  size_ += size;
  if (!file_.write(data, size)) return failedWrite();
  return true;
}

bool RestoredDatabase::check(QString* error) {
  if (!userReason_.isEmpty() || !file_.finish()) {
    if (userReason_.isEmpty()) failedWrite();
    if (error) *error = file_.errorString().isEmpty() ? userReason_ : file_.errorString();
    return false;
  }
  if (!looksLikeFirebirdDatabase(head_, size_)) {
    refuse(kNotADatabase);
    if (error) *error = QStringLiteral("the restored file is not a Firebird database");
    return false;
  }
  if (!opensAsBusinessDatabase(file_.temporaryPath(), error)) return refuse(kNotADatabase);
  checked_ = true;
  return true;
}

bool RestoredDatabase::commit(QString* error) {
  if (!checked_ && !check(error)) return false;
  if (file_.commit()) return true;
  failedWrite();
  if (error) *error = file_.errorString();
  return false;
}
