// Seller and purchaser selection on the issue tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/config/IConfiguration.h"
#include "core/errors/Errors.h"
#include "core/messages/Questions.h"
#include "core/utils/Vclmethods.h"
#include "core/validators/Validators.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/issue/IIssueDialogs.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/ControlValues.h"
#include "records/common/RecordSupport.h"
#include "records/groups/Group.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/purchasers/PurchaserLookup.h"
#include "records/sellers/Vendor.h"

#include <QKeyEvent>

namespace {

constexpr int kCarServiceEdition = 1;
constexpr int kServiceEdition = 2;

// The item of a box that names the text, compared in upper case; empty when none does.
QString itemNamed(QComboBox* box, const QString& text) {
  const int item = findComboItem(box, text.trimmed());
  return item < 0 ? QString() : box->itemText(item);
}

}  // namespace

void IssuePage::changeWystawSprzedawca(bool applyDefaultKind) {
  try {
    Vendor& seller = *model_.currentVendor;
    if (seller.load(ui->cbbWystawSprzedawca->currentText(), false) != 1) return;
    Vendor::setDefaultIdent(seller.getIdent());
    ui->cbbWystawSprzedawca->setToolTip(seller.getCompanyAndAddress());
    // The person who signs follows the seller's issuer names.
    seller.fillNamesComboBox(ui->cbbPodpisSprzedawcy);
    cbbPodpisSprzedawcyChange();
    // A reopened document keeps the place, number and kind it was stored with.
    if (items() && items()->isFromArchive()) return;
    ui->ED_MiejscWyst->setText(seller.getAddress().getPlace(true));
    if (model_.numberIsGenerated && model_.currentNumeration && model_.currentNumeration->load(seller.getNumerationId()))
      refreshWystawNumber(false);
    if (!applyDefaultKind) return;
    if (const QString kind = itemNamed(ui->comboRodzaj, seller.getDefaultDocumentType()); !kind.isEmpty())
      setWystawRodzaj(kind);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "changeWystawSprzedawca", __LINE__, e);
  }
}

void IssuePage::cbbWystawSprzedawcaChange() { changeWystawSprzedawca(true); }

void IssuePage::cbbWystawSprzedawcaKeyDown(QKeyEvent* key) {
  if (isEnter(key)) btnEdytujSprzedawceWystawClick();
}

void IssuePage::btnEdytujSprzedawceWystawClick() {
  QString ident = ui->cbbWystawSprzedawca->currentText();
  if (!model_.issueDialogs) return;
  if (!model_.issueDialogs->editVendor(ident)) {
    // The seller's numbering may have been edited from the editor all the same.
    renewNumberFromScheme();
    return;
  }
  // The editor may have renamed the seller.
  Vendor::fillComboBox(ui->cbbWystawSprzedawca, false);
  controls::setComboTextQuietly(ui->cbbWystawSprzedawca, ident);
  changeWystawSprzedawca(true);
}

void IssuePage::btnEdytujNumeracjeWystawClick() {
  const QString ident = ui->cbbWystawSprzedawca->currentText();
  if (ident.isEmpty() || !Vendor::exists(ident, true) || !model_.issueDialogs) return;
  Vendor seller;
  if (seller.load(ident, false) != 1) return;
  const QString stored = seller.getNumerationId();
  const bool currentPeriod = model_.currentNumeration && model_.currentNumeration->isCurrentPeriod(issueDate());
  QString scheme = stored;
  if (!model_.issueDialogs->editNumeration(ident, currentPeriod, scheme)) return;
  if (scheme != stored) Vendor::setNumeration(ident, scheme);
  // The number follows the scheme again, also after a number of the user's own.
  model_.numberIsGenerated = true;
  changeWystawSprzedawca(true);
}

void IssuePage::btnRefreshNumberWystawClick() {
  if (!model_.wystawItems || model_.wystawItems->isFromArchive() || !isShown()) return;
  // The seller of the box and its scheme as they are stored now, whatever was set up or
  // edited since the tab last read them.
  if (!sellerTaken()) changeWystawSprzedawca(true);
  loadSellerScheme();
  model_.numberIsGenerated = true;
  refreshWystawNumber(true);
}

bool IssuePage::sellerTaken() const {
  return model_.currentVendor && !model_.currentVendor->getIdent().isEmpty() &&
         model_.currentVendor->getIdent() == ui->cbbWystawSprzedawca->currentText();
}

bool IssuePage::loadSellerScheme() {
  if (!model_.currentNumeration || !model_.currentVendor) return false;
  refreshNumberingTable();
  // The scheme the seller numbers with now, read from its row.
  const QStringList scheme = readColumnTexts(QStringLiteral("SELECT ID_NUMERACJI FROM SPRZEDAWCY WHERE IDENT = ?"),
                                             {model_.currentVendor->getIdent()}, QStringLiteral("ID_NUMERACJI"));
  return !scheme.isEmpty() && model_.currentNumeration->load(scheme.constFirst());
}

void IssuePage::refreshNumberingTable() {
  // Counters moved since the table was read (another window, another workstation) count.
  if (platform::Dataset* numbering = FormDatabase ? FormDatabase->dataset(QStringLiteral("Numeracje")) : nullptr;
      numbering && numbering->isOpen())
    numbering->refresh();
}

void IssuePage::renewNumberFromScheme() {
  if (!model_.numberIsGenerated || !items() || items()->isFromArchive()) return;
  if (loadSellerScheme()) refreshWystawNumber(false);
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
  Purchaser& purchaser = *model_.currentPurchaser;
  try {
    if (!purchaser.load(ui->cbbWystawNabywca->currentText(), false)) {
      setPurchaserNote(QString());  // the note spoke of a purchaser no longer named
      return;
    }
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "cbbWystawNabywcaChange", __LINE__, e);
    return;
  }
  // A tax id that does not add up is printed as stored: the user sees it while choosing.
  setPurchaserNote(hasWrongNipCheckDigit(purchaser.getNip())
                       ? QStringLiteral("Błędny NIP nabywcy: %1").arg(purchaser.getNip().trimmed())
                       : QString());
  try {
    applyPurchaserDefaults(purchaser);
  } catch (const std::exception& e) {
    logMainWindowError(model_.logging, "cbbWystawNabywcaChange", __LINE__, e);
  }
  // A goods-release number counts the purchaser's documents, whatever happened above.
  IDocumentItems* list = items();
  if (list && list->getDocumentType().kind == 16 && model_.numberIsGenerated && !list->isFromArchive() && isShown())
    refreshWystawNumber(false);
}

void IssuePage::applyPurchaserDefaults(const Purchaser& purchaser) {
  setPodpisNabywcy(purchaser.getName(), false);
  ui->cbbWystawNabywca->setToolTip(purchaser.nameAndAddress());
  // While an earlier advance invoice is continued, its payment, currency and kind stay.
  if (model_.previousAdvanceNumber.isEmpty()) {
    if (const QString form = purchaser.getDefaultPaymentMethod(); !form.isEmpty()) {
      controls::setComboTextQuietly(ui->cbbWystawPaymentForm, form);
      cbbWystawPaymentFormChange();
    }
    if (const QString term = purchaser.getDefaultDateOfPayment(); !term.isEmpty()) {
      controls::setComboTextQuietly(ui->cbbWystawPaymentDate, term);
      cbbWystawPaymentDateChange();
    }
    if (const QString code = purchaser.getDefaultCurrency(); !code.isEmpty()) chooseCurrency(code);
    if (items() && !items()->isFromArchive())
      if (const QString kind = itemNamed(ui->comboRodzaj, purchaser.getDefaultDocumentType()); !kind.isEmpty())
        setWystawRodzaj(kind);
  }
  if (!ui->checkOdbiorca->isHidden() && ui->checkOdbiorca->isEnabled()) {
    const QString receiver = purchaser.getDefaultReceiver();
    controls::setComboTextQuietly(ui->cbbWystawOdbiorca, receiver);
    ui->checkOdbiorca->setChecked(!receiver.isEmpty());
  }
  if (items()) items()->setDiscount(purchaser.getDiscount());
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition == kCarServiceEdition || edition == kServiceEdition) {
    fillRejestracjaComboBox(ui->cbRejestracja);
    if (edition == kCarServiceEdition) controls::setComboTextQuietly(ui->cbRejestracja, purchaser.getRegistrationNumber());
  }
  btnPotwierdzPozClick();
}

void IssuePage::cbbWystawNabywcaExit() {
  const QString text = ui->cbbWystawNabywca->currentText();
  if (model_.currentPurchaser->getIdent() != text) cbbWystawNabywcaChange();
  // On a purchase invoice the box names the supplier, taken as typed.
  if (items() && items()->getDocumentType().kind == 11) return;
  if (text.trimmed().isEmpty() || Purchaser::exists(text, false)) return;
  if (Purchaser::exists(text, false, true)) {
    const int item = findComboItem(ui->cbbWystawNabywca, text);
    if (item < 0) return;
    controls::setComboTextQuietly(ui->cbbWystawNabywca, ui->cbbWystawNabywca->itemText(item));
    cbbWystawNabywcaChange();
    return;
  }
  if (const QString ident = identOfTypedNip(text); !ident.isEmpty()) {
    setWystawNabywca(ident);
    return;
  }
  // An unknown valid NIP may become a new purchaser; anything else stays as typed, and the
  // user is told that it names nobody (the box's list keeps only real purchasers).
  if (!isValidNip(text.trimmed()) || !model_.issueDialogs) {
    showPassingNote(QStringLiteral("Nie znaleziono nabywcy: %1").arg(text.trimmed()), true);
    return;
  }
  if (!askQuestionById(12)) return;
  QString ident = text.trimmed();
  if (!model_.issueDialogs->addPurchaser(ident)) return;
  Purchaser::fillComboBox(ui->cbbWystawNabywca, ui->cbbWystawGrupyNabywcow->currentText(), false);
  controls::setComboTextQuietly(ui->cbbWystawNabywca, ident);
  cbbWystawNabywcaChange();
}

void IssuePage::cbbWystawNabywcaKeyDown(QKeyEvent* key) {
  if (isEnter(key)) cbbWystawNabywcaExit();
}

void IssuePage::btnDodajNabywceClick() {
  QString ident;
  if (model_.issueDialogs && model_.issueDialogs->addPurchaser(ident)) refreshNabywcy(ident);
}

void IssuePage::btnSzukajNabywcyWystawClick() {
  if (!model_.issueDialogs) return;
  const bool changed = model_.issueDialogs->findPurchaser([this](const QString& ident) { setWystawNabywca(ident); });
  if (!changed) return;
  // Purchasers may have been added or edited in the search window.
  const QString group = ui->cbbWystawGrupyNabywcow->currentText();
  commands_.run(Command::cbDomyslnyKontrahent);
  Purchaser::fillComboBox(ui->cbbWystawNabywca, group, false);
  Purchaser::fillComboBox(ui->cbbWystawOdbiorca, group, true);
}

void IssuePage::btnEdytujKontrahentaWystawClick() {
  QString ident = ui->cbbWystawNabywca->currentText();
  if (model_.issueDialogs && model_.issueDialogs->editPurchaser(ident)) refreshNabywcy(ident);
}

void IssuePage::checkOdbiorcaClick() { ui->cbbWystawOdbiorca->setEnabled(ui->checkOdbiorca->isChecked()); }
