// A long list through its template: every row printed once and in order, each page's sum
// the sum of its rows, carried on from page to page, and the page numbers right.
#include "ListFixtures.h"
#include "documents/reportform/ReportKinds.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportDataset.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An amount as the templates write it ("12 345,67", digit groups joined by a no-break space).
double amountOf(QString text) {
  text.remove(QChar(0x00A0)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
  return text.toDouble();
}

const platform::PreparedItem* itemRightOf(const platform::PreparedPage& page, const QString& label, double minX) {
  const platform::PreparedItem* labelItem = nullptr;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Text && item.text() == label) labelItem = &item;
  if (!labelItem) return nullptr;
  for (const auto& item : page.items)
    if (item.kind == platform::PreparedItem::Kind::Text && std::abs(item.rect.center().y() - labelItem->rect.center().y()) < 1 &&
        item.rect.left() >= minX && item.rect.left() < minX + 1)
      return &item;
  return nullptr;
}

}  // namespace

TEST(ListTemplates, TenThousandInvoicesWithPageSums) {
  constexpr int kRows = 10000;
  TFormReports form;
  platform::Report* report = form.getReport(25);
  ASSERT_NE(report, nullptr);
  form.setCommonVariables(report);
  platform::MemoryDataset rows;
  fillListRows(QStringLiteral("FrxInvoicesList"), rows, kRows, false);
  form.bindDataModuleDataset(QStringLiteral("reportSql"), &rows);
  setListVariables(QStringLiteral("FrxInvoicesList"), *report, false);
  const platform::PreparedReport& prepared = report->prepare();
  ASSERT_GT(prepared.pageCount(), 100);

  // The rows' numbers and net amounts page by page, read from the cells of the row numbers
  // and of the net column (its x from the heading).
  double netColumnX = -1;
  for (const auto& item : prepared.pages[0].items)
    if (item.text() == QLatin1String("Netto")) netColumnX = item.rect.left();
  ASSERT_GE(netColumnX, 0);
  const QRegularExpression rowNumber(QStringLiteral("^\\d+$"));
  int expectedLine = 1;
  double carried = 0;
  for (int p = 0; p < prepared.pageCount(); ++p) {
    const platform::PreparedPage& page = prepared.pages[size_t(p)];
    double pageSum = 0;
    std::vector<double> rowTops;
    for (const auto& item : page.items)
      if (item.kind == platform::PreparedItem::Kind::Text && item.rect.left() < 12 + 9 && rowNumber.match(item.text()).hasMatch()) {
        ASSERT_EQ(item.text().toInt(), expectedLine) << "page " << p + 1;
        ++expectedLine;
        rowTops.push_back(item.rect.top());
      }
    for (const auto& item : page.items)
      if (item.kind == platform::PreparedItem::Kind::Text && std::abs(item.rect.left() - netColumnX) < 0.5)
        for (double top : rowTops)
          if (std::abs(item.rect.top() - top) < 0.01) pageSum += amountOf(item.text());
    const auto* pageTotal = itemRightOf(page, QStringLiteral("Suma strony:"), netColumnX - 0.5);
    ASSERT_NE(pageTotal, nullptr) << "page " << p + 1;
    EXPECT_NEAR(amountOf(pageTotal->text()), pageSum, 0.005) << "page " << p + 1;
    if (p > 0) {
      const auto* carriedOver = itemRightOf(page, QStringLiteral("Z przeniesienia:"), netColumnX - 0.5);
      ASSERT_NE(carriedOver, nullptr) << "page " << p + 1;
      EXPECT_NEAR(amountOf(carriedOver->text()), carried, 0.005) << "page " << p + 1;
    }
    carried += pageSum;
    bool numbered = false;
    const QString pageNumber = QStringLiteral("Strona %1 z %2").arg(p + 1).arg(prepared.pageCount());
    for (const auto& item : page.items) numbered = numbered || item.text() == pageNumber;
    EXPECT_TRUE(numbered) << pageNumber.toStdString();
  }
  EXPECT_EQ(expectedLine, kRows + 1);  // first to last, each row once
  form.bindDataModuleDataset(QStringLiteral("reportSql"), nullptr);
}

// The tax ledger prints the book's seventeen columns, numbered from left to right, and
// books an entry in the column it names, written "7" or "07" alike.
TEST(ListTemplates, TheLedgerPrintsTheSeventeenNumberedColumnsOfTheBook) {
  TFormReports form;
  platform::Report* report = form.getReport(12);
  ASSERT_NE(report, nullptr);
  form.setCommonVariables(report);
  platform::MemoryDataset rows({"NR_LUMENO", "DATA_WYSTAWIENIA", "ZDARZENIE", "KOL", "KWOTA_NETTO", "FIRMA", "KONTRAHENT",
                                "ULICA", "NR_DOMU", "NR_LOKALU", "KOD", "MIEJSCOWOSC"});
  const struct {
    const char* column;
    double amount;
  } entries[] = {{"7", 100}, {"07", 20}, {"08", 3}, {"10", 400}, {"11", 50}, {"12", 6000}, {"13", 700}, {"14", 80000}};
  for (const auto& e : entries)
    rows.addRow({QStringLiteral("FV 1/2017"), QDate(2017, 3, 1), QStringLiteral("Sprzedaż"), QString::fromLatin1(e.column),
                 e.amount, QStringLiteral("Łódzka Spółdzielnia „Zgoda”"), QStringLiteral("Łódzka Spółdzielnia „Zgoda”"),
                 QStringLiteral("Piotrkowska"),
                 QStringLiteral("100"), QString(), QStringLiteral("90-006"), QStringLiteral("Łódź")});
  form.bindDataModuleDataset(QStringLiteral("reportSql"), &rows);
  setListVariables(QStringLiteral("FrxLedger"), *report, false);
  const platform::PreparedReport& prepared = report->prepare();
  form.bindDataModuleDataset(QStringLiteral("reportSql"), nullptr);
  const platform::PreparedPage& page = prepared.pages.at(0);

  // The numbers of the columns on one row under the headings, in order.
  std::vector<const platform::PreparedItem*> numbers;
  for (int n = 1; n <= 17; ++n) {
    const platform::PreparedItem* found = nullptr;
    for (const auto& item : page.items)
      if (item.kind == platform::PreparedItem::Kind::Text && item.text() == QString::number(n) && item.frame && item.fill.isValid())
        found = &item;
    ASSERT_NE(found, nullptr) << "column " << n;
    if (!numbers.empty()) {
      EXPECT_GT(found->rect.left(), numbers.back()->rect.left()) << "column " << n;
      EXPECT_NEAR(found->rect.top(), numbers.back()->rect.top(), 0.01) << "column " << n;
    }
    numbers.push_back(found);
  }
  // The contractor's name and address stand in two columns, each under its own heading.
  const auto columnOf = [&](const QString& heading) {
    for (const auto& item : page.items)
      if (item.text().simplified() == heading) return item.rect.left();
    return -1.0;
  };
  EXPECT_NEAR(columnOf(QStringLiteral("Kontrahent: imię i nazwisko (firma)")), numbers[3]->rect.left(), 0.01);
  EXPECT_NEAR(columnOf(QStringLiteral("Kontrahent: adres")), numbers[4]->rect.left(), 0.01);
  EXPECT_NEAR(columnOf(QStringLiteral("Uwagi")), numbers[16]->rect.left(), 0.01);

  // The period's sums: each under the number of its column.
  const auto sumUnder = [&](int column) {
    for (const auto& item : page.items)
      if (item.kind == platform::PreparedItem::Kind::Text && std::abs(item.rect.left() - numbers[size_t(column - 1)]->rect.left()) < 0.01 &&
          item.font.bold() && item.fill.isValid() && item.rect.top() > numbers[0]->rect.bottom() + 5)
        return amountOf(item.text());
    return -1.0;
  };
  const struct {
    int column;
    double sum;
  } sums[] = {{7, 120}, {8, 3}, {9, 123}, {10, 400}, {11, 50}, {12, 6000}, {13, 700}, {14, 86700}};
  for (const auto& c : sums) EXPECT_NEAR(sumUnder(c.column), c.sum, 0.005) << "column " << c.column;
}

// Every list template written to a PDF file with long texts: its text can be extracted and
// it carries its title and page numbers. With TOCARRA_KEEP_PDF set, the files are kept in
// that folder to be looked at.
TEST(ListTemplates, EveryListWritesAReadablePdf) {
  const struct {
    int kind;
    const char* title;
  } lists[] = {{25, "Zestawienie dokumentów sprzedaży"}, {24, "Zestawienie faktur zakupu"}, {23, "Zestawienie dłużników"},
               {26, "Zestawienie wpłat KP"},            {27, "Nabywcy w grupie"},        {29, "Zestawienie sprzedawców"},
               {30, "Zestawienie towarów i usług"},     {28, "Stan magazynu"},           {19, "Rejestr zakupu VAT"},
               {12, "Podatkowa księga przychodów i rozchodów"}, {22, "Sprzedaż netto w roku 2017"}};
  QTemporaryDir folder;
  const QString keep = qEnvironmentVariable("TOCARRA_KEEP_PDF");
  for (const auto& list : lists) {
    const QString name = reportTemplateName(list.kind);
    SCOPED_TRACE(name.toStdString());
    LumenoPrintSettings options;
    options.setFooter(QStringLiteral("Serwis Żółw – naprawy telefonów i komputerów, pon.–pt. 9–17"));
    options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
    TFormReports form;
    form.init(&options, nullptr);
    platform::Report* report = form.getReport(list.kind);
    ASSERT_NE(report, nullptr);
    form.setCommonVariables(report);
    platform::MemoryDataset rows;
    fillListRows(name, rows, 60, true);
    form.bindDataModuleDataset(listDataModuleDataset(name), &rows);
    setListVariables(name, *report, true);
    const QString path = (keep.isEmpty() ? folder.path() : keep) + QLatin1Char('/') + name + QStringLiteral(".pdf");
    ASSERT_TRUE(platform::writePdf(report->prepare(), path));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(extracted.contains(QString::fromUtf8(list.title))) << extracted.left(400).toStdString();
    EXPECT_TRUE(extracted.contains(QStringLiteral("Strona 1 z ")));
  }
}
