#include "mainwindow/model/StandIns.h"

#include "core/utils/Vclmethods.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace standin {

void Numbering::resetCounters(const QDate&) {}

QString& defaultVendorIdent() {
  static QString ident;
  return ident;
}

QString& defaultPurchaserIdent() {
  static QString ident;
  return ident;
}

QString& defaultWareIdent() {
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

void fillGroupComboBox(int kind, QComboBox* combo, bool withAllLabel) {
  if (!combo) return;
  const QString remembered = combo->currentText();
  const QSignalBlocker blocker(combo);
  combo->clear();
  if (withAllLabel) combo->addItem(kind == 1 ? QStringLiteral("-- wszyscy --") : QStringLiteral("--wszystkie--"));
  fillComboFromTable(combo, kind == 1 ? QStringLiteral("GRUPYK") : QStringLiteral("GRUPYT"), QStringLiteral("IDENT"),
                     remembered);
}

void fillVendorComboBox(QComboBox*, bool) {}

void fillPurchaserComboBox(QComboBox*, const QString&, bool) {}

void filterLedger(const QDate&, const QDate&, const QString&) {}

}  // namespace standin
