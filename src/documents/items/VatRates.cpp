/*
 * Groups item amounts by rate text and derives document totals and printout rows from the groups.
 * Items enter through add, which sums them in a VatRate entry; the totals then convert and round
 * each entry separately, and the table writers reset their table before appending. Lookups are
 * linear.
 */
#include "documents/items/VatRates.h"

#include "core/convert/Converter.h"

#include <algorithm>

namespace {

constexpr int TotalsPrecision = 2;
constexpr int FromGross = 1;

double rounded(double amount) { return roundTo(amount, TotalsPrecision); }

}  // namespace

void VatRates::clear() { entries_.clear(); }

VatRate& VatRates::entryOf(const QString& rate) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&rate](const VatRate& entry) { return entry.getRate() == rate; });
  if (found != entries_.end()) return *found;
  // The reference points into the vector, so it holds only until another entry is appended; add
  // uses it at once.
  return entries_.emplace_back(rate);
}

void VatRates::add(const QString& rate, int priceMode, double amount) {
  VatRate& entry = entryOf(rate);
  if (priceMode != 0) {
    entry.addGross(amount);
  } else {
    entry.addNet(amount);
  }
}

double VatRates::getNet(int priceMode, double multiplier) const {
  double total = 0;
  for (const VatRate& entry : entries_) {
    if (priceMode != 0) {
      // Net comes from the rounded gross and VAT so that the three totals agree. Gross 1.23 and
      // VAT 0.23 at 4.256 give 5.23 - 0.98 = 4.25, while net 1.00 converted directly would give
      // 4.26.
      total += rounded(entry.getGross() * multiplier) - rounded(multiplier * entry.getVat());
    } else {
      total += rounded(multiplier * entry.getNet());
    }
  }
  return total;
}

double VatRates::getGross(int priceMode, double multiplier) const {
  double total = 0;
  for (const VatRate& entry : entries_) {
    if (priceMode == 1) {
      total += rounded(multiplier * entry.getGross());
    } else {
      total += rounded(entry.getNet() * multiplier) + rounded(multiplier * entry.getVat());
    }
  }
  return total;
}

double VatRates::getVat(double multiplier) const {
  double total = 0;
  for (const VatRate& entry : entries_) total += rounded(entry.getVat() * multiplier);
  return total;
}

void VatRates::subtract(const VatRates& other) {
  for (const VatRate& theirs : other.entries_) {
    auto mine = std::find_if(entries_.begin(), entries_.end(),
                             [&theirs](const VatRate& entry) { return entry.getRate() == theirs.getRate(); });
    if (mine != entries_.end()) {
      // An entry brought down to zero stays in the list and still gets a printout row.
      mine->subtract(theirs);
    } else {
      entries_.push_back(theirs);
      entries_.back().negate();
    }
  }
}

void VatRates::writeTo(IVatTable& table) const {
  table.reset();
  for (const VatRate& entry : entries_)
    table.appendRow({formatVatRate(entry.getRate()), entry.getVat(), entry.getNet(), entry.getGross()});
}

void VatRates::splitAmount(IVatTable& table, double& vatTotal, double& netTotal, double grossAmount) const {
  table.reset();
  const double grossOfRates = getGross(1, 1.0);
  double partsSoFar = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const VatRate& entry = entries_[i];
    const bool last = i + 1 == entries_.size();
    // Without a positive gross sum each share is 0, and the whole amount falls to the last rate.
    const double share = grossOfRates > 0 ? entry.getGross() / grossOfRates : 0;
    // Splitting 100 over rates with gross 100 and 200 gives 33.33 first, then 100 - 33.33 = 66.67,
    // so no rounding difference is lost.
    double part = last ? grossAmount - partsSoFar : rounded(share * grossAmount);
    double vat = 0;
    double net = 0;
    splitVat(FromGross, entry.getRate(), vat, net, part, TotalsPrecision);
    vatTotal += vat;
    netTotal += net;
    partsSoFar += part;
    table.appendRow({formatVatRate(entry.getRate()), vat, net, part});
  }
}
