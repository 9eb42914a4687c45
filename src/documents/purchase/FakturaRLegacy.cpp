/*
 * Calculates the promotion fund amounts and prints the invoice, both by the one rule set kRules,
 * so that the kinds and the way of rounding are defined in a single place for the figures and the
 * printout.
 */
#include "documents/purchase/FakturaRLegacy.h"

#include "documents/items/IDocumentItems.h"
#include "documents/purchase/RRPrintout.h"

namespace {

constexpr int kPlainKind = 5;
constexpr int kFundKind = 9;
// The 0.1 % of the net value is rounded once.
const RRFundRules kRules{kPlainKind, kFundKind, false};

}  // namespace

double fakturaRLegacy::promotionFund(bool inPln) const { return kRules.fund(*getItems(), inPln); }

double fakturaRLegacy::netAfterFund(bool inPln) const {
  // inPln goes to both calls, so that the value and its deduction are in the same currency.
  return kRules.afterFund(*getItems(), getItems()->getNet(inPln), inPln);
}

double fakturaRLegacy::grossAfterFund(bool inPln) const {
  return kRules.afterFund(*getItems(), getItems()->getGross(inPln), inPln);
}

void fakturaRLegacy::setOptionalColumns(platform::Report* report, bool fundKind) {
  setRROptionalColumns(report, *getItems(), printOptions(), fundKind);
}

std::pair<bool, QString> fakturaRLegacy::prepare(OutputMode mode) {
  return prepareRRPrintout(*this, false, kRules, mode);
}
