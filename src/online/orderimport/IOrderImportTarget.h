#pragma once

#include <QString>

struct OrderLine;

// What the order import sets on the issue tab; the issue page implements it. The import
// calls, in this order: newDocument, setNetPrices, selectSeller and selectPurchaser (for
// the parties found by NIP), setOrderNumber, appendItem for each item, confirmItems.
class IOrderImportTarget {
 public:
  // A new document with the tab's defaults, number and dates and no items.
  virtual void newDocument() = 0;
  // Prices of the document are net prices.
  virtual void setNetPrices() = 0;
  // Selects the seller or the purchaser of the ident and applies it as a choice in its box.
  virtual void selectSeller(const QString& ident) = 0;
  virtual void selectPurchaser(const QString& ident) = 0;
  virtual void setOrderNumber(const QString& number) = 0;
  // Appends one item to the working items (appendWorkingItem does it as the tab's items
  // are kept).
  virtual void appendItem(const OrderLine& line) = 0;
  // Posts the working item, recalculates every item and shows the totals.
  virtual void confirmItems() = 0;

 protected:
  ~IOrderImportTarget() = default;
};
