/*
 * Builds the main window's pages around one shared data model and command table, then passes user
 * actions and data module events on to the page concerned. After construction, init must run
 * before anything uses the configuration or the INI file. A page change that raises currentChanged
 * goes through ZakladkaMainChange, which records and refreshes; showPageQuietly switches without
 * that. isStartupOk decides whether work starts on the issue page or is held on the settings page.
 * Closing saves the state, detaches the data module events and frees the run objects, in that
 * order.
 */
#include "mainwindow/TFormMain.h"

#include "ui_TFormMain.h"

#include "core/app/RunEnd.h"
#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/forms/FormSupport.h"
#include "core/forms/TFormAbout.h"
#include "core/forms/TFormCalculate.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/password/Password.h"
#include "core/utils/Methods.h"
#include "database/TFormDatabase.h"
#include "database/login/DatabaseLogin.h"
#include "dialogs/planner/TFormNotes.h"
#include "documents/parts/DecimalPlaces.h"
#include "jpk/dialog/TFormJpk.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/devices/DevicesPage.h"
#include "mainwindow/devices/VehiclesPage.h"
#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/issue/IssueDialogs.h"
#include "mainwindow/issue/IssuePage.h"
#include "mainwindow/ledger/LedgerPage.h"
#include "platform/system/Folders.h"
#include "platform/widgets/ControlValues.h"
#include "mainwindow/options/IniOptions.h"
#include "mainwindow/orders/OrdersPage.h"
#include "mainwindow/registers/PurchasersPage.h"
#include "mainwindow/registers/SellersPage.h"
#include "mainwindow/registers/WaresPage.h"
#include "mainwindow/settings/SettingsPage.h"
#include "mainwindow/sorting/Sorting.h"
#include "online/backup/IExportImport.h"
#include "records/classification/DocumentTypes.h"
#include "records/devices/Service.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTimer>

TFormMain* FormMain = nullptr;

namespace {

// Values of getEdition that each add one page in setVisibleTabs: 1 adds PagePojazdy, 2 adds
// PageNaprawy, and another number adds neither.
constexpr int kCarServiceEdition = 1;
constexpr int kServiceEdition = 2;

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFormMain>()) {
  ui->setupUi(this);
  FormMain = this;
  // Set before the pages are built, because they take this model in their constructors and reach
  // the window through its frame pointer.
  model_.frame = this;

  // Before the pages: they install the shared list behaviour on their grids as they are built.
  model_.listGrids = new ListGrids(model_, commands_, this);
  // The pages are created without a parent; addTab below hands them to the tab widget. As child
  // widgets they are deleted by the QWidget base destructor, after model_ and commands_ are gone,
  // so a page's destructor must not use either reference.
  issuePage_ = new IssuePage(model_, commands_);
  model_.issueTab = issuePage_;
  // This member owns the dialogs; the model gets only the plain pointer.
  issueDialogs_ = std::make_unique<IssueDialogs>(this, model_);
  model_.issueDialogs = issueDialogs_.get();
  archivePage_ = new ArchivePage(model_, commands_);
  ordersPage_ = new OrdersPage(model_, commands_);
  purchasersPage_ = new PurchasersPage(model_, commands_);
  waresPage_ = new WaresPage(model_, commands_);
  settingsPage_ = new SettingsPage(model_, commands_);
  // The order must match the Page enum, because one index serves this array, the captions and the
  // tabs: waresPage_ stands at 4, which is PageTowary and the caption "Towary". A new page needs
  // its place in all three.
  pages_ = {issuePage_,
            archivePage_,
            new SellersPage(model_, commands_),
            purchasersPage_,
            waresPage_,
            ordersPage_,
            new DevicesPage(model_, commands_),
            new VehiclesPage(model_, commands_),
            new LedgerPage(model_, commands_),
            settingsPage_};
  const char* const captions[PageCount] = {"Wystaw",  "Faktury", "Sprzedawcy", "Nabywcy", "Towary",
                                           "Zlecenia", "Naprawy", "Pojazdy",    "Księga",  "Ustawienia"};
  for (int page = 0; page < PageCount; ++page)
    ui->ZakladkaMain->addTab(pages_[std::size_t(page)], QString::fromUtf8(captions[page]));
  // The start page is chosen before currentChanged is connected, so building the window records no
  // history and refreshes no page.
  showPageQuietly(PageWystaw);
  connect(ui->ZakladkaMain, &QTabWidget::currentChanged, this, &TFormMain::ZakladkaMainChange);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(2000);
  connect(timer1_, &QTimer::timeout, this, &TFormMain::Timer1Timer);

  wireToolbar();
  // Paired with freeRunObjects in FormClose.
  model_.createRunObjects();
}

// Covers a window destroyed without a close event: the data module must not keep a pointer to it.
// After FormClose the detaching finds nothing left to do.
TFormMain::~TFormMain() {
  stopDataModuleEvents();
  if (FormMain == this) FormMain = nullptr;
}

// The configuration, logging and INI file are dereferenced here and must not be null; the backup
// service may be. The model is filled before makeCurrencyTables, which takes no arguments and
// works from what the model already holds.
void TFormMain::init(IConfiguration* configuration, IPostCodes* postCodes, ISettings* settings, ILogging* logging,
                     IMailService* mailService, IIniFile* iniFile, IColors* colors, LumenoPrintSettings* printSettings,
                     IExportImport* exportImport) {
  model_.configuration = configuration;
  model_.postCodes = postCodes;
  model_.settings = settings;
  model_.logging = logging;
  model_.mailService = mailService;
  model_.iniFile = iniFile;
  model_.colors = colors;
  model_.documentPrintSettings = printSettings;
  model_.password = newPassword(0, configuration->getPasswordFile(), *logging);
  // The rate lists live in files of the data folder that the configuration names.
  model_.makeCurrencyTables();
  // The backup service shows its progress window over this window.
  model_.exportImport = exportImport;
  if (exportImport) exportImport->setOwner(this);
  // Backups need the backup service.
  ui->btnMainExport->setEnabled(exportImport != nullptr);
  ui->btnMainImport->setEnabled(exportImport != nullptr);
  model_.sorting = newSorting(*iniFile);
  settingsPage_->setWebSite(configuration->getWebSite());
  logDebug("init");
}

// ---------------------------------------------------------------- pages and history

void TFormMain::showPageQuietly(int page) { controls::setPageQuietly(ui->ZakladkaMain, page); }

// Qt emits currentChanged only when the index really changes, so with the issue tab already shown
// this adds no history entry and refreshes nothing.
void TFormMain::bringIssueTabUp() {
  // Changing the page runs ZakladkaMainChange (history, refresh).
  ui->ZakladkaMain->setCurrentIndex(PageWystaw);
}

// For callers that want the tab shown without a history entry or a refresh.
void TFormMain::showIssueTabQuietly() { showPageQuietly(PageWystaw); }

// A running timer is not restarted, so the wait counts from the first call: with calls at 0, 900
// and 1800 ms the typed text is cleared at about 2000 ms, not at 3800.
void TFormMain::startTypeAheadWait() {
  if (!timer1_->isActive()) timer1_->start();
}

// The map decides which tabs are seen, and its keys are page indexes, so the order of insertion
// does not matter. The configuration must be set before the call.
void TFormMain::setVisibleTabs() {
  std::map<int, QString>& visible = model_.visiblePages;
  visible.clear();
  visible = {{PageWystaw, QStringLiteral("Wystaw")},         {PageArchiwum, QStringLiteral("Faktury")},
             {PageSprzedawcy, QStringLiteral("Sprzedawcy")}, {PageNabywcy, QStringLiteral("Nabywcy")},
             {PageTowary, QStringLiteral("Towary")},         {PageZlecenia, QStringLiteral("Zlecenia")},
             {PageKsiega, QStringLiteral("Księga")}};
  const int edition = model_.configuration->getEdition();
  if (edition == kCarServiceEdition)
    visible.emplace(PagePojazdy, QStringLiteral("Pojazdy"));
  else if (edition == kServiceEdition)
    visible.emplace(PageNaprawy, QStringLiteral("Naprawy"));
  visible.emplace(PageUstawienia, QStringLiteral("Ustawienia"));

  // Hiding the shown page chooses another one, which is no page picked by the user.
  const QSignalBlocker blocker(ui->ZakladkaMain);
  // Tabs are hidden, not removed, so the indexes stay equal to the Page values: in edition 1 page
  // 6 is hidden and PagePojazdy is still 7.
  for (int page = 0; page < ui->ZakladkaMain->count(); ++page)
    ui->ZakladkaMain->setTabVisible(page, visible.count(page) > 0);
}

// Run again after each login or restore, since either can change whether the database is usable.
bool TFormMain::applyConnectionState() {
  loadCaption();
  const bool usable = isStartupOk();
  {
    // Disabling the current tab makes Qt select another one; the blocker keeps that from running
    // ZakladkaMainChange, and the page is chosen explicitly below.
    const QSignalBlocker blocker(ui->ZakladkaMain);
    ui->ZakladkaMain->setTabEnabled(PageWystaw, usable);
  }
  if (usable) {
    showPageQuietly(PageWystaw);
    return true;
  }
  showPageQuietly(PageUstawienia);
  // Level 7 moves to the settings page without this message.
  if (getErrorLevel() != 7) showMessageById(0);
  return false;
}

// Failures are caught here because an exception must not leave a slot and pass through Qt's event
// loop.
void TFormMain::ZakladkaMainChange() {
  try {
    // Without a usable database only the settings can be worked with.
    if (!isStartupOk()) showPageQuietly(PageUstawienia);
    // Read after the possible redirect, so the history and the refresh concern the page really
    // shown.
    const int shown = ui->ZakladkaMain->currentIndex();
    // The archive is not recorded here. For the other pages the archive's sub-tab is stored as
    // well, so that going back can restore both.
    if (shown != PageArchiwum) model_.tabHistory.record(shown, archivePage_->shownSubTab());
    // The range check also covers -1, which Qt returns when there is no current tab.
    if (shown >= 0 && shown < PageCount) pages_[std::size_t(shown)]->refreshShown();
  } catch (const std::exception& e) {
    logError("ZakladkaMainChange", __LINE__, e);
    showMessageById(0);
  }
  ui->ZakladkaMain->update();
}

// Both switches are quiet, so a step through the history is not itself recorded as a new entry.
// With nothing to go back to, the window stays as it is.
void TFormMain::btnMainBackClick() {
  const std::optional<TabHistory::Entry> entry = model_.tabHistory.back();
  if (!entry) return;
  showPageQuietly(entry->page);
  archivePage_->showSubTabQuietly(entry->subPage);
}

// Mirrors btnMainBackClick in the other direction.
void TFormMain::btnMainNextClick() {
  const std::optional<TabHistory::Entry> entry = model_.tabHistory.next();
  if (!entry) return;
  showPageQuietly(entry->page);
  archivePage_->showSubTabQuietly(entry->subPage);
}

// ---------------------------------------------------------------- close

void TFormMain::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

// Qt can deliver more than one close event to a window; the flag keeps the later ones from saving
// again or freeing the run objects twice.
void TFormMain::FormClose() {
  if (closed_) return;
  closed_ = true;
  // After a repair or a reset the files stay as those left them.
  if (runend::closeSavesState()) saveOnClose();
  // The document is about to go: the data module's events do only their own part from now.
  stopDataModuleEvents();
  // A failure here is only logged, so closeEvent still accepts the event and the window closes.
  try {
    model_.freeRunObjects();
  } catch (const std::exception& e) {
    logError("FormClose", __LINE__, e);
  }
}

// The logged line number is that of this helper, the same for each step, so the method name is
// what tells the steps apart. Only exceptions derived from std::exception are stopped.
void TFormMain::guardedStep(const char* method, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    logError(method, __LINE__, e);
  }
}

// Must run before freeRunObjects, because the steps still work with the pages, the commands and
// the model.
void TFormMain::saveOnClose() {
  // Each step is guarded on its own: a failing archive or column file never costs the
  // options and the window size.
  guardedStep("restoreWystawSettings", [this] { issuePage_->restoreWystawSettings(); });
  guardedStep("archiveOnClose", [this] { archiveOnClose(); });
  guardedStep("saveColumn", [this] { saveColumn(); });
  guardedStep("saveWindowSize", [this] { saveWindowSize(); });
  guardedStep("saveIniSettings", [this] { saveIniSettings(); });
}

void TFormMain::archiveOnClose() {
  // The scheduled archives are the settings page's, with its archiving options.
  commands_.run(Command::archiveOnClose);
}

// If the file holds 1200 and 800 and the window closes maximised, only InitMax1 changes, to true;
// the 1200 and 800 stay as the size for a later normal window.
void TFormMain::saveWindowSize() {
  const QString section = QStringLiteral("MainForm");
  model_.iniFile->setBool(section, QStringLiteral("InitMax1"), isMaximized());
  // A minimised or maximised window keeps the last normal size in the file.
  if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
    model_.iniFile->setInt(section, QStringLiteral("Width1"), width());
    model_.iniFile->setInt(section, QStringLiteral("Height1"), height());
  }
}

// Catches its own failure, although saveOnClose guards the step too, because the user must also be
// told that the options were not saved.
void TFormMain::saveIniSettings() {
  try {
    options::write(optionContext());
  } catch (const std::exception& e) {
    logError("saveIniSettings", __LINE__, e);
    showMessageById(150);
  }
}

// ---------------------------------------------------------------- data module events

void TFormMain::startDataModuleEvents() {
  // The database form may not exist yet; then there is nothing to attach to.
  if (FormDatabase) FormDatabase->setEvents(this);
}

void TFormMain::stopDataModuleEvents() {
  // Clears the receiver only while it is this window, so one set by someone else stays. This also
  // makes repeated calls harmless.
  if (FormDatabase && FormDatabase->events() == this) FormDatabase->setEvents(nullptr);
}

// Orders have a page of their own; the other lists belong to the archive page, which needs the
// kind to find the right one.
void TFormMain::showPaidState(DatasetKind list, bool paid) {
  if (list == DatasetKind::Zlecenia)
    ordersPage_->showPaidState(paid);
  else
    archivePage_->showPaidState(list, paid);
}

void TFormMain::showPaidAmounts(const QString& paid, const QString& remaining) {
  archivePage_->showPaidAmounts(paid, remaining);
}

void TFormMain::showPurchaseRrButtons(bool visible) { archivePage_->showPurchaseRrButtons(visible); }

void TFormMain::showOrderSellerInfo(const QString& text) { ordersPage_->showOrderSellerInfo(text); }

void TFormMain::showOrders(const QString& number) { Service::showOrders(number); }

// False without working items, for items opened from the archive, and for document types that do
// not affect stock.
bool TFormMain::itemsTakeStock() {
  const SmartRef<IDocumentItems>& items = model_.wystawItems;
  return items && !items->isFromArchive() && affectsStock(items->getDocumentType());
}

// The issue tab's totals and item confirmation.
void TFormMain::recalculateDocument() { issuePage_->recalculateDocument(); }

void TFormMain::applyDiscountToCurrent() {
  if (model_.wystawItems) model_.wystawItems->applyDiscountToCurrent();
}

// Runs the same handler as the issue page's button, so both ways of confirming an item behave
// alike.
void TFormMain::confirmItem() { issuePage_->btnPotwierdzPozClick(); }

// ---------------------------------------------------------------- toolbar

void TFormMain::wireToolbar() {
  connect(ui->btnWyjscie, &QPushButton::clicked, this, &TFormMain::btnWyjscieClick);
  connect(ui->btnMainPolacz, &QPushButton::clicked, this, &TFormMain::btnMainPolaczClick);
  connect(ui->btnMainExport, &QPushButton::clicked, this, &TFormMain::btnMainExportClick);
  connect(ui->btnMainImport, &QPushButton::clicked, this, &TFormMain::btnMainImportClick);
  connect(ui->btnMainBack, &QToolButton::clicked, this, &TFormMain::btnMainBackClick);
  connect(ui->btnMainNext, &QToolButton::clicked, this, &TFormMain::btnMainNextClick);
  connect(ui->btnMainPomoc, &QPushButton::clicked, this, &TFormMain::btnMainPomocClick);
  connect(ui->btnMainInfo, &QPushButton::clicked, this, &TFormMain::btnMainInfoClick);
  connect(ui->btnMainKalkulacje, &QPushButton::clicked, this, &TFormMain::btnMainKalkulacjeClick);
  connect(ui->btnWeb, &QPushButton::clicked, this, &TFormMain::btnWebClick);
  connect(ui->btnSklep, &QPushButton::clicked, this, &TFormMain::btnSklepClick);
  connect(ui->btnJpk, &QPushButton::clicked, this, &TFormMain::btnJpkClick);
  // The images have no clicked signal of their own like the buttons, so forms::onClick supplies
  // the click; both share one handler.
  forms::onClick(ui->Image1, [this] { Image1Click(); });
  forms::onClick(ui->Image2, [this] { Image1Click(); });
  connect(ui->btnMainKoperty, &QPushButton::clicked, this, &TFormMain::btnMainKopertyClick);
  connect(ui->btnMainNotes, &QPushButton::clicked, this, &TFormMain::btnMainNotesClick);
}

// Goes through closeEvent, so the button saves and frees exactly as closing the window does.
void TFormMain::btnWyjscieClick() { close(); }

void TFormMain::btnJpkClick() {
  showJpk(this, model_.colors, model_.configuration, model_.postCodes, model_.iniFile, model_.logging);
}

// The dialog's outcome is not asked for: the connection state is read afresh afterwards. The issue
// page's boxes are refilled only when the database is usable, as they may now have to show another
// one's data.
void TFormMain::btnMainPolaczClick() {
  if (isStartupOk()) showPageQuietly(PageWystaw);
  showFormDatabaseLogin(this, model_.configuration, model_.iniFile);
  if (applyConnectionState()) issuePage_->refreshWystawComboBoxes();
}

void TFormMain::btnMainPomocClick() {
  const QString manual = model_.configuration->getManualPath();
  // Without the manual the desktop's opener would do nothing the user could see.
  if (!QFileInfo(manual).isFile()) {
    if (model_.logging)
      model_.logging->error(QStringLiteral("LumenoCode\\Unit1 TFormMain::btnMainPomocClick no manual at ") + manual);
    // The user sees the path with the platform's own separators; the log keeps it as configured.
    showMessageBox(MessageType::Warning,
                   QStringLiteral("Instrukcja programu nie jest zainstalowana.\nJej plik powinien być tutaj: ") +
                       QDir::toNativeSeparators(manual));
    return;
  }
  openFile(manual);
}

void TFormMain::btnMainInfoClick() {
  // No current vendor is a normal case and gives an empty address.
  const QString email = model_.currentVendor ? model_.currentVendor->getEmail() : QString();
  showFormAbout(this, *model_.configuration, *model_.logging, email);
}

// The weekly planner keeps its notes in the business database: without a usable one the
// button does nothing.
void TFormMain::btnMainNotesClick() {
  if (isStartupOk()) showFormNotes(this);
}

// The decimal places are read at each click, so a changed setting applies the next time the
// calculator opens.
void TFormMain::btnMainKalkulacjeClick() { showFormCalculate(model_.colors, getDecimalPlaces()); }

void TFormMain::Image1Click() { openWebPage(model_.configuration->getWebSite()); }

void TFormMain::btnWebClick() { openWebPage(model_.configuration->getOtherWebSite()); }

void TFormMain::btnSklepClick() { openWebPage(model_.configuration->getShopPage()); }

// The timer repeats by default; stopping it here makes each wait a single one, and lets
// startTypeAheadWait begin the next.
void TFormMain::Timer1Timer() {
  model_.typedSearchText.clear();
  timer1_->stop();
}

QString TFormMain::getDatabaseDir() const {
  // The program's data folder is hidden from the user: a first backup is offered among the
  // user's documents, later ones where the last one went.
  return platform::fileDialogFolder(
      model_.iniFile->getString(QStringLiteral("MainForm"), QStringLiteral("DatabaseDir"), QString()));
}

// ---------------------------------------------------------------- support

options::Context TFormMain::optionContext() {
  // Attached at each use, because the INI file and the log are known only after init. The returned
  // context points to the member rangedIni_, so it must not outlive the window.
  rangedIni_.attach(*model_.iniFile, model_.logging);
  return options::Context{model_, commands_, rangedIni_, &rangedIni_};
}

void TFormMain::logDebug(const char* method) const { logMainWindowDebug(model_.logging, method); }

// A null log is allowed: the error then goes to the run's log.
void TFormMain::logError(const char* method, int line, const std::exception& e) const {
  logMainWindowError(model_.logging, method, line, e);
}
