/*
 * Computes a ware's net and gross price as texts and checks the entries of a collective package.
 * The basis price is normalised first and the other one derived from that rounded text, so a pair
 * agrees with what the editor shows. Package prices run through this twice, per piece and again
 * after multiplying; unit prices come back by division. No state is kept between calls.
 */
#include "records/wares/WarePrices.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"
#include "records/wares/Ware.h"

namespace {

constexpr int kPriceDecimals = 2;

QString priceText(double value) { return formatFixed(value, kPriceDecimals); }

// A text that is no number counts as 0.
double priceOf(const QString& text) { return platform::parseFloat(text).value_or(0.0); }

}  // namespace

WarePriceTexts recalculateWarePrices(PriceBasis basis, const WarePriceTexts& prices, const QString& vatRate) {
  WarePriceTexts result;
  if (basis == PriceBasis::Gross) {
    result.gross = normalizeMoneyText(prices.gross, kPriceDecimals);
    result.net = netTextFromGross(result.gross, vatRate, kPriceDecimals);
  } else {
    result.net = normalizeMoneyText(prices.net, kPriceDecimals);
    result.gross = grossTextFromNet(result.net, vatRate, kPriceDecimals);
  }
  return result;
}

WarePriceTexts unitPriceTexts(const Ware& ware) {
  // Never below 1, so a ware without a piece count is not divided by zero.
  const int pieces = ware.getPackageContentQuantity() > 1 ? ware.getPackageContentQuantity() : 1;
  return {priceText(ware.getNet() / pieces), priceText(ware.getGross() / pieces)};
}

WarePriceTexts packagePriceTexts(PriceBasis basis, const WarePriceTexts& unitPrices, const QString& vatRate, int pieces,
                                 const Ware& stored) {
  const bool storedPackage = stored.getPackageContentQuantity() > 1;
  // Three pieces stored at 10,00 net show 3,33 each, and multiplying back would save 9,99.
  // Unchanged entries therefore return the stored 10,00.
  if (storedPackage && pieces == stored.getPackageContentQuantity() && vatRate == stored.getVatRate() &&
      recalculateWarePrices(basis, unitPrices, vatRate) == unitPriceTexts(stored))
    return {priceText(stored.getNet()), priceText(stored.getGross())};
  const WarePriceTexts unit = recalculateWarePrices(basis, unitPrices, vatRate);
  WarePriceTexts package = unit;
  // Only the basis price is multiplied; the other is recomputed below from the total. Ten pieces
  // at 0,33 net and 23% give 3,30 and 4,06, whereas ten times the unit gross 0,41 would give 4,10.
  if (basis == PriceBasis::Gross)
    package.gross = priceText(priceOf(unit.gross) * pieces);
  else
    package.net = priceText(priceOf(unit.net) * pieces);
  return recalculateWarePrices(basis, package, vatRate);
}

PackageProblem checkPackage(const QString& contentIdent, const QString& piecesText) {
  if (contentIdent.trimmed().isEmpty()) return PackageProblem::NoContent;
  if (piecesText.trimmed().isEmpty()) return PackageProblem::NoPieces;
  const std::optional<int> pieces = platform::parseInt(piecesText);
  // "abc", "1" and "-3" all end here; 2 is the smallest package.
  if (!pieces || *pieces < 2) return PackageProblem::TooFewPieces;
  return PackageProblem::None;
}
