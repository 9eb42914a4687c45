#pragma once

#include <QString>

// The model behind the database connection dialog TFormDatabaseLogin: the server and the
// database file in use, the edition's defaults, the server check and the connect.
class IDatabaseLogin {
 public:
  virtual void release() = 0;
  virtual QString getServerName() const = 0;
  virtual QString getDatabasePath() const = 0;
  // The edition's business database in the data folder, and its file name.
  virtual QString getDefaultDatabasePath() const = 0;
  virtual QString getDatabaseFileName() const = 0;
  virtual bool isHostReachable(const QString& server) const = 0;
  // Connects the program to the database on the server. True when it is open and upgraded;
  // then the values are stored for the next start. On false the database in use before
  // stays in use with its stored values, and the user has been told why.
  virtual bool connectDatabase(const QString& server, const QString& path) = 0;

 protected:
  virtual ~IDatabaseLogin() = default;
};
