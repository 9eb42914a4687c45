// Currency, exchange rate and paid amount on the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/DecimalPlaces.h"
#include "documents/parts/PrintFlags.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"

#include <QKeyEvent>

void IssuePage::CB_WalutaChange() {
  if (!model_.currencyTables || !model_.wystawItems) return;
  currencies& tables = *model_.currencyTables;
  const int list = ui->rbEcb->isChecked() ? 1 : 0;
  currency* chosen = tables.findByCode(list, ui->CB_Waluta->currentText());
  // A code the list lacks gives the list's first entry.
  if (!chosen && !tables.getList(list).empty()) chosen = tables.findByCode(list, tables.getList(list).front().getCode(false));
  if (!chosen) return;
  model_.wystawItems->setCurrency(*chosen);
  ui->ED_Kurs->setText(platform::formatFloat(model_.wystawItems->getCurrency().getRate()));
  const QString code = chosen->getCode(false);
  const bool zloty = code == QLatin1String("PLN");
  platform::formatSettings().currencyText = zloty ? QStringLiteral("zł") : code;
  ui->CB_Waluta->setStyleSheet(zloty ? QString() : QStringLiteral("QComboBox { color: green; }"));
  // Totals and amounts in złoty follow the rate.
  const platform::Dataset* rows = model_.wystawItems->getDataSet();
  if (rows && rows->isOpen()) btnPotwierdzPozClick();
}

void IssuePage::ED_KursExit() {}

void IssuePage::ED_KursKeyDown(QKeyEvent* key) {
  if (isEnter(key)) ED_KursExit();
}

void IssuePage::checkDrukujKursClick() {
  if (IDocumentItems* list = items()) list->getCurrency().setPrintRate(ui->checkDrukujKurs->isChecked());
}

void IssuePage::checkTabelaKursyClick() {
  if (IDocumentItems* list = items()) list->getCurrency().setPrintTableNumber(ui->checkTabelaKursy->isChecked());
}

void IssuePage::chkArchiwalneWalutyClick() {
  const bool archival = ui->chkArchiwalneWaluty->isChecked();
  ui->dataWalut->setEnabled(archival);
  if (!archival) controls::setDateQuietly(ui->dataWalut, currentDate());
  ui->btnPobierzWaluty->setText(archival ? QStringLiteral("Pobierz archiwalne kursy")
                                         : QStringLiteral("Pobierz aktualne kursy"));
}

void IssuePage::btnPobierzWalutyClick() {}

void IssuePage::edtWystawWplaconoExit() {
  const std::optional<double> typed = platform::parseFloat(keepDigits(ui->edtWystawWplacono->text(), true));
  setWystawPaid(roundTo(typed.value_or(0.0), getDecimalPlaces()));
  updatePaidAndRemaining();
}

void IssuePage::edtWystawWplaconoKeyPress(QKeyEvent* key) {
  if (isEnter(key)) edtWystawWplaconoExit();
}

void IssuePage::checkWplaconoClick() { getPrintFlags().set(printSettings::PaidAndRemaining, ui->checkWplacono->isChecked()); }
