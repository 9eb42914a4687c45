#include "TocarraUserInterface.h"

#include "core/app/Application.h"
#include "core/config/IConfiguration.h"
#include "core/forms/TFormSplashScreen.h"
#include "core/log/Logging.h"
#include "core/print/PrintSettings.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/repair/CleanDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "dialogs/common/PdfSaveDialog.h"
#include "documents/reportform/TFormReports.h"
#include "records/wares/WareStockCheck.h"
#include "mainwindow/TFormMain.h"
#include "records/postalcodes/PostCodes.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

TocarraUserInterface::TocarraUserInterface() = default;

TocarraUserInterface::~TocarraUserInterface() { destroyMainForms(); }

void TocarraUserInterface::startApplication(const AppServices& services) {
  printSettings_ = std::make_unique<LumenoPrintSettings>();
  setPrintSettings(printSettings_.get());

  QApplication::setApplicationName(services.configuration->getProductName());

  auto splash = std::make_unique<TFormSplashScreen>(nullptr, services.configuration->getEdition());
  splash->show();
  splash->repaint();
  splash->stepProgress();

  postCodes_ = newPostCodes(services.configuration->getPostCodesDatabase(), *services.log);
  mainForm_ = std::make_unique<TFormMain>();
  // The backup service shows its progress window over the main window, which init tells it.
  mainForm_->init(services.configuration, postCodes_.get(), services.settings, services.log, services.mailService,
                  services.iniFile, services.colors, printSettings_.get(), services.exportImport);
  splash->stepProgress();

  // The data module; a failed connect shows through the start-up error state.
  // The connect brings the business database to the current schema version.
  databaseHooks().updateDatabase = updateDatabase;
  // A database whose record formats are exhausted is repaired before the upgrade.
  databaseHooks().cleanDatabase = cleanDatabaseOf;
  // A quantity typed on the issue tab is checked against the ware's stock.
  databaseHooks().checkItemStock = checkItemStockOfWare;
  formDatabase_ = std::make_unique<TFormDatabase>();
  formDatabase_->init(services.configuration, services.iniFile, services.log);
  connectDatabaseFromIni();
  splash->stepProgress();

  // The report form, after the data module.
  reportForm_ = std::make_unique<TFormReports>();
  // A PDF goes to the program's places, or where the user picks in the save dialog.
  reportForm_->init(printSettings_.get(), services.configuration, askPdfSaveFile);
  splash->stepProgress();

  mainForm_->initializeProgram();
  splash->stepProgress();

  // The full gauge stays in sight for a moment before the main window takes over.
  QEventLoop pause;
  QTimer::singleShot(100, &pause, &QEventLoop::quit);
  pause.exec(QEventLoop::ExcludeUserInputEvents);
  splash->hide();
  splash.reset();

  // A termination signal during the start ended the loops that ran so far (a message box
  // of the start-up among them). The window, not yet shown, closes as when the user
  // closes it, so its layout and options are kept; then the program goes to its shut-down.
  if (Application::isTerminating()) {
    mainForm_->close();
    return;
  }
  mainForm_->show();
  // Written once the loop takes events, so that the log tells when the program is up.
  QTimer::singleShot(0, mainForm_.get(), [log = services.log] {
    if (log) log->debug(QStringLiteral("Tocarra startApplication the message loop runs"));
  });
  QApplication::exec();
}

void TocarraUserInterface::destroyMainForms() {
  reportForm_.reset();
  formDatabase_.reset();
  mainForm_.reset();
  setPrintSettings(nullptr);
  printSettings_.reset();
  postCodes_.reset();
}
