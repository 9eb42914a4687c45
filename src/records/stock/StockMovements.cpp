// The stock movements of a whole document: every tracked card named by an item.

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
