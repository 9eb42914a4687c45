/*
 * Lays out small XML fragments and compares what layoutFaults reports with the fault expected, or
 * with an empty list for a layout that must pass. Each fragment goes through a real prepare, so
 * the check sees measured texts and final positions and not the XML.
 */
#include "platform/report/LayoutCheck.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The fragment becomes the body of a title band. Margins of 10 mm on both sides leave 190 mm, and
// x counts from the left margin.
QStringList faultsOf(const QString& objects) {
  auto report = reportFromXml(QStringLiteral("<report name=\"T\"><page margin-left=\"10\" margin-right=\"10\"/>"
                                             "<title height=\"40\">%1</title></report>")
                                  .arg(objects));
  return platform::layoutFaults(report->prepare());
}

TEST(LayoutCheck, FindsWordsThatOverprintAreCutOrBrokenAndObjectsOutsideTheMargins) {
  // The first pair shares x 20 to 60 and y 1 to 5. The page text ends at 150 + 60 = 210, 20 mm
  // past the limit, and the line at 195.
  const struct {
    const char* objects;
    const char* fault;
  } cases[] = {
      // Two texts on one spot.
      {"<text x=\"0\" y=\"0\" width=\"60\" height=\"5\">Razem do zapłaty</text>"
       "<text x=\"20\" y=\"1\" width=\"60\" height=\"5\">1 234,56 zł</text>",
       "nachodzi na"},
      // A line that does not wrap and is wider than its box is cut off.
      {"<text x=\"0\" y=\"0\" width=\"20\" height=\"5\" wrap=\"false\">PKO BP 12 1020 2892 0000 5102</text>", "nie mieści się"},
      // A number wider than its narrow cell broken between lines.
      {"<text x=\"0\" y=\"0\" width=\"6\" height=\"5\">12345678</text>", "przełamane"},
      // Beyond the right margin (190 mm of a 210 mm sheet).
      {"<text x=\"150\" y=\"0\" width=\"60\" height=\"5\" align=\"right\">Strona 1 z 1</text>", "poza marginesy"},
      {"<line x1=\"0\" y1=\"5\" x2=\"195\" y2=\"5\"/>", "poza marginesy"},
  };
  for (const auto& c : cases) {
    const QStringList faults = faultsOf(QString::fromUtf8(c.objects));
    EXPECT_TRUE(faults.join(u'\n').contains(QString::fromUtf8(c.fault))) << c.objects << "\n" << faults.join(u'\n').toStdString();
  }
}

TEST(LayoutCheck, PassesTextsSideBySideAndAboveEachOther) {
  // Boxes that only touch are no fault: the first ends at x 60 and y 5, just where its neighbours
  // begin. The last text may wrap between words.
  EXPECT_EQ(faultsOf(QStringLiteral("<text x=\"0\" y=\"0\" width=\"60\" height=\"5\">Razem do zapłaty</text>"
                                    "<text x=\"60\" y=\"0\" width=\"30\" height=\"5\" align=\"right\">1 234,56 zł</text>"
                                    "<text x=\"0\" y=\"5\" width=\"90\" height=\"5\">Słownie: tysiąc dwieście</text>"
                                    "<text x=\"0\" y=\"10\" width=\"30\" height=\"5\">długie słowa zawinięte w kolumnie</text>")),
            QStringList());
}

}  // namespace
