#pragma once

#include "RecordsFixture.h"

#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "mainwindow/TFormMain.h"
#include "platform/text/Formats.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <memory>

// The main window over a copy of the shipped database: one stand-in printer, its own
// settings file, no default seller or favourite purchaser; start() runs the window's start-up.
class MainWindowRecordsFixture : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    settings = newSettings(configuration->getSettingsFile());
    Vendor::setDefaultIdent(QString());
    Purchaser::setDefaultIdent(QString());
  }
  void TearDown() override {
    window.reset();
    Vendor::setDefaultIdent(QString());
    Purchaser::setDefaultIdent(QString());
    platform::formatSettings().currencyText = QStringLiteral("zł");
    LocalPrinters::setSource(nullptr);
    RecordsFixture::TearDown();
  }

  TFormMain& start() {
    window = std::make_unique<TFormMain>();
    window->init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print,
                 nullptr);
    window->initializeProgram();
    return *window;
  }

  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  std::unique_ptr<TFormMain> window;
};
