// The order-file import ("e-zelkor") into a new document of the issue tab: the import
// drives the tab through the same operations the user's choices run.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "mainwindow/model/MainWindowModel.h"
#include "online/orderimport/OrderImport.h"

void IssuePage::zelkorButtonClick() {
  if (model_.iniFile) zelkorOnClick(window(), *model_.iniFile, *this);
}

void IssuePage::newDocument() { btnNowaClick(); }

void IssuePage::setNetPrices() { setLiczOd(0); }

void IssuePage::selectSeller(const QString& ident) { setWystawSprzedawca(ident); }

void IssuePage::selectPurchaser(const QString& ident) { setWystawNabywca(ident); }

void IssuePage::setOrderNumber(const QString& number) { ui->ED_Zamowienie->setText(number); }

void IssuePage::appendItem(const OrderLine& line) { appendWorkingItem(line); }

void IssuePage::confirmItems() { btnPotwierdzPozClick(); }
