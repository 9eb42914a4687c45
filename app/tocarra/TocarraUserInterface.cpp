#include "TocarraUserInterface.h"

#include "core/config/IConfiguration.h"
#include "documents/reportform/TFormReports.h"
#include "mainwindow/TFormMain.h"

#include <QApplication>

TocarraUserInterface::TocarraUserInterface() = default;

TocarraUserInterface::~TocarraUserInterface() { destroyMainForms(); }

void TocarraUserInterface::startApplication(const AppServices& services) {
  QApplication::setApplicationName(services.configuration->getProductName());

  mainForm_ = std::make_unique<TFormMain>();
  mainForm_->init(services.configuration, services.log, services.iniFile);

  // The report form, after the data module. The print-settings holder does not exist yet:
  // the form reads the values of a fresh holder until it is passed here.
  reportForm_ = std::make_unique<TFormReports>();
  reportForm_->init(nullptr, services.configuration);

  mainForm_->initializeProgram();

  mainForm_->show();
  QApplication::exec();
}

void TocarraUserInterface::destroyMainForms() {
  reportForm_.reset();
  mainForm_.reset();
}
