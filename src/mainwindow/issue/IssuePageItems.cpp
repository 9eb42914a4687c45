// Ware selection and the items grid of the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/errors/Errors.h"
#include "core/messages/Messages.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/DecimalPlaces.h"
#include "mainwindow/model/MainWindowModel.h"
#include "records/wares/Ware.h"

#include <QKeyEvent>

void IssuePage::cbbWystawGrupyTowarowChange() {
  Ware::fillComboBox(ui->cbbWystawTowary, groupChosen(0, ui->cbbWystawGrupyTowarow), false);
}

void IssuePage::cbbWystawTowaryChange() {
  const QString ident = ui->cbbWystawTowary->currentText();
  if (ident.isEmpty()) return;
  Ware ware;
  if (ware.load(ident, false)) ui->cbbWystawTowary->setToolTip(ware.getNameAndPrice(getDecimalPlaces()));
}

void IssuePage::cbbWystawTowaryKeyDown(QKeyEvent* key) {
  if (isEnter(key))
    btnEdytujTowarWystawClick();
  else if (key->key() == Qt::Key_Insert)
    btnDodajTowarClick();
}

void IssuePage::btnDodajTowarClick() {
  if (!canModifyItems()) {
    showMessageById(57);
    return;
  }
  if (IDocumentItems* list = items()) list->addWare(ui->cbbWystawTowary->currentText());
  btnPotwierdzPozClick();
}

void IssuePage::btnSzukajTowaryWystawClick() {}

void IssuePage::btnEdytujTowarWystawClick() {}

void IssuePage::btnDodajPozClick() {
  if (!canModifyItems()) {
    showMessageById(57);
    return;
  }
  if (IDocumentItems* list = items()) list->addEmptyItem();
  btnPotwierdzPozClick();
}

void IssuePage::btnUsunPozClick() {}

void IssuePage::btnMoveUpClick() {}

void IssuePage::btnMoveDownClick() {}

void IssuePage::DBGrid_PozycjeKeyDown(QKeyEvent* key) { Q_UNUSED(key); }

void IssuePage::DBGrid_PozycjeKeyUp(QKeyEvent* key) {
  if (key->key() == Qt::Key_Insert) btnDodajTowarClick();
}
