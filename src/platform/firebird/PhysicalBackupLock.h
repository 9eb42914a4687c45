#pragma once

#include "platform/firebird/Connection.h"

#include <QString>

namespace platform {

// While it holds, the database is in the engine's physical backup state: the engine has
// written every changed page into the database file and from then on writes changes into
// the delta file beside it ("<database>.delta"), so the database file stays as it was at
// the start and a copy of it is consistent however busy other connections are. Ending the
// state merges the delta into the file and deletes it.
//
// The state belongs to the database, not to a connection: a program that dies while it
// holds it leaves the database in it (the engine goes on writing into the delta). The
// embedded engine of this process is the only one that can open its files, so a state it
// finds already set is such a leftover and is ended first; through a server it may be
// another program's copy under way, and the lock is refused.
class PhysicalBackupLock {
 public:
  // Attaches to the database ("server:path"; an embedded name opens the file here) and
  // begins the backup state. Throws DatabaseError with the engine's reason.
  PhysicalBackupLock(const QString& databaseName, const QString& password);
  // Ends the state when end() has not (a failure then is left to the next lock).
  ~PhysicalBackupLock();
  PhysicalBackupLock(const PhysicalBackupLock&) = delete;
  PhysicalBackupLock& operator=(const PhysicalBackupLock&) = delete;

  // Ends the backup state and detaches. Throws DatabaseError when the engine cannot end it.
  void end();
  // Whether a backup state left by an earlier run was ended before this one began.
  bool endedLeftover() const { return endedLeftover_; }

 private:
  void execute(const char* statement);

  Connection connection_;
  bool locked_ = false;
  bool endedLeftover_ = false;
};

}  // namespace platform
