// An RR correction started from a purchase or RR document reopened into the tab.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

namespace {

constexpr int kRrCorrection = 3;
constexpr int kRrFundPurchase = 33;

}  // namespace

void IssuePage::turnIntoRrCorrection(const QString& correctedNumber, int purchaseKind) {
  IDocumentItems* list = items();
  if (!list) return;
  // The reopened items are what the correction is measured against.
  if (model_.correctedItems) model_.correctedItems->assign(*list);
  ui->edtWystawStaryNumer->setText(correctedNumber);
  list->getDocumentType().correction = kRrCorrection;
  // Choosing the item announces nothing: the kind is applied with the rest at the end.
  const int item = ui->comboRodzaj->findText(documentTypeName(purchaseKind), Qt::MatchExactly);
  if (item >= 0) controls::setItemIndexQuietly(ui->comboRodzaj, item);
  ui->checkRR->setChecked(purchaseKind == kRrFundPurchase);
  // A document being newly issued: its number may be generated again.
  list->setFromArchive(false);
  if (!model_.issueDateLocked) setWystawDates(currentDate());
  applyWystawKindSettings();
}
