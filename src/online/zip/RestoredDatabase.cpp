#include "online/zip/RestoredDatabase.h"

#include <QtEndian>

namespace {

// The header page begins with the page header (type at byte 0), then the page size and
// the on-disk structure version, both 16-bit little-endian.
constexpr int kHeadSize = 20;
constexpr char kHeaderPageType = 1;
constexpr quint16 kFirebirdFlag = 0x8000;
constexpr quint16 kOldestOds = 8;
constexpr quint16 kNewestOds = 13;

}  // namespace

bool looksLikeFirebirdDatabase(const QByteArray& head, qint64 size) {
  if (head.size() < kHeadSize || head.at(0) != kHeaderPageType) return false;
  const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
  const quint16 pageSize = qFromLittleEndian<quint16>(bytes + 16);
  const quint16 ods = qFromLittleEndian<quint16>(bytes + 18) & ~kFirebirdFlag;
  // A 32 KiB page is written as 0x8000 in a 16-bit field; 65536 never is.
  const qint64 page = pageSize == 0 ? 0 : pageSize;
  const bool validPage = page >= 1024 && page <= 32768 && (page & (page - 1)) == 0;
  return validPage && ods >= kOldestOds && ods <= kNewestOds && size >= page && size % page == 0;
}

RestoredDatabase::RestoredDatabase(const QString& databaseFile)
    : file_(databaseFile, platform::FileAccess::Keep) {}

bool RestoredDatabase::write(const char* data, qint64 size) {
  if (head_.size() < kHeadSize) head_.append(data, std::min<qint64>(size, kHeadSize - head_.size()));
  size_ += size;
  return file_.write(data, size);
}

bool RestoredDatabase::commit(QString* error) {
  if (!file_.isOpen()) {
    if (error) *error = file_.errorString();
    return false;
  }
  if (!looksLikeFirebirdDatabase(head_, size_)) {
    if (error) *error = QStringLiteral("the restored file is not a Firebird database");
    return false;
  }
  if (file_.commit()) return true;
  if (error) *error = file_.errorString();
  return false;
}
