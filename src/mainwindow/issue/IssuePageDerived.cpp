// New documents made of stored ones the archive reopened or read: a correction of a sales
// or advance invoice, and a VAT invoice of goods-release notes or pro forma invoices.

#include "mainwindow/issue/IssuePage.h"
#include "mainwindow/issue/WorkingItemLines.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "documents/archive/DerivedDocuments.h"
#include "documents/archive/ItemMerge.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

namespace {

constexpr int kAdvanceCorrection = 2;
constexpr int kAdvanceKind = 6;
constexpr int kInvoiceKind = 0;

// Chooses the kind without announcing it: the kind is applied with the rest at the end.
void chooseKindQuietly(QComboBox* kinds, int kind) {
  const int item = kinds->findText(documentTypeName(kind), Qt::MatchExactly);
  if (item >= 0) controls::setItemIndexQuietly(kinds, item);
}

}  // namespace

void IssuePage::turnIntoCorrection(const QString& correctedNumber, int correctionKind, int storedKind) {
  IDocumentItems* list = items();
  if (!list) return;
  const bool ofAdvance = correctionKind == kAdvanceCorrection;
  // The reopened items are what the correction is measured against.
  if (model_.correctedItems) model_.correctedItems->assign(*list);
  ui->edtWystawStaryNumer->setText(correctedNumber);
  list->getDocumentType().correction = correctionKind;
  chooseKindQuietly(ui->comboRodzaj, ofAdvance ? kAdvanceKind : storedKind);
  if (!ofAdvance) ui->checkRR->setChecked(correctionKeepsFund(storedKind));
  // A document being newly issued: its number may be generated again.
  list->setFromArchive(false);
  const IssueDates dates = correctionDates(
      {ui->dtWystawDataWystawienia->date(), ui->dtpPaymentDate->date(), ui->DateTimePicker3->date()}, currentDate(),
      model_.issueDateLocked, ofAdvance);
  controls::setDateQuietly(ui->dtWystawDataWystawienia, dates.issue);
  controls::setDateQuietly(ui->dtpPaymentDate, dates.payment);
  controls::setDateQuietly(ui->DateTimePicker3, dates.sale);
  applyWystawKindSettings();
}

void IssuePage::turnIntoInvoice(const QString& seller, const QString& purchaser, bool skipStock,
                                const std::vector<MergeItem>& lines) {
  IDocumentItems* list = items();
  if (!list) return;
  // However this ends, the items react to edits again.
  const platform::ScopeExit eventsBack([list] { list->setChangeEventsEnabled(true); });
  if (!lines.empty()) {
    // No line and no total is recalculated per posted row: the confirmation below does it once.
    list->setChangeEventsEnabled(false);
    if (platform::Dataset* rows = list->getDataSet())
      for (const MergeItem& line : lines) appendWorkingLine(*rows, line);
    bringIssueTabUp();
  }
  if (!model_.issueDateLocked) setWystawDates(currentDate());
  if (!seller.isEmpty()) controls::setComboTextQuietly(ui->cbbWystawSprzedawca, seller);
  changeWystawSprzedawca(true);
  cbbWystawPaymentDateChange();
  if (!purchaser.isEmpty()) controls::setComboTextQuietly(ui->cbbWystawNabywca, purchaser);
  // Goods-release notes moved the stock already: the invoice must not move it again.
  list->setSkipStock(skipStock);
  cbbWystawNabywcaChange();
  ui->checkProforma->setChecked(false);
  chooseKindQuietly(ui->comboRodzaj, kInvoiceKind);
  list->setFromArchive(false);
  applyWystawKindSettings();
  btnPotwierdzPozClick();
}
