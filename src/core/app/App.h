#pragma once

#include "core/app/AppServices.h"
#include "core/app/Mutex.h"
#include "core/app/ServiceMakers.h"
#include "core/colors/Colors.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/settings/Settings.h"

#include <QString>

#include <memory>

class IApp {
 public:
  virtual bool init() = 0;
  virtual void finish() = 0;
  virtual IConfiguration* getConfiguration() const = 0;
  virtual IIniFile* getIniFile() const = 0;
  virtual IColors* getColors() const = 0;
  virtual ~IApp() = default;
};

// The application object: creates the long-lived services in a fixed order, starts the
// user interface and frees everything in a fixed order at the end.
class App final : public IApp {
 public:
  App(int edition, const QString& version, const QString& programPath, std::unique_ptr<IUserInterface> ui);
  ~App() override;

  // The start-up and, when it succeeds, the whole run. False when the start is refused
  // (another instance runs, or the program password was refused or cancelled).
  bool init() override;
  // The shut-down; deletes the application object itself when it is the one made by newApp.
  void finish() override;

  IConfiguration* getConfiguration() const override { return configuration_.get(); }
  IIniFile* getIniFile() const override { return iniFile_.get(); }
  IColors* getColors() const override { return colors_.get(); }
  ISettings* getSettings() const { return settings_.get(); }
  IMailService* getMailService() const { return mailService_.get(); }
  IExportImport* getExportImport() const { return exportImport_.get(); }

  void initLogging();
  // True when no program password is set, or the user typed it; false when the password
  // dialog was cancelled.
  bool checkPassword();
  void setFormatSettings();
  void copyEmptyDatabase();
  // Removes what a killed run left of files it was replacing (a restore, a copy, the INI
  // file) from the data folder and its database folder.
  void removeTemporaryLeftovers();

 private:
  ReleasePtr<IMutex> mutex_;
  ReleasePtr<IConfiguration> configuration_;
  ReleasePtr<IIniFile> iniFile_;
  ReleasePtr<ISettings> settings_;
  ReleasePtr<IColors> colors_;
  ServiceHandle<IMailService> mailService_;
  ServiceHandle<IExportImport> exportImport_;
  std::unique_ptr<IUserInterface> ui_;
};

// Creates the one application object of the process.
App& newApp(int edition, const QString& version, const QString& programPath, std::unique_ptr<IUserInterface> ui);
// The one application object, or null before newApp and after App::finish.
App* getApp();
// Deletes the one application object without the shut-down sequence, after a start-up
// that failed: its windows, data module, services and single-instance guard are freed
// (the settings are not saved). Must run while the Qt application object still exists,
// since the windows need it to go.
void discardApp();

// The configuration, the INI file and the colour service of the one application object
// (not owned by the caller).
IConfiguration* getConfiguration();
IIniFile* getIniFile();
IColors* getColors();
