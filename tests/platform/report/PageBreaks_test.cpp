// Where the pages break: what a keep-together group takes along and what it leaves, a
// table's footer and heading on continuation pages, small tables that move whole, headings
// of long texts, page totals when rows move on, and page numbers filled in everywhere.
#include "platform/report/LayoutCheck.h"
#include "platform/report/ReaderCheck.h"

#include "ReportTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using platform::MemoryDataset;
using platform::PreparedPage;
using platform::PreparedReport;
using platform::ReportDataAdapter;

namespace {

// The page (0-based) that holds a text; -1 when none does.
int pageOf(const PreparedReport& report, const QString& text) {
  for (int p = 0; p < report.pageCount(); ++p)
    if (!textItems(report.pages[size_t(p)], text).empty()) return p;
  return -1;
}

// The number of items on the page whose text matches.
int countMatching(const PreparedPage& page, const QRegularExpression& pattern) {
  int count = 0;
  for (const QString& text : pageTexts(page))
    if (pattern.match(text).hasMatch()) ++count;
  return count;
}

// A report over one dataset "d" of numbered rows.
struct RowsReport {
  explicit RowsReport(const QString& xml, std::initializer_list<const char*> fields = {"N"})
      : rows([&] {
          QStringList names;
          for (const char* f : fields) names << QString::fromLatin1(f);
          return names;
        }()),
        adapter(QStringLiteral("d")) {
    adapter.bind(&rows);
    report = reportFromXml(xml);
    report->addDataset(&adapter);
  }
  const PreparedReport& prepare(int count) {
    rows.clear();
    for (int i = 1; i <= count; ++i) rows.addRow({i});
    return report->prepare();
  }
  MemoryDataset rows;
  ReportDataAdapter adapter;
  std::unique_ptr<platform::Report> report;
};

// A document: a title, blocks of its own, a short table and a closing group that keeps the
// last two rows of the table right before it.
const char* const kDocument = R"X(<report name="Dokument">
  <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
  <title height="30"><text x="0" y="0" width="190" height="8" font-size="14">Faktura VAT</text></title>
  <band name="Strony" height="%3"><text x="0" y="0" width="90" height="6">Sprzedawca i nabywca</text></band>
  <master dataset="d">
    <header name="Naglowek" height="8" repeat="true"><text x="0" y="0" width="20" height="6">Lp.</text></header>
    <data name="Wiersz" height="6"><text x="0" y="0" width="60" height="6">pozycja [d.N]</text></data>
    <footer name="Razem" height="6"><text x="0" y="0" width="60" height="6">Razem pozycji</text></footer>
  </master>
  %1
  <keep-together rows="2">
    <band name="Platnosc" height="%2"><text x="0" y="0" width="90" height="6">Sposób zapłaty</text></band>
    <band name="Podpisy" height="30"><text x="110" y="20" width="80" height="5">Podpisy</text></band>
  </keep-together>
</report>)X";

// A group that does not fit takes rows of the table right before it and nothing else: the
// blocks before the table stay where they are, and a page is never left nearly empty.
TEST(KeepTogether, TakesOnlyTheRowsOfItsOwnTableAndLeavesNoPageNearlyEmpty) {
  const struct {
    const char* name;
    const char* between;  // between the table and the group
    int partiesHeight;
    int groupHeight;
    int rows;
    bool rowsMove;  // the last rows go to the group's page
  } cases[] = {
      // The whole document on one page.
      {"fits", "", 60, 60, 3, false},
      // One row, a group too tall for the rest of the page: moving it would leave the page
      // with its title only; it prints band by band instead.
      {"one row, a tall group", "", 60, 170, 1, false},
      // The same after tall parties: the group would take the whole table, which fits where
      // it is; it stays, and the group prints band by band.
      {"a whole table", "", 100, 130, 2, false},
      // The rows fit, the group does not: the last two rows and the total go with it.
      {"many rows", "", 60, 60, 25, true},
      // A block between the table and the group is no row of it: the group moves alone and
      // the table and the block stay.
      {"a block between", R"(<band name="Uwagi" height="10"><text x="0" y="0" width="90" height="6">Uwagi</text></band>)", 60,
       60, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowsReport doc(
        QString::fromUtf8(kDocument).arg(QString::fromUtf8(c.between)).arg(c.groupHeight).arg(c.partiesHeight));
    const PreparedReport& pages = doc.prepare(c.rows);
    // Title and parties never leave the first page.
    EXPECT_EQ(pageOf(pages, QStringLiteral("Faktura VAT")), 0);
    EXPECT_EQ(pageOf(pages, QStringLiteral("Sprzedawca i nabywca")), 0);
    const int closing = pageOf(pages, QStringLiteral("Sposób zapłaty"));
    const int lastRow = pageOf(pages, QStringLiteral("pozycja %1").arg(c.rows));
    if (c.rowsMove) {
      EXPECT_EQ(lastRow, closing);
      EXPECT_EQ(pageOf(pages, QStringLiteral("pozycja %1").arg(c.rows - 1)), closing);
      EXPECT_EQ(pageOf(pages, QStringLiteral("Razem pozycji")), closing);
    }
    else EXPECT_EQ(lastRow, 0) << "the rows stay";
    EXPECT_EQ(pageOf(pages, QStringLiteral("Podpisy")), pages.pageCount() - 1);
    EXPECT_EQ(platform::readerFaults(pages).join(u'\n').toStdString(), "");
    EXPECT_EQ(platform::layoutFaults(pages).join(u'\n').toStdString(), "");
  }
}

// A table's footer never opens a page without the last row, and the rows that move with it
// bring the table's heading; every row prints once.
TEST(KeepTogether, AFooterKeepsTheLastRowAndTheHeadingRepeats) {
  RowsReport list(QStringLiteral(R"X(<report name="Lista">
    <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
    <master dataset="d">
      <header height="8" repeat="true"><text x="0" y="0" width="50" height="6">Lp. i nazwa</text></header>
      <data height="6"><text x="0" y="0" width="60" height="6">pozycja [d.N]</text></data>
      <footer height="12"><text x="0" y="0" width="60" height="6">Razem: [count(d)]</text></footer>
    </master>
  </report>)X"));
  // Enough counts to put the page's end at every place near the footer.
  for (int count = 40; count <= 50; ++count) {
    const PreparedReport& pages = list.prepare(count);
    const int footer = pageOf(pages, QStringLiteral("Razem: %1").arg(count));
    EXPECT_EQ(pageOf(pages, QStringLiteral("pozycja %1").arg(count)), footer) << count;
    EXPECT_EQ(textItems(pages.pages[size_t(footer)], QStringLiteral("Lp. i nazwa")).size(), 1u) << count;
    int printed = 0;
    for (const auto& page : pages.pages) printed += countMatching(page, QRegularExpression(QStringLiteral("^pozycja \\d+$")));
    EXPECT_EQ(printed, count);
    EXPECT_EQ(platform::readerFaults(pages).join(u'\n').toStdString(), "") << count;
  }
}

// A small table inside the group moves whole with the closing bands; a long one breaks
// with its heading repeated.
TEST(KeepTogether, ASmallTableInTheGroupMovesWholeWithIt) {
  MemoryDataset rates({"S"});
  ReportDataAdapter ratesAdapter(QStringLiteral("stawki"));
  ratesAdapter.bind(&rates);
  RowsReport doc(QStringLiteral(R"X(<report name="Dokument">
    <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
    <master dataset="d">
      <header height="8" repeat="true"><text x="0" y="0" width="50" height="6">Lp. i nazwa</text></header>
      <data height="6"><text x="0" y="0" width="60" height="6">pozycja [d.N]</text></data>
    </master>
    <keep-together rows="2">
      <master dataset="stawki">
        <header height="8" repeat="true"><text x="100" y="0" width="90" height="6">W tym według stawek VAT</text></header>
        <data height="5"><text x="100" y="0" width="90" height="5">stawka [stawki.S]</text></data>
      </master>
      <band height="40"><text x="0" y="0" width="90" height="6">Do zapłaty</text></band>
    </keep-together>
  </report>)X"));
  doc.report->addDataset(&ratesAdapter);
  for (int rateCount : {3, 80}) {
    rates.clear();
    for (int r = 1; r <= rateCount; ++r) rates.addRow({r});
    for (int count = 20; count <= 45; ++count) {
      const PreparedReport& pages = doc.prepare(count);
      const int closing = pageOf(pages, QStringLiteral("Do zapłaty"));
      if (rateCount == 3) {
        for (int r = 1; r <= 3; ++r)
          EXPECT_EQ(pageOf(pages, QStringLiteral("stawka %1").arg(r)), closing) << count << " rows";
        EXPECT_EQ(pageOf(pages, QStringLiteral("W tym według stawek VAT")), closing) << count << " rows";
        EXPECT_EQ(pageOf(pages, QStringLiteral("pozycja %1").arg(count)), closing) << count << " rows";
      }
      EXPECT_EQ(platform::readerFaults(pages).join(u'\n').toStdString(), "") << rateCount << " rates, " << count << " rows";
    }
  }
}

// A heading marked repeat prints again over every part of the long text after it.
TEST(KeepTogether, AHeadingRepeatsOverTheTextItIntroduces) {
  QString content;
  for (int i = 1; i <= 200; ++i) content += QStringLiteral("Zdanie %1 treści korygowanej faktury. ").arg(i);
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <variables><variable name="sTresc" type="text"/></variables>
    <title height="100"><text x="0" y="0" width="90" height="8">Nota korygująca</text></title>
    <band height="8" keep-with-next="true" repeat="true"><text x="0" y="0" width="190" height="6">Treść korygowana</text></band>
    <band height="8" split="true"><text x="0" y="0" width="190" height="6">[sTresc]</text></band>
    <band height="20"><text x="0" y="0" width="90" height="6">Podpis</text></band>
  </report>)X"));
  report->setVariable(QStringLiteral("sTresc"), content.trimmed());
  const PreparedReport& pages = report->prepare();
  ASSERT_GE(pages.pageCount(), 2);
  for (int p = 0; p < pages.pageCount(); ++p) {
    const bool text = countMatching(pages.pages[size_t(p)], QRegularExpression(QStringLiteral("Zdanie \\d+ treści"))) > 0;
    EXPECT_EQ(textItems(pages.pages[size_t(p)], QStringLiteral("Treść korygowana")).size(), text ? 1u : 0u) << p + 1;
  }
  // Not over what follows the text.
  EXPECT_TRUE(textItems(pages.pages.back(), QStringLiteral("Podpis")).size() == 1u);
}

// A page's sum adds the rows printed on it, also when a closing group carries the last rows
// to the next page; the sum carried over is that of the pages before.
TEST(PageTotals, FollowTheRowsThatMoveToTheNextPage) {
  RowsReport doc(QStringLiteral(R"X(<report name="Lista">
    <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
    <totals>
      <total name="tStrony" dataset="d" value="d.N" reset="page"/>
      <total name="tRazem" dataset="d" value="d.N"/>
    </totals>
    <master dataset="d">
      <header height="8" repeat="true"><text x="0" y="0" width="50" height="6">Lp.</text></header>
      <data height="5"><text x="0" y="0" width="60" height="5">wiersz [d.N]</text></data>
    </master>
    <keep-together rows="3">
      <band height="60"><text x="0" y="0" width="90" height="6">Podsumowanie</text></band>
    </keep-together>
    <page-header height="7" pages="not-first"><text x="0" y="0" width="190" height="6">Z przeniesienia: [tRazem]</text></page-header>
    <page-footer height="7"><text x="0" y="0" width="190" height="6">Suma strony: [tStrony]</text></page-footer>
  </report>)X"));
  const QRegularExpression row(QStringLiteral("^wiersz (\\d+)$"));
  for (int count = 40; count <= 60; ++count) {
    const PreparedReport& pages = doc.prepare(count);
    int carried = 0;
    for (int p = 0; p < pages.pageCount(); ++p) {
      const PreparedPage& page = pages.pages[size_t(p)];
      int sum = 0;
      for (const QString& text : pageTexts(page)) {
        const auto m = row.match(text);
        if (m.hasMatch()) sum += m.captured(1).toInt();
      }
      EXPECT_EQ(textItems(page, QStringLiteral("Suma strony: %1").arg(sum)).size(), 1u)
          << count << " rows, page " << p + 1 << ": " << pageTexts(page).join(u'|').toStdString();
      if (p > 0)
        EXPECT_EQ(textItems(page, QStringLiteral("Z przeniesienia: %1").arg(carried)).size(), 1u) << count << " rows, page " << p + 1;
      carried += sum;
    }
  }
}

// A row that does not fit is laid out again on its new page: what it prints of the page is
// that page's.
TEST(PageNumbers, ARowMovedToTheNextPagePrintsItsNewPage) {
  RowsReport list(QStringLiteral(R"X(<report name="Lista">
    <master dataset="d"><data height="7"><text x="0" y="0" width="100" height="6">wiersz [d.N] na stronie [Page]</text></data></master>
  </report>)X"));
  const PreparedReport& pages = list.prepare(100);
  ASSERT_GE(pages.pageCount(), 3);
  const QRegularExpression row(QStringLiteral("^wiersz \\d+ na stronie (\\d+)$"));
  for (int p = 0; p < pages.pageCount(); ++p)
    for (const QString& text : pageTexts(pages.pages[size_t(p)])) {
      const auto m = row.match(text);
      if (m.hasMatch()) EXPECT_EQ(m.captured(1).toInt(), p + 1) << text.toStdString();
    }
}

// The page count reaches every text that prints it: in page footers and headers of every
// kind, in the body, and in a text that also reads a row's field (laid out twice).
TEST(PageNumbers, TheTotalPageCountReachesEveryTextThatPrintsIt) {
  const struct {
    const char* where;
    const char* bands;
  } cases[] = {
      {"page footer", R"(<page-footer height="6"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-footer>)"},
      {"last page's footer",
       R"(<page-footer height="6" pages="last"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-footer>
          <page-footer height="6" pages="not-last"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-footer>)"},
      {"page header", R"(<page-header height="6"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-header>)"},
      {"page header of later pages",
       R"(<page-header height="6" pages="first"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-header>
          <page-header height="6" pages="not-first"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-header>)"},
      {"a row that also reads a field",
       R"(<page-footer height="6"><text x="0" y="0" width="90" height="6">Strona [Page] z [TotalPages]</text></page-footer>)"},
  };
  for (const auto& c : cases) {
    const bool inRows = QByteArray(c.where).startsWith("a row");
    RowsReport list(QStringLiteral(R"X(<report name="Lista">
      <master dataset="d"><data height="7"><text x="0" y="0" width="150" height="6">%1</text></data></master>
      %2
    </report>)X").arg(inRows ? QStringLiteral("wiersz [d.N] z [TotalPages]") : QStringLiteral("wiersz [d.N]"),
                      QString::fromUtf8(c.bands)));
    const PreparedReport& pages = list.prepare(120);
    const int total = pages.pageCount();
    ASSERT_GE(total, 3) << c.where;
    for (int p = 0; p < total; ++p) {
      EXPECT_EQ(textItems(pages.pages[size_t(p)], QStringLiteral("Strona %1 z %2").arg(p + 1).arg(total)).size(), 1u)
          << c.where << ", page " << p + 1 << ": " << pageTexts(pages.pages[size_t(p)]).join(u'|').toStdString();
      if (inRows)
        EXPECT_GT(countMatching(pages.pages[size_t(p)], QRegularExpression(QStringLiteral("^wiersz \\d+ z %1$").arg(total))), 0)
            << c.where << ", page " << p + 1;
    }
  }
}

}  // namespace
