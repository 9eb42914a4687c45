#include "platform/firebird/PhysicalBackupLock.h"

#include "platform/firebird/FbError.h"

namespace platform {

namespace {

// MON$DATABASE.MON$BACKUP_STATE: 0 normal, 1 locked (stalled), 2 merging.
constexpr int kNormalState = 0;

}  // namespace

PhysicalBackupLock::PhysicalBackupLock(const QString& databaseName, const QString& password)
    : connection_(QStringLiteral("physical backup lock")) {
  connection_.setDatabaseName(databaseName);
  connection_.setPassword(password);
  connection_.open();
  const int state = connection_.selectValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE")).toInt();
  connection_.defaultTransaction().commit();
  if (state != kNormalState) {
    if (!Connection::isEmbeddedName(databaseName))
      throw DatabaseError(QStringLiteral("The database is already in the physical backup state (another copy is "
                                         "being made, or a program that made one stopped): ") +
                          databaseName);
    execute("ALTER DATABASE END BACKUP");
    endedLeftover_ = true;
  }
  // The statement takes effect when its transaction commits; a refusal (another program
  // began the state meanwhile) leaves the state to its owner.
  execute("ALTER DATABASE BEGIN BACKUP");
  locked_ = true;
}

PhysicalBackupLock::~PhysicalBackupLock() {
  try {
    end();
  } catch (...) {
    // A destructor must not throw. The database stays in the backup state: the next
    // embedded lock ends it, a server's administrator ends it with "nbackup -N".
  }
}

void PhysicalBackupLock::end() {
  if (locked_) {
    locked_ = false;
    execute("ALTER DATABASE END BACKUP");
  }
  connection_.close(true);
}

void PhysicalBackupLock::execute(const char* statement) {
  try {
    connection_.execute(QString::fromLatin1(statement));
    connection_.defaultTransaction().commit();
  } catch (...) {
    try {
      connection_.defaultTransaction().rollback();
    } catch (...) {
      // The first error is the one to tell.
    }
    throw;
  }
}

}  // namespace platform
