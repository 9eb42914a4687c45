// The sales chart: monthly bars from a dataset with a money axis, one page per year
// appended to the prepared report, drawn as vectors with extractable labels.
#include "platform/report/LayoutCheck.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ValueFormat.h"

#include "ReportTestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using platform::PreparedItem;

namespace {

const char* const kChart = R"X(<report name="Wykres" title="Wykres sprzedaży">
  <variables><variable name="sRok" type="text"/></variables>
  <title height="150">
    <text x="0" y="0" width="190" height="10" font-size="16" bold="true">Sprzedaż netto w roku [sRok]</text>
    <chart name="wykres" x="0" y="15" width="190" height="120" dataset="Wykresy" value="Wykresy.KWOTA"
           category="Wykresy.MIESIAC"
           labels="Styczeń,Luty,Marzec,Kwiecień,Maj,Czerwiec,Lipiec,Sierpień,Wrzesień,Październik,Listopad,Grudzień"/>
  </title>
</report>)X";

const QStringList kMonths = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                             "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

class ChartTest : public ::testing::Test {
 protected:
  ChartTest() : months({"MIESIAC", "KWOTA"}), adapter(QStringLiteral("Wykresy")) {
    adapter.bind(&months);
    report = reportFromXml(QString::fromUtf8(kChart));
    report->addDataset(&adapter);
  }
  // Twelve months of a year, as the chart's work table holds them.
  void fill(const std::vector<double>& amounts) {
    months.clear();
    for (int m = 1; m <= 12; ++m) months.addRow({m, amounts[static_cast<size_t>(m - 1)]});
  }
  platform::MemoryDataset months;
  platform::ReportDataAdapter adapter;
  std::unique_ptr<platform::Report> report;
};

std::vector<const PreparedItem*> bars(const platform::PreparedPage& page) {
  std::vector<const PreparedItem*> found;
  for (const auto& item : page.items)
    if (item.kind == PreparedItem::Kind::Rect && item.fill.isValid()) found.push_back(&item);
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->rect.left() < b->rect.left(); });
  return found;
}

TEST_F(ChartTest, ThreeYearsGiveThreeAppendedPagesOfTwelveProportionalBars) {
  const std::vector<std::vector<double>> years = {
      {0, 0, 1200.5, 0, 0, 0, 0, 0, 0, 0, 0, 48210.99},                                       // sales in March and December
      {15000, 22000.4, 18000, 9000, 31000, 27000.25, 12000, 8000, 26000, 35000, 41000, 52000},  // every month
      {5300.1, 6100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  const QStringList labels = {"2015", "2016", "2017"};
  for (size_t y = 0; y < years.size(); ++y) {
    fill(years[y]);
    report->setVariable(QStringLiteral("sRok"), labels[static_cast<int>(y)]);
    report->prepare(/*append=*/y > 0);
  }
  const auto& prepared = report->prepared();
  ASSERT_EQ(prepared.pageCount(), 3);
  for (size_t y = 0; y < years.size(); ++y) {
    const auto& page = prepared.pages[y];
    EXPECT_EQ(textItems(page, QStringLiteral("Sprzedaż netto w roku %1").arg(labels[static_cast<int>(y)])).size(), 1u);
    for (const QString& month : kMonths) EXPECT_EQ(textItems(page, month).size(), 1u) << month.toStdString();
    const auto found = bars(page);
    ASSERT_EQ(found.size(), 12u);
    const auto& amounts = years[y];
    const size_t highest = static_cast<size_t>(std::max_element(amounts.begin(), amounts.end()) - amounts.begin());
    for (size_t m = 0; m < 12; ++m) {
      EXPECT_NEAR(found[m]->rect.height() / found[highest]->rect.height(), amounts[m] / amounts[highest], 0.002) << m;
      // The amount of a month with sales stands above its bar.
      if (amounts[m] > 0) EXPECT_EQ(textItems(page, platform::formatGrouped(amounts[m], 2)).size(), 1u) << m;
    }
    // The value axis counts in round steps of money from 0 up past the highest bar.
    EXPECT_EQ(textItems(page, QStringLiteral("0")).size(), 1u);
  }
  EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();

  // In the PDF the chart is drawn, not pasted as a picture, and its labels are text.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("wykres.pdf"));
  ASSERT_TRUE(platform::writePdf(prepared, path));
  const QString text = pdfText(path);
  for (const char* expected : {"Październik", "Sprzedaż netto w roku 2016", "48 210,99", "50 000"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  QProcess images;
  images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
  images.waitForFinished(20000);
  EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size(), 2);  // the list's heading only
}

TEST_F(ChartTest, PreparingWithoutAppendStartsAgain) {
  fill(std::vector<double>(12, 100.0));
  report->prepare();
  report->prepare(true);
  EXPECT_EQ(report->prepared().pageCount(), 2);
  EXPECT_EQ(report->prepare().pageCount(), 1);
}

}  // namespace
