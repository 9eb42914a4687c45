#pragma once

#include <QString>

class Ware;

// The net and gross price of a ware as its editor shows them: two decimals, decimal comma,
// no thousands separator.
struct WarePriceTexts {
  QString net;
  QString gross;
  bool operator==(const WarePriceTexts&) const = default;
};

// Which of the two prices the user types: the other one follows from the VAT rate.
enum class PriceBasis { Net = 0, Gross = 1 };

// The basis price normalised (a text that is no amount becomes "0,00") and the other price
// computed from it at 2 decimals, whatever the program's precision; "zw.", "nd.", "np.",
// an empty or unreadable rate count as 0, so both prices are then equal.
WarePriceTexts recalculateWarePrices(PriceBasis basis, const WarePriceTexts& prices, const QString& vatRate);

// The unit prices an editor starts from for a stored ware: its own prices, or for a
// collective package its stored prices divided by its pieces (a package is stored with
// the unit price times the pieces).
WarePriceTexts unitPriceTexts(const Ware& ware);

// The prices a collective package is saved with: the basis unit price times the pieces,
// the other price computed from it. A stored package whose unit prices, pieces and rate
// were left as the editor showed them keeps its stored prices, so that opening and saving
// it again never moves them by a rounding of the division.
WarePriceTexts packagePriceTexts(PriceBasis basis, const WarePriceTexts& unitPrices, const QString& vatRate, int pieces,
                                 const Ware& stored);

// What keeps a collective package from being saved, in the order the editor checks it.
enum class PackageProblem { None, NoContent, NoPieces, TooFewPieces };
PackageProblem checkPackage(const QString& contentIdent, const QString& piecesText);
