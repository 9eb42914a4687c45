// What the frame's start-up hands the issue tab and reads back from it: the items over the
// data module, the edition's controls, the option lists, the stored texts, the group boxes,
// the rate tables and the lower pages.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "core/optionlists/ConfigurableList.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/widgets/ControlValues.h"
#include "rates/Currencies.h"
#include "records/groups/Group.h"

#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace {

// The items, the first chosen, with the box's handlers silent.
void fillQuietly(QComboBox* box, const QStringList& items) {
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(0);
}

}  // namespace

void IssuePage::makeItems() {
  platform::Dataset* rows = FormDatabase ? FormDatabase->dataset(QStringLiteral("pozycje")) : nullptr;
  model_.wystawItems = SmartRef<IDocumentItems>::adopt(
      rows ? newDocumentItemsDB(rows, FormDatabase->itemChangeSwitch(), ui->DBGrid_Pozycje) : newDocumentItems());
}

void IssuePage::setKindLists(const QStringList& kinds, const QStringList& procedures) {
  fillQuietly(ui->comboRodzaj, kinds);
  fillQuietly(ui->TypLumeno, procedures);
}

void IssuePage::hideLedgerGroup() { ui->GroupBox9->hide(); }

void IssuePage::showRegistrationNumber(const QString& caption) {
  ui->lblNrRejestrPojazdu->setText(caption);
  ui->lblNrRejestrPojazdu->show();
  ui->cbRejestracja->show();
}

void IssuePage::enableServiceTerms() {
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui->P1, ui->P2, ui->P3, ui->P4, ui->P5, ui->P6, ui->P7, ui->P8, ui->P9, ui->P10, ui->dbMemoWS,
           ui->SpeedButton142, ui->GroupBox45, ui->checkWarunkiTocarrau})
    control->setEnabled(true);
}

void IssuePage::fillPaymentLists(const IConfigurableList& forms, const IConfigurableList& dates) {
  const auto fill = [](const IConfigurableList& list, QComboBox* box) {
    const QSignalBlocker blocker(box);
    list.fillComboBox(box);
  };
  fill(forms, ui->cbbWystawPaymentForm);
  fill(dates, ui->cbbWystawPaymentDate);
}

void IssuePage::offerVatRates(const IConfigurableList& rates) {
  const GridColumnList columns = GridColumns::attach(ui->DBGrid_Pozycje)->columns();
  const bool hasVatColumn =
      std::any_of(columns.begin(), columns.end(), [](const GridColumn& c) { return c.field == QLatin1String("VAT"); });
  if (!hasVatColumn) return;
  QStringList strings;
  rates.fillStrings(strings);
  setVatPickList(strings);
}

void IssuePage::setStoredTexts(const QString& extra, const QString& remarks) {
  ui->ED_Tekst->setPlainText(extra);
  ui->edtWystawUwagi->setPlainText(remarks);
}

void IssuePage::fillGroupBoxes() {
  fillGroupComboBox(1, ui->cbbWystawGrupyNabywcow, true);
  fillGroupComboBox(0, ui->cbbWystawGrupyTowarow, true);
}

void IssuePage::showCurrencyTables(const currencies& tables) {
  ui->lblTabelaWalut->setText(nbpTableCaption(tables));
  // The box offers the list chosen so far (NBP at start); the stored source is ticked after.
  const QSignalBlocker blocker(ui->CB_Waluta);
  tables.fillComboBox(ui->CB_Waluta, ui->rbEcb->isChecked() ? 1 : 0);
}

QString IssuePage::printCopiesText() const { return ui->cbbWystawPrintCopy->currentText(); }

void IssuePage::showFirstLowerPageQuietly() { controls::setPageQuietly(ui->PageControl2, 0); }
