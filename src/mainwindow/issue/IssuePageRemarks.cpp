// Remarks, signatures, extra text and service terms of the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "mainwindow/model/MainWindowModel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

void IssuePage::cbbPodpisSprzedawcyChange() {
  if (model_.currentSignature) model_.currentSignature->setSellerPerson(ui->cbbPodpisSprzedawcy->currentText());
}

void IssuePage::edtPodpisNabywcyChange() {
  if (model_.currentSignature) model_.currentSignature->setBuyerPerson(ui->edtPodpisNabywcy->text());
}

void IssuePage::chkDrukujImieNabywcyClick() {
  if (model_.currentSignature) model_.currentSignature->setShowBuyerPerson(ui->chkDrukujImieNabywcy->isChecked());
}

void IssuePage::checkUwagiClick() {
  if (!ui->checkUwagi->isChecked())
    setUwagiMode(0);
  else
    setUwagiMode(ui->edtWystawUwagi->isHidden() ? 2 : 1);
}

void IssuePage::btnUwagiTekstClick() { setUwagiMode(1); }

void IssuePage::btnUwagiObrazClick() {}

void IssuePage::edtWystawUwagiChange() {
  if (model_.currentSignature) model_.currentSignature->setRemarks(ui->edtWystawUwagi->toPlainText());
}

void IssuePage::edtWystawUwagiExit() {}

void IssuePage::ED_TekstExit() {}

void IssuePage::onMemoKeyDown(QWidget* memo, QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  if (key->key() != Qt::Key_A || !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return;
  if (auto* text = qobject_cast<QPlainTextEdit*>(memo))
    text->selectAll();
  else if (auto* line = qobject_cast<QLineEdit*>(memo))
    line->selectAll();
}

void IssuePage::PWarunkiTocarrauClick(int paragraph) { Q_UNUSED(paragraph); }

void IssuePage::dbMemoWSExit() {}

void IssuePage::SpeedButton142Click() { dbMemoWSExit(); }

void IssuePage::checkWarunkiTocarrauClick() {
  getPrintFlags().set(printSettings::ServiceTerms, ui->checkWarunkiTocarrau->isChecked());
}
