// Cash receipts: saving counts them into their document's cash paid, a receipt moved to
// another document changes both, and the printout reads as a Polish KP form.

#include "DocumentsFixture.h"

#include "documents/cash/CashRegisterReceipt.h"
#include "documents/reportform/TFormReports.h"

#include <QFile>

namespace {

// Saves receipts against two unpaid documents and checks how the documents' cash sum and paid mark
// follow, then prints receipts and reads the PDF's text. receipt() goes through
// CashRegisterReceipt::save(), so the sum, the mark and the counter are all results of the code
// under test, while the documents themselves are inserted by SQL. Printing tests initialise a form
// before they call prepare(), and a receipt can be printed whether it was built in code or loaded.
class CashReceiptTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // F/1 is of kind 4 and prints as "Rachunek", F/2 is of kind 0 and prints as "Faktura". Their
    // different amounts, 60 and 200, let a test tell which document was changed.
    invoice(QStringLiteral("F/1"), 60.00, 4);
    invoice(QStringLiteral("F/2"), 200.00, 0);
  }
  // Starts without cash and with ZAPLACONA at 1, which means unpaid; 0 means paid.
  void invoice(const QString& number, double remaining, int kind) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, POZOSTALO, "
                        "BRUTTO, WPLACONO_KP, ZAPLACONA, WALUTA) VALUES (?, 'SERWIS', 'ZGODA', ?, '2017-03-10', ?, ?, 0, 1, 'zł')"),
         {number, kind, remaining, remaining});
  }
  // Returns what save() reports, which is false when the user declines to replace a receipt of the
  // same number. The dates are the receipt's own, 15 March, and the document's, 10 March.
  bool receipt(const QString& number, const QString& invoiceNumber, double amount) {
    auto v = held(seller());
    auto b = held(buyer());
    CashRegisterReceipt kp(number, invoiceNumber, v.get(), b.get(), QDate(2017, 3, 15), QDate(2017, 3, 10),
                           QStringLiteral("Kraków"), QStringLiteral("zł"), amount, 0);
    return kp.save();
  }
  double paidByCash(const char* number) {
    return value(QStringLiteral("SELECT WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = ?"), {QString::fromLatin1(number)})
        .toDouble();
  }
  int paidFlag(const char* number) {
    return value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = ?"), {QString::fromLatin1(number)}).toInt();
  }
  int kpCounter() { return value(QStringLiteral("SELECT NR_KP FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
};

// F/2 takes 50 of 200 and stays unpaid, then 150 more make 200 and it turns paid.
TEST_F(CashReceiptTest, PartialAndFullPaymentsCountUpToTheRemainingAmount) {
  ASSERT_TRUE(receipt(QStringLiteral("KP/1"), QStringLiteral("F/2"), 50));
  EXPECT_EQ(paidByCash("F/2"), 50);
  EXPECT_EQ(paidFlag("F/2"), 1);
  ASSERT_TRUE(receipt(QStringLiteral("KP/2"), QStringLiteral("F/2"), 150));
  EXPECT_EQ(paidByCash("F/2"), 200);
  // The cash now covers the remaining amount: the document is paid.
  EXPECT_EQ(paidFlag("F/2"), 0);
  // More than remains counts as the remaining amount.
  ASSERT_TRUE(receipt(QStringLiteral("KP/3"), QStringLiteral("F/1"), 100));
  // The receipt of 100 is capped at the 60 that remained.
  EXPECT_EQ(paidByCash("F/1"), 60);
  // Each new receipt moves the counter by one, so three of them take it from 1 to 4.
  EXPECT_EQ(kpCounter(), 4);
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
}

// Saving KP/1 again with another document must take its 60 off F/1, which becomes unpaid again,
// and put 80 on F/2. Changing only the new document would leave the cash counted twice.
TEST_F(CashReceiptTest, AReceiptMovedToAnotherDocumentChangesBoth) {
  ASSERT_TRUE(receipt(QStringLiteral("KP/1"), QStringLiteral("F/1"), 60));
  EXPECT_EQ(paidByCash("F/1"), 60);
  EXPECT_EQ(paidFlag("F/1"), 0);
  // Overwritten (question 8 answered yes) with another document's number.
  ASSERT_TRUE(receipt(QStringLiteral("KP/1"), QStringLiteral("F/2"), 80));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
  EXPECT_EQ(paidByCash("F/1"), 0);
  EXPECT_EQ(paidFlag("F/1"), 1);
  EXPECT_EQ(paidByCash("F/2"), 80);
  // The old row is replaced, not joined by a second one.
  EXPECT_EQ(count(QStringLiteral("KP")), 1);
  // An overwritten receipt keeps the counter.
  EXPECT_EQ(kpCounter(), 2);

  // The earlier question is cleared and the answer turned to No: save() then gives up before it
  // touches either document, so F/2 keeps its 80.
  shown.clear();
  answer = MessageBoxRequest::Answer::No;
  EXPECT_FALSE(receipt(QStringLiteral("KP/1"), QStringLiteral("F/1"), 10));
  EXPECT_EQ(paidByCash("F/2"), 80);
}

TEST_F(CashReceiptTest, AReceiptIsReloadedFromItsDocumentAndPrintedAsAKpForm) {
  ASSERT_TRUE(receipt(QStringLiteral("KP/7/03/2017"), QStringLiteral("F/1"), 12.5));
  CashRegisterReceipt loaded;
  ASSERT_TRUE(loaded.load(QStringLiteral("KP/7/03/2017"), true));
  // The type is that of F/1, which was inserted with kind 4, and it decides the word "Rachunek" in
  // the title.
  EXPECT_EQ(loaded.getDocumentType(), 4);
  // The title property writes the date with dashes, while the printout below is expected to write
  // the same date with dots.
  EXPECT_EQ(loaded.getPaymentTitle(), QStringLiteral("Rachunek F/1 z 10-03-2017"));
  EXPECT_EQ(loaded.getCurrency(), QStringLiteral("zł"));

  TFormReports form;
  form.init(&options, configuration.get());
  const auto [ok, path] = loaded.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(path.endsWith(QStringLiteral("Kasa_KP_7_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  const QString text = pdfText(path);
  // The PDF carries the form twice, so its heading has to be found exactly two times.
  EXPECT_EQ(text.count(QStringLiteral("Dowód wpłaty KP")), 2) << text.toStdString();
  for (const char* expected : {"nr KP/7/03/2017", "15.03.2017, Kraków", "Rachunek F/1 z 10.03.2017", "12,50 zł",
                               "dwanaście zł 50/100", "Nazwa i adres wystawcy:", "Nazwa i adres wpłacającego:",
                               "WINIEN", "RAZEM:", "Podpis wpłacającego", "Podpis przyjmującego", "Rap. kasowy"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  QFile::copy(path, QStringLiteral("/tmp/i17_kp.pdf"));
}

// Like every other printout the receipt writes its dates with dots and its amount in digit
// groups.
TEST_F(CashReceiptTest, ThePrintedAmountHasItsDigitGroups) {
  auto v = held(seller());
  auto b = held(buyer());
  // This receipt is not saved before printing; prepare() works from the values given here.
  CashRegisterReceipt kp(QStringLiteral("KP/8/03/2017"), QStringLiteral("F/2"), v.get(), b.get(), QDate(2017, 3, 15),
                         QDate(2017, 3, 10), QStringLiteral("Kraków"), QStringLiteral("zł"), 123456.5, 0);
  TFormReports form;
  form.init(&options, configuration.get());
  const auto [ok, path] = kp.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // Digit groups may be parted by a non-breaking space, which would not match the plain space in
  // the expected text.
  const QString text = pdfText(path).replace(QChar(0xA0), QLatin1Char(' '));
  // Counting all four places catches a single amount printed without groups, which a mere search
  // for the text would miss.
  EXPECT_EQ(text.count(QStringLiteral("123 456,50 zł")), 4) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Faktura F/2 z 10.03.2017"))) << text.toStdString();
  // Looks for the dashed date of the title property. The receipt's own number has slashes and
  // cannot match.
  EXPECT_FALSE(text.contains(QStringLiteral("-03-2017"))) << text.toStdString();
}

// Saving and printing each check the payer on their own, so message 117 is shown twice, once for
// each call, and no row is written.
TEST_F(CashReceiptTest, AReceiptOfAMissingPayerIsNeitherSavedNorPrinted) {
  auto v = held(seller());
  auto b = held(buyer(QStringLiteral("NIE MA")));
  CashRegisterReceipt kp(v.get(), b.get(), QDate(2017, 3, 15), QStringLiteral("Kraków"), 10, QStringLiteral("Wpłata"));
  EXPECT_FALSE(kp.save());
  TFormReports form;
  form.init(&options, configuration.get());
  EXPECT_FALSE(kp.prepare(OutputMode::PdfForMail).first);
  EXPECT_EQ(shownTexts(), (QStringList{message(117), message(117)}));
  EXPECT_EQ(count(QStringLiteral("KP")), 0);
}

}  // namespace
