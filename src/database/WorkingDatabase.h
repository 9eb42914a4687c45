#pragma once

#include <QString>

class ILogging;

// The layout version of the working database this program ships. The file made from
// db/working/Lumenotmp.sql carries the same number in its table VERSION; a copy in the
// data folder made from an older (or newer) program carries another one.
inline constexpr int kWorkingDatabaseVersion = 1;

// The version a working database file carries: 0 for a file made before versions were
// kept. Throws platform::DatabaseError when the file does not open as a database.
int workingDatabaseVersion(const QString& path);

// Makes the data folder's working database (target) a usable copy of the one shipped in the
// program folder (source). The copy holds scratch data only, so one that is missing, that
// will not open or that carries another layout version is replaced from the source; each
// replacement is logged. Throws platform::DatabaseError when no copy can be made.
void prepareWorkingDatabase(const QString& source, const QString& target, ILogging& log);
