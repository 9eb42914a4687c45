#include "platform/report/TemplateCheck.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using platform::DatasetCatalog;
using platform::ReportError;

namespace {

// pozycje has a fixed field list, so pozycje.CENA can be refused from the catalogue alone.
// ReportData has an empty list and is checked against the fields that the template itself
// declares. A dataset missing here, such as Kontrahenci, is refused even when a template declares
// it with fields.
const DatasetCatalog kCatalogue = {
    {QStringLiteral("pozycje"), {QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("BRUTTO")}},
    {QStringLiteral("ReportData"), {}},  // the list's query: the template names its fields
};

// A template whose sixth line holds what the case puts there.
QString templateWith(const QString& line6, const QString& head = QString()) {
  return QStringLiteral("<report name=\"T\">\n"
                        "<variables><variable name=\"sNumer\" type=\"text\"/></variables>\n"
                        "<datasets><dataset name=\"ReportData\" fields=\"NR_LUMENO, KWOTA\"/></datasets>\n"
                        "%1\n"
                        "<title height=\"30\"><text name=\"lblNumer\" x=\"0\" y=\"0\" width=\"50\" height=\"5\">[sNumer]</text>\n"
                        "%2\n"
                        "</title>\n"
                        "<master dataset=\"ReportData\"><data height=\"5\"/></master>\n"
                        "</report>")
      .arg(head.isEmpty() ? QStringLiteral("<!-- -->") : head, line6);
}

QString loadError(const QString& xml) {
  try {
    // The template goes in as UTF-8 bytes, and "Szablon.xml" is only a label for the messages: no
    // such file is read. An exception other than ReportError is not caught here and fails the
    // test.
    platform::Report::fromXml(xml.toUtf8(), QStringLiteral("Szablon.xml"), &kCatalogue);
  } catch (const ReportError& e) {
    return e.text();
  }
  return QString();
}

TEST(TemplateCheck, RefusesUnknownNamesAtLoadWithFileAndLine) {
  const struct {
    const char* line6;
    const char* names;
  } cases[] = {
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\">[sNrDokumentu]</text>", "sNrDokumentu"},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\" visible=\"bBrak\">x</text>", "bBrak"},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\">[pozycje.CENA]</text>", "CENA"},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\">[ReportData.DATA_WYST]</text>", "DATA_WYST"},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\">[count(Faktury)]</text>", "Faktury"},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\">[sum(Faktury.KWOTA)]</text>", "Faktury"},
      {"<text name=\"lblNumer\" x=\"0\" y=\"6\" width=\"50\" height=\"5\">x</text>", "lblNumer"},
      {"<text follows=\"grbBrak\" x=\"0\" y=\"6\" width=\"50\" height=\"5\">x</text>", "grbBrak"},
      {"<text column=\"colBrak\" y=\"6\" height=\"5\">x</text>", "colBrak"},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\" font-size=\"iRozmiar\">x</text>", "iRozmiar"},
      {"<chart x=\"0\" y=\"6\" width=\"90\" height=\"20\" dataset=\"Wykres\" value=\"Wykres.KWOTA\"/>", "Wykres"},
  };
  for (const auto& c : cases) {
    const QString error = loadError(templateWith(QString::fromUtf8(c.line6)));
    // Only the file, the line and the name are matched, so the wording around them may change
    // freely.
    EXPECT_TRUE(error.contains(QStringLiteral("Szablon.xml")) && error.contains(QStringLiteral("wiersz 6")) &&
                error.contains(QString::fromUtf8(c.names)))
        << c.line6 << " -> " << error.toStdString();
  }
}

TEST(TemplateCheck, RefusesDeclarationsThatClashOrPointNowhere) {
  // SNUMER clashes with the variable sNumer although the case differs, and a total may not take a
  // variable's name either. The total over pozycje.BRUTTO is refused although the catalogue knows
  // both names; the one that loads further down runs over ReportData, the dataset of the master
  // band.
  const struct {
    const char* head;
    const char* mentions;
  } cases[] = {
      {"<variables><variable name=\"SNUMER\" type=\"text\"/></variables>", "SNUMER"},
      {"<totals><total name=\"sNumer\" dataset=\"ReportData\" value=\"ReportData.KWOTA\"/></totals>", "sNumer"},
      {"<totals><total name=\"tSuma\" dataset=\"pozycje\" value=\"pozycje.BRUTTO\"/></totals>", "pozycje"},
      {"<totals><total name=\"tSuma\" dataset=\"ReportData\" value=\"ReportData.KWOTA\" reset=\"group\" group=\"dzien\"/></totals>",
       "dzien"},
      {"<totals><total name=\"tSuma\" dataset=\"ReportData\" value=\"ReportData.NETTO\"/></totals>", "NETTO"},
      {"<datasets><dataset name=\"Kontrahenci\" fields=\"FIRMA\"/></datasets>", "Kontrahenci"},
  };
  for (const auto& c : cases) {
    const QString error = loadError(templateWith(QString(), QString::fromUtf8(c.head)));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.mentions)) && error.contains(QStringLiteral("wiersz 4")))
        << c.head << " -> " << error.toStdString();
  }
}

// A template a user edited by hand: a size or a position that no sheet holds would make the
// layout run for minutes and take gigabytes, so loading refuses it at its line.
TEST(TemplateCheck, RefusesSizesAndPositionsOffTheSheetWithFileAndLine) {
  // The attribute is expected exactly as the template wrote it, so the message has to quote the
  // source text and not a number formatted again. "nan" needs its own case because comparisons
  // with it are false: a check that only asks whether a value is too small or too large would let
  // it pass.
  const struct {
    const char* line6;  // in the title band
    const char* head;   // between the declarations and the title
    const char* attribute;
  } cases[] = {
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"1e308\">x</text>", "", "height=\"1e308\""},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"inf\">x</text>", "", "height=\"inf\""},
      {"<text x=\"0\" y=\"6\" width=\"nan\" height=\"5\">x</text>", "", "width=\"nan\""},
      {"<rect x=\"0\" y=\"1e9\" width=\"50\" height=\"5\"/>", "", "y=\"1e9\""},
      {"<picture x=\"-400\" y=\"6\" width=\"50\" height=\"5\"/>", "", "x=\"-400\""},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"-1\">x</text>", "", "height=\"-1\""},
      {"<line x1=\"0\" y1=\"6\" x2=\"1e308\" y2=\"6\"/>", "", "x2=\"1e308\""},
      {"<line x1=\"0\" y1=\"6\" x2=\"50\" y2=\"6\" width=\"-inf\"/>", "", "width=\"-inf\""},
      {"<stack x=\"0\" y=\"6\" width=\"50\" height=\"5\" gap=\"1e9\"/>", "", "gap=\"1e9\""},
      {"<text x=\"0\" y=\"6\" width=\"50\" height=\"5\" padding=\"1e300\">x</text>", "", "padding=\"1e300\""},
      {"", "<band height=\"1e9\"/>", "height=\"1e9\""},
      {"", "<table name=\"t\" x=\"0\" width=\"inf\"/>", "width=\"inf\""},
  };
  for (const auto& c : cases) {
    const bool inHead = *c.head != '\0';
    const QString error = loadError(templateWith(QString::fromUtf8(c.line6), QString::fromUtf8(c.head)));
    const QString line = inHead ? QStringLiteral("wiersz 4") : QStringLiteral("wiersz 6");
    EXPECT_TRUE(error.contains(QStringLiteral("Szablon.xml")) && error.contains(line) &&
                error.contains(QString::fromUtf8(c.attribute)))
        << c.line6 << c.head << " -> " << error.toStdString();
  }
  // The sheet's own size still loads: a landscape page's full width, a band as high as a page,
  // the long side of a larger envelope; one millimetre more does not.
  EXPECT_EQ(loadError(templateWith(QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"297\" y2=\"0\"/>"),
                                   QStringLiteral("<band height=\"297\"/>"))),
            QString());
  EXPECT_EQ(loadError(templateWith(QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"324\" y2=\"0\"/>"),
                                   QStringLiteral("<page size=\"C4\" orientation=\"landscape\"/>"))),
            QString());
  // This template has no page element, and 298 is already too far, while 324 loads above with a C4
  // page: the limit depends on the page the template asks for.
  EXPECT_TRUE(loadError(templateWith(QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"298\" y2=\"0\"/>")))
                  .contains(QStringLiteral("x2=\"298\"")));
}

TEST(TemplateCheck, AcceptsTheEngineNamesTotalsAndDeclaredFields) {
  // Page, TotalPages and Line are declared nowhere in the template, so they must come from the
  // engine. The last three names differ from their declarations only in case and must still be
  // found. A total with reset="page" needs no group attribute.
  const QString xml = templateWith(
      QStringLiteral("<text x=\"0\" y=\"6\" width=\"90\" height=\"5\">[Page] [TotalPages] [Line] [money(tSuma)] "
                     "[count(ReportData)] [pozycje.nazwa] [reportdata.kwota] [SNUMER]</text>"),
      QStringLiteral("<totals><total name=\"tSuma\" dataset=\"ReportData\" value=\"ReportData.KWOTA\" reset=\"page\"/></totals>"));
  EXPECT_EQ(loadError(xml), QString());
}

TEST(TemplateCheck, ADeclaredFieldTheBoundDatasetLacksFailsWhenPrepared) {
  // Loading passes because the template declares KWOTA itself; the catalogue has no field list for
  // ReportData that could contradict it.
  auto report = platform::Report::fromXml(templateWith(QString()).toUtf8(), QStringLiteral("Szablon.xml"), &kCatalogue);
  platform::MemoryDataset rows({"NR_LUMENO"});
  rows.addRow({QStringLiteral("1/2017")});
  platform::ReportDataAdapter adapter(QStringLiteral("ReportData"));
  adapter.bind(&rows);
  report->addDataset(&adapter);
  try {
    report->prepare();
    ADD_FAILURE() << "the query lacks KWOTA";
  } catch (const ReportError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("KWOTA"))) << e.text().toStdString();
  }
  // The adapter is not bound again, so it has to see the new field list through the dataset it
  // already holds. The same report is prepared a second time, which shows that a failed prepare
  // does not spoil it.
  rows.setFields({"NR_LUMENO", "KWOTA"});
  EXPECT_NO_THROW(report->prepare());
}

}  // namespace
