/*
 * Keeps four default texts in function-local statics and answers everything else with a fixed or
 * empty result. Each text is created empty on first use and shared by its callers until the
 * program ends; nothing is stored.
 */
#include "mainwindow/model/StandIns.h"

namespace standin {

QString& defaultVendorIdent() {
  static QString ident;
  return ident;
}

QString& defaultPurchaserIdent() {
  static QString ident;
  return ident;
}

namespace {
QString& salesEvent() {
  static QString event;
  return event;
}
QString& purchaseEvent() {
  static QString event;
  return event;
}
}  // namespace

QString getDefaultSalesEvent() { return salesEvent(); }
QString getDefaultPurchaseEvent() { return purchaseEvent(); }
void setDefaultSalesEvent(const QString& event) { salesEvent() = event; }
void setDefaultPurchaseEvent(const QString& event) { purchaseEvent() = event; }

int getDecimalPlaces() { return 2; }

void fillVendorComboBox(QComboBox*, bool) {}

void fillPurchaserComboBox(QComboBox*, const QString&, bool) {}

}  // namespace standin
