#include "ListsFixture.h"

#include "documents/lists/SalesChart.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportDataset.h"

using SalesChart = ListsFixture;

namespace {

// The text of every page prepared so far, one entry per page.
QStringList pageTexts(const platform::PreparedReport& prepared);

}  // namespace

// Sales only in March and December: twelve month rows, ten of them 0, in the work table.
TEST_F(SalesChart, MonthsWithoutSalesAreZero) {
  invoice(QStringLiteral("1/2016"), QDate(2016, 3, 10), 100);
  invoice(QStringLiteral("2/2016"), QDate(2016, 3, 20), 50.5);
  invoice(QStringLiteral("3/2016"), QDate(2016, 12, 31), 7);
  std::array<double, 12> months{};
  ASSERT_TRUE(monthlySales(2016, QString(), QString(), months));
  ASSERT_TRUE(lumenoWykresy::fillChartTable(months));
  // Read in a transaction of its own, as another reader sees the committed rows.
  auto reading = module->TempDatabase.newTransaction();
  const auto work = [&](const char* sql) { return module->TempDatabase.selectValue(QLatin1String(sql), {}, reading.get()); };
  EXPECT_EQ(work("SELECT COUNT(*) FROM WYKRES").toInt(), 12);
  EXPECT_EQ(work("SELECT COUNT(*) FROM WYKRES WHERE KWOTA = 0").toInt(), 10);
  EXPECT_DOUBLE_EQ(work("SELECT KWOTA FROM WYKRES WHERE MIESIAC = 3").toDouble(), 150.5);
  reading->commit();
  EXPECT_FALSE(monthlySales(2015, QString(), QString(), months));
}

// With the filter on, every year of the period that has sales gets its page, whole years
// whatever the months of the period; a seller that is not stored restricts nothing.
TEST_F(SalesChart, OnePagePerYearOfThePeriod) {
  invoice(QStringLiteral("1/2015"), QDate(2015, 1, 5), 100);  // before the period's first month: still 2015
  invoice(QStringLiteral("1/2016"), QDate(2016, 6, 1), 200);
  invoice(QStringLiteral("1/2017"), QDate(2017, 12, 1), 300, {{"ID_KONTRAHENTA", "K2"}});
  TestFilter filter;
  filter.filterOn = true;
  filter.from = QDate(2015, 11, 1);
  filter.to = QDate(2017, 2, 28);
  filter.sellerFilter = true;
  filter.seller = QStringLiteral("NIE-MA");
  lumenoWykresy chart(&filter);
  platform::Report* report = form.getReport(22);
  ASSERT_NE(report, nullptr);
  platform::MemoryDataset rows({QStringLiteral("MIESIAC"), QStringLiteral("KWOTA")});
  form.bindDataModuleDataset(QStringLiteral("Wykresy"), &rows);
  EXPECT_EQ(chart.prepareYears(*report, rows), QList<int>({2015, 2016, 2017}));
  const QStringList pages = pageTexts(report->prepared());
  ASSERT_EQ(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Sprzedaż netto w roku 2015")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Sprzedaż netto w roku 2017")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Razem w roku: 300,00 zł")));
  EXPECT_FALSE(pages[2].contains(QStringLiteral("Sprzedawca:")));

  // The buyer restriction counts when the buyer is stored.
  filter.buyerFilter = true;
  filter.buyer = QStringLiteral("K2");
  report = form.getReport(22);
  EXPECT_EQ(chart.prepareYears(*report, rows), QList<int>({2017}));
  EXPECT_TRUE(pageTexts(report->prepared())[0].contains(QStringLiteral("Nabywca: Piekarnia Bułeczka")));
  form.bindDataModuleDataset(QStringLiteral("Wykresy"), nullptr);
}

// No sales in any year charted: a message instead of an empty preview.
TEST_F(SalesChart, NoSalesIsSaidNotShown) {
  TestFilter filter;
  lumenoWykresy off(&filter);
  EXPECT_EQ(off.prepare(OutputMode::Preview), std::make_pair(false, QString()));
  filter.filterOn = true;
  lumenoWykresy on(&filter);
  EXPECT_EQ(on.prepare(OutputMode::Preview), std::make_pair(false, QString()));
  EXPECT_EQ(shownTexts(), QStringList({QStringLiteral("Brak sprzedaży w wybranym okresie."),
                                       QStringLiteral("Brak sprzedaży w wybranym okresie.")}));
}

namespace {

QStringList pageTexts(const platform::PreparedReport& prepared) {
  QStringList pages;
  for (const platform::PreparedPage& page : prepared.pages) {
    QStringList texts;
    for (const platform::PreparedItem& item : page.items)
      if (item.kind == platform::PreparedItem::Kind::Text) texts << item.text();
    pages << texts.join(u'\n');
  }
  return pages;
}

}  // namespace
