#include "platform/firebird/HeaderPage.h"

#include <QtEndian>

namespace platform::headerpage {

namespace {

// The page header begins with the page type; the header page's own fields follow it: the
// page size at byte 16, the structure version at 18, its flags at 42 (16-bit each).
constexpr char kHeaderPageType = 1;
constexpr int kPageSizeAt = 16;
constexpr int kOdsAt = 18;
constexpr int kFlagsAt = 42;
constexpr quint16 kFirebirdFlag = 0x8000;
constexpr quint16 kOldestOds = 8;
constexpr quint16 kNewestOds = 13;
// The two bits of the flags that hold the backup state.
constexpr quint16 kBackupMask = 0x0C00;
constexpr quint16 kBackupLocked = 0x0400;

quint16 field(const char* head, int at) { return qFromLittleEndian<quint16>(head + at); }

}  // namespace

qint64 pageSize(const char* head, qint64 size) {
  if (size < kPageSizeFields || head[0] != kHeaderPageType) return 0;
  // A 32 KiB page is written as 0x8000 in the 16-bit field; 65536 never is.
  const qint64 page = field(head, kPageSizeAt);
  const quint16 ods = field(head, kOdsAt) & ~kFirebirdFlag;
  const bool validPage = page >= 1024 && page <= 32768 && (page & (page - 1)) == 0;
  return validPage && ods >= kOldestOds && ods <= kNewestOds ? page : 0;
}

BackupState backupState(const char* head) {
  switch (field(head, kFlagsAt) & kBackupMask) {
    case 0: return BackupState::Normal;
    case kBackupLocked: return BackupState::Locked;
    default: return BackupState::Merging;  // (both bits never stand together)
  }
}

void clearBackupState(qint64 offset, char* data, qint64 size) {
  // The mask lies in the flags' high byte alone.
  constexpr qint64 kMaskByte = kFlagsAt + 1;
  if (offset > kMaskByte || offset + size <= kMaskByte) return;
  data[kMaskByte - offset] = static_cast<char>(data[kMaskByte - offset] & ~(kBackupMask >> 8));
}

}  // namespace platform::headerpage
