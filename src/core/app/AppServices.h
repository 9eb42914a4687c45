#pragma once

class IColors;
class IConfiguration;
class IExportImport;
class IIniFile;
class ILogging;
class IMailService;
class ISettings;

// The long-lived services the application object owns and hands to the user interface.
struct AppServices {
  IConfiguration* configuration = nullptr;
  ILogging* log = nullptr;
  IIniFile* iniFile = nullptr;
  ISettings* settings = nullptr;
  IColors* colors = nullptr;
  IMailService* mailService = nullptr;    // null when no maker was registered
  IExportImport* exportImport = nullptr;  // null when no maker was registered
};

// The windows of the program: built once the services exist, torn down before them.
class IUserInterface {
 public:
  virtual ~IUserInterface() = default;
  // Builds the windows, runs the message loop and returns when it ends.
  virtual void startApplication(const AppServices& services) = 0;
  // Deletes the report form, the data module and the main window, in this order.
  virtual void destroyMainForms() = 0;
};
