// The numbering format as the pattern builder splits and builds it, and the check before a
// scheme is saved.

#include "core/convert/Converter.h"
#include "records/numbering/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

// A fixed day keeps the previews stable: the month gives 03 and the year 2017 or 17.
const QDate kToday(2017, 3, 5);

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(NumberFormat, BuildsTheFormatAndItsPreview) {
  struct Case {
    NumberFormatParts parts;
    const char* format;
    const char* preview;  // counter 1 on 5 March 2017
  };
  NumberFormatParts invoice;
  invoice.prefix = u("FV");
  invoice.number = u("NNNN");
  // Without the month its field and its slash both go: FV/#NNNN/#YY/K.
  invoice.withMonth = false;
  invoice.year = u("YY");
  invoice.suffix = u("K");
  // 20 characters of prefix and three fields of 6 with their slashes make 38, which is over the
  // limit.
  NumberFormatParts longest;
  longest.prefix = QString(20, QLatin1Char('P'));
  longest.number = u("NNNN");
  longest.month = u("MMMM");
  // 16 characters of prefix, then 4, 4 and 6 for the default fields, make 30, which must still
  // fit.
  NumberFormatParts sixteen;
  sixteen.prefix = QString(16, QLatin1Char('P'));
  const Case cases[] = {
      {NumberFormatParts{}, "#NN/#MM/#YYYY", "01/03/2017"},
      {invoice, "FV/#NNNN/#YY/K", "FV/0001/17/K"},
      {longest, "PPPPPPPPPPPPPPPPPPPP/#NNNN/#MMMM/#YYYY", nullptr},
      {sixteen, "PPPPPPPPPPPPPPPP/#NN/#MM/#YYYY", nullptr},
  };
  for (const Case& c : cases) {
    const QString format = buildNumberFormat(c.parts);
    EXPECT_EQ(format, u(c.format));
    // The two long formats are there for their length and have no preview.
    if (c.preview) EXPECT_EQ(expandNumberFormat(1, kToday, format), u(c.preview));
  }
  EXPECT_EQ(buildNumberFormat(longest).size(), 38);
  // The builder does not cut a long format, so its caller has to compare the length with the
  // limit.
  EXPECT_GT(buildNumberFormat(longest).size(), kMaxNumberFormatLength);
  EXPECT_LE(buildNumberFormat(sixteen).size(), kMaxNumberFormatLength);
}

// Each format opened in the builder shows its parts and builds itself again.
TEST(NumberFormat, SplitsAFormatIntoItsParts) {
  struct Case {
    const char* format;
    const char* prefix;
    const char* number;
    bool withMonth;
    const char* month;
    const char* year;
    const char* suffix;
    // May differ from the format opened, because the builder knows fewer forms than a format can
    // hold.
    const char* rebuilt;
  };
  // A missing field falls back to NN, MM or YYYY, with withMonth telling whether the month is
  // used. Six N shrink to four, five M do not count as a month, and a year other than YY becomes
  // YYYY. Of the prefix A/B only A is kept.
  const Case cases[] = {
      {"FV/#N/#YY", "FV", "N", false, "MM", "YY", "", "FV/#N/#YY"},
      {"A/#NN/#MM/#YYYY/B", "A", "NN", true, "MM", "YYYY", "B", "A/#NN/#MM/#YYYY/B"},
      {"#N/#MM/#YYYY", "", "N", true, "MM", "YYYY", "", "#N/#MM/#YYYY"},
      {"#NNNNNN/#MMMMM/#YYY", "", "NNNN", false, "MM", "YYYY", "", "#NNNN/#YYYY"},
      {"A/B/#NN/#M/#Y", "A", "NN", true, "M", "YYYY", "", "A/#NN/#M/#YYYY"},
      {"#MM-#YY", "", "NN", true, "MM", "YY", "", "#NN/#MM/#YY"},
      {" X /#NN/#YYYY/ SK ", "X", "NN", false, "MM", "YYYY", "SK", "X/#NN/#YYYY/SK"},
      {"X#/#NN/#YYYY/S#K", "", "NN", false, "MM", "YYYY", "", "#NN/#YYYY"},  // '#' before the '/'s
  };
  for (const Case& c : cases) {
    const NumberFormatParts parts = parseNumberFormat(u(c.format));
    EXPECT_EQ(parts.prefix, u(c.prefix)) << c.format;
    EXPECT_EQ(parts.number, u(c.number)) << c.format;
    EXPECT_EQ(parts.withMonth, c.withMonth) << c.format;
    EXPECT_EQ(parts.month, u(c.month)) << c.format;
    EXPECT_EQ(parts.year, u(c.year)) << c.format;
    EXPECT_EQ(parts.suffix, u(c.suffix)) << c.format;
    // Rebuilding joins the parts with '/' and adds what was missing: #MM-#YY comes back as
    // #NN/#MM/#YY.
    EXPECT_EQ(buildNumberFormat(parts), u(c.rebuilt)) << c.format;
  }
}

TEST(NumberFormat, ASchemeNeedsItsCounterAndYearAndForAMonthlyRestartItsMonth) {
  struct Case {
    const char* format;
    bool monthly;
    NumberFormatCheck check;
  };
  // FV/#NNN/#YY passes for a yearly scheme but not for a monthly one, where each month would begin
  // with the same 001/17 again.
  const Case cases[] = {
      {"FV/#NNN/#YY", true, NumberFormatCheck::MonthMissing},
      {"FV/#NNN/#YY", false, NumberFormatCheck::Ok},
      {"#N-#M", false, NumberFormatCheck::NumberOrYearMissing},
      {"#N-#M", true, NumberFormatCheck::NumberOrYearMissing},
      {"#MM/#YYYY", false, NumberFormatCheck::NumberOrYearMissing},
      {"#n/#mm/#yyyy", false, NumberFormatCheck::NumberOrYearMissing},  // letters are case-sensitive
      {"#N/#MM/#YYYY", true, NumberFormatCheck::Ok},
  };
  for (const Case& c : cases) EXPECT_EQ(validateNumberFormat(u(c.format), c.monthly), c.check) << c.format;
  // The examples the numbering dialog shows.
  EXPECT_EQ(expandNumberFormat(7, kToday, u("#N/#MM/#YYYY")), u("7/03/2017"));
  // The count of N is a minimum width: 7 becomes 007 under #NNN but stays 7 under #N.
  EXPECT_EQ(expandNumberFormat(7, kToday, u("FV/#NNN/#YY")), u("FV/007/17"));
}
