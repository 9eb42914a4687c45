#pragma once

#include <QString>

// The start-up error state: the most severe problem met while bringing the database into
// use. Level 7 means no problem, lower is more severe; the database is usable at 6 and 7.
//   0 no database server service found        4 schema upgrade stopped early (code: version)
//   1 a stopped service could not be opened    5 a table could not be opened
//     (code: system error)                     6 saved settings could not be loaded
//   2 opening a service was refused (rights)   7 no problem
//   3 no connection, server unreachable, or the upgrade failed with an exception
int getErrorLevel();
int getErrorCode();
// Records a problem when it is at least as severe as the one recorded; among reports of
// the same level the last code stays.
void raiseErrorLevel(int level, int code);
void resetErrorLevel();
bool isStartupOk();

// Why the database could not be used, where the program can tell it from the file system
// and the engine's error; message 0 then names it with the path instead of the general
// text. Recorded beside level 3 or 5 and forgotten with resetErrorLevel.
enum class StartupCause {
  Unknown,
  FolderNotWritable,  // the path is the folder that takes no new file
  DiskFull,           // the path is the folder on the full disk
  NotADatabase,       // the path is the file: empty, damaged or of another program
  FileNotWritable,    // the path is the database file the program may not write
};
void recordStartupCause(StartupCause cause, const QString& path);
StartupCause getStartupCause();
QString getStartupCausePath();
