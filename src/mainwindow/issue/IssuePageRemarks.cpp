// Remarks, signatures, extra text and service terms of the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/config/IConfiguration.h"
#include "core/messages/Messages.h"
#include "core/utils/Methods.h"
#include "documents/parts/IssueTexts.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/issue/IIssueDialogs.h"
#include "mainwindow/model/MainWindowModel.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {

// Moves what the user enters around the items to where it is kept. Signature names and remarks go
// to the current signature object as they change, while the remarks, the extra text and the
// service terms are stored when their box is left. Remarks are in one of three modes, switched
// through setUwagiMode: 0 none, 1 text, 2 picture. A failure while storing is logged under the
// handler's name and goes no further.
constexpr int kServiceEdition = 2;
constexpr int kPictureNotLoaded = 27;
constexpr int kPreferredPictureSize = 140;

}  // namespace

void IssuePage::cbbPodpisSprzedawcyChange() {
  if (model_.currentSignature) model_.currentSignature->setSellerPerson(ui->cbbPodpisSprzedawcy->currentText());
}

void IssuePage::edtPodpisNabywcyChange() {
  if (model_.currentSignature) model_.currentSignature->setBuyerPerson(ui->edtPodpisNabywcy->text());
}

void IssuePage::chkDrukujImieNabywcyClick() {
  if (model_.currentSignature) model_.currentSignature->setShowBuyerPerson(ui->chkDrukujImieNabywcy->isChecked());
}

// Mode 0 disables the text box and the picture but hides neither, so the one still visible tells
// what was used before. After a picture (mode 2) is unticked, the text box is still hidden, and
// ticking again gives mode 2; otherwise the tick brings the text back.
void IssuePage::checkUwagiClick() {
  if (!ui->checkUwagi->isChecked())
    setUwagiMode(0);
  else
    setUwagiMode(ui->edtWystawUwagi->isHidden() ? 2 : 1);
}

void IssuePage::btnUwagiTekstClick() { setUwagiMode(1); }

// With no file chosen, or one that does not exist, the remarks fall back to text. A file that
// cannot be loaded, or a failed save, leaves the mode as it was, because the switch to mode 2 is
// the last step.
void IssuePage::btnUwagiObrazClick() {
  showMessageById(kPreferredPictureSize);
  const QString file = model_.issueDialogs ? model_.issueDialogs->remarksPictureFile() : QString();
  if (file.isEmpty() || !QFileInfo::exists(file)) {
    setUwagiMode(1);
    return;
  }
  try {
    QImage picture;
    if (!LoadPicture(file, picture)) {
      showMessageById(kPictureNotLoaded);
      return;
    }
    ui->imgObrazUwagi->setPixmap(QPixmap::fromImage(picture));
    // The picture is encoded as BMP in memory whatever format the file had, and these bytes are
    // what gets stored.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) throw std::runtime_error("the picture cannot be written as a bitmap");
    // The stored picture is replaced as a whole or not at all.
    replaceRemarksPicture(bitmap);
    // Shown before the switch: mode 2 hands the signature whatever picture dbimgLogo holds at that
    // moment.
    showRemarksPicture();
    setUwagiMode(2);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "btnUwagiObrazClick", __LINE__, e);
  }
}

void IssuePage::edtWystawUwagiChange() {
  if (model_.currentSignature) model_.currentSignature->setRemarks(ui->edtWystawUwagi->toPlainText());
}

void IssuePage::storeText(const char* method, const QString& column, const QString& text) {
  try {
    storeIssueText(column, text);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, method, __LINE__, e);
  }
}

void IssuePage::edtWystawUwagiExit() {
  storeText("edtWystawUwagiExit", QStringLiteral("UWAGI"), ui->edtWystawUwagi->toPlainText());
}

void IssuePage::ED_TekstExit() { storeText("ED_TekstExit", QStringLiteral("DODATKOWY"), ui->ED_Tekst->toPlainText()); }

void IssuePage::onMemoKeyDown(QWidget* memo, QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  // Alt is excluded because Windows reports AltGr as Ctrl+Alt, and on a Polish keyboard AltGr+A
  // types "ą", which must not select the whole text.
  if (key->key() != Qt::Key_A || !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return;
  if (auto* text = qobject_cast<QPlainTextEdit*>(memo))
    text->selectAll();
  else if (auto* line = qobject_cast<QLineEdit*>(memo))
    line->selectAll();
}

void IssuePage::showServiceTerm() {
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition != kServiceEdition) return;
  try {
    const QSignalBlocker quiet(ui->dbMemoWS);
    ui->dbMemoWS->setPlainText(serviceTerm(serviceTermColumn_));
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "showServiceTerm", __LINE__, e);
  }
}

void IssuePage::PWarunkiTocarrauClick(int paragraph) {
  // The paragraph being edited is stored before another one is shown.
  dbMemoWSExit();
  // Changed only after the store above, which writes to the column named here; paragraph 3 gives
  // "P3".
  serviceTermColumn_ = QStringLiteral("P") + QString::number(paragraph);
  showServiceTerm();
}

void IssuePage::dbMemoWSExit() {
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition != kServiceEdition) return;
  try {
    storeServiceTerm(serviceTermColumn_, ui->dbMemoWS->toPlainText());
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "dbMemoWSExit", __LINE__, e);
  }
}

void IssuePage::SpeedButton142Click() { dbMemoWSExit(); }

void IssuePage::checkWarunkiTocarrauClick() {
  getPrintFlags().set(printSettings::ServiceTerms, ui->checkWarunkiTocarrau->isChecked());
}
