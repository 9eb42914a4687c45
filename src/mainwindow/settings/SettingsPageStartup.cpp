// What the frame's start-up hands the settings page and reads back from it: the edition's
// update controls, the warehouse option, the lists and texts of the database and the print
// and start options the start-up applies.

#include "mainwindow/settings/SettingsPage.h"

#include "ui_SettingsPage.h"

#include "core/optionlists/ConfigurableList.h"

#include <QSignalBlocker>

void SettingsPage::setWebSite(const QString& address) { ui->lblInfoLink->setText(address); }

void SettingsPage::showUpdateControls() {
  ui->lblInfoAktualizacja->show();
  ui->lblInfoLink->show();
  ui->chkAktualizacja->setEnabled(true);
}

void SettingsPage::hideUpdateControls() {
  ui->chkAktualizacja->hide();
  ui->btnStartVersionTest->hide();
  ui->btnStopVersionTest->hide();
}

void SettingsPage::enableWarehouseOption(bool ticked) {
  ui->chbPodatekOdWartoscDodanej->show();
  ui->checkMagazyn->setEnabled(true);
  ui->checkMagazyn->setChecked(ticked);
}

void SettingsPage::fillVatRates(const IConfigurableList& rates) {
  const QSignalBlocker blocker(ui->cbbVatRate);
  rates.fillComboBox(ui->cbbVatRate);
}

void SettingsPage::setFooterText(const QString& footer) { ui->edtStopka->setPlainText(footer); }

QString SettingsPage::printerName() const { return ui->cbbDrukarka->currentText(); }

QString SettingsPage::fontSizeText() const { return ui->cbbRozmiarCzcionki->currentText(); }

bool SettingsPage::ratesFetchedAtStart() const { return ui->chkKursy->isChecked(); }

bool SettingsPage::updateCheckedAtStart() const { return ui->chkAktualizacja->isChecked(); }

void SettingsPage::setCurrentVersion(const QString& version) { ui->edtCurrentVersion->setText(version); }

bool SettingsPage::offersUpdate() const { return ui->pnlAktualizuj->text() == QLatin1String("Aktualizuj"); }
