// The stock movements of a whole document: every tracked card named by an item.

#include "records/common/BusinessWork.h"
#include "records/stock/IStockItems.h"
#include "records/wares/Ware.h"

void Ware::updateStock(const IStockItems& items, int operation) {
  if (!isWarehouseMode()) return;
  for (int i = 0; i < items.stockItemCount(); ++i) {
    Ware ware;
    if (!ware.load(items.stockItemIdent(i), items.stockItemName(i), false)) continue;
    if (ware.getMinQuantity() == -1) continue;
    ware.changeStock(items.stockItemQuantity(i), operation);
    ware.save();
  }
}

void Ware::exchangeStock(const IStockItems& oldItems, const IStockItems& newItems) {
  updateStock(oldItems, 0);
  updateStock(newItems, 1);
}

bool Ware::updateStock(const IStockItems& items, int operation, BusinessWork& work) {
  if (!isWarehouseMode()) return true;
  for (int i = 0; i < items.stockItemCount(); ++i) {
    Ware ware;
    // Read in the unit's transaction: a ware named twice moves from what the first moved.
    if (!ware.load(items.stockItemIdent(i), items.stockItemName(i), false)) continue;
    if (ware.getMinQuantity() == -1) continue;
    ware.changeStock(items.stockItemQuantity(i), operation);
    if (!work.run(QStringLiteral("UPDATE TOWARY SET MAGAZYN = ? WHERE IDENT = ?"), {ware.getStock(), ware.getIdent()}))
      return false;
  }
  return true;
}

bool Ware::exchangeStock(const IStockItems& oldItems, const IStockItems& newItems, BusinessWork& work) {
  return updateStock(oldItems, 0, work) && updateStock(newItems, 1, work);
}
