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
// Records is the database fixture below it (RecordsFixture or one that adds records).
template <class Records>
class MainWindowOver : public Records {
 protected:
  void SetUp() override {
    Records::SetUp();
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    settings = newSettings(this->configuration->getSettingsFile());
    Vendor::setDefaultIdent(QString());
    Purchaser::setDefaultIdent(QString());
  }
  void TearDown() override {
    window.reset();
    Vendor::setDefaultIdent(QString());
    Purchaser::setDefaultIdent(QString());
    platform::formatSettings().currencyText = QStringLiteral("zł");
    LocalPrinters::setSource(nullptr);
    Records::TearDown();
  }

  // With a mail service, the window mails through it.
  TFormMain& start(IMailService* mail = nullptr) {
    window = std::make_unique<TFormMain>();
    window->init(this->configuration.get(), nullptr, settings.get(), &getLogging(), mail, this->ini.get(), nullptr,
                 &print, nullptr);
    window->initializeProgram();
    return *window;
  }

  ReleasePtr<ISettings> settings;
  LumenoPrintSettings print;
  std::unique_ptr<TFormMain> window;
};

using MainWindowRecordsFixture = MainWindowOver<RecordsFixture>;
