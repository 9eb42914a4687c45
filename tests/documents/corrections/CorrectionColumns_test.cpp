// Which item columns a correction printout shows for each VAT procedure and the
// extra-columns flag, and where the VAT column stands.

#include "documents/corrections/CorrectionColumns.h"

#include <gtest/gtest.h>

namespace {

// One table of expected column sets drives the tests of both correction kinds: a case's procedure
// and extra flag go into the column function, and the flags it returns go on into vatColumnLeft().
// The EU test reuses the invoice cases with one flag changed, so an edit to the table affects both
// tests. The unit conversion is checked apart from them.
struct Case {
  int procedure;
  bool extra;
  CorrectionColumnFlags flags;
  int vatLeft;
};

// vatAmount, grossPrice, grossValue, netPrice, netValue, vatColumns, moveVat, narrowGross, grossBasis
const Case kInvoiceCases[] = {
    {0, false, {true, false, true, true, true, true, false, false, false}, 500},
    {0, true, {true, true, true, true, true, true, false, true, false}, 500},
    {1, false, {true, false, true, true, true, true, false, false, false}, 500},
    {3, false, {false, true, true, false, false, false, false, false, false}, 500},
    {6, true, {false, true, true, false, false, false, false, false, false}, 500},
    {7, false, {false, false, false, true, true, false, false, false, false}, 500},
    {7, true, {false, false, false, true, true, false, false, false, false}, 500},
    // Cash accounting and self-billing show the VAT amount and the tax by rate.
    {8, false, {true, true, true, false, false, true, true, false, true}, 300},
    {8, true, {true, true, true, false, true, true, true, false, true}, 460},
    {9, false, {true, true, true, false, false, true, true, false, true}, 300},
    {9, true, {true, true, true, false, true, true, true, false, true}, 460},
};

// The VAT column stays at 500 unless moveVat is set. Then it stands at 300, or at 460 when the net
// value is shown too, as with procedure 8 and extra columns.
TEST(CorrectionColumns, AnInvoiceCorrectionShowsTheColumnsOfItsProcedure) {
  for (const Case& c : kInvoiceCases) {
    SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << (c.extra ? " with" : " without") << " extra");
    const CorrectionColumnFlags flags = invoiceCorrectionColumns(c.procedure, c.extra);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(vatColumnLeft(flags), c.vatLeft);
  }
}

TEST(CorrectionColumns, AnEUCorrectionNeverNarrowsTheGrossPrice) {
  for (const Case& c : kInvoiceCases) {
    SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << (c.extra ? " with" : " without") << " extra");
    CorrectionColumnFlags expected = c.flags;
    // Only procedure 0 with extra columns has this flag set in the table, so that is the one case
    // where the two kinds differ.
    expected.narrowGross = false;
    const CorrectionColumnFlags flags = euCorrectionColumns(c.procedure, c.extra);
    EXPECT_EQ(flags, expected);
    EXPECT_EQ(vatColumnLeft(flags), c.vatLeft);
  }
}

// Converts to millimetres by 25.4 / 96: 500 units give 132.29 and 52 give 13.76. The tolerance is
// there because these two are rounded to hundredths.
TEST(CorrectionColumns, TemplateUnitsAreNinetySixToTheInch) {
  EXPECT_DOUBLE_EQ(templateUnits(96), 25.4);
  EXPECT_NEAR(templateUnits(500), 132.29, 0.01);
  EXPECT_NEAR(templateUnits(52), 13.76, 0.01);
}

}  // namespace
