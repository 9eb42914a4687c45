// The payment demand dialog: which invoices one demand may name, what each still owes,
// the interest as the rate, the day and the interest box change, the texts kept in the INI
// file, and the printed demand.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"

#include "database/TFormDatabase.h"
#include "dialogs/demand/PaymentDemandModel.h"
#include "dialogs/demand/TFormWezwanie.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Dataset.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

namespace {

// Sets up invoices in the database, then opens the demand dialog over them. The expected dates and
// amounts in the tests rest on the fixture's day, 15 March 2017: it ends the delay and names the
// PDF file.
class DemandDialogTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The base SetUp comes first, because the reports are started with its options and
    // configuration.
    reports.init(&options, configuration.get());
    // A second purchaser beside ZGODA, so that an invoice can be refused for its purchaser.
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('KTOS', 'Ktoś', 1, 0)"));
  }
  void TearDown() override {
    // The form is built on the model and the model on the fixture's options, so they go in that
    // order and before the base TearDown.
    form.reset();
    model.reset();
    DocumentsFixture::TearDown();
  }
  // Stores an invoice with the whole of left as both its gross and its remaining amount, the net
  // at 23 % VAT and the issue date 14 days before the payment date. A zaplacona of 1 means unpaid
  // and 0 means paid. The cash goes into WPLACONO_KP alone and does not lower POZOSTALO, so taking
  // it off is left to the code under test.
  void invoice(const char* number, double left, const QDate& paymentDate = QDate(2017, 1, 28),
               const char* seller = "SERWIS", const char* purchaser = "ZGODA", const char* currency = "PLN",
               int zaplacona = 1, double cash = 0) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, DATA_PL, "
                        "WALUTA, NETTO, BRUTTO, WPLACONO, POZOSTALO, ZAPLACONA, WPLACONO_KP) "
                        "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
         {QString::fromUtf8(number), QString::fromUtf8(seller), QString::fromUtf8(purchaser), paymentDate.addDays(-14),
          paymentDate, QString::fromUtf8(currency), left / 1.23, left, left, zaplacona, cash});
  }
  // Gives false when the invoices are refused. A new dialog is built on each call over the same
  // INI file, so typed texts that a later dialog still shows have come through that file.
  bool load(const QStringList& numbers) {
    model = std::make_unique<PaymentDemandModel>(&options);
    form = std::make_unique<TFormWezwanie>(nullptr, *model, QStringLiteral("Kraków"), *ini, DemandMailServices{});
    return form->loadInvoices(numbers);
  }
  QString total() { return child<QLineEdit>(form.get(), "edtRazem")->text(); }
  // WZ, the working table of the demand, is in the temporary database, apart from the invoices
  // that exec() stores.
  QVariant workTable(const QString& sql) { return module->TempDatabase.selectValue(sql); }

  TFormReports reports;
  std::unique_ptr<PaymentDemandModel> model;
  std::unique_ptr<TFormWezwanie> form;
};

TEST_F(DemandDialogTest, InterestFollowsTheRateTheDayAndTheInterestBox) {
  invoice("FV 1/01/2017", 2500);
  ASSERT_TRUE(load({QStringLiteral("FV 1/01/2017")}));
  form->show();
  EXPECT_EQ(total(), QStringLiteral("2500,00"));
  // The proposed payment day is a week after the fixture's day: 15 March + 7 = 22 March.
  EXPECT_EQ(child<QDateEdit>(form.get(), "DataPlatnosci")->date(), QDate(2017, 3, 22));
  EXPECT_EQ(child<QLabel>(form.get(), "lblDluznik")->text(), QStringLiteral("Łódzka Spółdzielnia \"Zgoda\""));

  auto* rate = child<QLineEdit>(form.get(), "edtOdsetkiProcent");
  rate->setText(QStringLiteral("13"));
  // The invoice was payable on 28 January, so the delay runs from 29 January to 15 March, 45 days:
  // 2500 × 0.13 × 45 / 365 = 40.07. The row is updated as soon as the rate changes, with no save
  // step.
  EXPECT_DOUBLE_EQ(workTable(QStringLiteral("SELECT KWOTA FROM WZ")).toDouble(), 40.07);
  EXPECT_EQ(total(), QStringLiteral("2500,00"));  // the interest is not shown: not in the total
  child<QCheckBox>(form.get(), "checkShowInterest")->setChecked(true);
  // Ticking the box adds the interest already worked out: 2500.00 + 40.07.
  EXPECT_EQ(total(), QStringLiteral("2540,07"));
  // A day before the first day of delay counts no interest.
  child<QDateEdit>(form.get(), "DataDo")->setDate(QDate(2017, 1, 20));
  EXPECT_EQ(total(), QStringLiteral("2500,00"));
  EXPECT_EQ(workTable(QStringLiteral("SELECT DATA_DO FROM WZ")).toDate(), QDate(2017, 1, 20));

  // The box corrects its text while it changes, since setText() raises textChanged without the
  // field being left. A point becomes a comma, a second comma is dropped and its digit kept
  // ("1,2,3" gives "1,23"), text that is no number becomes 0, and a minus sign stays.
  const struct {
    const char* typed;
    const char* kept;
  } rates[] = {{"12.5", "12,5"}, {"abc", "0"}, {"-3", "-3"}, {"1,2,3", "1,23"}};
  for (const auto& r : rates) {
    rate->setText(QString::fromLatin1(r.typed));
    EXPECT_EQ(rate->text(), QString::fromLatin1(r.kept)) << r.typed;
  }
  EXPECT_TRUE(keepPictures(form.get(), QStringLiteral("TFormWezwanie")));
}

TEST_F(DemandDialogTest, OneDemandNamesUnpaidInvoicesOfOneSellerPurchaserAndCurrency) {
  invoice("A/1", 100);
  // Differs from A/1 in seller, purchaser and currency at once, so the single message in its case
  // shows that the seller is looked at first.
  invoice("A/2", 100, QDate(2017, 2, 1), "INNY", "KTOS", "EUR");
  invoice("A/3", 100, QDate(2017, 2, 1), "SERWIS", "KTOS");
  invoice("A/4", 100, QDate(2017, 2, 1), "SERWIS", "ZGODA", "zł");
  // The last argument, 0, marks the invoice as paid. In its case it stands before A/2, so its
  // refusal must end the loading before A/2's other seller is reached.
  invoice("A/5", 100, QDate(2017, 2, 1), "SERWIS", "ZGODA", "PLN", 0);
  const struct {
    QStringList numbers;
    QString told;
  } cases[] = {
      {{"A/1", "A/2"}, message(143)},
      {{"A/1", "A/3"}, message(122)},
      {{"A/1", "A/4"}, message(139)},
      {{"A/1", "A/5", "A/2"},
       QStringLiteral("Faktura nr A/5 jest oznaczona jako zapłacona i nie można do niej wystawić wezwania do zapłaty.")},
      {{}, message(89)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbers.join(u' ').toStdString());
    // Messages pile up over the cases; without this the comparison below would also see the
    // earlier ones.
    shown.clear();
    EXPECT_FALSE(load(c.numbers));
    EXPECT_EQ(shownTexts(), QStringList{c.told});
  }
  // A/1 is in all the refused lists but the empty one; loaded alone it is accepted, so the
  // refusals came from its companions.
  ASSERT_TRUE(load({QStringLiteral("A/1")}));
  // The invoice is stored with "PLN", but the demand names the currency as "zł".
  EXPECT_EQ(model->currency(), QStringLiteral("zł"));
}

TEST_F(DemandDialogTest, AnInvoicePartlyPaidInCashOwesWhatIsLeftAfterTheReceipts) {
  invoice("B/1", 1000, QDate(2017, 2, 1), "SERWIS", "ZGODA", "PLN", 1, 300);
  invoice("B/2", 500);
  ASSERT_TRUE(load({QStringLiteral("B/2"), QStringLiteral("B/1")}));
  // POZOSTALO was stored as 1000; the working row has the 300 of cash receipts taken off.
  EXPECT_DOUBLE_EQ(workTable(QStringLiteral("SELECT POZOSTALO FROM WZ WHERE NR_LUMENO = 'B/1'")).toDouble(), 700);
  // 700 left on B/1 and 500 on B/2.
  EXPECT_EQ(total(), QStringLiteral("1200,00"));
  // The delay starts the day after the payment date, here 1 February.
  EXPECT_EQ(workTable(QStringLiteral("SELECT DATA_OD FROM WZ WHERE NR_LUMENO = 'B/1'")).toDate(), QDate(2017, 2, 2));
}

TEST_F(DemandDialogTest, TheKindAndItsTextsAreKeptForTheNextDemand) {
  invoice("C/1", 300);
  ASSERT_TRUE(load({QStringLiteral("C/1")}));
  // With nothing kept yet the dialog opens on the second page, so finding the first page later
  // proves that the choice was stored.
  EXPECT_EQ(child<QTabWidget>(form.get(), "PageControl1")->currentIndex(), 1);
  EXPECT_TRUE(child<QPlainTextEdit>(form.get(), "MemoPrzypomnienie")->toPlainText().startsWith(
      QStringLiteral("Przypominamy o zaległych fakturach.")));
  child<QTabWidget>(form.get(), "PageControl1")->setCurrentIndex(0);
  child<QPlainTextEdit>(form.get(), "MemoPrzypomnienie")->setPlainText(QStringLiteral("Prosimy o wpłatę."));
  // Cancelling still keeps the kind and its text, and it empties the working table, so the next
  // demand does not start with this one's rows.
  form->reject();
  EXPECT_EQ(workTable(QStringLiteral("SELECT COUNT(*) FROM WZ")).toInt(), 0);

  ASSERT_TRUE(load({QStringLiteral("C/1")}));
  EXPECT_EQ(child<QTabWidget>(form.get(), "PageControl1")->currentIndex(), 0);
  EXPECT_EQ(child<QPlainTextEdit>(form.get(), "MemoPrzypomnienie")->toPlainText(), QStringLiteral("Prosimy o wpłatę."));
}

TEST_F(DemandDialogTest, TheDemandPrintsTheInvoicesAndTheInterest) {
  invoice("FV 1/01/2017", 2500);
  invoice("FV 2/01/2017", 1230.5, QDate(2017, 2, 10));
  ASSERT_TRUE(load({QStringLiteral("FV 1/01/2017"), QStringLiteral("FV 2/01/2017")}));
  child<QCheckBox>(form.get(), "checkShowInterest")->setChecked(true);
  child<QLineEdit>(form.get(), "edtOdsetkiProcent")->setText(QStringLiteral("13"));
  // The second invoice is late from 11 February to 15 March, 32 days: 1230.50 × 0.13 × 32 / 365 =
  // 14.02. With the first one's 40.07 the total is 2500 + 1230.50 + 40.07 + 14.02 = 3784.59.
  EXPECT_EQ(total(), QStringLiteral("3784,59"));
  // With automatic PDF on, the file goes straight to the folder set below, so no save dialog has
  // to be answered.
  options.setAutoPdf(true);
  options.setPdfFolder(home.home().root() + QLatin1Char('/'));
  clickButton(form.get(), "btnPDF");
  // The wildcard leaves the rest of the name open; the date in it is the fixture's day.
  const QStringList written = QDir(home.home().root()).entryList({QStringLiteral("Wezwanie_2017-03-15_*.pdf")});
  ASSERT_EQ(written.size(), 1);
  const QString pdf = home.home().root() + QLatin1Char('/') + written.first();
  const QString text = pdfTextPlain(pdf);
  // Print separates the thousands ("3 784,59"), while the box in the dialog does not ("3784,59").
  for (const char* expected : {"FV 1/01/2017", "FV 2/01/2017", "40,07", "14,02", "3 784,59"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  keepPages(pdf, QStringLiteral("tocarra-dialogs/wezwanie"));
}

}  // namespace

namespace {

TEST_F(DemandDialogTest, TheOpenerShowsTheDemandOnlyWhenItsInvoicesMakeOne) {
  invoice("D/1", 100);
  invoice("D/2", 100, QDate(2017, 2, 1), "INNY");
  QString debtor;
  // Runs only if the opener really shows a demand. The debtor's name therefore serves as the
  // witness: still empty after the refused pair, filled after the single invoice. Rejecting the
  // dialog lets the blocking opener return.
  ModalAnswerer<TFormWezwanie> shownDemand([&](TFormWezwanie* dialog) {
    debtor = child<QLabel>(dialog, "lblDluznik")->text();
    dialog->reject();
  });
  showFormWezwanie(nullptr, {QStringLiteral("D/1"), QStringLiteral("D/2")}, QStringLiteral("Kraków"), &options, *ini, {});
  EXPECT_EQ(shownTexts(), QStringList{message(143)});
  EXPECT_TRUE(debtor.isEmpty());
  showFormWezwanie(nullptr, {QStringLiteral("D/1")}, QStringLiteral("Kraków"), &options, *ini, {});
  EXPECT_EQ(debtor, QStringLiteral("Łódzka Spółdzielnia \"Zgoda\""));
}

}  // namespace
