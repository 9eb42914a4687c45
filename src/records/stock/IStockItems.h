#pragma once

#include <QString>

// What the stock movements read of a document's item list: for each item in order its
// ware ident, its name and its quantity. The document model's item lists provide it.
class IStockItems {
 public:
  virtual int stockItemCount() const = 0;
  virtual QString stockItemIdent(int index) const = 0;
  virtual QString stockItemName(int index) const = 0;
  virtual double stockItemQuantity(int index) const = 0;

 protected:
  ~IStockItems() = default;
};
