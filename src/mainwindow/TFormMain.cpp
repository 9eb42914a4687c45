#include "mainwindow/TFormMain.h"

#include "ui_TFormMain.h"

#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"

namespace {

constexpr int kServiceEdition = 2;
constexpr int kCarServiceEdition = 1;

}  // namespace

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFormMain>()) {
  ui->setupUi(this);
  connect(ui->btnWyjscie, &QPushButton::clicked, this, &TFormMain::btnWyjscieClick);
}

TFormMain::~TFormMain() = default;

void TFormMain::init(IConfiguration* configuration, ILogging* logging, IIniFile* iniFile) {
  configuration_ = configuration;
  logging_ = logging;
  iniFile_ = iniFile;
  logging_->debug(QStringLiteral("LumenoCode\\Unit1 TFormMain::init"));
}

void TFormMain::initializeProgram() {
  logging_->debug(QStringLiteral("LumenoCode\\Unit1 TFormMain::initializeProgram"));
  loadCaption();
  setVisibleTabs();
  applyConnectionState();
}

void TFormMain::loadCaption() { setWindowTitle(configuration_->getProductName()); }

void TFormMain::setVisibleTabs() {
  visiblePages_.clear();
  visiblePages_ = {{PageWystaw, QStringLiteral("Wystaw")},         {PageArchiwum, QStringLiteral("Lumeno")},
                   {PageSprzedawcy, QStringLiteral("Sprzedawcy")}, {PageNabywcy, QStringLiteral("Nabywcy")},
                   {PageTowary, QStringLiteral("Towary")},         {PageZlecenia, QStringLiteral("Zlecenia")},
                   {PageKsiega, QStringLiteral("Księga")}};
  const int edition = configuration_->getEdition();
  if (edition == kCarServiceEdition)
    visiblePages_.emplace(PagePojazdy, QStringLiteral("Pojazdy"));
  else if (edition == kServiceEdition)
    visiblePages_.emplace(PageNaprawy, QStringLiteral("Naprawy"));
  visiblePages_.emplace(PageUstawienia, QStringLiteral("Ustawienia"));

  for (int page = 0; page < ui->ZakladkaMain->count(); ++page)
    ui->ZakladkaMain->setTabVisible(page, visiblePages_.count(page) > 0);
}

bool TFormMain::applyConnectionState() {
  loadCaption();
  const bool usable = isStartupOk();
  ui->ZakladkaMain->setTabEnabled(PageWystaw, usable);
  if (usable) {
    ui->ZakladkaMain->setCurrentIndex(PageWystaw);
    return true;
  }
  ui->ZakladkaMain->setCurrentIndex(PageUstawienia);
  if (getErrorLevel() != 7) showMessageById(0);
  return false;
}

void TFormMain::btnWyjscieClick() { close(); }
