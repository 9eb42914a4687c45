#include "TocarraUserInterface.h"

#include "core/config/IConfiguration.h"
#include "mainwindow/TFormMain.h"

#include <QApplication>

TocarraUserInterface::TocarraUserInterface() = default;

TocarraUserInterface::~TocarraUserInterface() { destroyMainForms(); }

void TocarraUserInterface::startApplication(const AppServices& services) {
  QApplication::setApplicationName(services.configuration->getProductName());

  mainForm_ = std::make_unique<TFormMain>();
  mainForm_->init(services.configuration, services.log, services.iniFile);

  mainForm_->initializeProgram();

  mainForm_->show();
  QApplication::exec();
}

void TocarraUserInterface::destroyMainForms() { mainForm_.reset(); }
