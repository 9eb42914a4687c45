#pragma once

#include <QString>

#include <optional>

// The stock check of a working item for the data module's item event (registered as its
// hook by the program's start): in warehouse mode the item's ware, found by ident and then
// by name, limits the quantity, with message 101 or 102 when it does. Nothing when the
// warehouse mode is off or no ware is found.
std::optional<double> checkItemStockOfWare(const QString& ident, const QString& name, double quantity);
