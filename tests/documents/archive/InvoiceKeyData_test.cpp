// The line the archive copies for an invoice: its fields in order, three spaces apart, the
// amounts rounded by the run's precision and written with two decimals.

#include "documents/archive/InvoiceKeyData.h"

#include "documents/parts/DecimalPlaces.h"

#include <gtest/gtest.h>

namespace {

struct KeyDataCase {
  const char* name;
  int precision;
  double net, vat, gross;
  const char* expected;
};

TEST(InvoiceKeyData, TheClipboardLineOfAnInvoice) {
  const KeyDataCase cases[] = {
      {"plain invoice", 2, 100, 23, 123, "FV/1/2017   2017-12-15   FIRMA   KLIENT   100,00   23,00   123,00"},
      {"no thousands separator", 2, 1234567.8, 283950.59, 1518518.39,
       "FV/1/2017   2017-12-15   FIRMA   KLIENT   1234567,80   283950,59   1518518,39"},
      {"halves rounded up by the money rule", 2, 1.005, 0.2449593, 1.2499593,
       "FV/1/2017   2017-12-15   FIRMA   KLIENT   1,01   0,24   1,25"},
      {"whole złoty precision", 0, 1.5, 0.35, 1.85, "FV/1/2017   2017-12-15   FIRMA   KLIENT   2,00   0,00   2,00"},
      {"a correction's negative amounts", 2, -100, -23, -123,
       "FV/1/2017   2017-12-15   FIRMA   KLIENT   -100,00   -23,00   -123,00"},
  };
  for (const KeyDataCase& c : cases) {
    setDecimalPlaces(c.precision);
    const InvoiceKeyData invoice{QStringLiteral("FV/1/2017"), QDate(2017, 12, 15), QStringLiteral("FIRMA"),
                                 QStringLiteral("KLIENT"), c.net, c.vat, c.gross};
    EXPECT_EQ(invoiceKeyDataText(invoice), QString::fromUtf8(c.expected)) << c.name;
  }
  setDecimalPlaces(2);
}

}  // namespace
