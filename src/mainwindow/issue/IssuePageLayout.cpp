// The issue tab's layout per document kind: the steps of WystawLayout applied to the
// controls, and the classification applied as a whole.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/config/IConfiguration.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/EconomicEvents.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

// Gathers the document's classification and two tick boxes into one input, has the layout steps
// worked out from it, and applies them in order to controls looked up by object name. A step sets
// visibility, enabling, texts and pages first, then runs its actions, which mostly reuse the
// page's own change handlers. Captions and the height of the lower pages come last because they
// depend on what the steps left visible. The classification at the end of the file goes the other
// way, from the controls into the items.
void IssuePage::setWystawLayout() {
  wystawlayout::Input input;
  if (model_.wystawItems) {
    input.types = model_.wystawItems->getDocumentType();
    input.newDocument = !model_.wystawItems->isFromArchive();
  }
  if (model_.correctedItems) input.correctedKind = model_.correctedItems->getDocumentType().kind;
  input.edition = model_.configuration ? model_.configuration->getEdition() : 0;
  input.receiverTicked = ui->checkOdbiorca->isChecked();
  input.exemptionTicked = ui->cbTaxExemptionVisibility->isChecked();

  QSet<QString> named;
  for (const wystawlayout::Step& step : wystawlayout::layoutSteps(input)) applyLayoutStep(step, named);
  // A caption of the tab's own goes with its field unless the layout names it.
  for (QLabel* label : findChildren<QLabel*>()) {
    // isHidden() reads the field's own flag. isVisible() would be false for every field while the
    // tab is off screen, and all these captions would vanish.
    if (label->buddy() && !named.contains(label->objectName())) label->setVisible(!label->buddy()->isHidden());
  }
  keepLowerPagesLow();
}

void IssuePage::keepLowerPagesLow() {
  ui->PageControl2->ensurePolished();  // the style's sizes, also before the tab is first shown
  const int least = ui->PageControl2->minimumSizeHint().height();
  if (ui->PageControl2->maximumHeight() != least) ui->PageControl2->setMaximumHeight(least);
}

void IssuePage::applyLayoutStep(const wystawlayout::Step& step, QSet<QString>& named) {
  const auto control = [this](const QString& name) { return namedControl(name); };
  // A name counts even when its control is hidden, so the caption pass cannot show that label
  // again.
  for (const auto& [name, on] : step.visible) {
    control(name)->setVisible(on);
    named.insert(name);
  }
  for (const auto& [name, on] : step.enabled) control(name)->setEnabled(on);
  // A control that is neither label, button nor combo box keeps its content, without an error.
  for (const auto& [name, text] : step.texts) {
    QWidget* target = control(name);
    if (auto* label = qobject_cast<QLabel*>(target))
      label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
      button->setText(text);
    else if (auto* box = qobject_cast<QComboBox*>(target))
      controls::setComboTextQuietly(box, text);
  }
  for (const auto& [name, offered] : step.tabs)
    ui->PageControl2->setTabVisible(ui->PageControl2->indexOf(control(name)), offered);
  // The page is chosen after the tabs are shown or hidden, since hiding the current tab makes Qt
  // select another.
  if (step.page) controls::setPageQuietly(ui->PageControl2, *step.page);
  // Actions come last because their handlers read the controls: the payment date, for one, is
  // computed from the term text this step may have just set.
  for (const wystawlayout::Action action : step.actions) runLayoutAction(action);
}

void IssuePage::runLayoutAction(wystawlayout::Action action) {
  using wystawlayout::Action;
  switch (action) {
    case Action::RecomputePaymentDate:
      cbbWystawPaymentDateChange();
      break;
    case Action::TaxExemptionVisibility:
      cbTaxExemptionVisibilityClick();
      break;
    case Action::SalesEventAndColumn:
    case Action::PurchaseEventAndColumn: {
      const bool sales = action == Action::SalesEventAndColumn;
      controls::setComboTextQuietly(ui->Zdarzenie, sales ? getDefaultSalesEvent() : getDefaultPurchaseEvent());
      // A long event shows its beginning.
      ui->Zdarzenie->lineEdit()->setCursorPosition(0);
      controls::setComboTextQuietly(ui->Kolumna, sales ? QStringLiteral("07") : QStringLiteral("14"));
      break;
    }
    case Action::UntickReceiver:
      ui->checkOdbiorca->setChecked(false);
      break;
    // With the fund ticked, kind 5 becomes 9 and 32 becomes 33; a kind that already matches the
    // tick stays.
    case Action::RunFundClick:
      checkRRClick();
      break;
    case Action::ZeroPreviousAdvances:
      setPreviousAdvances(0.0);
      break;
    case Action::NetPricesAndApply:
      // LiczodChange reads the box's text, so the entry must be chosen before the call.
      controls::setItemIndexQuietly(ui->Liczod, 0);
      LiczodChange();
      break;
    case Action::UntickProForma:
      ui->checkProforma->setChecked(false);
      break;
  }
}

// The table holds plain pointers, so named controls must live as long as the page, and one added
// after the first lookup is not found.
QWidget* IssuePage::namedControl(const QString& name) {
  // The layout sets a few hundred controls each time: they are looked up in a table made once.
  if (controlsByName_.isEmpty()) {
    for (QWidget* w : findChildren<QWidget*>())
      if (!w->objectName().isEmpty()) controlsByName_.insert(w->objectName(), w);
  }
  QWidget* found = controlsByName_.value(name);
  // Callers use the result unchecked, so an unknown name throws instead of returning null.
  if (!found) throw std::logic_error("the issue tab has no control " + name.toStdString());
  return found;
}

void IssuePage::applyWystawKindSettings() {
  // Only the procedure is stored; TypLumenoChange could also rewrite the items' VAT rates.
  if (model_.wystawItems) model_.wystawItems->getDocumentType().vatProcedure = vatProcedureFromName(ui->TypLumeno->currentText());
  ComboJezykChange();
  ComboZlecenieChange();
  checkNIPNabywcyClick();
  chkDrukujRachunekClick();
  checkDuplikatClick();
  checkProformaClick();
  comboRodzajChange();
  // Must follow comboRodzajChange, which sets the kind from the box and would overwrite the fund's
  // kind.
  checkRRClick();
  cbbWystawRodzajGBChange();
  cbbWystawRodzajIrlandiaChange();
  // Runs last because it lays the tab out again, now with the final kind and variants.
  cbbTypZagraniczneChange();
}

// Unticking only disables the two fields; their content stays for the next tick.
void IssuePage::cbTaxExemptionVisibilityClick() {
  const bool on = ui->cbTaxExemptionVisibility->isChecked();
  ui->cbbTaxExemption->setEnabled(on);
  ui->edtTaxExemption->setEnabled(on);
}
