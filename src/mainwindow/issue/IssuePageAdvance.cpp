// The earlier advance invoice taken over into the issue tab: the chooser hands its parties,
// header, currency, exemption basis, items and amounts over in a fixed order
// (applyAdvanceTakeOver) through these operations.

#include "mainwindow/issue/IssuePage.h"

#include "ui_IssuePage.h"

#include "documents/items/IDocumentItems.h"
#include "documents/items/ReportTables.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/settings/ISettingsTab.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/ControlValues.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

void IssuePage::setPaidBefore(double amount) { setPreviousAdvances(amount); }

void IssuePage::applySeller(const QString& ident) {
  if (!Vendor::exists(ident, true)) return;
  controls::setComboTextQuietly(ui->cbbWystawSprzedawca, ident);
  // The seller's default document kind would end the advance invoice being made.
  changeWystawSprzedawca(false);
}

void IssuePage::applyPurchaser(const QString& ident) {
  if (!Purchaser::exists(ident, true)) return;
  setWystawNabywca(ident);
}

void IssuePage::setHeader(const AdvanceHeaderFields& header) {
  controls::setDateQuietly(ui->dtpPaymentDate, header.paymentDate);
  controls::setDateQuietly(ui->DateTimePicker3, header.deliveryDate);
  controls::setComboTextQuietly(ui->cbbWystawPaymentDate, header.paymentTerm);
  controls::setComboTextQuietly(ui->cbbWystawPaymentForm, header.paymentForm);
  ui->ED_Zamowienie->setText(header.order);
  // The month of delivery is the settings tab's tick.
  if (model_.settingsTab) model_.settingsTab->setSaleMonthTicked(header.deliveryMonth);
  ui->ED_MiejscWyst->setText(header.placeOfIssue);
}

void IssuePage::setCurrency(const QString& currency, const QString& rate) { setWystawWaluta(currency, rate); }

void IssuePage::setExemption(int kind, const QString& basis) {
  controls::setItemIndexQuietly(ui->cbbTaxExemption, kind);
  ui->edtTaxExemption->setText(basis);
}

void IssuePage::replaceItems(const QVector<AdvanceItemRow>& rows) {
  IDocumentItems* list = items();
  if (!list) return;
  platform::Dataset* working = list->getDataSet();
  if (!working) return;
  // Appending recalculates nothing: the confirmation that ends the take-over switches the
  // item events on again and recalculates all.
  list->setChangeEventsEnabled(false);
  emptyWorkingTable(*working);
  if (!working->isOpen()) working->open();
  for (const AdvanceItemRow& row : rows) {
    working->append();
    working->setValue(QStringLiteral("LP"), row.lp);
    working->setValue(QStringLiteral("NAZWA"), row.name);
    working->setValue(QStringLiteral("ILOSC"), row.quantity);
    working->setValue(QStringLiteral("VAT"), row.vat);
    working->setValue(QStringLiteral("JM"), row.unit);
    working->setValue(QStringLiteral("NETTO"), row.net);
    working->setValue(QStringLiteral("NETTO_JEDN"), row.netUnit);
    working->setValue(QStringLiteral("KWOTAVAT"), row.vatAmount);
    working->setValue(QStringLiteral("BRUTTO"), row.gross);
    working->setValue(QStringLiteral("BRUTTO_JEDN"), row.grossUnit);
    working->setValue(QStringLiteral("PKWIU"), row.pkwiu);
    working->setValue(QStringLiteral("KLASA"), row.classification);
    working->setValue(QStringLiteral("RABATPR"), row.discount);
    // The stored discount is also the one remembered as given before.
    working->setValue(QStringLiteral("RABATOLD"), row.discount);
    working->setValue(QStringLiteral("OPIS"), row.description);
    working->post();
  }
}

void IssuePage::setPaid(double amount) { setWystawPaid(amount); }
