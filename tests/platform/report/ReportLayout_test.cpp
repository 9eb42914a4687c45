/*
 * Loads report templates from XML, fills their datasets from memory and measures the prepared
 * pages in millimetres. A MemoryDataset is bound to a ReportDataAdapter, the adapter is added to
 * the report under the name its template uses, and prepare() lays out pages whose items the tests
 * look up by their text. Rows, variables and objects are changed before prepare(), because a
 * change shows only in the pages prepared after it. The first tests share one list template
 * through a fixture. The pagination tests bring templates of their own, and several of them sweep
 * row counts to reach page breaks at many positions.
 */
#include "platform/report/LayoutCheck.h"
#include "platform/report/ReportError.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using platform::MemoryDataset;
using platform::ReportDataAdapter;
using platform::ReportError;

namespace {

// A list with a repeated header, rows that may wrap, a footer, a summary and page numbers.
const char* const kListTemplate = R"X(<?xml version="1.0" encoding="UTF-8"?>
<report name="Lista">
  <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
  <variables>
    <variable name="sTytul" type="text" value="Zestawienie"/>
  </variables>
  <table name="kolumny" x="0" width="190">
    <column name="colLp" width="10"/>
    <column name="colNazwa" stretch="true"/>
    <column name="colRabat" width="20"/>
    <column name="colKwota" width="30"/>
  </table>
  <title height="15">
    <text name="lblTytul" x="0" y="0" width="190" height="8" font-size="14">[sTytul]</text>
  </title>
  <master dataset="dane">
    <header height="6" repeat="true">
      <text column="colLp" y="0" height="6">Lp.</text>
      <text column="colNazwa" y="0" height="6">Nazwa</text>
      <text column="colRabat" y="0" height="6">Rabat</text>
      <text column="colKwota" y="0" height="6">Kwota</text>
    </header>
    <data height="5">
      <text column="colLp" y="0" height="5" frame="all" stretch="true">[Line]</text>
      <text name="cellNazwa" column="colNazwa" y="0" height="5" frame="all" stretch="true">[dane.NAZWA]</text>
      <text column="colRabat" y="0" height="5" frame="all" stretch="true">r</text>
      <text column="colKwota" y="0" height="5" frame="all" stretch="true" align="right">[money(dane.KWOTA)]</text>
      <text name="edtOpis" column="colNazwa" y="5" height="4" hide-empty="true">[dane.OPIS]</text>
    </data>
    <footer height="6">
      <text x="100" y="0" width="90" height="6">Razem: [money(sum(dane.KWOTA))]</text>
    </footer>
  </master>
  <summary height="10">
    <text x="0" y="0" width="190" height="6">Koniec zestawienia</text>
  </summary>
  <page-footer height="6">
    <text x="140" y="0" width="50" height="6" align="right">Strona [Page] z [TotalPages]</text>
  </page-footer>
</report>)X";

// Fixture for the tests that share kListTemplate. The adapter and the rows are handed over by
// address, so both have to outlive each prepare() that reads them.
class LayoutTest : public ::testing::Test {
 protected:
  // The adapter's name has to equal the dataset attribute of the template's master, here "dane",
  // or prepare() cannot find the rows. The dataset is bound while still empty; each test adds its
  // rows afterwards and before it prepares.
  LayoutTest() : rows({"NAZWA", "KWOTA", "OPIS"}), adapter(QStringLiteral("dane")) {
    report = reportFromXml(QString::fromUtf8(kListTemplate));
    adapter.bind(&rows);
    report->addDataset(&adapter);
  }

  // Adds identical rows of 10.0 each, so n rows sum to n times 10. The third value stays empty,
  // which makes the hide-empty description drop out and leaves the row at 5 mm.
  void addRows(int count, const QString& name = QStringLiteral("Towar")) {
    for (int i = 0; i < count; ++i) rows.addRow({name, 10.0, QString()});
  }

  std::unique_ptr<platform::Report> report;
  MemoryDataset rows;
  ReportDataAdapter adapter;
};

// Only the middle of three rows has a name too long for its column, so the rows around it show the
// normal height and the push downwards.
TEST_F(LayoutTest, WrappedTextMakesItsRowGrowAndTheRowBelowMoveDown) {
  rows.addRow({QStringLiteral("Krótka"), 1.0, QString()});
  rows.addRow({QStringLiteral("Bardzo długa nazwa usługi serwisowej, która na pewno nie zmieści się w jednym wierszu "
                              "tabeli i musi zostać zawinięta na kilka wierszy, bo kolumna jest wąska"),
               2.0, QString()});
  rows.addRow({QStringLiteral("Po długiej"), 3.0, QString()});
  const auto& page = report->prepare().pages.at(0);

  // Rows are found by the number that [Line] prints in their first cell. A count of one works
  // because textItems matches the whole text of an item: "1" does not match "1,00" or "Strona 1 z
  // 1".
  const auto lp1 = textItems(page, QStringLiteral("1")), lp2 = textItems(page, QStringLiteral("2")),
             lp3 = textItems(page, QStringLiteral("3"));
  ASSERT_EQ(lp1.size(), 1u);
  ASSERT_EQ(lp2.size(), 1u);
  ASSERT_EQ(lp3.size(), 1u);
  // A name of one line leaves the row at its declared 5 mm.
  EXPECT_NEAR(lp1[0]->rect.height(), 5.0, 0.01);
  // The long name wrapped, its row grew, and every cell of the row reaches its bottom.
  EXPECT_GT(lp2[0]->rect.height(), 7.0);
  // The third row starts exactly where the grown second one ends, with neither a gap nor an
  // overlap.
  EXPECT_NEAR(lp3[0]->rect.top(), lp2[0]->rect.bottom(), 0.01);
  // The loop picks the cells of the second row by their common top edge. They must share a bottom
  // edge as well, or the frames around the cells would end at different heights.
  for (const auto& item : page.items) {
    if (item.kind == platform::PreparedItem::Kind::Text && std::abs(item.rect.top() - lp2[0]->rect.top()) < 0.01) {
      EXPECT_NEAR(item.rect.bottom(), lp2[0]->rect.bottom(), 0.01) << item.text().toStdString();
    }
  }
}

// The description is declared at y=5, right under a name of one line. When the name wraps, the
// description has to slide down with it, and when it is empty its 4 mm must not be reserved.
TEST_F(LayoutTest, ADescriptionMovesBelowAGrownNameAndAnEmptyOneTakesNoRoom) {
  const QString longName = QStringLiteral("Nazwa na tyle długa, że w tej kolumnie tabeli na pewno zajmie więcej niż "
                                          "jeden wiersz, nawet przy małym rozmiarze czcionki");
  rows.addRow({longName, 1.0, QStringLiteral("Opis pozycji")});
  rows.addRow({QStringLiteral("Bez opisu"), 1.0, QString()});
  const auto& page = report->prepare().pages.at(0);
  const platform::PreparedItem* name = nullptr;
  // The pointer refers into page.items, so it is good only while this page exists. Only one name
  // in the data starts with these words.
  for (const auto& item : page.items)
    if (item.text().startsWith(QStringLiteral("Nazwa na tyle"))) name = &item;
  ASSERT_NE(name, nullptr);
  // At least two lines prove that the name wrapped. Joining them with spaces has to give the name
  // back, so wrapping breaks only at spaces and loses no word.
  ASSERT_GE(name->lines.size(), 2);
  EXPECT_EQ(name->lines.join(u' '), longName);
  const auto description = textItems(page, QStringLiteral("Opis pozycji"));
  ASSERT_EQ(description.size(), 1u);
  const auto first = textItems(page, QStringLiteral("1"));
  const auto second = textItems(page, QStringLiteral("2"));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // At its declared place the description would start 5 mm below the row's top; more than 8 mm
  // shows that it was moved.
  EXPECT_GT(description[0]->rect.top(), first[0]->rect.top() + 8.0);  // below two lines of the name
  // The row ends with its description, so the next row begins at the description's lower edge.
  EXPECT_NEAR(second[0]->rect.top(), description[0]->rect.bottom(), 0.01);
  // With no description the second row is 5 mm high, not the 9 mm that 5 + 4 would give.
  EXPECT_NEAR(second[0]->rect.height(), 5.0, 0.01);
}

// Above the 6 mm page footer, 271 of the 277 mm of body are left. The first page loses 15 mm to
// the title and 6 to the header, leaving 250 mm or 50 rows; later pages lose only the header and
// hold 53. So 50 + 53 + 53 rows leave 44 for a fourth page, where the list footer and the summary
// also fit.
TEST_F(LayoutTest, RowsFlowOntoPagesWithRepeatedHeadersAndPageTotals) {
  addRows(200);
  const auto& prepared = report->prepare();
  const int pages = prepared.pageCount();
  // Fatal on purpose: with fewer pages the loop below would not test the repeated header on enough
  // continuation pages.
  ASSERT_GE(pages, 4);
  int rowsSeen = 0;
  for (int p = 0; p < pages; ++p) {
    const auto& page = prepared.pages[p];
    EXPECT_EQ(textItems(page, QStringLiteral("Lp.")).size(), 1u) << "page " << p + 1;
    // The total is known only once every page is laid out, yet the first page has to print it too.
    EXPECT_EQ(textItems(page, QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages)).size(), 1u) << "page " << p + 1;
    // The title belongs to the report and not to the page, so it prints on the first page only.
    EXPECT_EQ(textItems(page, QStringLiteral("Zestawienie")).size(), p == 0 ? 1u : 0u);
    for (const auto& item : page.items) {
      // The page is 297 mm high with a 10 mm bottom margin, so nothing may reach below 287 mm;
      // 0.01 allows for rounding.
      EXPECT_LE(item.rect.bottom(), 297.0 - 10.0 + 0.01);
      // The discount cell prints a constant "r" in each data row, so counting it counts rows
      // whatever their data.
      if (item.text() == u"r") ++rowsSeen;
    }
    // The page footer sits on the bottom margin.
    const auto footer = textItems(page, QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages));
    // The text fills its 6 mm band, so its lower edge is the band's: it runs from 281 to 287 mm.
    EXPECT_NEAR(footer.at(0)->rect.bottom(), 287.0, 0.01);
  }
  // A row lost at a page break, or printed on both sides of it, would change this count.
  EXPECT_EQ(rowsSeen, 200);
  // Rows are numbered on across the pages; the footer and the summary follow the last row.
  EXPECT_EQ(textItems(prepared.pages.back(), QStringLiteral("200")).size(), 1u);
  // 200 rows of 10.0 make 2000. money() separates the thousands with a no-break space, so an
  // ordinary space here would not match.
  EXPECT_EQ(textItems(prepared.pages.back(), QStringLiteral("Razem: 2\u00a0000,00")).size(), 1u);
  EXPECT_EQ(textItems(prepared.pages.back(), QStringLiteral("Koniec zestawienia")).size(), 1u);
}

TEST_F(LayoutTest, ASinglePageCountsOnePage) {
  addRows(3);
  const auto& prepared = report->prepare();
  // The content needs 15 + 6 + 15 + 6 + 10 = 52 mm of the 271 mm above the page footer.
  ASSERT_EQ(prepared.pageCount(), 1);
  EXPECT_EQ(textItems(prepared.pages[0], QStringLiteral("Strona 1 z 1")).size(), 1u);
}

// No rows are added. The master then prints none of its bands, not even a footer with a sum of
// zero, while the summary stands outside the master and still prints.
TEST_F(LayoutTest, AnEmptyDatasetPrintsNoHeaderRowsOrFooter) {
  const auto& page = report->prepare().pages.at(0);
  EXPECT_TRUE(textItems(page, QStringLiteral("Lp.")).empty());
  EXPECT_TRUE(textItems(page, QStringLiteral("Razem: 0,00")).empty());
  EXPECT_EQ(textItems(page, QStringLiteral("Koniec zestawienia")).size(), 1u);
}

TEST_F(LayoutTest, ObjectsFoundByNameAreShownHiddenMovedAndResized) {
  addRows(1);
  // An unknown name gives nullptr rather than an error, so callers have to check the result.
  ASSERT_EQ(report->findObject(QStringLiteral("nieMa")), nullptr);
  auto* title = report->findObject(QStringLiteral("lblTytul"));
  ASSERT_NE(title, nullptr);

  // Positions are relative to the printable area, not to the sheet: x=20 and y=3 land at 30 and 13
  // mm once the 10 mm margins are added.
  title->move(20, 3);
  title->resize(100, 10);
  // A copy, because page is assigned again from a later prepare().
  auto page = report->prepare().pages.at(0);
  auto found = textItems(page, QStringLiteral("Zestawienie"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0]->rect.left(), 30.0, 0.01);  // 20 mm right of the 10 mm margin
  EXPECT_NEAR(found[0]->rect.top(), 13.0, 0.01);
  EXPECT_NEAR(found[0]->rect.width(), 100.0, 0.01);

  // The hidden state lasts over prepare() until it is set back, and the pointer from findObject
  // stays usable throughout.
  title->setVisible(false);
  page = report->prepare().pages.at(0);
  EXPECT_TRUE(textItems(page, QStringLiteral("Zestawienie")).empty());
  title->setVisible(true);
  EXPECT_EQ(textItems(report->prepare().pages.at(0), QStringLiteral("Zestawienie")).size(), 1u);
}

// The fixed columns take 10 + 20 + 30 of the table's 190 mm, so the stretching one starts at 130
// mm. Hiding the 20 mm column has to bring it to 150.
TEST_F(LayoutTest, AHiddenColumnGivesItsWidthToTheStretchingColumn) {
  addRows(1);
  auto page = report->prepare().pages.at(0);
  const double nameWidth = textItems(page, QStringLiteral("Nazwa")).at(0)->rect.width();
  const double amountLeft = textItems(page, QStringLiteral("Kwota")).at(0)->rect.left();

  // A column is found by name like any other object. Hiding it also hides the cells placed in it,
  // both in the header and in the rows.
  report->findObject(QStringLiteral("colRabat"))->setVisible(false);
  page = report->prepare().pages.at(0);
  EXPECT_TRUE(textItems(page, QStringLiteral("Rabat")).empty());
  EXPECT_TRUE(textItems(page, QStringLiteral("r")).empty());
  EXPECT_NEAR(textItems(page, QStringLiteral("Nazwa")).at(0)->rect.width(), nameWidth + 20.0, 0.01);
  // The stretching column takes up the freed 20 mm, so the last column keeps its left edge at 10 +
  // 10 + 130 + 20 = 170 mm.
  EXPECT_NEAR(textItems(page, QStringLiteral("Kwota")).at(0)->rect.left(), amountLeft, 0.01);
  // Header and data cells take their width from the same column, so they stay aligned after the
  // change.
  EXPECT_NEAR(textItems(page, QStringLiteral("Towar")).at(0)->rect.width(), nameWidth + 20.0, 0.01);
}

// The columns form a chain: colBrutto follows colKwotaVAT, which follows lblVAT. Hiding the first
// therefore has to reach the last, although colBrutto does not name it.
TEST(ReportTemplate, ColumnsThatFollowAHiddenColumnAreHiddenWithIt) {
  const auto report = reportFromXml(QStringLiteral(R"X(<?xml version="1.0" encoding="UTF-8"?>
<report name="Kolumny">
  <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
  <table name="t" x="0" width="100">
    <column name="colNazwa" stretch="true"/>
    <column name="lblVAT" width="10"/>
    <column name="colKwotaVAT" width="15" follows="lblVAT"/>
    <column name="colBrutto" width="20" follows="colKwotaVAT"/>
  </table>
  <title height="6">
    <text column="colNazwa" y="0" height="6">Nazwa</text>
    <text column="lblVAT" y="0" height="6">VAT</text>
    <text column="colKwotaVAT" y="0" height="6">Kwota</text>
    <text column="colBrutto" y="0" height="6">Brutto</text>
  </title>
</report>)X"));
  auto page = report->prepare().pages.at(0);
  // 100 mm less the fixed 10, 15 and 20 leaves 55 for the stretching column.
  EXPECT_NEAR(textItems(page, QStringLiteral("Nazwa")).at(0)->rect.width(), 55.0, 0.01);
  EXPECT_EQ(textItems(page, QStringLiteral("Brutto")).size(), 1u);
  report->findObject(QStringLiteral("lblVAT"))->setVisible(false);
  page = report->prepare().pages.at(0);
  for (const char* hidden : {"VAT", "Kwota", "Brutto"})
    EXPECT_TRUE(textItems(page, QLatin1String(hidden)).empty()) << hidden;
  // With the three fixed columns gone, the stretching one fills the whole 100 mm.
  EXPECT_NEAR(textItems(page, QStringLiteral("Nazwa")).at(0)->rect.width(), 100.0, 0.01);

  // Following a column that the table does not declare is refused when the template is loaded,
  // before anything is prepared.
  EXPECT_THROW(reportFromXml(QStringLiteral(R"X(<report name="Zle"><table name="t" x="0" width="100">
    <column name="colA" width="10" follows="colB"/></table></report>)X")),
               ReportError);
}

TEST_F(LayoutTest, VariablesAreTypedAndSettingAMissingOneAddsIt) {
  EXPECT_EQ(report->variable(QStringLiteral("sTytul")).toString(), QStringLiteral("Zestawienie"));
  EXPECT_FALSE(report->hasVariable(QStringLiteral("dNowa")));
  // Setting an undeclared name adds the variable, and its type comes from the value given: 12.5
  // makes it a double.
  report->setVariable(QStringLiteral("dNowa"), 12.5);
  EXPECT_TRUE(report->hasVariable(QStringLiteral("dNowa")));
  EXPECT_EQ(report->variable(QStringLiteral("dNowa")).typeId(), QMetaType::Double);
  // The value is wrapped in plain double quotes, which must not reach the paper, while the
  // typographic quotes inside it must. The title prints although the dataset has no rows.
  report->setVariable(QStringLiteral("sTytul"), QStringLiteral("\"Lista „A”\""));
  EXPECT_EQ(textItems(report->prepare().pages.at(0), QStringLiteral("Lista „A”")).size(), 1u);
}

// Visibility can come from three places here: a condition on a text or a band, an object that
// another one follows, and setVisible. Conditions are worked out at each prepare(), so changing a
// variable is enough to turn them.
TEST(ReportTemplate, ConditionsAndFollowersDecideVisibility) {
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <variables><variable name="bPasek" type="boolean" value="true"/><variable name="sDodatkowy" type="text"/></variables>
    <title height="20">
      <rect name="grbA" x="0" y="0" width="50" height="5" fill="#e0e0e0"/>
      <text name="lblB" follows="grbA" x="60" y="0" width="50" height="5">za paskiem</text>
      <text x="0" y="10" width="50" height="5" visible="bPasek">warunek</text>
    </title>
    <band height="8" visible="not empty(sDodatkowy)"><text x="0" y="0" width="100" height="5">[sDodatkowy]</text></band>
  </report>)X"));
  auto page = report->prepare().pages.at(0);
  EXPECT_EQ(textItems(page, QStringLiteral("za paskiem")).size(), 1u);
  EXPECT_EQ(textItems(page, QStringLiteral("warunek")).size(), 1u);
  // Two texts and no third: sDodatkowy has no value yet, so the band's condition keeps it off the
  // page.
  EXPECT_EQ(pageTexts(page).size(), 2);

  // lblB has no condition of its own; it has to disappear because it follows grbA.
  report->findObject(QStringLiteral("grbA"))->setVisible(false);
  report->setVariable(QStringLiteral("bPasek"), false);
  // A text that is no longer empty makes the band's condition true, and the same variable supplies
  // what the band prints.
  report->setVariable(QStringLiteral("sDodatkowy"), QStringLiteral("Tekst dodatkowy"));
  page = report->prepare().pages.at(0);
  EXPECT_TRUE(textItems(page, QStringLiteral("za paskiem")).empty());
  EXPECT_TRUE(textItems(page, QStringLiteral("warunek")).empty());
  EXPECT_EQ(textItems(page, QStringLiteral("Tekst dodatkowy")).size(), 1u);
}

// margin-top names a variable instead of a number. It is read at prepare(), so the 25 set after
// loading replaces the declared 10, while margin-left stays a fixed 15.
TEST(ReportTemplate, TopMarginAndOrientationComeFromThePage) {
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <page orientation="landscape" margin-top="Margin" margin-left="15"/>
    <variables><variable name="Margin" type="double" value="10"/></variables>
    <title height="10"><text x="0" y="0" width="50" height="5">A</text></title>
  </report>)X"));
  report->setVariable(QStringLiteral("Margin"), 25.0);
  const auto& page = report->prepare().pages.at(0);
  // Landscape turns the A4 sheet, so its width is the long side, 297 mm.
  EXPECT_NEAR(page.size.width(), 297.0, 0.01);
  const auto a = textItems(page, QStringLiteral("A"));
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(a[0]->rect.top(), 25.0, 0.01);
  EXPECT_NEAR(a[0]->rect.left(), 15.0, 0.01);
}

// Each template must be refused while loading, with a message that helps to find the fault. The
// first case pins the line number: its title comes after one line break, so the message has to say
// "wiersz 2". Others expect the offending expression, element or style to be named.
TEST(ReportTemplate, FaultsInATemplateAreReportedWithTheirLine) {
  const struct {
    const char* xml;
    const char* mentions;
  } cases[] = {
      {"<report name=\"T\">\n<title height=\"x\"/></report>", "wiersz 2"},
      {"<report name=\"T\"><title><text x=\"0\">[1 +]</text></title></report>", "1 +"},
      {"<report name=\"T\"><title><circle/></title></report>", "circle"},
      {"<report name=\"T\"><title><text style=\"brak\"/></title></report>", "brak"},
      {"<report name=\"T\"><title><text x=\"0\" y=\"0\" width=\"5\" height=\"5\">", ""},
      {"<raport/>", "report"},
      {"<report name=\"T\"><page size=\"A3\"/></report>", "A4"},
  };
  for (const auto& c : cases) {
    try {
      reportFromXml(QString::fromUtf8(c.xml));
      // Reached only when loading did not throw; without it, a faulty template that loads would
      // pass unnoticed.
      ADD_FAILURE() << c.xml;
    } catch (const ReportError& e) {
      EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.mentions))) << e.text().toStdString();
    }
  }
}

// Loading has to succeed, since datasets are added only after it. The missing name can therefore
// be detected no earlier than in prepare().
TEST(ReportTemplate, ADatasetNobodyAddedFailsWhenTheReportIsPrepared) {
  auto missingDataset = reportFromXml(QStringLiteral("<report name=\"T\"><master dataset=\"brak\"><data height=\"5\"/></master></report>"));
  EXPECT_THROW(missingDataset->prepare(), ReportError);
}

// A sum has to walk the whole dataset, which the data band is itself walking row by row. Inside
// that band it must fail with an error; in the footer the rows are finished and the sum is
// allowed.
TEST(ReportTemplate, ASumOverTheRowsBeingPrintedIsRefusedNotLooped) {
  MemoryDataset rows({"K"});
  rows.addRow({1.0});
  rows.addRow({2.0});
  ReportDataAdapter adapter(QStringLiteral("d"));
  adapter.bind(&rows);
  auto report = reportFromXml(QStringLiteral(
      "<report name=\"T\"><master dataset=\"d\"><data height=\"5\"><text x=\"0\" y=\"0\" width=\"20\" height=\"5\">"
      "[sum(d.K)]</text></data><footer height=\"5\"><text x=\"0\" y=\"0\" width=\"20\" height=\"5\">[sum(d.K)]</text>"
      "</footer></master></report>"));
  report->addDataset(&adapter);
  EXPECT_THROW(report->prepare(), ReportError);
  auto footerOnly = reportFromXml(QStringLiteral(
      "<report name=\"T\"><master dataset=\"d\"><data height=\"5\"/><footer height=\"5\">"
      "<text x=\"0\" y=\"0\" width=\"20\" height=\"5\">[sum(d.K)]</text></footer></master></report>"));
  // The same adapter serves a second report after the failed prepare(), so the rows must be
  // readable from the start again: 1 + 2 gives 3 only if both are counted.
  footerOnly->addDataset(&adapter);
  EXPECT_EQ(textItems(footerOnly->prepare().pages.at(0), QStringLiteral("3")).size(), 1u);
}

// A numbered list with a repeated header and a closing group that keeps the last two rows.
const char* const kClosingGroup = R"X(<report name="Lista">
  <page margin-left="10" margin-right="10" margin-top="10" margin-bottom="10"/>
  <title height="20"><text x="0" y="0" width="190" height="8" font-size="14">Zestawienie</text></title>
  <master dataset="dane">
    <header height="6" repeat="true"><text x="0" y="0" width="20" height="6">Lp.</text></header>
    <data height="5">
      <text x="0" y="0" width="20" height="5" frame="all">[Line]</text>
      <text x="20" y="0" width="170" height="5" frame="all">[dane.NAZWA]</text>
    </data>
  </master>
  <keep-together rows="2">
    <band height="8"><text x="100" y="1" width="90" height="6">Razem pozycji: [count(dane)]</text></band>
    <band height="30"><text x="0" y="5" width="90" height="6">Sposób zapłaty: przelew</text></band>
    <band height="25"><text x="110" y="18" width="80" height="5">Podpisy</text></band>
  </keep-together>
  <page-footer height="6">
    <text x="140" y="0" width="50" height="6" align="right">Strona [Page] z [TotalPages]</text>
  </page-footer>
</report>)X";

// Page one has 277 - 6 - 20 - 6 = 245 mm for rows, and the closing group needs 8 + 30 + 25 = 63.
// With 36 rows, 180 + 63 = 243 fits. With 37 it would be 248, so the group moves to page two and
// takes the last two rows along, although all 37 would fit on page one.
TEST(Pagination, TheClosingGroupMovesWithTheLastRowsAndEveryRowPrintsOnce) {
  MemoryDataset rows({"NAZWA"});
  ReportDataAdapter adapter(QStringLiteral("dane"));
  adapter.bind(&rows);
  auto report = reportFromXml(QString::fromUtf8(kClosingGroup));
  report->addDataset(&adapter);
  // Enough row counts to put the group's page break at every place among the last rows.
  for (int count = 1; count <= 110; ++count) {
    // One report is prepared again for each count. The adapter stays bound, so refilling the
    // dataset is all that is needed between runs.
    rows.clear();
    for (int i = 0; i < count; ++i) rows.addRow({QStringLiteral("Towar %1").arg(i + 1)});
    const auto& prepared = report->prepare();
    const int pages = prepared.pageCount();
    // Indexed by the printed row number, which starts at 1, hence one element more than there are
    // rows.
    std::vector<int> seen(static_cast<size_t>(count) + 1, 0);
    for (int p = 0; p < pages; ++p) {
      const auto& page = prepared.pages[p];
      int rowsHere = 0;
      for (int line = 1; line <= count; ++line) {
        const int here = static_cast<int>(textItems(page, QString::number(line)).size());
        seen[static_cast<size_t>(line)] += here;
        rowsHere += here;
      }
      // Rows carried over with the group need the repeated header as much as rows that flowed over
      // by themselves.
      if (rowsHere > 0) EXPECT_EQ(textItems(page, QStringLiteral("Lp.")).size(), 1u) << count << " rows, page " << p + 1;
      if (!textItems(page, QStringLiteral("Podpisy")).empty()) {
        // The group keeps two rows, but a list of one row has only that one to give, hence the
        // minimum.
        EXPECT_GE(rowsHere, std::min(count, 2)) << count << " rows: the closing group is alone on page " << p + 1;
        EXPECT_EQ(p, pages - 1);
        // The total is in the group's first band and the signatures are in its last, so finding
        // both here shows that the group was not torn apart. count(dane) covers all rows, not just
        // those on this page.
        EXPECT_EQ(textItems(page, QStringLiteral("Razem pozycji: %1").arg(count)).size(), 1u);
      }
      EXPECT_EQ(textItems(page, QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages)).size(), 1u) << count;
    }
    // Moving rows to the next page must neither leave a copy behind nor drop one.
    for (int line = 1; line <= count; ++line) EXPECT_EQ(seen[static_cast<size_t>(line)], 1) << count << " rows, row " << line;
    EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << count;
  }
}

// Each spacer row is an empty 1 mm band, so the row count is the distance in millimetres before
// the heading.
TEST(Pagination, AHeadingThatKeepsWithTheNextBandNeverEndsAPage) {
  // A spacer in front pushes the heading to every place near the page's end.
  auto spaced = reportFromXml(QStringLiteral(R"X(<report name="T">
    <master dataset="odstep"><data height="1"/></master>
    <band height="10" keep-with-next="true"><text x="0" y="0" width="100" height="8">Warunki serwisu</text></band>
    <band height="40"><text x="0" y="0" width="100" height="8">Treść warunków</text></band>
  </report>)X"));
  MemoryDataset spacer({"X"});
  ReportDataAdapter adapter(QStringLiteral("odstep"));
  adapter.bind(&spacer);
  spaced->addDataset(&adapter);
  // The heading and its text need 10 + 40 mm of the 277. Up to 227 mm of spacer both fit; from 228
  // to 267 the heading alone would still fit and has to move on with the text; from 268 it does
  // not fit either.
  for (int millimetres = 200; millimetres <= 277; ++millimetres) {
    spacer.clear();
    for (int i = 0; i < millimetres; ++i) spacer.addRow({i});
    const auto& prepared = spaced->prepare();
    int headingPage = -1, contentPage = -1;
    for (int p = 0; p < prepared.pageCount(); ++p) {
      if (!textItems(prepared.pages[p], QStringLiteral("Warunki serwisu")).empty()) headingPage = p;
      if (!textItems(prepared.pages[p], QStringLiteral("Treść warunków")).empty()) contentPage = p;
    }
    EXPECT_EQ(headingPage, contentPage) << millimetres << " mm before the heading";
  }
}

// The remark is far taller than a page, so it has to be cut between lines, both in a band marked
// to split and in one that is not. The band's declared 8 mm is only where it starts from.
TEST(Pagination, ALongTextBreaksAcrossPagesBetweenItsLines) {
  QString remark;
  // The sentences are numbered, so a line lost, repeated or out of order changes the joined text
  // compared below.
  for (int i = 1; i <= 260; ++i)
    remark += QStringLiteral("Zdanie %1 warunków serwisu, które klient przyjmuje do wiadomości przy odbiorze sprzętu. ").arg(i);
  // The last sentence leaves a trailing space that wrapped lines joined by single spaces would not
  // give back.
  remark = remark.trimmed();
  const struct {
    const char* band;
  } cases[] = {
      {"<band height=\"8\" split=\"true\">"},  // a long remark marked to split
      {"<band height=\"8\">"},                // a text taller than a page splits anyway
  };
  for (const auto& c : cases) {
    auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
      <variables><variable name="sUwagi" type="text"/></variables>
      <title height="60"><text x="0" y="0" width="190" height="8">Zlecenie serwisowe</text></title>
      %1<text x="0" y="2" width="190" height="5" frame="left right">[sUwagi]</text></band>
      <band height="20"><text x="0" y="5" width="90" height="5">Podpis klienta</text></band>
      <page-header height="8" pages="not-first"><text x="0" y="0" width="190" height="6">ciąg dalszy</text></page-header>
      <page-footer height="8"><text x="140" y="2" width="50" height="5" align="right">Strona [Page] z [TotalPages]</text></page-footer>
    </report>)X").arg(QString::fromUtf8(c.band)));
    report->setVariable(QStringLiteral("sUwagi"), remark);
    const auto& prepared = report->prepare();
    ASSERT_GE(prepared.pageCount(), 3) << c.band;
    QStringList lines;
    int pagesWithRemark = 0;
    for (const auto& page : prepared.pages) {
      bool here = false;
      for (const auto& item : page.items) {
        // A piece of the remark on a later page may begin in the middle of a sentence, so a word
        // from inside the sentences identifies it too.
        if (!item.text().startsWith(QStringLiteral("Zdanie")) && !item.text().contains(QStringLiteral(" warunków ")))
          continue;
        if (item.text() == QStringLiteral("Zlecenie serwisowe")) continue;
        here = true;
        // Collected page by page in the order of the items, so the comparison below also checks
        // that the pieces follow each other correctly.
        lines += item.lines;
        // Within the body: below the continuation header, above the footer.
        EXPECT_GE(item.rect.top(), 10.0 - 0.01);
        // The page footer takes the last 8 mm above the margin, so the remark has to stop at 279
        // mm.
        EXPECT_LE(item.rect.bottom(), 287.0 - 8.0 + 0.01);
      }
      if (here) ++pagesWithRemark;
    }
    // Counts the pages that hold a piece of the remark, as the page count alone could also be
    // reached by other bands.
    EXPECT_GE(pagesWithRemark, 3) << c.band;
    EXPECT_EQ(lines.join(u' '), remark) << c.band;  // every line once, in order, none cut
    EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();
    EXPECT_EQ(textItems(prepared.pages.back(), QStringLiteral("Podpis klienta")).size(), 1u);
  }
}

// The last page carries a 20 mm footer where the others have 8, so it holds fewer rows: 277 - 8 -
// 20 - 6 = 243 mm or 40 rows, against 255 mm or 42. The layout must allow for this when it decides
// which page is the last. Here 42 + 42 rows leave 36, which fit.
TEST(Pagination, PageHeadersAndFootersPrintOnThePagesTheyName) {
  MemoryDataset rows({"N"});
  for (int i = 0; i < 120; ++i) rows.addRow({i});
  ReportDataAdapter adapter(QStringLiteral("dane"));
  adapter.bind(&rows);
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <master dataset="dane"><data height="6"><text x="0" y="0" width="50" height="6">[dane.N]</text></data></master>
    <page-header height="8" pages="first"><text x="0" y="0" width="90" height="6">nagłówek pierwszej</text></page-header>
    <page-header height="8" pages="not-first"><text x="0" y="0" width="90" height="6">nagłówek dalszych</text></page-header>
    <page-footer height="8" pages="not-last"><text x="0" y="0" width="90" height="6">do przeniesienia</text></page-footer>
    <page-footer height="20" pages="last"><text x="0" y="0" width="90" height="6">koniec wydruku</text></page-footer>
    <page-footer height="6"><text x="0" y="0" width="90" height="6">stopka każdej</text></page-footer>
  </report>)X"));
  report->addDataset(&adapter);
  const auto& prepared = report->prepare();
  const int pages = prepared.pageCount();
  ASSERT_GE(pages, 3);
  for (int p = 0; p < pages; ++p) {
    const auto& page = prepared.pages[p];
    const bool first = p == 0, last = p == pages - 1;
    EXPECT_EQ(textItems(page, QStringLiteral("nagłówek pierwszej")).size(), first ? 1u : 0u) << p;
    // The two headers exclude each other, so each page shows exactly one of them.
    EXPECT_EQ(textItems(page, QStringLiteral("nagłówek dalszych")).size(), first ? 0u : 1u) << p;
    EXPECT_EQ(textItems(page, QStringLiteral("do przeniesienia")).size(), last ? 0u : 1u) << p;
    EXPECT_EQ(textItems(page, QStringLiteral("koniec wydruku")).size(), last ? 1u : 0u) << p;
    // A footer without a pages attribute prints on every page, together with the one chosen for
    // that page.
    EXPECT_EQ(textItems(page, QStringLiteral("stopka każdej")).size(), 1u) << p;
  }
  int rowsSeen = 0;
  for (const auto& page : prepared.pages)
    for (int i = 0; i < 120; ++i) rowsSeen += static_cast<int>(textItems(page, QString::number(i)).size());
  // The rows print the numbers 0 to 119, and no other text on these pages is a bare number, so 120
  // matches are the rows themselves.
  EXPECT_EQ(rowsSeen, 120);
  EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();
}

// The title and the single row need only 46 mm, so nothing but break-after can cause the second
// page.
TEST(Pagination, ATitlePageEndsItsPage) {
  MemoryDataset rows({"N"});
  rows.addRow({QStringLiteral("pierwszy wpis")});
  ReportDataAdapter adapter(QStringLiteral("dane"));
  adapter.bind(&rows);
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <variables><variable name="bVisible" type="boolean" value="true"/></variables>
    <title height="40" visible="bVisible" break-after="true"><text x="0" y="0" width="90" height="8">Strona tytułowa</text></title>
    <master dataset="dane"><data height="6"><text x="0" y="0" width="50" height="6">[dane.N]</text></data></master>
  </report>)X"));
  report->addDataset(&adapter);
  const auto& withTitle = report->prepare();
  ASSERT_EQ(withTitle.pageCount(), 2);
  EXPECT_EQ(textItems(withTitle.pages[1], QStringLiteral("pierwszy wpis")).size(), 1u);
  // A hidden title must take its page break with it; otherwise the report would open with an empty
  // page.
  report->setVariable(QStringLiteral("bVisible"), false);
  const auto& without = report->prepare();
  ASSERT_EQ(without.pageCount(), 1);
  EXPECT_EQ(textItems(without.pages[0], QStringLiteral("pierwszy wpis")).size(), 1u);
}

// A template states the language of its numbers and dates: every way a number reaches the
// paper follows it.
TEST(ReportTemplate, AnEnglishTemplateWritesItsNumbersAndDatesTheEnglishWay) {
  // The same amount goes through money(), format="money", a plain insertion, fixed() and an
  // expression joined with text. Each way formats numbers on its own path, so each has to follow
  // the template's language.
  const QString body = QStringLiteral(R"X(
    <variables>
      <variable name="dKwota" type="double" value="1234.5"/>
      <variable name="dData" type="date" value="2017-12-18"/>
    </variables>
    <title height="60">
      <text x="0" y="0" width="90" height="6">[money(dKwota)]</text>
      <text x="0" y="6" width="90" height="6" format="money">[dKwota]</text>
      <text x="0" y="12" width="90" height="6">[dKwota]</text>
      <text x="0" y="18" width="90" height="6">[fixed(dKwota, 1)]</text>
      <text x="0" y="24" width="90" height="6" format="date">[dData]</text>
      <text x="0" y="30" width="90" height="6">[money(dKwota) + ' GBP']</text>
    </title></report>)X");
  // Only money groups the thousands: in English 1234.5 becomes 1,234.50 through money but stays
  // 1234.5 when inserted plainly. The date changes its separator as well, from 18.12.2017 to
  // 18/12/2017.
  const struct {
    const char* attribute;
    QStringList texts;
  } cases[] = {
      {"", {"1\u00a0234,50", "1\u00a0234,50", "1234,5", "1234,5", "18.12.2017", "1\u00a0234,50 GBP"}},
      {" formats=\"pl\"", {"1\u00a0234,50", "1\u00a0234,50", "1234,5", "1234,5", "18.12.2017", "1\u00a0234,50 GBP"}},
      {" formats=\"en\"", {"1,234.50", "1,234.50", "1234.5", "1234.5", "18/12/2017", "1,234.50 GBP"}},
  };
  for (const auto& c : cases) {
    auto report = reportFromXml(QStringLiteral("<report name=\"T\"%1>").arg(QString::fromLatin1(c.attribute)) + body);
    QStringList expected;
    for (const QString& text : c.texts) expected << QString(text).replace(QStringLiteral("\\u00a0"), QChar(0xA0));
    // The whole list is compared, so the number of texts and their order from the top of the page
    // count too.
    EXPECT_EQ(pageTexts(report->prepare().pages.at(0)), expected) << c.attribute;
  }
  // An unknown language is refused on loading instead of falling back to another one.
  EXPECT_THROW(reportFromXml(QStringLiteral("<report name=\"T\" formats=\"de\"/>")), ReportError);
}

// Changes a declared variable, an added one, a position and two visibilities, so that reset() has
// something of each kind to undo.
TEST_F(LayoutTest, ResetGivesTheTemplateAsDeclared) {
  auto* title = report->findObject(QStringLiteral("lblTytul"));
  auto* column = report->findObject(QStringLiteral("colRabat"));
  // Kept as a value before the move, since geometry() later returns the moved rectangle.
  const QRectF declared = title->geometry();
  report->setVariable(QStringLiteral("sTytul"), QStringLiteral("Inny tytuł"));
  report->setVariable(QStringLiteral("sDodane"), QStringLiteral("przez kod"));
  title->move(50, 5);
  title->setVisible(false);
  column->setVisible(false);
  // Gives the report prepared pages, so the last check can see that reset() discards them.
  report->prepare();

  // Objects are restored in place: title and column, found before the reset, are still used after
  // it. A variable that the template does not declare is removed, not just emptied.
  report->reset();
  EXPECT_EQ(report->variable(QStringLiteral("sTytul")).toString(), QStringLiteral("Zestawienie"));
  EXPECT_FALSE(report->hasVariable(QStringLiteral("sDodane")));
  EXPECT_EQ(title->geometry(), declared);
  EXPECT_TRUE(title->isVisible());
  EXPECT_TRUE(column->isVisible());
  EXPECT_FALSE(report->isPrepared());
}

}  // namespace
