// The bill template at its edges: item counts around a page break, long lists, and the
// print font from 8 to 14 points.
#include "BillFixture.h"
#include "ReportTestSupport.h"
#include "TempHome.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/LayoutCheck.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ValueFormat.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Left edge of the item number column on a prepared page, which itemNumbers uses to tell those
// numbers from others.
constexpr double kMarginLeft = 12.0;

// Holds a report form with print settings and a bill bound to it. The datasets are bound once,
// while still empty; a test then adds items and calls report(), which carries the current rows and
// settings into the template.
class BillTemplateTest : public ::testing::Test {
 protected:
  BillTemplateTest() {
    options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
    options.setFooter(QStringLiteral("Serwis Żółw – naprawy telefonów i komputerów, pon.–pt. 9–17, soboty 10–14; "
                                     "drugi punkt przy ul. Długiej 15 w Krakowie"));
    options.setFooterEnabled(true);
    form.init(&options, nullptr);
    bill.bind(form);
  }

  // Has to be called after the items are added and again after each change, because setVariables
  // works out the totals and the amount in words from the rows present at that moment.
  platform::Report& report() {
    platform::Report* report = form.getReport(16);
    EXPECT_NE(report, nullptr);
    bill.setVariables(*report);
    form.setCommonVariables(report);
    return *report;
  }

  TempHome home;
  LumenoPrintSettings options;
  TFormReports form;
  BillFixture bill;
};

// The numbers in the Lp. column of a page.
std::vector<int> itemNumbers(const platform::PreparedPage& page) {
  std::vector<int> numbers;
  for (const auto& item : page.items) {
    bool ok = false;
    const int number = item.text().toInt(&ok);
    // A text counts only if it is wholly a number and starts at the column's left edge, so a whole
    // number elsewhere on the page is left out.
    if (ok && std::abs(item.rect.left() - kMarginLeft) < 0.01) numbers.push_back(number);
  }
  return numbers;
}

TEST_F(BillTemplateTest, ItemCountsAroundAPageBreakNeverLeaveTheClosingBlocksAlone) {
  // One item, the counts around the page break, and a list over many pages.
  for (int count : {1, 38, 39, 40, 41, 200}) {
    SCOPED_TRACE(count);
    // The same bill serves each count, so rows and rates are emptied first; otherwise the pass for
    // 38 would still hold the item of the pass before.
    bill.items.clear();
    bill.rates.clear();
    bill.addItems(count);
    const auto& prepared = report().prepare();
    const int pages = prepared.pageCount();
    // The item number is the index, hence one slot more than there are items; slot 0 stays unused.
    std::vector<int> printed(static_cast<size_t>(count) + 1, 0);
    for (int p = 0; p < pages; ++p) {
      const auto& page = prepared.pages[p];
      const auto numbers = itemNumbers(page);
      for (int n : numbers) ++printed[static_cast<size_t>(n)];
      // The column headings have to be repeated once on each page that has items; a page without
      // items is exempt.
      if (!numbers.empty()) EXPECT_EQ(textItems(page, QStringLiteral("Nazwa towaru lub usługi")).size(), 1u) << p + 1;
      EXPECT_EQ(textItems(page, QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages)).size(), 1u) << p + 1;
      EXPECT_EQ(textItems(page, QStringLiteral("Rachunek nr 12/2017 (ciąg dalszy)")).size(), p > 0 ? 1u : 0u) << p + 1;
      // The signature caption marks the page that carries the closing blocks. It has to be the
      // last page and hold at least two item rows, or one when the bill has a single item.
      if (!textItems(page, QStringLiteral("Podpis osoby upoważnionej do wystawienia")).empty()) {
        EXPECT_EQ(p, pages - 1);
        // Totals, payment, the amount in words and the signatures come with the last rows.
        EXPECT_GE(numbers.size(), std::min<size_t>(2, static_cast<size_t>(count))) << "the closing blocks alone";
        EXPECT_EQ(textItems(page, QStringLiteral("Razem:")).size(), 1u);
        EXPECT_EQ(textItems(page, QStringLiteral("Słownie:")).size(), 1u);
      }
    }
    // No item may be lost or printed twice where the list passes from one page to the next.
    for (int n = 1; n <= count; ++n) EXPECT_EQ(printed[static_cast<size_t>(n)], 1) << "item " << n;
    EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).mid(0, 5).join(u'\n').toStdString();
  }
}

// Whether the words of the phrase follow each other on one line of the page.
bool onOneLine(const std::vector<PdfWord>& page, const QString& phrase) {
  const QStringList tokens = phrase.split(u' ');
  // The space added to both sides makes the phrase end at a word's end: "12 345,67" matches a line
  // that ends there or goes on with another word, but not one that reads "12 345,678".
  for (const QString& line : linesStartingWith(page, tokens.first()))
    if ((line + u' ').startsWith(phrase + u' ')) return true;
  return false;
}

// Two words of the PDF whose boxes overlap (beyond what neighbouring lines share).
QStringList overprinted(const std::vector<PdfWord>& page) {
  QStringList found;
  for (size_t i = 0; i < page.size(); ++i)
    for (size_t j = i + 1; j < page.size(); ++j) {
      const QRectF common = page[i].box.intersected(page[j].box);
      // Each pair is compared once. Boxes 10 and 8 high count as overprinted when they share more
      // than 4 in height and more than 0.5 in width.
      if (common.width() > 0.5 && common.height() > 0.5 * std::min(page[i].box.height(), page[j].box.height()))
        found.push_back(page[i].text + QStringLiteral(" / ") + page[j].text);
    }
  return found;
}

TEST_F(BillTemplateTest, AmountsCodesAndAccountsStayOnOneLineAtEveryPrintFont) {
  bill.addItems(3);
  // A very large amount, which needs the most room in the value columns; the gross is handed in as
  // a figure of its own.
  bill.addItem(QStringLiteral("Serwer z montażem i konfiguracją"), QString(), QStringLiteral("95.11.10.0"), 100.0, 12.5,
               12345.67, 1234567.80);
  for (int fontSize = 8; fontSize <= 14; ++fontSize) {
    SCOPED_TRACE(fontSize);
    // The form was given a pointer to these settings, so the size is set before report() builds
    // the next printout.
    options.setFontSize(fontSize);
    platform::Report& bill16 = report();
    // Set after report(), whose variables these replace. The values bring their own quotation
    // marks, as no helper adds them here.
    bill16.setVariable(QStringLiteral("sKonto"), QStringLiteral("\"Bank Pekao S.A. 12 1240 1037 1111 0010 7654 3210\""));
    bill16.setVariable(QStringLiteral("sKonto2"), QStringLiteral("\"Santander 98 1090 1014 0000 0712 1981 2874\""));
    const auto& prepared = bill16.prepare();
    EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).mid(0, 5).join(u'\n').toStdString();
    const QString path = home.root() + QStringLiteral("/rachunek-%1.pdf").arg(fontSize);
    ASSERT_TRUE(platform::writePdf(prepared, path));
    const auto pages = pdfWords(path);
    ASSERT_FALSE(pages.empty());
    std::vector<PdfWord> all;
    // A phrase may land on any page, so the words are joined for that search. Overprinting is
    // checked page by page further down, since words of different pages can have the same
    // coordinates.
    for (const auto& page : pages) all.insert(all.end(), page.begin(), page.end());
    // The items' gross values added up, as printed beside "Razem:" and "Do zapłaty:".
    const QString total = platform::formatGrouped(bill.grossTotal(), 2).replace(QChar(platform::kNoBreakSpace), u' ');
    for (const QString& phrase : {QStringLiteral("1 234 567,80"), QStringLiteral("12 345,67"), QStringLiteral("95.11.10.0"),
                                  total, total + QStringLiteral(" zł"),
                                  QStringLiteral("Bank Pekao S.A. 12 1240 1037 1111 0010 7654 3210"),
                                  QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874")})
      EXPECT_TRUE(onOneLine(all, phrase)) << phrase.toStdString();
    for (const auto& page : pages) EXPECT_EQ(overprinted(page), QStringList());
  }
}

TEST_F(BillTemplateTest, TheAmountInWordsIsTheTotalOfTheItems) {
  bill.addItems(40);
  bill.addItem(QStringLiteral("Naprawa gniazda ładowania"), QString(), QStringLiteral("95.11.10.0"), 1.0, 10.0, 90.0, 81.0);
  platform::Report& bill16 = report();
  const double total = bill.grossTotal();
  EXPECT_DOUBLE_EQ(bill16.variable(QStringLiteral("sBrutto")).toDouble(), total);
  // The forty items come to 6004.20 and the added one to 81.00, so 6085.20 in all, which is the
  // amount the words below have to spell.
  EXPECT_NEAR(total, 6004.20 + 81.0, 0.001);
  EXPECT_EQ(bill16.variable(QStringLiteral("sSlownie")).toString(), QStringLiteral("sześć tysięcy osiemdziesiąt pięć zł 20/100"));
}

}  // namespace
