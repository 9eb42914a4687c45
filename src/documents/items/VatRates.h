#pragma once

#include "documents/items/VatRate.h"
#include "documents/items/VatTable.h"

#include <QString>

#include <vector>

// The summary of a document by VAT rate: one entry per rate text, in the order in which
// the rates first appeared. The document's VAT is computed per rate from the rate's summed
// net (net prices) or summed gross (gross prices), never as the sum of the items' VAT.
//
// Totals take a multiplier m that converts into PLN (the currency rate, or 1.0 for totals
// in the document currency). Each rate is converted and rounded to 2 decimals before the
// sum, and the third total is derived from the other two, so net + VAT = gross holds for
// the totals at any multiplier.
class VatRates {
 public:
  VatRates() = default;

  // Removes every entry.
  void clear();
  // Adds an item amount to the entry of its rate, appending the entry when it is new:
  // a gross amount when priceMode is not 0, a net amount when it is 0.
  void add(const QString& rate, int priceMode, double amount);

  // Net total: with gross prices (priceMode not 0) each rate's converted gross minus its
  // converted VAT, with net prices each rate's converted net.
  double getNet(int priceMode, double multiplier) const;
  // Gross total: with gross prices (priceMode 1) each rate's converted gross, otherwise
  // each rate's converted net plus its converted VAT.
  double getGross(int priceMode, double multiplier) const;
  // VAT total: each rate's converted VAT.
  double getVat(double multiplier) const;

  // This summary minus the other, rate by rate: an entry of the other summary with a rate
  // missing here is appended negated; entries only here stay as they are.
  void subtract(const VatRates& other);

  // Writes the summary into a printout table, one row per rate in order.
  void writeTo(IVatTable& table) const;

  // Splits a gross amount over the rates in proportion to their gross amounts; the last
  // rate takes what the earlier parts leave, so the parts add up to the amount. Each part
  // is split into VAT and net at its rate, written as a row, and its VAT and net are added
  // to the two totals (which the caller sets to 0 beforehand).
  void splitAmount(IVatTable& table, double& vatTotal, double& netTotal, double grossAmount) const;

  const std::vector<VatRate>& entries() const { return entries_; }
  bool isEmpty() const { return entries_.empty(); }

 private:
  VatRate& entryOf(const QString& rate);

  std::vector<VatRate> entries_;
};
