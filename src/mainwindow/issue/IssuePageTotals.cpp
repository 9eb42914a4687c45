// The issue tab's totals, paid and remaining amounts, price basis and precision.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/convert/Converter.h"
#include "core/errors/Errors.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/PaidAmounts.h"
#include "documents/parts/DecimalPlaces.h"
#include "mainwindow/issue/ItemsBatch.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

#include <QApplication>
#include <QTableView>

namespace {

// Two decimals here are for display only. The list keeps its amounts at the document's own
// precision.
QString money(double amount) { return formatFixed(amount, 2); }

// The item change events are on again however the work ends: left off, no typed item would
// ever be recalculated again.
auto changeEventsBackOn(IDocumentItems& items) {
  // The caller must keep the returned object in a named local, because a discarded one would turn
  // the events on at once. It switches them on rather than back to their earlier state, so when
  // one guarded method calls another the events are on as soon as the inner one returns.
  return platform::ScopeExit([&items] { items.setChangeEventsEnabled(true); });
}

}  // namespace

// Recalculates through calculateCurrent and then refreshes the totals, without posting the row or
// reading the paid field. confirmWystawItems is the fuller path that does both.
void IssuePage::recalculateDocument() {
  IDocumentItems* list = items();
  if (!isStartupOk() || !list) return;
  list->setChangeEventsEnabled(false);
  const auto backOn = changeEventsBackOn(*list);
  list->calculateCurrent();
  showExemptionPage(*list);
  refreshWystawTotals(*list);
}

void IssuePage::btnPotwierdzPozClick() {
  if (IDocumentItems* list = items()) confirmWystawItems(*list);
}

// The order matters: the typed cell reaches the row, the row is posted, the paid amount is read,
// and only then are the items recalculated and the totals shown. Before start-up has succeeded it
// does nothing.
void IssuePage::confirmWystawItems(IDocumentItems& list) {
  if (!isStartupOk()) return;
  const auto backOn = changeEventsBackOn(list);
  platform::Dataset* rows = list.getDataSet();
  // Kept as a lambda because the state is asked twice: committing the editor may change it before
  // the post is decided.
  const auto editing = [rows] {
    return rows && (rows->state() == platform::DatasetState::Edit || rows->state() == platform::DatasetState::Insert);
  };
  if (editing()) {
    // The cell being typed goes into the row first.
    QWidget* editor = QApplication::focusWidget();
    // Focus may be in a field outside the grid, whose text is no cell value, so only an editor
    // inside the viewport is committed.
    if (editor && ui->DBGrid_Pozycje->viewport()->isAncestorOf(editor))
      emit ui->DBGrid_Pozycje->itemDelegate()->commitData(editor);
  }
  list.setChangeEventsEnabled(false);
  if (editing()) rows->post();
  const auto batch = itemsBatch(list);
  // An amount that cannot be read counts as 0; the field then shows what was taken.
  const std::optional<double> typed = platform::parseFloat(keepDigits(ui->edtWystawWplacono->text(), true));
  // The list takes the amount at the document's precision while the field shows two decimals: at
  // three places, 12.345 goes to the list whole.
  setWystawPaid(roundTo(typed.value_or(0.0), getDecimalPlaces()));
  list.recalculate(list.isFromArchive());
  showExemptionPage(list);
  refreshWystawTotals(list);
}

// The page is offered only while some item has an exempt rate. validateWystaw can show it again
// when the basis is missing.
void IssuePage::showExemptionPage(IDocumentItems& list) {
  ui->PageControl2->setTabVisible(ui->PageControl2->indexOf(ui->tsTaxExemption), list.hasExemptRate());
}

void IssuePage::refreshWystawTotals(IDocumentItems& list) {
  const auto backOn = changeEventsBackOn(list);
  // The VAT rates are summed before the net, VAT and gross amounts are read for the fields.
  list.sumVatRates(false);
  ui->ED_Netto->setText(money(list.getNet(false)));
  ui->ED_VAT->setText(money(list.getVat(false)));
  ui->ED_Brutto->setText(money(list.getGross(false)));
  const DocumentTypes& types = list.getDocumentType();
  // Each correction field shows the new amount minus the one before: 80 now against 100 before
  // gives -20. An ordinary document leaves these fields untouched.
  if (types.correction != 0 && model_.correctedItems) {
    IDocumentItems& before = *model_.correctedItems;
    ui->edtKorektaNetto->setText(money(list.getNet(false) - before.getNet(false)));
    ui->edtKorektaVAT->setText(money(list.getVat(false) - before.getVat(false)));
    ui->edtKorektaBrutto->setText(money(list.getGross(false) - before.getGross(false)));
  }
  // A form that counts as paid sets the paid amount to the whole gross before the settlement below
  // uses it. Kind 6 is left out and keeps the amount entered.
  if (isPaidPaymentForm(ui->cbbWystawPaymentForm->currentText()) && types.kind != 6) setWystawPaid(list.getGross(false));
  updatePaidAndRemaining();
}

// Field and list are written together so that they agree. Without a list only the field changes.
void IssuePage::setWystawPaid(double amount) {
  ui->edtWystawWplacono->setText(money(amount));
  if (IDocumentItems* list = items()) list->setPaid(amount);
}

// Only stored and shown here; the remaining amount follows at the next updatePaidAndRemaining.
void IssuePage::setPreviousAdvances(double amount) {
  model_.previousAdvances = amount;
  ui->edtWplaconoBefore->setText(money(amount));
}

void IssuePage::setWystawRemaining(double amount) {
  ui->edtWystawPozostalo->setText(money(amount));
  if (IDocumentItems* list = items()) list->setRemaining(amount);
}

// Settles from the list's amounts, not the field texts, and writes all three results back, so the
// paid amount on screen can differ from the one passed in.
void IssuePage::updatePaidAndRemaining() {
  IDocumentItems* list = items();
  if (!list) return;
  const PaidSettlement settled =
      settlePaid(list->getPaid(), list->getGross(false), model_.previousAdvances, list->getDocumentType().correction);
  setWystawPaid(settled.paid);
  setWystawRemaining(settled.remaining);
  list->setZaplacona(settled.zaplacona);
}

// Any positive basis becomes 1, anything else 0. The box is set quietly, so the list has to be
// told here directly.
void IssuePage::setLiczOd(int basis) {
  controls::setItemIndexQuietly(ui->Liczod, basis > 0 ? 1 : 0);
  if (IDocumentItems* list = items()) list->setPriceMode(basis > 0 ? 1 : 0);
}

void IssuePage::setLiczOdText(const QString& basisName) { setLiczOd(priceBasisFromName(basisName.toLower())); }

void IssuePage::setPrecision(int code) {
  // Item calculations, the money fields of the data module and the money texts of the
  // process use one precision.
  setDecimalPlaces(code);
  if (FormDatabase) FormDatabase->setPrecision(code);
  platform::formatSettings().currencyDecimals = code;
}

// The precision only goes up: with code 2, texts that need 3 raise it to 3, and later texts that
// need 2 leave it there. The caller's code is updated so that it carries the highest value from
// row to row.
void IssuePage::raisePrecisionFromTexts(const QString& text1, const QString& text2, const QString& text3, int& code) {
  const int raised = precisionForTexts(text1, text2, text3, code);
  if (raised <= code) return;
  code = raised;
  setPrecision(code);
}
