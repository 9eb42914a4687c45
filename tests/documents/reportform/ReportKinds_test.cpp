// Every template in resources/reports/ is held to the same checks: it is the template of a
// report kind, it loads (every variable, dataset and field it names exists), and it renders
// with its fixture's data at short and long lists and at the smallest and largest print fonts
// without two words printing over each other, a word cut off or broken, or anything outside
// the margins; and its pages read well: no page left nearly empty before the next, no
// continuation page that opens with rows or totals without their table's heading.
#include "documents/reportform/ReportKinds.h"

#include "TemplateFixtures.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/ReaderCheck.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString templateFolder() { return qEnvironmentVariable("TOCARRA_SOURCE_DIR") + QStringLiteral("/resources/reports"); }

QStringList templateFiles() {
  return QDir(templateFolder()).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
}

int kindOf(const QString& templateName) {
  for (int kind = kFirstReportKind; kind <= kLastReportKind; ++kind)
    if (reportTemplateName(kind) == templateName) return kind;
  return -1;
}

TEST(ReportKinds, NameTheTemplateOfEveryKind) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {{0, "FrxInvoice"}, {7, "FakturaZ"}, {12, "FrxLedger"}, {16, "FrxBill"}, {19, "FrxRegistry"},
               {22, "FrxChart"},  {31, "Zlecenie"}, {32, "FrxWarranty"}, {8, ""},      {33, ""},
               {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(reportTemplateName(c.kind), QString::fromLatin1(c.name)) << c.kind;
  EXPECT_EQ(reportTemplatePath(16), QStringLiteral(":/reports/FrxBill.xml"));
  EXPECT_TRUE(reportTemplatePath(8).isEmpty());
}

TEST(ReportKinds, EveryTemplateFileBelongsToAKindAndIsCompiledIn) {
  const QStringList files = templateFiles();
  ASSERT_FALSE(files.isEmpty()) << templateFolder().toStdString();
  QFile qrc(templateFolder() + QStringLiteral("/reports.qrc"));
  ASSERT_TRUE(qrc.open(QIODevice::ReadOnly));
  const QString listed = QString::fromUtf8(qrc.readAll());
  for (const QString& file : files) {
    const QString name = file.chopped(4);
    EXPECT_GE(kindOf(name), 0) << file.toStdString() << " is no kind's template (ReportKinds.cpp)";
    EXPECT_TRUE(listed.contains(QStringLiteral("<file>%1</file>").arg(file))) << file.toStdString() << " is not in reports.qrc";
  }
}

TEST(ReportKinds, EveryTemplateRendersItsFixtureWithoutLayoutFaults) {
  for (const QString& file : templateFiles()) {
    const QString name = file.chopped(4);
    const int kind = kindOf(name);
    if (kind < 0) continue;  // reported by the test above
    SCOPED_TRACE(name.toStdString());
    const auto probe = templateFixture(name);
    ASSERT_NE(probe, nullptr) << "no fixture for " << name.toStdString() << ": add one in TemplateFixtures.cpp";
    for (int variant = 0; variant < probe->variants(); ++variant) {
      for (int rows : {1, 40, 200}) {
        for (int fontSize : {8, 11, 12, 14}) {
          LumenoPrintSettings options;
          options.setFontSize(fontSize);
          options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
          options.setFooter(QStringLiteral("Serwis Żółw – naprawy telefonów i komputerów, pon.–pt. 9–17, soboty "
                                           "10–14; drugi punkt przy ul. Długiej 15 w Krakowie"));
          options.setFooterEnabled(true);
          TFormReports form;
          form.init(&options, nullptr);
          platform::Report* report = form.getReport(kind);
          ASSERT_NE(report, nullptr) << "the template does not load: see the log";
          form.setCommonVariables(report);
          const auto fixture = templateFixture(name);
          fixture->fill(form, *report, rows, variant);
          const auto& prepared = report->prepare();
          EXPECT_GE(prepared.pageCount(), 1);
          const QStringList faults = platform::layoutFaults(prepared);
          EXPECT_TRUE(faults.isEmpty()) << "variant " << variant << ", " << rows << " rows, font " << fontSize << ":\n"
                                        << faults.mid(0, 10).join(u'\n').toStdString();
          const QStringList reading = platform::readerFaults(prepared);
          EXPECT_TRUE(reading.isEmpty()) << "variant " << variant << ", " << rows << " rows, font " << fontSize << ":\n"
                                         << reading.mid(0, 10).join(u'\n').toStdString();
        }
      }
    }
  }
}

TEST(ReportKinds, ATemplateThatFailsItsChecksIsNoTemplate) {
  // The form loads templates with the catalogue of its datasets: the check is the same one
  // the engine's own tests make (a misspelt field is refused with its line).
  platform::DatasetCatalog catalogue = TFormReports::datasetCatalog();
  const QByteArray xml = "<report name=\"FrxProba\">\n<title height=\"5\">\n"
                         "<text x=\"0\" y=\"0\" width=\"50\" height=\"5\">[pozycje.NAZWA_TOWARU]</text>\n"
                         "</title></report>";
  try {
    platform::Report::fromXml(xml, QStringLiteral("FrxProba.xml"), &catalogue);
    ADD_FAILURE() << "the unknown field was accepted";
  } catch (const platform::ReportError& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("FrxProba.xml")) && e.text().contains(QStringLiteral("wiersz 3")) &&
                e.text().contains(QStringLiteral("NAZWA_TOWARU")))
        << e.text().toStdString();
  }
}

TEST(ReportKinds, TheExampleOfTheTemplateGuideIsAValidTemplate) {
  QFile guide(templateFolder() + QStringLiteral("/README.md"));
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(guide.readAll());
  const qsizetype start = text.indexOf(QStringLiteral("```xml\n<?xml"));
  ASSERT_GE(start, 0);
  const qsizetype end = text.indexOf(QStringLiteral("```"), start + 6);
  const QString xml = text.mid(start + 7, end - start - 7);
  const platform::DatasetCatalog& catalogue = TFormReports::datasetCatalog();
  std::unique_ptr<platform::Report> example;
  ASSERT_NO_THROW(example = platform::Report::fromXml(xml.toUtf8(), QStringLiteral("README.md"), &catalogue));
  platform::MemoryDataset items({"NAZWA", "RABATPR", "BRUTTO"});
  for (int i = 0; i < 60; ++i) items.addRow({QStringLiteral("Usługa serwisowa nr %1").arg(i + 1), 5.0, 1234.5 * i});
  platform::ReportDataAdapter adapter(QStringLiteral("pozycje"));
  adapter.bind(&items);
  platform::ReportDataAdapter seller(QStringLiteral("Sprzedawcy"));
  example->addDataset(&adapter);
  example->addDataset(&seller);
  EXPECT_EQ(platform::layoutFaults(example->prepare()), QStringList());
}

}  // namespace
