// What the printouts say, read off their pages: the English invoices write their amounts the
// English way and show how the total is made; a duplicate says so and nothing else.
#include "ReportTestSupport.h"
#include "TemplateFixtures.h"
#include "documents/reportform/ReportKinds.h"
#include "documents/reportform/TFormReports.h"

#include <QMap>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

int kindOf(const QString& templateName) {
  for (int kind = kFirstReportKind; kind <= kLastReportKind; ++kind)
    if (reportTemplateName(kind) == templateName) return kind;
  return -1;
}

// Every text of the printout's pages, the template filled with its fixture and then changed.
QStringList printedTexts(const QString& name, int variant, int rows,
                         const std::function<void(platform::Report&)>& change = {}) {
  LumenoPrintSettings options;
  TFormReports form;
  form.init(&options, nullptr);
  platform::Report* report = form.getReport(kindOf(name));
  EXPECT_NE(report, nullptr) << name.toStdString();
  if (!report) return {};
  form.setCommonVariables(report);
  const auto fixture = templateFixture(name);  // holds the datasets until the pages are laid out
  fixture->fill(form, *report, rows, variant);
  if (change) change(*report);
  QStringList texts;
  for (const auto& page : report->prepare().pages) texts += pageTexts(page);
  return texts;
}

double englishAmount(QString text) { return text.remove(QLatin1Char(',')).toDouble(); }

// "1,234.56" (an amount of the English invoices).
const QRegularExpression kEnglishAmount(QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d{2}$"));
// "1 234,56" or "12,50" (an amount written the Polish way).
const QRegularExpression kPolishAmount(QStringLiteral("^-?\\d{1,3}([ \\x{00a0}]\\d{3})*,\\d{2}$"));

TEST(PrintedWords, EnglishInvoicesWriteTheirAmountsTheEnglishWay) {
  for (const char* name : {"InvoiceGB", "InvoiceIE"}) {
    SCOPED_TRACE(name);
    const QStringList texts = printedTexts(QString::fromLatin1(name), 0, 40);
    int english = 0;
    for (const QString& text : texts) {
      EXPECT_FALSE(kPolishAmount.match(text).hasMatch()) << text.toStdString();
      if (kEnglishAmount.match(text).hasMatch()) ++english;
    }
    EXPECT_GT(english, 40) << texts.join(u'|').toStdString();
    // Amounts over a thousand carry their thousands separator.
    EXPECT_TRUE(texts.filter(QRegularExpression(QStringLiteral("^\\d{1,3},\\d{3}\\.\\d{2}$"))).size() > 0);
  }
}

// The British summary: net amount and VAT make the total due; without VAT columns the
// discount leads from the subtotal to the total.
TEST(PrintedWords, TheBritishSummaryShowsHowTheTotalIsMade) {
  const QRegularExpression line(QStringLiteral("^(Subtotal|Discount|Net amount|VAT|Total due): ([\\d,.]+) EUR$"));
  const struct {
    int variant;
    QStringList lines;
  } cases[] = {
      {0, {"Net amount", "VAT", "Total due"}},
      {1, {"Subtotal", "Discount", "Total due"}},
  };
  for (const auto& c : cases) {
    QMap<QString, double> amounts;
    for (const QString& text : printedTexts(QStringLiteral("InvoiceGB"), c.variant, 5)) {
      const auto m = line.match(text);
      if (m.hasMatch()) amounts.insert(m.captured(1), englishAmount(m.captured(2)));
    }
    QStringList printed = amounts.keys();
    QStringList expected = c.lines;
    printed.sort();
    expected.sort();
    EXPECT_EQ(printed, expected) << c.variant;
    if (c.variant == 0) {
      EXPECT_NEAR(amounts.value(QStringLiteral("Net amount")) + amounts.value(QStringLiteral("VAT")),
                  amounts.value(QStringLiteral("Total due")), 0.005);
      EXPECT_GT(amounts.value(QStringLiteral("VAT")), 0);
    } else {
      EXPECT_FALSE(amounts.contains(QStringLiteral("VAT")));
    }
  }
}

// A duplicate carries its own label; "ORYGINAŁ/KOPIA" stands only on a document that is
// no duplicate and asks for it.
TEST(PrintedWords, ADuplicateIsLabelledOnlyAsADuplicate) {
  const QString duplicate = QStringLiteral("DUPLIKAT z dnia 20.12.2017");
  const QString original = QStringLiteral("ORYGINAŁ/KOPIA");
  const struct {
    bool isDuplicate;
    bool originalCopy;
    bool showsDuplicate;
    bool showsOriginal;
  } cases[] = {{true, true, true, false}, {true, false, true, false}, {false, true, false, true}, {false, false, false, false}};
  for (const char* name : {"FrxInvoice", "FrxBill", "FakturaZ", "FrxInvoiceCorrection", "FrxBillCorrection",
                           "FrxInvoiceEUCorrection", "FrxInvoiceRR", "FrxInvoiceRRCorrection", "FrxInvoiceEU"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << name << (c.isDuplicate ? " duplicate" : "") << (c.originalCopy ? " original/copy" : ""));
      const QStringList texts = printedTexts(QString::fromLatin1(name), 0, 3, [&](platform::Report& report) {
        report.setVariable(QStringLiteral("sNaglowek"), c.isDuplicate ? QLatin1Char('"') + duplicate + QLatin1Char('"') : QString());
        report.setVariable(QStringLiteral("bOryginal"), c.originalCopy);
      });
      EXPECT_EQ(texts.join(u'\n').contains(duplicate), c.showsDuplicate);
      EXPECT_EQ(texts.join(u'\n').contains(original), c.showsOriginal);
    }
  }
}

}  // namespace
