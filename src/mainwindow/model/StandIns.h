#pragma once

#include "core/memory/SmartClass.h"
#include "records/classification/DocumentTypes.h"

#include <QString>

class QComboBox;

// The objects and services of the main window whose own units are not in the program yet.
// Each keeps the little the window needs of it now, does nothing else, and gives way to the
// unit named beside it once that unit is built.
namespace standin {

// The NBP and ECB rate lists of the run (rates). They hold no rates yet, so freeing them
// saves nothing.
class CurrencyTables {
 public:
  void load() {}
};

// The issue tab's seller or purchaser (records). Only the favourite ident is kept: it is
// read from the options and written back.
class Party : public ISmartClass {
 public:
  QString getIdent() const { return ident_; }
  QString getEmail() const { return {}; }

 private:
  QString ident_;
};

// The favourite seller and purchaser of the registers (records).
QString& defaultVendorIdent();
QString& defaultPurchaserIdent();

// The person and remarks printed on the issue tab's document (documents).
class Signature : public ISmartClass {
 public:
  int remarksMode = 0;  // 0 none, 1 text, 2 picture
};

// An item list (documents/items): the kind of the document being made and the VAT text of
// new items; no items are kept yet.
class DocumentItems : public ISmartClass {
 public:
  DocumentTypes& getDocumentType() { return types_; }
  void setDefaultVat(const QString& vat) { defaultVat_ = vat; }
  const QString& defaultVat() const { return defaultVat_; }
  // Whether the list holds a stored document loaded into the issue tab; never yet.
  bool isFromArchive() const { return false; }
  // Applies the current item's discount to its amounts; no items are kept yet.
  void applyDiscountToCurrent() {}

 private:
  DocumentTypes types_;
  QString defaultVat_;
};

// The default economic events of sales and purchase documents in the tax ledger (documents).
QString getDefaultSalesEvent();
QString getDefaultPurchaseEvent();
void setDefaultSalesEvent(const QString& event);
void setDefaultPurchaseEvent(const QString& event);

// The decimal places of amounts (documents); always 2 until the precision setting exists.
int getDecimalPlaces();

// The boxes of sellers and purchasers (records): filled once the seller and purchaser records
// exist; until then they keep what they hold.
void fillVendorComboBox(QComboBox* combo, bool addEmptyItem);
void fillPurchaserComboBox(QComboBox* combo, const QString& group, bool addEmptyItem);

}  // namespace standin
