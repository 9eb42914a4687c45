/*
 * Hands a ware to Ware::checkStock, testing the mode first so that no ware is loaded while it is
 * off.
 */
#include "records/wares/WareStockCheck.h"

#include "records/wares/Ware.h"

std::optional<double> checkItemStockOfWare(const QString& ident, const QString& name, double quantity) {
  if (!Ware::isWarehouseMode()) return std::nullopt;
  Ware ware;
  if (!ware.load(ident, name, false)) return std::nullopt;
  return Ware::checkStock(ware, quantity, false);
}
