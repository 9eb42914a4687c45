#include "mainwindow/settings/SettingsPage.h"

#include "ui_SettingsPage.h"

#include "core/colors/Colors.h"
#include "core/config/IConfiguration.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/validators/NetworkChecks.h"
#include "platform/text/ErrorText.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/options/ControlHandlers.h"

SettingsPage::SettingsPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent)
    : MainPage(model, handlers, parent), ui(std::make_unique<Ui::SettingsPage>()) {
  ui->setupUi(this);
  ui->cbbColorPicker->addItems(colorNames());
  handlers_.add(QStringLiteral("pnlAktualizuj"), [this] { pnlAktualizujClick(); });
  // The archive lists ask for the colouring at every paint.
  connect(ui->checkKolorujLumeno, &QCheckBox::toggled, this, [this](bool on) { model_.colourArchiveRows = on; });
  model_.colourArchiveRows = ui->checkKolorujLumeno->isChecked();
  // The default VAT rate is the VAT text of the new items of the issue tab.
  handlers_.add(QStringLiteral("cbbVatRate"), [this] { cbbVatRateChange(); });
  connect(ui->cbbVatRate, &QComboBox::currentTextChanged, this, &SettingsPage::cbbVatRateChange);
}

void SettingsPage::cbbVatRateChange() {
  if (model_.wystawItems) model_.wystawItems->setDefaultVat(ui->cbbVatRate->currentText());
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::refreshShown() {
  handlers_.run(QStringLiteral("checkArchiwizacjaDropbox"));
  handlers_.run(QStringLiteral("checkArchiwizacjaGoogle"));
  handlers_.run(QStringLiteral("rgWydrukNaPapierze"));
  if (model_.configuration) ui->edtCurrentVersion->setText(model_.configuration->getVersion());
}

void SettingsPage::pnlAktualizujClick() {
  if (!ui->edtNewestVersion->text().isEmpty()) return;
  try {
    ui->edtCurrentVersion->setText(model_.configuration->getVersion());
    ui->edtNewestVersion->setText(downloadText(model_.configuration->getVersionFileAddress()));
    if (ui->edtNewestVersion->text().isEmpty()) {
      showMessageById(6);
      return;
    }
    // Compared code unit by code unit: with the fixed form "yyyy.nn" this is the order of
    // year and release.
    const bool newer = ui->edtCurrentVersion->text() < ui->edtNewestVersion->text();
    ui->pnlAktualizuj->setText(newer ? QStringLiteral("Aktualizuj") : QStringLiteral("Przeinstaluj"));
  } catch (const std::exception& e) {
    getLogging().error(QStringLiteral("LumenoCode\\Unit1 TFormMain::pnlAktualizujClick ") + platform::errorText(e));
  }
}
