#include "TocarraUserInterface.h"

#include "core/config/IConfiguration.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/repair/CleanDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "mainwindow/TFormMain.h"

#include <QApplication>

TocarraUserInterface::TocarraUserInterface() = default;

TocarraUserInterface::~TocarraUserInterface() { destroyMainForms(); }

void TocarraUserInterface::startApplication(const AppServices& services) {
  QApplication::setApplicationName(services.configuration->getProductName());

  mainForm_ = std::make_unique<TFormMain>();
  mainForm_->init(services.configuration, services.log, services.iniFile);

  // The data module; a failed connect shows through the start-up error state.
  // The connect brings the business database to the current schema version.
  databaseHooks().updateDatabase = updateDatabase;
  // A database whose record formats are exhausted is repaired before the upgrade.
  databaseHooks().cleanDatabase = cleanDatabaseOf;
  formDatabase_ = std::make_unique<TFormDatabase>();
  formDatabase_->init(services.configuration, services.iniFile, services.log);
  connectDatabaseFromIni();

  mainForm_->initializeProgram();

  mainForm_->show();
  QApplication::exec();
}

void TocarraUserInterface::destroyMainForms() {
  formDatabase_.reset();
  mainForm_.reset();
}
