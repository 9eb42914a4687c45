// Seller and purchaser selection on the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/errors/Errors.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/model/MainWindowModel.h"
#include "records/groups/Group.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QKeyEvent>

void IssuePage::changeWystawSprzedawca(bool applyDefaultKind) {
  // The issuer names, place, number and default kind the seller brings come with the
  // seller's handling of the tab; the seller itself is applied here.
  Q_UNUSED(applyDefaultKind);
  try {
    Vendor& seller = *model_.currentVendor;
    if (seller.load(ui->cbbWystawSprzedawca->currentText(), false) != 1) return;
    Vendor::setDefaultIdent(seller.getIdent());
    ui->cbbWystawSprzedawca->setToolTip(seller.getCompanyAndAddress());
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "changeWystawSprzedawca", __LINE__, e);
  }
}

void IssuePage::cbbWystawSprzedawcaChange() { changeWystawSprzedawca(true); }

void IssuePage::cbbWystawSprzedawcaKeyDown(QKeyEvent* key) {
  if (isEnter(key)) btnEdytujSprzedawceWystawClick();
}

void IssuePage::btnEdytujSprzedawceWystawClick() {}

void IssuePage::btnEdytujNumeracjeWystawClick() {}

void IssuePage::btnRefreshNumberWystawClick() {
  if (model_.wystawItems && !model_.wystawItems->isFromArchive() && isShown()) refreshWystawNumber(true);
}

void IssuePage::edtWystawNumerDokumentuExit() {
  model_.numberIsGenerated = ui->edtWystawNumerDokumentu->text() == model_.generatedNumber;
}

QString IssuePage::groupChosen(int kind, QComboBox* box) {
  const QString group = box->currentText();
  if (const std::unique_ptr<GroupI> loaded = newGroup(kind); loaded && loaded->load(group, isStartupOk()))
    box->setToolTip(loaded->getHint());
  return group;
}

void IssuePage::cbbWystawGrupyNabywcowChange() {
  Purchaser::fillComboBox(ui->cbbWystawNabywca, groupChosen(1, ui->cbbWystawGrupyNabywcow), false);
}

void IssuePage::cbbWystawNabywcaChange() {
  try {
    Purchaser& purchaser = *model_.currentPurchaser;
    if (!purchaser.load(ui->cbbWystawNabywca->currentText(), false)) return;
    ui->cbbWystawNabywca->setToolTip(purchaser.nameAndAddress());
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "cbbWystawNabywcaChange", __LINE__, e);
  }
}

void IssuePage::cbbWystawNabywcaExit() {}

void IssuePage::cbbWystawNabywcaKeyDown(QKeyEvent* key) {
  if (isEnter(key)) cbbWystawNabywcaExit();
}

void IssuePage::btnDodajNabywceClick() {}

void IssuePage::btnSzukajNabywcyWystawClick() {}

void IssuePage::btnEdytujKontrahentaWystawClick() {}

void IssuePage::checkOdbiorcaClick() { ui->cbbWystawOdbiorca->setEnabled(ui->checkOdbiorca->isChecked()); }
