// The check that reads pages as a reader does: a page left nearly empty before the next one,
// and a continuation page that opens with rows or totals of a table without its heading.
#include "platform/report/ReaderCheck.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using platform::MemoryDataset;
using platform::PreparedBand;
using platform::PreparedPage;
using platform::PreparedReport;
using platform::ReportDataAdapter;

namespace {

// A page of 277 mm of body between 10 mm margins with bands from the top down.
PreparedPage page(std::initializer_list<std::pair<PreparedBand::Kind, double>> bands) {
  PreparedPage sheet;
  sheet.size = QSizeF(210, 297);
  sheet.printable = QRectF(10, 10, 190, 277);
  double y = 10;
  int index = 0;
  for (const auto& [kind, height] : bands) {
    PreparedBand band;
    band.index = ++index;
    band.kind = kind;
    band.name = QStringLiteral("pasmo%1").arg(index);
    band.top = y;
    band.bottom = y + height;
    y += height;
    sheet.bands.push_back(band);
  }
  return sheet;
}

using K = PreparedBand::Kind;

TEST(ReaderCheck, NamesWhatAReaderWouldStumbleOver) {
  const PreparedPage full = page({{K::Title, 40}, {K::Heading, 10}, {K::Row, 200}});
  const struct {
    const char* name;
    std::vector<PreparedPage> pages;
    const char* fault;  // empty: the pages read well
  } cases[] = {
      {"rows continue under their repeated heading", {full, page({{K::Margin, 7}, {K::Heading, 10}, {K::Row, 50}})}, ""},
      {"rows open a page", {full, page({{K::Margin, 7}, {K::Row, 50}})}, "od wiersza tabeli"},
      {"totals open a page", {full, page({{K::Margin, 7}, {K::Total, 6}, {K::Other, 40}})}, "od sumy tabeli"},
      {"a closing block opens a page", {full, page({{K::Margin, 7}, {K::Other, 60}})}, ""},
      // 70 mm of 277 is in the upper third; 100 mm is not.
      {"a nearly empty page before the next", {page({{K::Title, 40}, {K::Other, 30}}), page({{K::Other, 200}})},
       "górnej jednej trzeciej"},
      {"a page filled past its upper third", {page({{K::Title, 40}, {K::Other, 60}}), page({{K::Other, 200}})}, ""},
      {"the last page may be short", {full, page({{K::Heading, 10}, {K::Row, 10}})}, ""},
      {"a next page of margins only", {page({{K::Title, 20}}), page({{K::Margin, 7}, {K::Margin, 9}})}, ""},
      // A band that shows nothing does not open a page.
      {"an empty row before the heading", {full, page({{K::Row, 0}, {K::Heading, 8}, {K::Row, 5}})}, ""},
  };
  for (const auto& c : cases) {
    PreparedReport report;
    report.pages = c.pages;
    const QString faults = platform::readerFaults(report).join(u'\n');
    if (QByteArray(c.fault).isEmpty()) EXPECT_TRUE(faults.isEmpty()) << c.name << ": " << faults.toStdString();
    else EXPECT_TRUE(faults.contains(QString::fromUtf8(c.fault))) << c.name << ": " << faults.toStdString();
  }
  // A page that ends on the template's request (a title page) may be short.
  PreparedReport titled;
  titled.pages = {page({{K::Title, 40}}), full};
  EXPECT_FALSE(platform::readerFaults(titled).isEmpty());
  titled.pages[0].endsOnRequest = true;
  EXPECT_TRUE(platform::readerFaults(titled).isEmpty());
}

// Laid-out pages carry what their bands are: a table whose heading sits in its first row's
// band, or whose totals stand in a band of their own after it, is found out when a page
// opens with them.
TEST(ReaderCheck, FindsTablesThatLoseTheirHeadingOnTheirLaidOutPages) {
  const struct {
    const char* name;
    const char* body;
    bool fault;
  } cases[] = {
      {"a heading in the first row's band",
       R"X(<master dataset="d"><data height="6">
             <text x="0" y="0" width="50" height="6" visible="Line = 1">Stawka</text>
             <text x="60" y="0" width="50" height="6">[d.N]</text></data></master>)X",
       true},
      {"a repeated header",
       R"X(<master dataset="d"><header height="6" repeat="true"><text x="0" y="0" width="50" height="6">Stawka</text></header>
             <data height="6"><text x="60" y="0" width="50" height="6">[d.N]</text></data></master>)X",
       false},
      {"totals in a band of their own after the rows",
       R"X(<master dataset="d"><header height="6" repeat="true"><text column="c1" y="0" height="6">Stawka</text></header>
             <data height="6"><text column="c2" y="0" height="6">[d.N]</text></data></master>
           <band height="6"><text column="c2" y="0" height="6">Razem</text></band>)X",
       true},
      {"totals in the footer",
       R"X(<master dataset="d"><header height="6" repeat="true"><text column="c1" y="0" height="6">Stawka</text></header>
             <data height="6"><text column="c2" y="0" height="6">[d.N]</text></data>
             <footer height="6"><text column="c2" y="0" height="6">Razem</text></footer></master>)X",
       false},
  };
  for (const auto& c : cases) {
    for (int rows = 20; rows <= 80; ++rows) {
      MemoryDataset data({"N"});
      for (int i = 0; i < rows; ++i) data.addRow({i});
      ReportDataAdapter adapter(QStringLiteral("d"));
      adapter.bind(&data);
      auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
        <table name="t" x="0" width="190"><column name="c1" stretch="true"/><column name="c2" width="40"/></table>
        <title height="110"><text x="0" y="0" width="90" height="8">Faktura</text></title>
        %1
      </report>)X").arg(QString::fromUtf8(c.body)));
      report->addDataset(&adapter);
      const QStringList faults = platform::readerFaults(report->prepare());
      if (!c.fault) {
        EXPECT_TRUE(faults.isEmpty()) << c.name << ", " << rows << " rows: " << faults.join(u'\n').toStdString();
      } else if (!faults.isEmpty()) {
        break;  // found at some row count, as it should be
      }
      if (c.fault && rows == 80) ADD_FAILURE() << c.name << ": never found";
    }
  }
}

}  // namespace
