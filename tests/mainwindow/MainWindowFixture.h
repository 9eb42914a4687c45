#pragma once

#include "MessageBoxRecorder.h"
#include "PrintQString.h"
#include "TempHome.h"

#include "core/config/Editions.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"

#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// A main window of an edition over a temporary data folder: its own INI file, settings
// file, print settings and log, message boxes recorded, two stand-in printers.
class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetErrorLevel();
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro"), QStringLiteral("Magazyn")}; });
  }
  void TearDown() override {
    windows.clear();
    LocalPrinters::setSource(nullptr);
    resetErrorLevel();
  }

  // The services of an edition; a second call starts over with the same data folder.
  void makeServices(int edition = 2) {
    configuration = newConfiguration(edition, QStringLiteral("2017.02"), home.root() + QStringLiteral("/bin/tocarra"));
    logPath = configuration->getDataFolder() + QStringLiteral("logs");
    initLogging(logPath, 1, 1);
    ini = newIniFile(configuration->getIniPath(), getLogging());
    settings = newSettings(configuration->getSettingsFile());
    // The invoicing edition greets a new version in a modal window: this one was greeted.
    ini->setString(QStringLiteral("Admin"), QStringLiteral("Powitanie2015"), QStringLiteral("2017.02"));
  }

  // A window handed its services, not yet started.
  TFormMain& makeWindow(int edition = 2) {
    makeServices(edition);
    windows.push_back(std::make_unique<TFormMain>());
    TFormMain& window = *windows.back();
    window.init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print,
                nullptr);
    return window;
  }

  // A window after its start-up sequence.
  TFormMain& startWindow(int edition = 2) {
    TFormMain& window = makeWindow(edition);
    window.initializeProgram();
    return window;
  }

  template <class T = QWidget>
  static T* control(TFormMain& window, const QString& name) {
    return window.findChild<T*>(name);
  }
  static QTabWidget* pages(TFormMain& window) { return control<QTabWidget>(window, QStringLiteral("ZakladkaMain")); }

  QString logText() const {
    QFile file(logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }

  TempHome home;
  MessageBoxRecorder boxes;
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  QString logPath;
  std::vector<std::unique_ptr<TFormMain>> windows;
};
