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
#include "mainwindow/columns/ColumnFiles.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/issue/IssuePage.h"
#include "platform/widgets/ControlValues.h"
#include "mainwindow/options/IniOptions.h"
#include "mainwindow/filters/SortConfiguration.h"
#include "mainwindow/sorting/Sorting.h"
#include "platform/text/Formats.h"
#include "rates/Currencies.h"
#include "records/classification/CodeTables.h"
#include "records/groups/Group.h"
#include "records/numbering/Numeration.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableView>

namespace {

constexpr int kInvoicingEdition = 0;
constexpr int kCarServiceEdition = 1;
constexpr int kServiceEdition = 2;
constexpr int kPremiumEdition = 3;

// The text of an integer box, or the fallback when it holds no integer.
int integerOf(const QString& text, int fallback) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

void TFormMain::initializeProgram() {
  logDebug("initializeProgram");
  makeWystawItems();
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
  if (!isStartupOk())
    caption += QStringLiteral(" - UWAGA! Program uruchomiony w trybie awaryjnym. Proszę postępować zgodnie z instrukcją.");
  setWindowTitle(caption);
  findChild<QWidget*>(QStringLiteral("lblInfoAktualizacja"))->show();
  findChild<QWidget*>(QStringLiteral("lblInfoLink"))->show();
  findChild<QWidget*>(QStringLiteral("chkAktualizacja"))->setEnabled(true);
  options::readOption(optionContext(), options::option(QStringLiteral("Admin"), QStringLiteral("Aktualizacja")));
}

void TFormMain::loadWindowSize() {
  logDebug("loadWindowSize");
  const QString section = QStringLiteral("MainForm");
  if (model_.iniFile->getBool(section, QStringLiteral("InitMax1"), false)) {
    setWindowState(Qt::WindowMaximized);
  } else {
    setWindowState(Qt::WindowNoState);
    const int width = model_.iniFile->getInt(section, QStringLiteral("Width1"), 1024);
    const int height = model_.iniFile->getInt(section, QStringLiteral("Height1"), 700);
    resize(width, height);
  }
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
  for (int code : {0, 10, 8, 11, 3, 32, 6, 12, 4, 13, 7, 16, 31}) {
    if (code == 32 && !invoicing) continue;
    kinds << documentTypeName(code);
  }
  const QStringList archiveKinds = {QStringLiteral("faktura"),    QStringLiteral("faktura unijna"),
                                    QStringLiteral("faktura wewnętrzna"), QStringLiteral("faktura RR"),
                                    QStringLiteral("faktura RR fundusz"), QStringLiteral("rachunek"),
                                    QStringLiteral("paragon")};
  QStringList procedures;
  for (int code : {0, 1, 3, 4, 5, 6, 7, 8, 9}) procedures << vatProcedureName(code);
  const std::pair<const char*, const QStringList*> boxes[] = {
      {"comboRodzaj", &kinds}, {"cbbRodzaj0", &archiveKinds}, {"TypLumeno", &procedures}};
  for (const auto& [name, items] : boxes) {
    auto* box = findChild<QComboBox*>(QLatin1String(name));
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(*items);
    box->setCurrentIndex(0);
  }
}

void TFormMain::setSpecialValuesForModul() {
  try {
    fillDocumentKindLists();
    const int edition = model_.configuration->getEdition();
    if (edition == kPremiumEdition) {
      // The toolbar goes to the right edge.
      ui->layoutMain->removeWidget(ui->Panel4);
      ui->layoutMain->addWidget(ui->Panel4);
      for (const char* name : {"GroupBox9", "chkAktualizacja", "Image1", "btnMainInfo", "btnMainPolacz", "btnJpk",
                               "btnStartVersionTest", "btnStopVersionTest"})
        findChild<QWidget*>(QLatin1String(name))->hide();
      ui->Image2->show();
      ui->RichEdit2->show();
      setWindowTitle(QStringLiteral("Marquell ") + model_.configuration->getVersionYear());
      ui->btnWeb->setToolTip(QStringLiteral("Nasza strona internetowa"));
      ui->btnSklep->setToolTip(QStringLiteral("Nasz sklep internetowy"));
      findChild<QLabel*>(QStringLiteral("lblInfoLink"))->setText(model_.configuration->getWebSite());
    } else if (edition == kCarServiceEdition || edition == kServiceEdition) {
      auto* label = findChild<QLabel*>(QStringLiteral("lblNrRejestrPojazdu"));
      label->setText(edition == kServiceEdition ? QStringLiteral("Numer fabryczny")
                                                : QStringLiteral("Numer rejestracyjny pojazdu"));
      label->show();
      findChild<QWidget*>(QStringLiteral("cbRejestracja"))->show();
      if (edition == kServiceEdition) {
        // The service terms printed on service orders.
        for (int paragraph = 1; paragraph <= 10; ++paragraph)
          findChild<QWidget*>(QStringLiteral("P") + QString::number(paragraph))->setEnabled(true);
        for (const char* name : {"dbMemoWS", "SpeedButton142", "GroupBox45", "checkWarunkiTocarrau"})
          findChild<QWidget*>(QLatin1String(name))->setEnabled(true);
      }
    }
    findChild<QWidget*>(QStringLiteral("chbPodatekOdWartoscDodanej"))->show();
    auto* warehouse = findChild<QAbstractButton*>(QStringLiteral("checkMagazyn"));
    warehouse->setEnabled(true);
    warehouse->setChecked(model_.iniFile->getBool(QStringLiteral("Admin"), QStringLiteral("Magazyn"), false));
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    logError("setSpecialValuesForModul", __LINE__, e);
  }
}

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
  const std::pair<int, const char*> boxes[] = {
      {0, "cbbWystawPaymentForm"}, {1, "cbbWystawPaymentDate"}, {2, "cbbVatRate"}};
  for (const auto& [kind, name] : boxes) {
    const ReleasePtr<IConfigurableList> list = newConfigurableList(kind, folder);
    auto* box = findChild<QComboBox*>(QLatin1String(name));
    const QSignalBlocker blocker(box);
    list->fillComboBox(box);
    if (kind != 2) continue;
    // The VAT column of the items grid offers the same rates.
    const GridColumnList columns = GridColumns::attach(findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje")))->columns();
    const bool hasVatColumn = std::any_of(columns.begin(), columns.end(),
                                          [](const GridColumn& c) { return c.field == QLatin1String("VAT"); });
    if (hasVatColumn) {
      QStringList rates;
      list->fillStrings(rates);
      issuePage_->setVatPickList(rates);
    }
  }
}

void TFormMain::loadIni() {
  logDebug("loadIni");
  try {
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
  loadSortControls(this, *model_.sorting, getSortKasa(), registerPartyBoxFillers());
}

void TFormMain::createZelkorButton() {
  // The order-file import adds its button here once the program has it.
  commands_.run(Command::createZelkorButton);
}

void TFormMain::loadTextTable() {
  logDebug("loadTextTable");
  try {
    const platform::Dataset* texts = FormDatabase ? FormDatabase->dataset(QStringLiteral("Teksty")) : nullptr;
    if (!texts || !texts->isOpen()) throw std::runtime_error("the table UWAGI is not open");
    const QString footer = texts->asString(QStringLiteral("STOPKA"));
    const QString extra = texts->asString(QStringLiteral("DODATKOWY"));
    const QString remarks = texts->asString(QStringLiteral("UWAGI"));
    findChild<QPlainTextEdit*>(QStringLiteral("edtStopka"))->setPlainText(footer);
    findChild<QPlainTextEdit*>(QStringLiteral("ED_Tekst"))->setPlainText(extra);
    findChild<QPlainTextEdit*>(QStringLiteral("edtWystawUwagi"))->setPlainText(remarks);
  } catch (const std::exception& e) {
    logError("loadTextTable", __LINE__, e);
  }
}

void TFormMain::fillMainComboBoxes() {
  logDebug("fillMainComboBoxes");
  fillGroupComboBox(1, findChild<QComboBox*>(QStringLiteral("cbKontrahenciFiltruj")), true);
  fillGroupComboBox(1, findChild<QComboBox*>(QStringLiteral("cbbWystawGrupyNabywcow")), true);
  fillGroupComboBox(0, findChild<QComboBox*>(QStringLiteral("cbTowaryFiltruj")), true);
  fillGroupComboBox(0, findChild<QComboBox*>(QStringLiteral("cbbWystawGrupyTowarow")), true);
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
  const options::Option& row = options::option(QStringLiteral("MainForm"), QStringLiteral("DataNumeracji"));
  // Without a usable database no counter can be reset; the date of the last check stays, so
  // that the first start with the database does the reset.
  if (!isStartupOk()) return;
  try {
    Numeration::resetCounters(model_.iniFile->getDate(row.section, row.key, row.defaultValue.toDate()));
    // Only a reset that went through moves the date of the last check.
    model_.iniFile->setDate(row.section, row.key, currentDate());
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    logError("loadDateCurrentNumeration", __LINE__, e);
  }
}

void TFormMain::makeWystawItems() {
  // The issue tab's items are the rows of the data module's working items table; without a
  // data module (a window made alone) they are kept in memory.
  platform::Dataset* rows = FormDatabase ? FormDatabase->dataset(QStringLiteral("pozycje")) : nullptr;
  model_.wystawItems = SmartRef<IDocumentItems>::adopt(
      rows ? newDocumentItemsDB(rows, FormDatabase->itemChangeSwitch(),
                                findChild<QTableView*>(QStringLiteral("DBGrid_Pozycje")))
           : newDocumentItems());
}

void TFormMain::loadCurrencies() {
  logDebug("loadCurrencies");
  try {
    currencies& tables = *model_.currencyTables;
    tables.load();
    commands_.run(Command::chkArchiwalneWaluty);
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblTabelaWalut")))
      label->setText(nbpTableCaption(tables));
    // The box offers the list chosen so far (NBP at start); the stored source is ticked after.
    auto* box = findChild<QComboBox*>(QStringLiteral("CB_Waluta"));
    {
      const QSignalBlocker blocker(box);
      tables.fillComboBox(box, findChild<QAbstractButton*>(QStringLiteral("rbEcb"))->isChecked() ? 1 : 0);
    }
    const options::Context context = optionContext();
    options::readOption(context, options::option(QStringLiteral("Main"), QStringLiteral("Waluta")));
    options::readOption(context, options::option(QStringLiteral("Main"), QStringLiteral("Bank")));
    commands_.run(Command::CB_Waluta);
    model_.wystawItems->getCurrency().setTableNumber(tables.nbpTableNumber);
  } catch (const std::exception& e) {
    logError("loadCurrencies", __LINE__, e);
  }
}

void TFormMain::loadPrintOptions() {
  const options::Context context = optionContext();
  options::read(context, options::Step::PrintOptions);
  if (LumenoPrintSettings* print = model_.documentPrintSettings) {
    print->setPrinter(findChild<QComboBox*>(QStringLiteral("cbbDrukarka"))->currentText());
    // A stored size or number of copies that is no number falls back to the defaults
    // instead of stopping the start.
    print->setFontSize(integerOf(findChild<QComboBox*>(QStringLiteral("cbbRozmiarCzcionki"))->currentText(), 9));
    print->setCopies(integerOf(findChild<QComboBox*>(QStringLiteral("cbbWystawPrintCopy"))->currentText(), 2));
  }
  options::read(context, options::Step::ProgramLine);
}

// ---------------------------------------------------------------- first refresh, update, greeting

void TFormMain::refreshFieldsMainWindow() {
  logDebug("refreshFieldsMainWindow");
  for (const Command command :
       {Command::btnRefreshSprzedawcow, Command::cbKontrahenciFiltruj, Command::cbbWystawGrupyNabywcow,
        Command::cbTowaryFiltruj, Command::cbbWystawGrupyTowarow})
    commands_.run(command);
  controls::setPageQuietly(findChild<QTabWidget*>(QStringLiteral("PageControl2")), 0);
  ZakladkaMainChange();
  issuePage_->setPrecision(2);
  commands_.run(Command::btnNewEntryPKPiR);
  issuePage_->btnNowaClick();
  if (findChild<QAbstractButton*>(QStringLiteral("chkKursy"))->isChecked()) commands_.run(Command::btnPobierzWaluty);
}

void TFormMain::checkVersion() {
  logDebug("checkVersion");
  if (!findChild<QAbstractButton*>(QStringLiteral("chkAktualizacja"))->isChecked()) return;
  findChild<QLineEdit*>(QStringLiteral("edtCurrentVersion"))->setText(model_.configuration->getVersion());
  commands_.run(Command::pnlAktualizuj);
  // A newer version is downloaded and installed by the second press.
  if (findChild<QAbstractButton*>(QStringLiteral("pnlAktualizuj"))->text() == QLatin1String("Aktualizuj"))
    commands_.run(Command::pnlAktualizuj);
}

void TFormMain::showGreeting() {
  if (model_.configuration->getEdition() != kInvoicingEdition) return;
  showTodayNote();
  const QString section = QStringLiteral("Admin");
  const QString key = QStringLiteral("Powitanie2015");
  const QString version = model_.configuration->getVersion();
  if (model_.iniFile->getString(section, key, QStringLiteral("2015.00")) == version) return;
  showFormGreetings(this, *model_.configuration);
  model_.iniFile->setString(section, key, version);
}
