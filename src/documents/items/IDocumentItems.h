#pragma once

#include "core/memory/SmartClass.h"
#include "documents/currency/Currency.h"
#include "documents/items/VatRates.h"
#include "records/classification/DocumentTypes.h"

#include <QString>

class IItem;
class IVatTable;

namespace platform {
class Dataset;
}

// The body of one document: its line items with everything needed to compute, store and
// print them (document type, price mode, currency, discount, paid and remaining amounts,
// paid flag, VAT exemption, default VAT) and the summary by VAT rate. Every document,
// printout and the issue tab use this interface; ADocumentItems holds the rules, and two
// storages complete it: DocumentItems in memory, DocumentItemsDB over a dataset.
// Reference counted.
class IDocumentItems : public ISmartClass {
 public:
  // A copy of the other list's type, currency, price mode, amounts, discount, paid flag
  // and skip-stock mark, and of its items (added and calculated anew); the exemption,
  // the default VAT and the archive mark are not copied.
  virtual void assign(IDocumentItems& other) = 0;
  // The summary by VAT rate into a printout table ("STAWKIVAT").
  virtual void writeVatRates(IVatTable& table) = 0;
  // One row per item into a printout table ("ITEMS_REPORT"), emptied first.
  virtual void fillReportTable(platform::Dataset& table) = 0;
  // Appends one row per item to the item table under the document number, through one
  // prepared statement in the business database's transaction; commits nothing (the
  // document's save commits its whole unit). Errors reach the caller.
  virtual void save(const QString& positionsTable, const QString& number) = 0;
  // Empties the list and reads the items the SELECT returns (ordered by LP) with its
  // values as parameters; an empty list when the statement cannot be run.
  virtual void loadFromSql(const QString& sql, const QVariantList& params) = 0;

  virtual int getCount() = 0;
  virtual IItem* first() = 0;
  virtual IItem* next() = 0;
  // A new blank item of the storage (a new row for a dataset), not yet in the list.
  virtual IItem* createItem() = 0;

  virtual const VatRates& getVatRates() const = 0;
  virtual bool hasDiscount() = 0;
  virtual bool hasPkwiu() = 0;
  virtual bool hasOpis() = 0;
  virtual bool hasKlasa() = 0;
  virtual bool hasExemptRate() = 0;
  virtual void calculateCurrent() = 0;
  virtual void applyDiscountToCurrent() = 0;
  virtual void reset() = 0;
  virtual void recalculate(bool keepQuantities) = 0;
  virtual void sumVatRates(bool releasedOnly) = 0;
  virtual double getDiscountAmount() = 0;
  virtual double getAmountBeforeDiscount() = 0;
  virtual void setZeroVat() = 0;
  virtual void setVatFromWares() = 0;
  virtual void addEmptyItem() = 0;
  virtual void addWare(const QString& ident) = 0;
  virtual void append(IItem* item) = 0;
  virtual void clear() = 0;
  virtual void setDiscount(double percent) = 0;
  virtual double getDiscount() const = 0;
  virtual void setPriceMode(int mode) = 0;
  virtual int getPriceMode() const = 0;
  virtual DocumentTypes& getDocumentType() = 0;
  virtual void setCurrency(const currency& value) = 0;
  virtual currency& getCurrency() = 0;
  virtual double getNet(bool inPln) const = 0;
  virtual double getVat(bool inPln) const = 0;
  virtual double getGross(bool inPln) const = 0;
  virtual double getPaid() const = 0;
  virtual double getRemaining() const = 0;
  virtual int getZaplacona() const = 0;
  virtual void setZaplacona(int value) = 0;
  virtual int getExemptionType() const = 0;
  virtual QString getExemptionBasis() const = 0;
  virtual void setExemption(int type, const QString& basis) = 0;
  virtual void setPaid(double amount) = 0;
  virtual void setRemaining(double amount) = 0;
  virtual void setSkipStock(bool skip) = 0;
  virtual bool getSkipStock() const = 0;
  virtual void setDefaultVat(const QString& vat) = 0;
  virtual void setFromArchive(bool fromArchive) = 0;
  virtual bool isFromArchive() const = 0;
  virtual platform::Dataset* getDataSet() = 0;
  virtual void setChangeEventsEnabled(bool on) = 0;
  virtual IItem* current() = 0;
  virtual void beginUpdate() = 0;
  virtual void endUpdate() = 0;

 protected:
  ~IDocumentItems() override = default;
};

// A new empty list in memory, reference count 1.
IDocumentItems* newDocumentItems();
// A new list over the dataset of item rows; the flag (may be null) is the data module's
// switch of its item change event, the grid (may be null) the view detached during
// batch changes.
class QAbstractItemView;
IDocumentItems* newDocumentItemsDB(platform::Dataset* items, bool* changeEventsFlag, QAbstractItemView* grid);
