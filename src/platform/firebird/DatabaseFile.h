#pragma once

#include <QString>

namespace platform {

// Settings a database file keeps in its header, each changed by an attach of its own
// through the embedded engine: the file must not be open in another process.

// Forced writes on: every page reaches the disk before a commit returns (the setting of a
// database that holds real data). Off: the system writes pages when it likes, which is
// many times faster (a file made by the build, a throw-away file of a test).
void setForcedWrites(const QString& path, bool on);

// Read-only: the database opens from a folder its user may not write to, and takes no changes.
void setReadOnly(const QString& path, bool readOnly);

}  // namespace platform
