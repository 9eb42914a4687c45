/*
 * Keeps running sums for one rate and recomputes the VAT from the whole sum at each addition.
 * Three nets of 0.10 at 23% give VAT 0.07 on 0.30, not three times 0.02.
 */
#include "documents/items/VatRate.h"

#include "core/convert/Converter.h"

namespace {

constexpr int TotalsPrecision = 2;
constexpr int FromNet = 0;
constexpr int FromGross = 1;

}  // namespace

VatRate::VatRate(const QString& rate) : rate_(rate) {}

void VatRate::addNet(double amount) {
  net_ += amount;
  splitVat(FromNet, rate_, vat_, net_, gross_, TotalsPrecision);
}

void VatRate::addGross(double amount) {
  gross_ += amount;
  splitVat(FromGross, rate_, vat_, net_, gross_, TotalsPrecision);
}

void VatRate::negate() {
  net_ = -net_;
  gross_ = -gross_;
  vat_ = -vat_;
}

bool VatRate::subtract(const VatRate& other) {
  if (rate_ != other.rate_) return false;
  net_ -= other.net_;
  gross_ -= other.gross_;
  vat_ -= other.vat_;
  return true;
}
