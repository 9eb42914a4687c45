/*
 * Holds the single application object of the process and drives its life. The constructor makes
 * only the configuration; init() then takes the instance guard, opens the log, asks for the
 * password, builds the services and stays inside startApplication() until the windows' message
 * loop ends. Service makers must therefore be registered before init(). finish() takes the windows
 * down before the services, and the free functions at the end give null whenever the object or the
 * service asked for does not exist.
 */
#include "core/app/App.h"

#include "core/app/RunEnd.h"

#include "core/config/Editions.h"
#include "core/forms/TFormTextBox.h"
#include "core/log/Logging.h"
#include "core/password/Password.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Formats.h"
#include "platform/text/IniDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::unique_ptr<App>& theApp() {
  static std::unique_ptr<App> app;
  return app;
}

// A log mode from section "Debug"; a file that cannot be read switches the level off.
int readLogMode(const QString& iniPath, const QString& key, int defaultMode) {
  try {
    const auto text = platform::IniDocument::load(iniPath).value(QStringLiteral("Debug"), key);
    // A missing key and a text that does not parse both give the caller's default: ErrorLogin=abc
    // yields 1, DebugLogin=abc yields 0.
    if (!text) return defaultMode;
    return platform::parseInt(*text).value_or(defaultMode);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

App::App(int edition, const QString& version, const QString& programPath, std::unique_ptr<IUserInterface> ui)
    : configuration_(newConfiguration(edition, version, programPath)), ui_(std::move(ui)) {}

// Without finish(), members go in reverse order of declaration: ui_ first, so the windows leave
// before the services they point to, and mutex_ last.
App::~App() = default;

bool App::init() {
  // The guard sits on the data folder it protects: a second run with another temporary
  // folder is refused as well.
  mutex_ = newMutex(configuration_->getMutexName(), configuration_->getDataFolder(), configuration_->getTempFolder());
  if (!mutex_) return false;
  initLogging();
  // Comes before settings_ exists, so finish() after a refused password has no settings to save.
  if (!checkPassword()) return false;
  setFormatSettings();
  iniFile_ = newIniFile(configuration_->getIniPath(), getLogging());
  settings_ = newSettings(configuration_->getSettingsFile());
  colors_ = newColors();
  if (serviceMakers().mailService) mailService_ = serviceMakers().mailService(getLogging());
  removeTemporaryLeftovers();
  copyEmptyDatabase();
  if (serviceMakers().exportImport)
    exportImport_ = serviceMakers().exportImport(configuration_.get(), &getLogging(), iniFile_.get());

  AppServices services;
  services.configuration = configuration_.get();
  services.log = &getLogging();
  services.iniFile = iniFile_.get();
  services.settings = settings_.get();
  services.colors = colors_.get();
  services.mailService = mailService_.get();
  services.exportImport = exportImport_.get();
  // Blocks for the whole run; the pointers in services stay owned by this object.
  if (ui_) ui_->startApplication(services);
  return true;
}

void App::finish() {
  // The windows hold plain pointers to the services freed below. After a refused start there may
  // be no windows or services, and the resets then do nothing.
  if (ui_) ui_->destroyMainForms();
  mailService_.reset();
  colors_.reset();
  // After a repair or a reset the settings file stays as they left it.
  if (settings_ && runend::closeSavesState()) settings_->save();
  settings_.reset();
  iniFile_.reset();
  configuration_.reset();
  // Held until the settings are written, so a second instance cannot start while they are being
  // saved.
  mutex_.reset();
  exportImport_.reset();
  if (theApp().get() == this) theApp().reset();  // deletes this object; nothing may follow
}

void App::initLogging() {
  // The INI file is read directly because iniFile_ is created later and itself takes the log.
  const QString iniPath = configuration_->getIniPath();
  const int errorMode = readLogMode(iniPath, QStringLiteral("ErrorLogin"), 1);
  const int debugMode = readLogMode(iniPath, QStringLiteral("DebugLogin"), 0);
  ::initLogging(configuration_->getLogFile(), errorMode, debugMode);
}

bool App::checkPassword() {
  const ReleasePtr<IPassword> password = newPassword(1, configuration_->getPasswordFile(), getLogging());
  if (!password->isSet()) return true;
  return showFormTextBox(nullptr, *password, QString());
}

void App::setFormatSettings() { platform::formatSettings() = platform::FormatSettings{}; }

void App::copyEmptyDatabase() {
  try {
    const QString target = configuration_->getWorkingDatabase();
    const QString source = configuration_->getTemplateDatabase();
    // An existing working database is never overwritten, and a missing template is passed over
    // silently.
    if (QFile::exists(target) || !QFile::exists(source)) return;
    // A failed copy never leaves a broken database behind; the copy is the user's alone.
    QString error;
    if (!platform::copyFileAtomically(source, target, platform::FileAccess::OwnerOnly, &error))
      throw std::runtime_error(error.toStdString());
  } catch (const std::exception& e) {
    // Only logged: the start goes on without the copied database.
    getLogging().error(QStringLiteral("CommonCode\\class\\App App::copyEmptyDatabase ") + QString::fromLocal8Bit(e.what()));
  }
}

void App::removeTemporaryLeftovers() {
  // The single-instance guard is held: no other run of the program writes there now.
  const QString dataFolder = configuration_->getDataFolder();
  // Covers the working database's own folder as well; for /data/db/x.fdb that is /data/db.
  for (const QString& folder : {dataFolder, QFileInfo(configuration_->getWorkingDatabase()).path()}) {
    for (const QString& name : platform::removeAtomicFileLeftovers(folder))
      getLogging().debug(QStringLiteral("CommonCode\\class\\App App::removeTemporaryLeftovers ") +
                         QDir(folder).filePath(name));
  }
}

App& newApp(int edition, const QString& version, const QString& programPath, std::unique_ptr<IUserInterface> ui) {
  // The reference returned below is valid only until finish() or discardApp().
  theApp() = std::make_unique<App>(edition, version, programPath, std::move(ui));
  return *theApp();
}

App* getApp() { return theApp().get(); }

void discardApp() { theApp().reset(); }

ServiceMakers& serviceMakers() {
  static ServiceMakers makers;
  return makers;
}

IConfiguration* getConfiguration() { return getApp() ? getApp()->getConfiguration() : nullptr; }

IIniFile* getIniFile() { return getApp() ? getApp()->getIniFile() : nullptr; }

IColors* getColors() { return getApp() ? getApp()->getColors() : nullptr; }
