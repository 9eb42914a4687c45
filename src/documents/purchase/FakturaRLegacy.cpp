#include "documents/purchase/FakturaRLegacy.h"

#include "documents/items/IDocumentItems.h"
#include "documents/purchase/RRPrintout.h"

namespace {

constexpr int kPlainKind = 5;
constexpr int kFundKind = 9;

}  // namespace

double fakturaRLegacy::promotionFund(bool inPln) const { return rrPromotionFund(getItems()->getNet(inPln), false); }

double fakturaRLegacy::afterFund(double value, bool inPln) const {
  switch (getItems()->getDocumentType().kind) {
    case kFundKind: return value - promotionFund(inPln);
    case kPlainKind: return value;
    default: return 0;
  }
}

double fakturaRLegacy::netAfterFund(bool inPln) const { return afterFund(getItems()->getNet(inPln), inPln); }
double fakturaRLegacy::grossAfterFund(bool inPln) const { return afterFund(getItems()->getGross(inPln), inPln); }

void fakturaRLegacy::setOptionalColumns(platform::Report* report, bool fundKind) {
  setRROptionalColumns(report, *getItems(), printOptions(), fundKind);
}

std::pair<bool, QString> fakturaRLegacy::prepare(int mode) {
  const RRAmounts amounts{promotionFund(false), promotionFund(true),    netAfterFund(false),
                          netAfterFund(true),   grossAfterFund(false), grossAfterFund(true)};
  return prepareRRPrintout(*this, RRPrintoutKind{false, kFundKind}, amounts, mode);
}
