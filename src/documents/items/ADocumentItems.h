#pragma once

#include "documents/items/IDocumentItems.h"
#include "records/stock/IStockItems.h"

#include <vector>

// The rules of an item list, shared by both storages. See IDocumentItems.
class ADocumentItems : public IDocumentItems {
 public:
  void assign(IDocumentItems& other) override;
  void writeVatRates(IVatTable& table) override;
  void fillReportTable(platform::Dataset& table) override;
  void save(const QString& positionsTable, const QString& number) override;
  void loadFromSql(const QString& sql, const QVariantList& params) override;

  const VatRates& getVatRates() const override { return vatRates; }
  bool hasDiscount() override;
  bool hasPkwiu() override;
  bool hasOpis() override;
  bool hasKlasa() override;
  bool hasExemptRate() override;
  void calculateCurrent() override;
  void applyDiscountToCurrent() override;
  void reset() override;
  void recalculate(bool keepQuantities) override;
  void sumVatRates(bool releasedOnly) override;
  double getDiscountAmount() override;
  double getAmountBeforeDiscount() override;
  void setZeroVat() override;
  void setVatFromWares() override;
  void addEmptyItem() override;
  void addWare(const QString& ident) override;
  void setDiscount(double percent) override;
  double getDiscount() const override { return discount; }
  void setPriceMode(int mode) override { priceMode = mode; }
  int getPriceMode() const override { return priceMode; }
  DocumentTypes& getDocumentType() override { return documentType; }
  void setCurrency(const currency& value) override { listCurrency.assign(value); }
  currency& getCurrency() override { return listCurrency; }
  double getNet(bool inPln) const override;
  double getVat(bool inPln) const override;
  double getGross(bool inPln) const override;
  double getPaid() const override { return paid; }
  double getRemaining() const override { return remaining; }
  int getZaplacona() const override;
  void setZaplacona(int value) override { zaplacona = value; }
  int getExemptionType() const override { return exemptionType; }
  QString getExemptionBasis() const override;
  void setExemption(int type, const QString& basis) override {
    exemptionType = type;
    exemptionBasis = basis;
  }
  void setPaid(double amount) override { paid = amount; }
  void setRemaining(double amount) override { remaining = amount; }
  void setSkipStock(bool skip) override { skipStock = skip; }
  bool getSkipStock() const override { return skipStock; }
  void setDefaultVat(const QString& vat) override { defaultVat = vat; }
  void setFromArchive(bool on) override { fromArchive = on; }
  bool isFromArchive() const override { return fromArchive; }

  // Numbers, discounts, the reverse-charge rate and calculates the item, then appends it.
  void addItem(IItem* item);
  // "0" on an intra-EU invoice (kind 8), else the list's default VAT.
  QString getDefaultVat() const;

 protected:
  ~ADocumentItems() override = default;
  // Runs the action for every item of an iteration.
  template <class F>
  void forEachItem(F&& action) {
    for (IItem* item = first(); item; item = next()) action(*item);
  }

  VatRates vatRates;
  int iterationLeft = 0;
  DocumentTypes documentType;
  currency listCurrency;
  int priceMode = 0;
  double paid = 0;
  double remaining = 0;
  double discount = 0;
  int zaplacona = 0;
  bool skipStock = false;
  int exemptionType = 0;
  QString exemptionBasis;
  QString defaultVat;
  bool exemptItemFound = false;
  bool fromArchive = false;
};

// What the stock movements read of a list: its items' idents, names and quantities, taken
// once (a list over a dataset has one current row at a time).
class StockItemsOf final : public IStockItems {
 public:
  explicit StockItemsOf(IDocumentItems& items);
  // Rows of a stored document (by name: stored items keep no ware ident).
  StockItemsOf() = default;
  void add(const QString& ident, const QString& name, double quantity) { rows_.push_back({ident, name, quantity}); }

  int stockItemCount() const override { return int(rows_.size()); }
  QString stockItemIdent(int index) const override { return rows_[size_t(index)].ident; }
  QString stockItemName(int index) const override { return rows_[size_t(index)].name; }
  double stockItemQuantity(int index) const override { return rows_[size_t(index)].quantity; }

 private:
  struct Row {
    QString ident;
    QString name;
    double quantity;
  };
  std::vector<Row> rows_;
};
