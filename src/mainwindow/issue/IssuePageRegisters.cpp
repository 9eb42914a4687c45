// What the register pages ask of the issue tab after they changed sellers, purchasers,
// wares or groups: its boxes filled anew, and wares added as items.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "platform/widgets/ControlValues.h"
#include "records/groups/Group.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

void IssuePage::refillSellers(bool reapply) {
  Vendor::fillComboBox(ui->cbbWystawSprzedawca, false);
  // A tab without a seller of its own yet (the first one was just set up), or whose seller
  // is no longer offered, takes the one the box shows now.
  if (reapply || !sellerTaken()) {
    changeWystawSprzedawca(true);
    return;
  }
  // Its numbering may have been set up or edited with the seller.
  renewNumberFromScheme();
}

void IssuePage::refillPurchasers() {
  const QString group = ui->cbbWystawGrupyNabywcow->currentText();
  Purchaser::fillComboBox(ui->cbbWystawNabywca, group, false);
  Purchaser::fillComboBox(ui->cbbWystawOdbiorca, group, true);
}

void IssuePage::refillWares() { Ware::fillComboBox(ui->cbbWystawTowary, ui->cbbWystawGrupyTowarow->currentText(), false); }

void IssuePage::refillGroups(int kind) {
  if (kind == 1) {
    fillGroupComboBox(1, ui->cbbWystawGrupyNabywcow, true);
    cbbWystawGrupyNabywcowChange();
  } else {
    fillGroupComboBox(0, ui->cbbWystawGrupyTowarow, true);
    cbbWystawGrupyTowarowChange();
  }
}

void IssuePage::addWare(const QString& ident) {
  controls::setComboTextQuietly(ui->cbbWystawTowary, ident);
  btnDodajTowarClick();
}
