#include "core/app/App.h"

#include "core/config/Editions.h"
#include "core/log/Logging.h"
#include "platform/text/Formats.h"
#include "platform/text/IniDocument.h"

#include <QFile>

namespace {

std::unique_ptr<App>& theApp() {
  static std::unique_ptr<App> app;
  return app;
}

// A log mode from section "Debug"; a file that cannot be read switches the level off.
int readLogMode(const QString& iniPath, const QString& key, int defaultMode) {
  try {
    const auto text = platform::IniDocument::load(iniPath).value(QStringLiteral("Debug"), key);
    if (!text) return defaultMode;
    return platform::parseInt(*text).value_or(defaultMode);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

App::App(int edition, const QString& version, const QString& programPath, std::unique_ptr<IUserInterface> ui)
    : configuration_(newConfiguration(edition, version, programPath)), ui_(std::move(ui)) {}

App::~App() = default;

bool App::init() {
  mutex_ = newMutex(configuration_->getMutexName(), configuration_->getTempFolder());
  if (!mutex_) return false;
  initLogging();
  setFormatSettings();
  iniFile_ = newIniFile(configuration_->getIniPath(), getLogging());
  copyEmptyDatabase();

  AppServices services;
  services.configuration = configuration_.get();
  services.log = &getLogging();
  services.iniFile = iniFile_.get();
  if (ui_) ui_->startApplication(services);
  return true;
}

void App::finish() {
  if (ui_) ui_->destroyMainForms();
  iniFile_.reset();
  configuration_.reset();
  mutex_.reset();
  if (theApp().get() == this) theApp().reset();  // deletes this object; nothing may follow
}

void App::initLogging() {
  const QString iniPath = configuration_->getIniPath();
  const int errorMode = readLogMode(iniPath, QStringLiteral("ErrorLogin"), 1);
  const int debugMode = readLogMode(iniPath, QStringLiteral("DebugLogin"), 0);
  ::initLogging(configuration_->getLogFile(), errorMode, debugMode);
}

void App::setFormatSettings() { platform::formatSettings() = platform::FormatSettings{}; }

void App::copyEmptyDatabase() {
  try {
    const QString target = configuration_->getWorkingDatabase();
    const QString source = configuration_->getTemplateDatabase();
    if (QFile::exists(target) || !QFile::exists(source)) return;
    // Copy beside the target and rename, so a failed copy never leaves a broken database.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial)) throw std::runtime_error("cannot copy " + source.toStdString());
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(partial, target)) {
      QFile::remove(partial);
      throw std::runtime_error("cannot create " + target.toStdString());
    }
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("CommonCode\\class\\App App::copyEmptyDatabase ") + QString::fromLocal8Bit(e.what()));
  }
}

App& newApp(int edition, const QString& version, const QString& programPath, std::unique_ptr<IUserInterface> ui) {
  theApp() = std::make_unique<App>(edition, version, programPath, std::move(ui));
  return *theApp();
}

App* getApp() { return theApp().get(); }

IConfiguration* getConfiguration() { return getApp() ? getApp()->getConfiguration() : nullptr; }

IIniFile* getIniFile() { return getApp() ? getApp()->getIniFile() : nullptr; }
