// Currency, exchange rate and paid amount on the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "documents/currency/RateText.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/DecimalPlaces.h"
#include "documents/parts/PrintFlags.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/ControlValues.h"

#include <QKeyEvent>

namespace {

// A rate belongs to its currency: put on another one it would convert wrongly, so a code
// the rate list lacks leaves the document's currency and rate as they are.
void warnCurrencyMissing(const QString& code) {
  showMessageBox(MessageType::Warning,
                 QStringLiteral("Waluty %1 nie ma na liście walut. Waluta i kurs dokumentu pozostają bez zmian.")
                     .arg(code));
}

}  // namespace

bool IssuePage::chooseCurrency(const QString& code) {
  const int item = code == QStringLiteral("zł") ? 0 : findComboItem(ui->CB_Waluta, code);
  if (item < 0 || item >= ui->CB_Waluta->count()) {
    warnCurrencyMissing(code);
    return false;
  }
  controls::setItemIndexQuietly(ui->CB_Waluta, item);
  CB_WalutaChange();
  return true;
}

void IssuePage::CB_WalutaChange() {
  if (!model_.currencyTables || !model_.wystawItems) return;
  currencies& tables = *model_.currencyTables;
  const int list = ui->rbEcb->isChecked() ? 1 : 0;
  const QString shown = ui->CB_Waluta->currentText();
  if (const currency* chosen = tables.findByCode(list, shown))
    model_.wystawItems->setCurrency(*chosen);
  else if (!shown.isEmpty())
    // The box may show a code of the other bank's list; the document keeps what it has.
    warnCurrencyMissing(shown);
  const currency& now = model_.wystawItems->getCurrency();
  ui->ED_Kurs->setText(platform::formatFloat(now.getRate()));
  const QString code = now.getCode(false);
  const bool zloty = code == QLatin1String("PLN") || code == QStringLiteral("zł");
  // Money shown on the tab carries the document's currency.
  platform::formatSettings().currencyText = zloty ? QStringLiteral("zł") : code;
  ui->CB_Waluta->setStyleSheet(zloty ? QString() : QStringLiteral("QComboBox { color: green; }"));
  // Totals and amounts in złoty follow the rate.
  const platform::Dataset* rows = model_.wystawItems->getDataSet();
  if (rows && rows->isOpen()) btnPotwierdzPozClick();
}

void IssuePage::ED_KursExit() {
  IDocumentItems* list = items();
  const QString code = list ? list->getCurrency().getCode(false) : ui->CB_Waluta->currentText();
  const QString rate = checkedRateText(ui->ED_Kurs->text(), code);
  ui->ED_Kurs->setText(rate);
  // The totals follow with the next confirmation of the items.
  if (list) list->getCurrency().setRate(platform::parseFloat(rate).value_or(1.0));
}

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

void IssuePage::btnPobierzWalutyClick() {
  if (!model_.currencyTables) return;
  currencies& tables = *model_.currencyTables;
  // One download at a time: the button waits for this one to end, however it ends.
  ui->btnPobierzWaluty->setEnabled(false);
  const platform::ScopeExit enableAgain([this] { ui->btnPobierzWaluty->setEnabled(true); });
  // The download runs off the user-interface thread; the window keeps painting. One that
  // brought nothing (told by the rate lists) leaves the lists, the box and the document as
  // they were.
  if (!tables.updateWaluty(window(), ui->chkArchiwalneWaluty->isChecked(), ui->dataWalut->date())) return;
  if (IDocumentItems* list = items()) {
    list->getCurrency().setTableNumber(tables.nbpTableNumber);
    list->getCurrency().setDate(tables.nbpPublicationDate);
  }
  ui->lblTabelaWalut->setText(nbpTableCaption(tables));
  {
    const QSignalBlocker quiet(ui->CB_Waluta);
    tables.fillComboBox(ui->CB_Waluta, ui->rbEcb->isChecked() ? 1 : 0);
  }
  CB_WalutaChange();
}

void IssuePage::edtWystawWplaconoExit() {
  const std::optional<double> typed = platform::parseFloat(keepDigits(ui->edtWystawWplacono->text(), true));
  setWystawPaid(roundTo(typed.value_or(0.0), getDecimalPlaces()));
  updatePaidAndRemaining();
}

void IssuePage::edtWystawWplaconoKeyPress(QKeyEvent* key) {
  if (isEnter(key)) edtWystawWplaconoExit();
}

void IssuePage::checkWplaconoClick() { getPrintFlags().set(printSettings::PaidAndRemaining, ui->checkWplacono->isChecked()); }
