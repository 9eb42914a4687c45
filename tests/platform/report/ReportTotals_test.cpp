// Totals of a register: page sums, the sum carried over from earlier pages, the running
// total from the start of the year, and group bands with their own sums and counts.
#include "platform/report/LayoutCheck.h"
#include "platform/report/ValueFormat.h"
#include "platform/text/Formats.h"

#include "ReportTestSupport.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using platform::MemoryDataset;
using platform::ReportDataAdapter;

namespace {

// The raw string needs the X delimiter because the group key contains )" itself, which would end a
// plain one. The totals differ in when they restart: per page, per month group, or not at all,
// with tNettoRok also starting from a variable. The texts' fixed beginnings, such as "netto " and
// "Suma strony: ", are what the tests recognise them by, so both must change together.
const char* const kRegister = R"X(<report name="Rejestr">
  <page orientation="landscape" margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
  <variables><variable name="dPoczatekRoku" type="double"/></variables>
  <datasets><dataset name="ReportData" fields="NR_LUMENO DATA_SPRZEDAZY KWOTA_NETTO KWOTA_VAT"/></datasets>
  <totals>
    <total name="tNettoStrony" dataset="ReportData" value="ReportData.KWOTA_NETTO" reset="page"/>
    <total name="tVatStrony" dataset="ReportData" value="ReportData.KWOTA_VAT" reset="page"/>
    <total name="tNettoNarastajaco" dataset="ReportData" value="ReportData.KWOTA_NETTO"/>
    <total name="tNettoRok" dataset="ReportData" value="ReportData.KWOTA_NETTO" start="dPoczatekRoku"/>
    <total name="tNettoMiesiaca" dataset="ReportData" value="ReportData.KWOTA_NETTO" reset="group" group="miesiac"/>
    <total name="tDokumentowMiesiaca" dataset="ReportData" function="count" reset="group" group="miesiac"/>
  </totals>
  <master dataset="ReportData">
    <header height="6" repeat="true">
      <text x="0" y="0" width="40" height="6" bold="true">Numer</text>
      <text x="40" y="0" width="40" height="6" bold="true">Data</text>
    </header>
    <group name="miesiac" key="date(ReportData.DATA_SPRZEDAZY, 'MM.yyyy')">
      <group-header height="7" repeat="true">
        <text x="0" y="1" width="120" height="6" bold="true">Miesiąc [date(ReportData.DATA_SPRZEDAZY, 'MM.yyyy')]</text>
      </group-header>
      <group-footer height="7">
        <text x="0" y="1" width="200" height="6">Razem miesiąc: [money(tNettoMiesiaca)] netto, dokumentów [tDokumentowMiesiaca]</text>
      </group-footer>
    </group>
    <data height="5">
      <text x="0" y="0" width="40" height="5">[ReportData.NR_LUMENO]</text>
      <text x="40" y="0" width="40" height="5" format="date">[ReportData.DATA_SPRZEDAZY]</text>
      <text x="80" y="0" width="60" height="5" align="right">netto [money(ReportData.KWOTA_NETTO)]</text>
      <text x="140" y="0" width="60" height="5" align="right">VAT [money(ReportData.KWOTA_VAT)]</text>
    </data>
  </master>
  <page-header height="7" pages="not-first">
    <text x="0" y="0" width="277" height="6" align="right">Z przeniesienia: [money(tNettoNarastajaco)]</text>
  </page-header>
  <page-footer height="14">
    <text x="0" y="1" width="277" height="6" align="right">Suma strony: [money(tNettoStrony)] / [money(tVatStrony)]</text>
    <text x="0" y="7" width="277" height="6" align="right">Razem od początku roku: [money(tNettoRok)]</text>
  </page-footer>
</report>)X";

// The amount printed after the prefix ("netto 1 234,56"; its digit groups joined by no-break spaces).
double amountAfter(const QString& text, const QString& prefix) {
  // The number ends at the first ordinary space. Its digit groups are joined by no-break spaces,
  // so they survive the cut and are removed afterwards: "netto 1 234,56" gives 1234.56.
  QString number = text.mid(prefix.size()).trimmed().section(u' ', 0, 0);
  number.remove(QChar(platform::kNoBreakSpace));
  // An unreadable amount becomes NAN, which spreads through the sum it is added to instead of
  // counting silently as zero.
  return platform::parseFloat(number).value_or(NAN);
}

// Formats the sums made by hand with two decimals, so they can be compared with the printed texts
// as strings.
QString money(double value) { return platform::formatGrouped(value, 2); }

class RegisterTest : public ::testing::Test {
 protected:
  RegisterTest()
      : rows({"NR_LUMENO", "DATA_SPRZEDAZY", "KWOTA_NETTO", "KWOTA_VAT"}), adapter(QStringLiteral("ReportData")) {
    // 230 documents over three months, amounts with every grosz.
    for (int i = 0; i < 230; ++i) {
      // Net amounts are rounded to the grosz, so adding the printed values gives the same sum as
      // adding the stored ones. The first rows are 100.00, 137.20 and 174.40.
      const double net = std::round((100 + i * 37.13 + (i % 7) * 0.07) * 100) / 100;
      // Integer division spreads the rows over 91 days without ever going back: row 0 falls on 1
      // October and row 229 on day 90, 30 December. Each month is thus one unbroken run of rows,
      // as the grouping needs.
      const QDate date = QDate(2017, 10, 1).addDays(i * 91 / 230);
      // VAT is 23% rounded to the grosz: 137.20 gives 31.56.
      rows.addRow({QStringLiteral("%1/2017").arg(i + 1), date, net, std::round(net * 23) / 100});
    }
    adapter.bind(&rows);
    report = reportFromXml(QString::fromUtf8(kRegister));
    report->addDataset(&adapter);
    report->setVariable(QStringLiteral("dPoczatekRoku"), 125000.37);
  }
  MemoryDataset rows;
  ReportDataAdapter adapter;
  std::unique_ptr<platform::Report> report;
};

TEST_F(RegisterTest, PageSumsAndCarriedTotalsEqualTheColumnsAddedByHand) {
  const auto& prepared = report->prepare();
  // Several pages are needed for the carried-over sums to be tested at all.
  ASSERT_GE(prepared.pageCount(), 4);
  double carried = 0;
  int rowsSeen = 0;
  for (int p = 0; p < prepared.pageCount(); ++p) {
    const auto& page = prepared.pages[p];
    double net = 0, vat = 0;
    QString pageSum, yearSum, carriedText;
    for (const auto& item : page.items) {
      const QString text = item.text();
      // Only data rows begin with "netto "; the month footer has the word further on, so it is not
      // added in.
      if (text.startsWith(QStringLiteral("netto "))) {
        net += amountAfter(text, QStringLiteral("netto "));
        ++rowsSeen;
      } else if (text.startsWith(QStringLiteral("VAT "))) {
        vat += amountAfter(text, QStringLiteral("VAT "));
      } else if (text.startsWith(QStringLiteral("Suma strony: "))) {
        pageSum = text;
      } else if (text.startsWith(QStringLiteral("Razem od początku roku: "))) {
        yearSum = text;
      } else if (text.startsWith(QStringLiteral("Z przeniesienia: "))) {
        carriedText = text;
      }
    }
    EXPECT_EQ(pageSum, QStringLiteral("Suma strony: %1 / %2").arg(money(net), money(vat))) << "page " << p + 1;
    // The header carries the sum of the earlier pages only, so it is compared before this page is
    // added. The template leaves it off the first page.
    if (p > 0) EXPECT_EQ(carriedText, QStringLiteral("Z przeniesienia: %1").arg(money(carried))) << "page " << p + 1;
    // The footer's yearly total does include this page, so the addition comes before that check.
    // If page one held just 100.00 and 137.20, its footer would show 125237.57 and the next header
    // 237.20.
    carried += net;
    EXPECT_EQ(yearSum, QStringLiteral("Razem od początku roku: %1").arg(money(125000.37 + carried))) << "page " << p + 1;
  }
  // Guards against rows lost or printed twice, which page sums agreeing with their own rows would
  // not reveal.
  EXPECT_EQ(rowsSeen, 230);
  EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();
}

TEST_F(RegisterTest, EachMonthHasItsHeaderAndAFooterWithItsOwnSumAndCount) {
  const auto& prepared = report->prepare();
  std::map<QString, std::pair<double, int>> byHand;  // month -> sum, count
  QStringList footers, headersInOrder;
  // Kept across pages, because a month's rows or its footer may continue on the next one.
  QString month;
  for (int p = 0; p < prepared.pageCount(); ++p) {
    bool headerOnPage = false;
    for (const auto& item : prepared.pages[p].items) {
      const QString text = item.text();
      if (text.startsWith(QStringLiteral("Miesiąc "))) {
        headersInOrder.push_back(text);
        headerOnPage = true;
        // "Miesiąc " is 8 characters long, so what remains is the month, such as "10.2017".
        month = text.mid(8);
      } else if (text.startsWith(QStringLiteral("netto "))) {
        EXPECT_TRUE(headerOnPage) << "rows of a month without its header on page " << p + 1;
        // Set even after a failure, so a page without its header is reported once and not for
        // every row.
        headerOnPage = true;
        byHand[month].first += amountAfter(text, QStringLiteral("netto "));
        byHand[month].second += 1;
      } else if (text.startsWith(QStringLiteral("Razem miesiąc: "))) {
        // The footer is labelled with the month last announced by a header, so one printed under
        // the wrong month will not match.
        footers.push_back(QStringLiteral("%1: %2").arg(month, text));
      }
    }
  }
  QStringList expected;
  // The map sorts its keys as text. With one year and months 10 to 12 this is also the printing
  // order, which the list comparison relies on.
  for (const auto& [key, sums] : byHand)
    expected.push_back(QStringLiteral("%1: Razem miesiąc: %2 netto, dokumentów %3").arg(key, money(sums.first)).arg(sums.second));
  ASSERT_EQ(byHand.size(), 3u);
  EXPECT_EQ(footers, expected);
  // A month running onto the next page repeats its header there.
  const qsizetype printed = headersInOrder.size();
  // The count was taken before duplicates are dropped: three distinct headers but more printed
  // means at least one was repeated.
  headersInOrder.removeDuplicates();
  EXPECT_EQ(headersInOrder.size(), 3);
  EXPECT_GT(printed, 3);
}

}  // namespace
