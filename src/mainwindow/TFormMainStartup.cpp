// The main window's start-up sequence and the steps that give it its look: caption, size,
// edition layout, column layouts, option lists, options, texts, groups, print options, the
// first refresh, the update check and the greeting.

#include "mainwindow/TFormMain.h"

#include "ui_TFormMain.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/forms/TFormGreetings.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/optionlists/ConfigurableList.h"
#include "core/print/PrintSettings.h"
#include "core/utils/Vclmethods.h"
#include "database/TFormDatabase.h"
#include "dialogs/planner/TFormNotes.h"
#include "documents/parts/DecimalPlaces.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/columns/ColumnFiles.h"
#include "mainwindow/filters/SortConfiguration.h"
#include "mainwindow/issue/IssuePage.h"
#include "mainwindow/options/IniOptions.h"
#include "mainwindow/registers/PurchasersPage.h"
#include "mainwindow/registers/WaresPage.h"
#include "mainwindow/settings/SettingsPage.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/text/Formats.h"
#include "rates/Currencies.h"
#include "records/classification/CodeTables.h"
#include "records/numbering/Numeration.h"

#include <initializer_list>

namespace {

// The edition numbers are compared with what IConfiguration::getEdition() returns. The invoicing
// edition gets document kind 32, the day's note and the greeting; the premium edition gets its own
// look and title; the two service editions share one branch that differs in a label and the
// service terms.
constexpr int kInvoicingEdition = 0;
constexpr int kCarServiceEdition = 1;
constexpr int kServiceEdition = 2;
constexpr int kPremiumEdition = 3;

// The text of an integer box, or the fallback when it holds no integer.
int integerOf(const QString& text, int fallback) {
  // The flag decides, not the value: toInt also returns 0 when it fails. So " 12 " gives 12 and
  // "0" gives 0, while an empty box or "12,5" gives the fallback.
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

// Calls the start-up steps in a fixed order, and several depend on it: sorting->init() comes
// before the sort controls are loaded, fillMainComboBoxes before loadMainComboBoxes, and loadIni
// before the steps that ask the settings page for its switches. Most steps that can fail catch and
// log by themselves, so that one failure does not end the start; an exception from a step without
// a handler leaves this method and skips whatever follows.
void TFormMain::initializeProgram() {
  logDebug("initializeProgram");
  issuePage_->makeItems();
  startDataModuleEvents();
  for (MainPage* page : pages_) page->bindData();
  loadWindowSize();
  setBallonTips();
  setVisibleTabs();
  loadColumns();
  loadSettings();
  setSpecialValuesForModul();
  loadIni();
  sortInit(*model_.iniFile);
  model_.sorting->init();
  // loadSortConfiguration has no handler of its own, so its failure is caught here; otherwise the
  // texts, currencies, print options and first refresh after it would be skipped. The failure is
  // logged without raising the error level.
  try {
    loadSortConfiguration();
  } catch (const std::exception& e) {
    logError("initializeProgram", __LINE__, e);
  }
  createZelkorButton();
  loadTextTable();
  fillMainComboBoxes();
  loadMainComboBoxes();
  loadDateCurrentNumeration();
  loadCurrencies();
  loadPrintOptions();
  // The lists are refreshed only when the connection state allows it. The update check and the
  // greeting run in either case.
  if (applyConnectionState()) refreshFieldsMainWindow();
  checkVersion();
  showGreeting();
}

// ---------------------------------------------------------------- caption, size, edition

void TFormMain::loadCaption() {
  logDebug("loadCaption");
  const IConfiguration& configuration = *model_.configuration;
  ui->lblWerProgramu->setText(QStringLiteral("wer. ") + configuration.getVersion());
  QString caption = configuration.getProductName() + QLatin1Char(' ') + configuration.getVersionYear();
  // The warning is part of the title and is decided anew at each call. setSpecialValuesForModul
  // sets a title of its own for the premium edition, so whichever of the two runs last determines
  // the caption.
  if (!isStartupOk())
    caption += QStringLiteral(" - UWAGA! Program uruchomiony w trybie awaryjnym. Proszę postępować zgodnie z instrukcją.");
  setWindowTitle(caption);
  settingsPage_->showUpdateControls();
  options::readOption(optionContext(), options::option(QStringLiteral("Admin"), QStringLiteral("Aktualizacja")));
}

void TFormMain::loadWindowSize() {
  logDebug("loadWindowSize");
  const QString section = QStringLiteral("MainForm");
  // A window stored as maximized never reads Width1 and Height1. Without stored values the window
  // opens at its normal state with 1024 by 700.
  if (model_.iniFile->getBool(section, QStringLiteral("InitMax1"), false)) {
    setWindowState(Qt::WindowMaximized);
  } else {
    // The normal state is set before the size, so that the stored width and height apply to the
    // normal window and not to a maximized one.
    setWindowState(Qt::WindowNoState);
    const int width = model_.iniFile->getInt(section, QStringLiteral("Width1"), 1024);
    const int height = model_.iniFile->getInt(section, QStringLiteral("Height1"), 700);
    resize(width, height);
  }
  // The issue page is shown before the stored option is read, so whatever that option sets
  // afterwards is not overwritten here.
  showPageQuietly(PageWystaw);
  options::readOption(optionContext(), options::option(QStringLiteral("Lumeno"), QStringLiteral("ZakladkaF")));
}

void TFormMain::setBallonTips() {
  const QString browser = QStringLiteral("Korzysta z domyślnej przeglądarki w systemie");
  addBalloonTip(ui->btnSklep, QStringLiteral("Sklep internetowy Brenvik"), browser);
  addBalloonTip(ui->btnWeb, QStringLiteral("Lumeno on-line"), browser);
  addBalloonTip(ui->btnJpk, QStringLiteral("Generator JPK"), QStringLiteral("Wersja beta"));
}

void TFormMain::fillDocumentKindLists() {
  const bool invoicing = model_.configuration->getEdition() == kInvoicingEdition;
  QStringList kinds;
  // The order of the codes is the order of the entries, so a position in the box is not a document
  // code. Leaving out 32 also shifts what follows: code 6 stands at index 6 in the invoicing
  // edition and at index 5 in the others.
  for (int code : {0, 10, 8, 11, 3, 32, 6, 12, 4, 13, 7, 16, 31}) {
    if (code == 32 && !invoicing) continue;
    kinds << documentTypeName(code);
  }
  // Unlike the kinds for issuing, these filter texts are fixed and the same in each edition; they
  // are not built from document codes.
  const QStringList archiveKinds = {QStringLiteral("faktura"),    QStringLiteral("faktura unijna"),
                                    QStringLiteral("faktura wewnętrzna"), QStringLiteral("faktura RR"),
                                    QStringLiteral("faktura RR fundusz"), QStringLiteral("rachunek"),
                                    QStringLiteral("paragon")};
  QStringList procedures;
  // Code 2 is not offered, so from the third entry on the index is one lower than the code: code 3
  // stands at index 2 and code 9 at index 8.
  for (int code : {0, 1, 3, 4, 5, 6, 7, 8, 9}) procedures << vatProcedureName(code);
  issuePage_->setKindLists(kinds, procedures);
  archivePage_->setKindList(archiveKinds);
}

// Fills the kind lists for whatever edition is running, then applies the changes of that edition;
// the invoicing edition has no branch because it keeps the form as designed. All of it shares one
// handler: a failure skips the remaining changes, raises the error level and lets the start go on.
void TFormMain::setSpecialValuesForModul() {
  try {
    fillDocumentKindLists();
    const int edition = model_.configuration->getEdition();
    if (edition == kPremiumEdition) {
      // The toolbar goes to the right edge.
      ui->layoutMain->removeWidget(ui->Panel4);
      // addWidget appends to the layout, so taking the panel out and adding it again moves it
      // behind the other widgets. removeWidget neither hides nor deletes the panel.
      ui->layoutMain->addWidget(ui->Panel4);
      for (QWidget* control : std::initializer_list<QWidget*>{ui->Image1, ui->btnMainInfo, ui->btnMainPolacz, ui->btnJpk})
        control->hide();
      issuePage_->hideLedgerGroup();
      settingsPage_->hideUpdateControls();
      ui->Image2->show();
      ui->RichEdit2->show();
      setWindowTitle(QStringLiteral("Marquell ") + model_.configuration->getVersionYear());
      ui->btnWeb->setToolTip(QStringLiteral("Nasza strona internetowa"));
      ui->btnSklep->setToolTip(QStringLiteral("Nasz sklep internetowy"));
      settingsPage_->setWebSite(model_.configuration->getWebSite());
    } else if (edition == kCarServiceEdition || edition == kServiceEdition) {
      // Both service editions use the same field and differ only in its label: the service edition
      // asks for a factory number, the car service edition for the vehicle's registration number.
      issuePage_->showRegistrationNumber(edition == kServiceEdition ? QStringLiteral("Numer fabryczny")
                                                                    : QStringLiteral("Numer rejestracyjny pojazdu"));
      if (edition == kServiceEdition) issuePage_->enableServiceTerms();
    }
    // Stands outside the edition branches, so the INI switch decides in every edition. Without a
    // stored value the option stays off.
    settingsPage_->enableWarehouseOption(
        model_.iniFile->getBool(QStringLiteral("Admin"), QStringLiteral("Magazyn"), false));
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    logError("setSpecialValuesForModul", __LINE__, e);
  }
}

// Loading and saving build a short-lived ColumnLayouts from the same folder, INI file and log.
// Keep the arguments of the two methods alike, or saved layouts will not be found at the next
// start.
void TFormMain::loadColumns() {
  ColumnLayouts(*this, model_.configuration->getColumnsFolder(), *model_.iniFile, *model_.logging).load();
}

void TFormMain::saveColumn() {
  ColumnLayouts(*this, model_.configuration->getColumnsFolder(), *model_.iniFile, *model_.logging).save();
}

// ---------------------------------------------------------------- lists, options, texts

void TFormMain::loadSettings() {
  logDebug("loadSettings");
  const QString folder = model_.configuration->getSettingsFolder();
  // The number passed to newConfigurableList selects the list: 0 the payment forms, 1 the payment
  // dates, 2 the VAT rates. The lists are held by local pointers, so the pages must take what they
  // need during the calls.
  const ReleasePtr<IConfigurableList> forms = newConfigurableList(0, folder);
  const ReleasePtr<IConfigurableList> dates = newConfigurableList(1, folder);
  issuePage_->fillPaymentLists(*forms, *dates);
  const ReleasePtr<IConfigurableList> rates = newConfigurableList(2, folder);
  settingsPage_->fillVatRates(*rates);
  // The VAT column of the items grid offers the same rates.
  issuePage_->offerVatRates(*rates);
}

void TFormMain::loadIni() {
  logDebug("loadIni");
  try {
    // The three steps share one context and one handler. When the issue tab's step throws, for
    // example, the settings tab's options are already applied and the further ones are not read.
    const options::Context context = optionContext();
    options::read(context, options::Step::SettingsTab);
    options::read(context, options::Step::IssueTab);
    options::read(context, options::Step::Further);
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    logError("loadIni", __LINE__, e);
  }
}

void TFormMain::loadSortConfiguration() {
  logDebug("loadSortConfiguration");
  options::readOption(optionContext(), options::option(QStringLiteral("Filtruj_0"), QStringLiteral("checkKolor")));
  // C++ leaves the order in which arguments are evaluated open, so getSortKasa() and
  // registerPartyBoxFillers() must not depend on one another having run first.
  loadSortControls(this, *model_.sorting, getSortKasa(), registerPartyBoxFillers());
}

void TFormMain::createZelkorButton() {
  // The order-file import adds its button here once the program has it.
  commands_.run(Command::createZelkorButton);
}

void TFormMain::loadTextTable() {
  logDebug("loadTextTable");
  try {
    // A missing database form gives a null dataset and takes the same path as a closed table: the
    // exception is caught below, logged, and the start continues with the pages' texts untouched.
    const platform::Dataset* texts = FormDatabase ? FormDatabase->dataset(QStringLiteral("Teksty")) : nullptr;
    if (!texts || !texts->isOpen()) throw std::runtime_error("the table UWAGI is not open");
    // All three columns are read before either page is changed, so a read that throws cannot leave
    // the footer new and the other texts old.
    const QString footer = texts->asString(QStringLiteral("STOPKA"));
    const QString extra = texts->asString(QStringLiteral("DODATKOWY"));
    const QString remarks = texts->asString(QStringLiteral("UWAGI"));
    settingsPage_->setFooterText(footer);
    issuePage_->setStoredTexts(extra, remarks);
  } catch (const std::exception& e) {
    logError("loadTextTable", __LINE__, e);
  }
}

// Only fills the boxes with their entries. Their stored choices are read afterwards by
// loadMainComboBoxes, which needs the entries to be there.
void TFormMain::fillMainComboBoxes() {
  logDebug("fillMainComboBoxes");
  purchasersPage_->fillGroupFilter();
  waresPage_->fillGroupFilter();
  issuePage_->fillGroupBoxes();
}

void TFormMain::loadMainComboBoxes() {
  logDebug("loadMainComboBoxes");
  try {
    options::read(optionContext(), options::Step::GroupBoxes);
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    logError("loadMainComboBoxes", __LINE__, e);
  }
}

void TFormMain::loadDateCurrentNumeration() {
  logDebug("loadDateCurrentNumeration");
  // Section, key and default come from the option's row, so that the read and the write below
  // cannot drift apart in their spelling.
  const options::Option& row = options::option(QStringLiteral("MainForm"), QStringLiteral("DataNumeracji"));
  // Without a usable database no counter can be reset; the date of the last check stays, so
  // that the first start with the database does the reset.
  if (!isStartupOk()) return;
  try {
    // The counters are reset against the date of the last check, not today's. When none is stored,
    // the default from the option's row is passed.
    Numeration::resetCounters(model_.iniFile->getDate(row.section, row.key, row.defaultValue.toDate()));
    // Only a reset that went through moves the date of the last check.
    model_.iniFile->setDate(row.section, row.key, currentDate());
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    logError("loadDateCurrentNumeration", __LINE__, e);
  }
}

// The steps build on each other: the tables are loaded, the issue page shows them, the stored
// currency and bank are read, and only then does the currency command run. A failure anywhere
// skips the rest and is logged without raising the error level.
void TFormMain::loadCurrencies() {
  logDebug("loadCurrencies");
  try {
    currencies& tables = *model_.currencyTables;
    tables.load();
    commands_.run(Command::chkArchiwalneWaluty);
    issuePage_->showCurrencyTables(tables);
    const options::Context context = optionContext();
    options::readOption(context, options::option(QStringLiteral("Main"), QStringLiteral("Waluta")));
    options::readOption(context, options::option(QStringLiteral("Main"), QStringLiteral("Bank")));
    // Run after the options are read, so that it works on the stored currency and not on the one
    // shown before.
    commands_.run(Command::CB_Waluta);
    model_.wystawItems->getCurrency().setTableNumber(tables.nbpTableNumber);
  } catch (const std::exception& e) {
    logError("loadCurrencies", __LINE__, e);
  }
}

void TFormMain::loadPrintOptions() {
  const options::Context context = optionContext();
  options::read(context, options::Step::PrintOptions);
  // Without print settings the copying is skipped, but the program line's options below are still
  // read. The values are taken from the controls, so the print options must have been read into
  // them first.
  if (LumenoPrintSettings* print = model_.documentPrintSettings) {
    print->setPrinter(settingsPage_->printerName());
    // A stored size or number of copies that is no number falls back to the defaults
    // instead of stopping the start.
    print->setFontSize(integerOf(settingsPage_->fontSizeText(), 9));
    // An empty or unreadable box gives 2 copies, while "3" gives 3.
    print->setCopies(integerOf(issuePage_->printCopiesText(), 2));
  }
  options::read(context, options::Step::ProgramLine);
}

// ---------------------------------------------------------------- first refresh, update, greeting

void TFormMain::refreshFieldsMainWindow() {
  logDebug("refreshFieldsMainWindow");
  // The commands run in the order listed, through the same command table as the window's controls:
  // sellers, purchasers and their groups, then wares and their groups.
  for (const Command command :
       {Command::btnRefreshSprzedawcow, Command::cbKontrahenciFiltruj, Command::cbbWystawGrupyNabywcow,
        Command::cbTowaryFiltruj, Command::cbbWystawGrupyTowarow})
    commands_.run(command);
  issuePage_->showFirstLowerPageQuietly();
  // The pages were shown quietly during the start, without their change handler, so it is run once
  // here for the page now shown.
  ZakladkaMainChange();
  // Set before the new document is begun below, so that it starts with two decimal places.
  issuePage_->setPrecision(2);
  commands_.run(Command::btnNewEntryPKPiR);
  issuePage_->btnNowaClick();
  if (settingsPage_->ratesFetchedAtStart()) commands_.run(Command::btnPobierzWaluty);
}

void TFormMain::checkVersion() {
  logDebug("checkVersion");
  // With the check switched off nothing is run, and the settings page is not given the current
  // version either.
  if (!settingsPage_->updateCheckedAtStart()) return;
  settingsPage_->setCurrentVersion(model_.configuration->getVersion());
  // The same command serves the check and the installation. The current version must be set before
  // the first run, and offersUpdate() has an answer only after it.
  commands_.run(Command::pnlAktualizuj);
  // A newer version is downloaded and installed by the second press.
  if (settingsPage_->offersUpdate()) commands_.run(Command::pnlAktualizuj);
}

void TFormMain::showGreeting() {
  if (model_.configuration->getEdition() != kInvoicingEdition) return;
  // Stands before the version comparison, so the note is handled at each start of the invoicing
  // edition and not only when the greeting is due.
  showTodayNote();
  const QString section = QStringLiteral("Admin");
  const QString key = QStringLiteral("Powitanie2015");
  const QString version = model_.configuration->getVersion();
  // The greeting appears once per version. With nothing stored the comparison uses "2015.00", so
  // any other running version shows it; once that version has been stored, the next start returns
  // here.
  if (model_.iniFile->getString(section, key, QStringLiteral("2015.00")) == version) return;
  showFormGreetings(this, *model_.configuration);
  // Written only after the greeting call has returned: if that throws, the old value stays and the
  // next start tries again.
  model_.iniFile->setString(section, key, version);
}
