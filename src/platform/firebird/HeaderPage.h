#pragma once

#include <QtGlobal>

namespace platform {

// The fields of a Firebird database's header page (page 0) that a file copy needs: the page
// size, the on-disk structure version and the physical backup state. They stand in the first
// bytes of the page, in the byte order of the machine that wrote it (little-endian here).
namespace headerpage {

// The bytes from the start of the page that pageSize reads, and that backupState reads.
constexpr int kPageSizeFields = 20;
constexpr int kBackupStateFields = 44;

// The page size the header page declares, or 0 when the bytes are too few or no header page
// of a structure version the engine knows.
qint64 pageSize(const char* head, qint64 size);

enum class BackupState { Normal, Locked, Merging };
// The physical backup state the header page records: Locked while the database is in it
// (ALTER DATABASE BEGIN BACKUP: the engine writes every change into the delta file and leaves
// the database file as it is), Merging while the delta is merged back. Reads
// kBackupStateFields bytes.
BackupState backupState(const char* head);

// A copy of the database file taken in the locked state opens only once its header says
// Normal: the copy has no delta file. Clears the state in the bytes of the file that start at
// the offset, wherever they hold it.
void clearBackupState(qint64 offset, char* data, qint64 size);

}  // namespace headerpage
}  // namespace platform
