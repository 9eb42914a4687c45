// The prices of the ware editor: the basis price normalised, the other one computed at two
// decimals, and a collective package priced as its unit price times its pieces.

#include "records/wares/Ware.h"
#include "records/wares/WarePrices.h"

#include <gtest/gtest.h>

namespace {

Ware package(const QString& ident, double net, double gross, int pieces, const QString& vat = QStringLiteral("23")) {
  return Ware(ident, QStringLiteral("Paczka"), {}, QStringLiteral("op."), {}, {}, 0, -1, net, gross, vat, {}, pieces,
              QStringLiteral("JEDEN"), ident, false);
}

}  // namespace

TEST(WarePrices, TheOtherPriceFollowsFromTheRate) {
  struct Case {
    PriceBasis basis;
    const char* net;
    const char* gross;
    const char* vat;
    const char* wantNet;
    const char* wantGross;
  };
  const Case cases[] = {
      {PriceBasis::Net, "100", "", "23", "100,00", "123,00"},
      {PriceBasis::Gross, "", "123", "23", "100,00", "123,00"},
      {PriceBasis::Net, "1 000.5", "", "23", "1000,50", "1230,62"},
      {PriceBasis::Net, "10", "99", "zw.", "10,00", "10,00"},
      {PriceBasis::Net, "10", "99", "nd.", "10,00", "10,00"},
      {PriceBasis::Gross, "99", "10", "np.", "10,00", "10,00"},
      {PriceBasis::Net, "abc", "5", "8", "0,00", "0,00"},
      {PriceBasis::Net, "0,01", "", "23", "0,01", "0,01"},   // 0,0123 rounds down
      {PriceBasis::Net, "0,05", "", "23", "0,05", "0,06"},   // 0,0615 rounds up
      {PriceBasis::Gross, "", "1,23", "", "1,23", "1,23"},   // no rate: equal
  };
  for (const Case& c : cases) {
    const WarePriceTexts got = recalculateWarePrices(c.basis, {QString::fromUtf8(c.net), QString::fromUtf8(c.gross)},
                                                     QString::fromUtf8(c.vat));
    EXPECT_EQ(got.net, QString::fromUtf8(c.wantNet)) << c.net << " " << c.gross << " " << c.vat;
    EXPECT_EQ(got.gross, QString::fromUtf8(c.wantGross)) << c.net << " " << c.gross << " " << c.vat;
  }
}

// 6 pieces of a unit at net 10,00 (23 %): 60,00 / 73,80; the stored package reopens on its
// unit prices and, saved again untouched, keeps 60,00 / 73,80 in either basis.
TEST(WarePrices, APackageIsItsUnitPriceTimesItsPiecesAndReopensOnTheUnitPrice) {
  const Ware none;
  const WarePriceTexts saved = packagePriceTexts(PriceBasis::Net, {QStringLiteral("10,00"), {}}, QStringLiteral("23"), 6, none);
  EXPECT_EQ(saved, (WarePriceTexts{QStringLiteral("60,00"), QStringLiteral("73,80")}));

  const Ware stored = package(QStringLiteral("PACZKA"), 60.0, 73.8, 6);
  const WarePriceTexts unit = unitPriceTexts(stored);
  EXPECT_EQ(unit, (WarePriceTexts{QStringLiteral("10,00"), QStringLiteral("12,30")}));
  for (PriceBasis basis : {PriceBasis::Net, PriceBasis::Gross})
    EXPECT_EQ(packagePriceTexts(basis, unit, QStringLiteral("23"), 6, stored), saved) << int(basis);

  // A package whose price does not divide evenly keeps it when saved untouched; a new unit
  // price or another number of pieces prices it anew.
  const Ware uneven = package(QStringLiteral("TRZY"), 10.0, 12.3, 3);
  const WarePriceTexts unevenUnit = unitPriceTexts(uneven);
  EXPECT_EQ(unevenUnit.net, QStringLiteral("3,33"));
  EXPECT_EQ(packagePriceTexts(PriceBasis::Net, unevenUnit, QStringLiteral("23"), 3, uneven),
            (WarePriceTexts{QStringLiteral("10,00"), QStringLiteral("12,30")}));
  EXPECT_EQ(packagePriceTexts(PriceBasis::Net, unevenUnit, QStringLiteral("23"), 4, uneven),
            (WarePriceTexts{QStringLiteral("13,32"), QStringLiteral("16,38")}));
  EXPECT_EQ(packagePriceTexts(PriceBasis::Net, {QStringLiteral("4"), {}}, QStringLiteral("23"), 3, uneven),
            (WarePriceTexts{QStringLiteral("12,00"), QStringLiteral("14,76")}));
  // A single ware's unit prices are its own.
  const Ware single(QStringLiteral("A"), {}, {}, {}, {}, {}, 0, -1, 7.5, 9.23, QStringLiteral("23"), {}, 1,
                    QStringLiteral("A"), QStringLiteral("A"), false);
  EXPECT_EQ(unitPriceTexts(single), (WarePriceTexts{QStringLiteral("7,50"), QStringLiteral("9,23")}));
}

TEST(WarePrices, APackageNeedsItsWareAndAtLeastTwoPieces) {
  struct Case {
    const char* content;
    const char* pieces;
    PackageProblem problem;
  };
  const Case cases[] = {
      {"", "6", PackageProblem::NoContent},   {" ", "", PackageProblem::NoContent},
      {"JEDEN", "", PackageProblem::NoPieces}, {"JEDEN", "1", PackageProblem::TooFewPieces},
      {"JEDEN", "0", PackageProblem::TooFewPieces}, {"JEDEN", "-4", PackageProblem::TooFewPieces},
      {"JEDEN", "2", PackageProblem::None},   {"JEDEN", " 12 ", PackageProblem::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(checkPackage(QString::fromUtf8(c.content), QString::fromUtf8(c.pieces)), c.problem)
        << c.content << " / " << c.pieces;
}
