// The issue tab's state and the new document: "Nowy", the tab's own settings set aside while
// a stored document is shown and put back afterwards, and the dates and their lock.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/IssueTexts.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/settings/ISettingsTab.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"
#include "records/groups/Group.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPixmap>

void IssuePage::btnNowaClick() {
  if (!isStartupOk()) return;
  // The items are emptied and confirmed more than once on the way: the grid follows once.
  IDocumentItems* list = model_.wystawItems.get();
  if (list) list->beginUpdate();
  const platform::ScopeExit batchEnd([list] {
    if (list) list->endUpdate();
  });
  restoreWystawSettings();
  model_.numberIsGenerated = true;
  if (!model_.issueDateLocked) setWystawDates(currentDate());
  cbbWystawPaymentDateChange();
  if (model_.wystawItems) model_.wystawItems->reset();
  if (model_.correctedItems) model_.correctedItems->reset();
  refreshNumberingTable();
  if (model_.wystawItems) model_.wystawItems->setFromArchive(false);
  CB_WalutaChange();
  for (QLineEdit* edit : {ui->DB_Waga, ui->DB_Warunki}) edit->clear();
  for (QPlainTextEdit* memo : {ui->MemoKlient, ui->MemoSprzedawca}) memo->clear();
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition == 1 || edition == 2) controls::setComboTextQuietly(ui->cbRejestracja, QString());
  for (QLineEdit* total : {ui->ED_Netto, ui->ED_VAT, ui->ED_Brutto}) total->setText(QStringLiteral("0,00"));
  if (model_.wystawItems && model_.currencyTables)
    model_.wystawItems->getCurrency().setTableNumber(model_.currencyTables->nbpTableNumber);
  for (QComboBox* box : {ui->cbbWystawNabywca, ui->cbbWystawTowary}) controls::setComboTextQuietly(box, QString());
  model_.previousAdvanceNumber.clear();
  setWystawPaid(0.0);
  setPreviousAdvances(0.0);
  setWystawRemaining(0.0);
  ui->ED_Zamowienie->clear();
  model_.loadedSellerId.clear();
  model_.loadedPurchaserId.clear();
  model_.loadedRecipientId.clear();
  // Goods-release notes merged into an earlier document are no concern of the new one: a
  // save would otherwise offer to delete them.
  model_.mergedNumbers.clear();
  controls::setComboTextQuietly(ui->cbbWystawZaliczkowaType, advanceStageName(0));
  applyWystawKindSettings();
  Vendor::fillComboBox(ui->cbbWystawSprzedawca, false);
  changeWystawSprzedawca(true);
  Purchaser::fillComboBox(ui->cbbWystawOdbiorca, ui->cbbWystawGrupyNabywcow->currentText(), true);
  fillGroupComboBox(1, ui->cbbWystawGrupyNabywcow, true);
  fillGroupComboBox(0, ui->cbbWystawGrupyTowarow, true);
  cbbWystawGrupyNabywcowChange();
  cbbWystawGrupyTowarowChange();
  cbbWystawNabywcaChange();
  controls::setComboTextQuietly(ui->cbbWystawTowary, Ware::getDefaultIdent());
  ui->checkDuplikat->setChecked(false);
  setWystawLayout();
}

void IssuePage::keepWystawSettings() {
  SavedWystawSettings& kept = model_.savedWystawSettings;
  kept.saleMonth = model_.settingsTab && model_.settingsTab->saleMonthTicked();
  kept.extraText = ui->ED_Tekst->toPlainText();
  kept.extraTextOn = ui->chkDodatkowy->isChecked();
  // The buffer made for the run holds one picture: each keeping empties it first.
  QByteArray& picture = *model_.savedRemarksPicture;
  picture.clear();
  const QPixmap shown = ui->dbimgLogo->pixmap();
  if (!shown.isNull()) {
    QBuffer buffer(&picture);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "BMP");
  }
  kept.remarksOn = ui->checkUwagi->isChecked();
  kept.remarks = ui->edtWystawUwagi->toPlainText();
  kept.remarksEnabled = ui->edtWystawUwagi->isEnabled();
  kept.remarksVisible = !ui->edtWystawUwagi->isHidden();
  kept.pictureEnabled = ui->dbimgLogo->isEnabled();
  kept.pictureVisible = !ui->dbimgLogo->isHidden();
  kept.printRate = ui->checkDrukujKurs->isChecked();
  kept.printTableNumber = ui->checkTabelaKursy->isChecked();
  kept.printPlnSummary = model_.settingsTab && model_.settingsTab->plnSummaryTicked();
  kept.currencyIndex = ui->CB_Waluta->currentIndex();
  kept.exemptionType = ui->cbbTaxExemption->currentIndex();
  kept.exemptionBasis = ui->edtTaxExemption->text();
  kept.exemptionOn = ui->cbTaxExemptionVisibility->isChecked();
}

void IssuePage::restoreWystawSettings() {
  // The tab's own settings are held back only while a stored document is loaded.
  if (!model_.wystawItems || !model_.wystawItems->isFromArchive()) return;
  writeBackWystawSettings(true);
}

void IssuePage::writeBackWystawSettings(bool withCurrencyTicks) {
  const SavedWystawSettings& kept = model_.savedWystawSettings;
  ui->ED_Tekst->setPlainText(kept.extraText);
  ui->chkDodatkowy->setChecked(kept.extraTextOn);
  ui->checkUwagi->setChecked(kept.remarksOn);
  ui->edtWystawUwagi->setPlainText(kept.remarks);
  ui->edtWystawUwagi->setEnabled(kept.remarksEnabled);
  ui->edtWystawUwagi->setVisible(kept.remarksVisible);
  ui->dbimgLogo->setEnabled(kept.pictureEnabled);
  ui->dbimgLogo->setVisible(kept.pictureVisible);
  restoreRemarksPicture(*model_.savedRemarksPicture);
  if (model_.settingsTab) model_.settingsTab->setSaleMonthTicked(kept.saleMonth);
  if (withCurrencyTicks) {
    ui->checkDrukujKurs->setChecked(kept.printRate);
    ui->checkTabelaKursy->setChecked(kept.printTableNumber);
    if (model_.settingsTab) model_.settingsTab->setPlnSummaryTicked(kept.printPlnSummary);
  }
  controls::setItemIndexQuietly(ui->CB_Waluta, kept.currencyIndex);
  controls::setItemIndexQuietly(ui->cbbTaxExemption, kept.exemptionType);
  ui->edtTaxExemption->setText(kept.exemptionBasis);
  ui->cbTaxExemptionVisibility->setChecked(kept.exemptionOn);
}

void IssuePage::restoreRemarksPicture(const QByteArray& picture) {
  platform::Dataset* table = FormDatabase ? FormDatabase->dataset(QStringLiteral("Uwagi")) : nullptr;
  if (!table || !table->connection()) {
    QPixmap shown;
    shown.loadFromData(picture);
    ui->dbimgLogo->setPixmap(shown);
    return;
  }
  // The picture already stored is not written again: every write is a commit of its own,
  // and "Nowy" and each reopening put the picture back.
  if (table->isOpen() && table->state() == platform::DatasetState::Browse && table->allFetched() &&
      table->heldRows() == 1 && table->hasCurrentRow() && table->asBytes(QStringLiteral("OBRAZ")) == picture) {
    showRemarksPicture();
    return;
  }
  // A failure leaves the stored picture as it was.
  try {
    replaceRemarksPicture(picture);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "restoreWystawSettings", __LINE__, e);
  }
  showRemarksPicture();
}

void IssuePage::showRemarksPicture() {
  const platform::Dataset* table = FormDatabase ? FormDatabase->dataset(QStringLiteral("Uwagi")) : nullptr;
  if (!table || !table->isOpen()) return;
  QPixmap shown;
  if (!table->isEmpty()) shown.loadFromData(table->asBytes(QStringLiteral("OBRAZ")));
  ui->dbimgLogo->setPixmap(shown);
}

bool IssuePage::reissueArchiveRow() {
  // Loading the archived document belongs to the archive; without it nothing is loaded. A
  // loaded document carries the loaded-from-archive mark; a failed load leaves a new document.
  commands_.run(Command::btnWczytajFakture);
  if (!model_.wystawItems || !model_.wystawItems->isFromArchive()) return false;
  model_.wystawItems->setFromArchive(false);
  if (!model_.issueDateLocked) setWystawDates(currentDate());
  changeWystawSprzedawca(true);
  cbbWystawPaymentDateChange();
  return true;
}

void IssuePage::setWystawDates(const QDate& date) {
  for (QDateEdit* picker : {ui->dtWystawDataWystawienia, ui->dtpPaymentDate, ui->DateTimePicker3})
    controls::setDateQuietly(picker, date);
}

void IssuePage::setIssueDateLock(bool locked) {
  model_.issueDateLocked = locked;
  ui->btnLockDataWystawienia->setVisible(locked);
  ui->btnUnlockDataWystawienia->setVisible(!locked);
}
