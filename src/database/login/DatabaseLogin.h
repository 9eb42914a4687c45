#pragma once

#include "core/forms/IDatabaseLogin.h"

class IConfiguration;
class IIniFile;
class QWidget;

// The connection dialog's model over the one data module: the values of INI section
// "Connection", the server check of the connect sequence, and a connect that stores the
// new values only once the new database is open and upgraded. A connect that fails opens
// the database used before again, with its values, and tells the user why the new one
// failed (message 0, built from the start-up error state of the failed attempt).
class DatabaseLogin final : public IDatabaseLogin {
 public:
  DatabaseLogin(IConfiguration* configuration, IIniFile* iniFile);

  void release() override;
  QString getServerName() const override;
  QString getDatabasePath() const override;
  QString getDefaultDatabasePath() const override;
  QString getDatabaseFileName() const override;
  bool isHostReachable(const QString& server) const override;
  bool connectDatabase(const QString& server, const QString& path) override;

 private:
  IConfiguration* configuration_;
  IIniFile* iniFile_;
};

// Opens the connection dialog over the one data module.
void showFormDatabaseLogin(QWidget* owner, IConfiguration* configuration, IIniFile* iniFile);
