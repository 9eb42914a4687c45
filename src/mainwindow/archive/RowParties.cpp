/*
 * Turns the two party ids of a list's row into loaded records.
 */
#include "mainwindow/archive/RowParties.h"

#include "platform/firebird/Dataset.h"

std::optional<RowParties> loadRowParties(const platform::Dataset& rows) {
  RowParties parties{SmartRef<Vendor>::adopt(new Vendor()), SmartRef<Purchaser>::adopt(new Purchaser())};
  // The seller counts as loaded only on exactly 1, the purchaser on any true result.
  if (parties.seller->load(rows.asString(QStringLiteral("ID_SPRZEDAWCY")), true) != 1) return std::nullopt;
  if (!parties.purchaser->load(rows.asString(QStringLiteral("ID_KONTRAHENTA")), true)) return std::nullopt;
  return parties;
}
