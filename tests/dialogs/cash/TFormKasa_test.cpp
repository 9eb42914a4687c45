// The cash receipt dialog for an invoice: what stays due and the change as the customer
// pays, the receipt saved with the seller's next KP number keeping what was due, the dialog
// ending with OK only when the invoice is settled, and the receipt not tied to an invoice.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"
#include "ModalAnswerer.h"

#include "dialogs/cash/KasaModel.h"
#include "dialogs/cash/TFormKasa.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/ReportPreview.h"

#include <QTabWidget>
#include <QTimer>

namespace {

const QString kInvoice = QStringLiteral("FV 5/03/2017");

// Each test calls storeInvoice() first and then open(), because open() reads the invoice back from
// the database and dereferences what it finds. The receipt tests check both sides: the fields the
// dialog shows and the rows left in KP and LUMENO.
class KasaDialogTest : public DocumentsFixture {
 protected:
  // The base fixture is set up first, since the options and the configuration handed to the
  // reports come from it.
  void SetUp() override {
    DocumentsFixture::SetUp();
    reports.init(&options, configuration.get());
  }
  // The form goes before the model, because it was built on a reference to it, and both go before
  // the base fixture takes its own state down.
  void TearDown() override {
    form.reset();
    model.reset();
    DocumentsFixture::TearDown();
  }
  // `left` goes into POZOSTALO and the difference to `gross` into WPLACONO; the net assumes 23%
  // VAT, so 1230 gives 1000. Note the sense of `zaplacona`: the default 1 is an invoice still to
  // be paid, while 0 makes the dialog treat it as paid already. `cash` is what earlier receipts
  // brought in (WPLACONO_KP).
  void storeInvoice(double gross, double left, int zaplacona = 1, double cash = 0) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, DATA_PL, "
                        "WALUTA, BRUTTO, NETTO, WPLACONO, POZOSTALO, ZAPLACONA, WPLACONO_KP, MIEJSCE_WYST) "
                        "VALUES (?, 'SERWIS', 'ZGODA', 0, '2017-03-01', '2017-03-08', 'zł', ?, ?, ?, ?, ?, ?, 'Kraków')"),
         {kInvoice, gross, gross / 1.23, gross - left, left, zaplacona, cash});
  }
  // Shows the dialog without a modal loop, so the test can go on typing and clicking by itself.
  // The returned reference holds until the next open() or TearDown().
  TFormKasa& open() {
    const std::optional<KasaInvoice> invoice = readKasaInvoice(kInvoice);
    EXPECT_TRUE(invoice.has_value());
    auto v = held(seller());
    auto b = held(buyer());
    model = std::make_unique<KasaModel>(*invoice, v.get(), b.get());
    form = std::make_unique<TFormKasa>(nullptr, *model);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // Reads from the `form` member, so it works only after open().
  QString text(const char* name) { return child<QLineEdit>(form.get(), name)->text(); }

  TFormReports reports;
  std::unique_ptr<KasaModel> model;
  std::unique_ptr<TFormKasa> form;
};

TEST_F(KasaDialogTest, TheReceiptKeepsWhatWasDueAndTheDialogEndsWithOkOnlyWhenSettled) {
  const struct {
    const char* paid;
    const char* remaining;
    const char* change;
    double kept;
    QDialog::DialogCode result;
  } cases[] = {
      {"1230", "0,00", "0,00", 1230, QDialog::Accepted},     // due = paid
      {"1280.00", "0,00", "50,00", 1230, QDialog::Accepted},  // 50 over
      {"1000", "230,00", "0,00", 1000, QDialog::Rejected},    // under
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paid);
    // Every case starts with no receipts, one invoice and the counter at 1; that is why the same
    // number 1/03/2017/KP can be expected and looked up each time.
    exec(QStringLiteral("DELETE FROM KP"));
    exec(QStringLiteral("DELETE FROM LUMENO"));
    exec(QStringLiteral("UPDATE NUMERACJE SET NR_KP = 1"));
    storeInvoice(1230, 1230);
    TFormKasa& kasa = open();
    EXPECT_EQ(text("edtNumerKp"), QStringLiteral("1/03/2017/KP"));
    EXPECT_EQ(text("edtKwotaDoZaplaty"), QStringLiteral("1230,00"));
    EXPECT_EQ(text("edtCalkowitaWartoscLumeno"), QStringLiteral("1230,00"));
    EXPECT_EQ(text("edtMiejsce0"), QStringLiteral("Kraków"));
    typeAndLeave(&kasa, "edtWplata0", QString::fromLatin1(c.paid));
    EXPECT_EQ(text("edtPozostalo"), QString::fromLatin1(c.remaining));
    EXPECT_EQ(text("edtReszta"), QString::fromLatin1(c.change));
    clickButton(&kasa, "btnZapisz");
    // A part payment is stored as well: 1000 of 1230 ends as Rejected, yet the two checks below
    // still find 1000 in KP and on the invoice.
    EXPECT_EQ(kasa.result(), c.result);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT KWOTA FROM KP WHERE ID = '1/03/2017/KP'")).toDouble(), c.kept);
    // The invoice began with 0 in WPLACONO_KP, so its sum equals this one receipt; for 1280 paid
    // both hold 1230, the 50 of change left out.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT WPLACONO_KP FROM LUMENO")).toDouble(), c.kept);
  }
}

TEST_F(KasaDialogTest, APaidInvoiceAsksBeforeTheReceiptIsSaved) {
  storeInvoice(500, 500, 0);
  TFormKasa& kasa = open();
  typeAndLeave(&kasa, "edtWplata0", QStringLiteral("500"));
  // Set before the click, because the question is asked and answered while the click is being
  // handled.
  answer = MessageBoxRequest::Answer::No;
  shown.clear();
  clickButton(&kasa, "btnZapisz");
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Dokument powiązany z wpłatą KP jest już zapłacony. \n"
                                                     "Czy mimo to chcesz zapisać wpłatę?")});
  EXPECT_EQ(count(QStringLiteral("KP")), 0);
  EXPECT_TRUE(kasa.isVisible());
}

TEST_F(KasaDialogTest, EarlierReceiptsLowerWhatIsDueAndAMissingNumberIsTold) {
  // POZOSTALO stays at 1230 here; the 200 is given only as WPLACONO_KP, and the dialog has to
  // subtract it itself: 1230 - 200 = 1030.
  storeInvoice(1230, 1230, 1, 200);
  TFormKasa& kasa = open();
  EXPECT_EQ(text("edtKwotaDoZaplaty"), QStringLiteral("1030,00"));
  clickButton(&kasa, "btnKwotaDoZaplaty");
  EXPECT_EQ(text("edtWplata0"), QStringLiteral("1030,00"));
  EXPECT_EQ(text("edtPozostalo"), QStringLiteral("0,00"));
  // Spaces alone count as a missing number.
  child<QLineEdit>(&kasa, "edtNumerKp")->setText(QStringLiteral("  "));
  shown.clear();
  clickButton(&kasa, "btnZapisz");
  EXPECT_EQ(shownTexts(), QStringList{message(50)});
  EXPECT_EQ(count(QStringLiteral("KP")), 0);
  EXPECT_TRUE(keepPictures(&kasa, QStringLiteral("TFormKasa")));
}

// Another program stores a receipt under the number the dialog proposed, and moves the
// counter on, before the user writes the receipt to PDF: it comes out, and is stored, under
// the next free number, and the user is told which.
TEST_F(KasaDialogTest, AReceiptWrittenToPdfCarriesTheNumberItIsStoredUnder) {
  storeInvoice(1230, 1230);
  TFormKasa& kasa = open();
  ASSERT_EQ(text("edtNumerKp"), QStringLiteral("1/03/2017/KP"));
  // The dialog is already open and showing number 1, so this makes its proposal stale; with the
  // counter at 2, the next free number is 2/03/2017/KP.
  asAnotherProgram({QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, MIEJSCE, DATA) "
                                   "VALUES ('1/03/2017/KP', 'FV 1/03/2017', 10, 'Kraków', '2017-03-15')"),
                    QStringLiteral("UPDATE NUMERACJE SET NR_KP = 2")});
  typeAndLeave(&kasa, "edtWplata0", QStringLiteral("1230"));
  // A folder of its own, so that the only PDF found there is this receipt; the closing slash is
  // needed where file names are appended below.
  const QString folder = home.home().root() + QStringLiteral("/kp/");
  ASSERT_TRUE(QDir().mkpath(folder));
  options.setAutoPdf(true);
  options.setPdfFolder(folder);
  shown.clear();
  clickButton(&kasa, "btnPDF");
  EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT KWOTA FROM KP WHERE ID = '2/03/2017/KP'")).toDouble(), 1230);
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Numer 1/03/2017/KP zapisał w międzyczasie inny użytkownik. "
                                                     "Dokument zapisano pod numerem 2/03/2017/KP.")});
  const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
  // An assertion that stops the test, since front() needs a file in the list.
  ASSERT_EQ(pdfs.size(), 1);
  const QString printed = pdfTextPlain(folder + pdfs.front());
  EXPECT_TRUE(printed.contains(QStringLiteral("2/03/2017/KP"))) << printed.toStdString();
  // The old number is not part of the new one, nor of the invoice number FV 5/03/2017, so finding
  // it would mean the stale number was printed.
  EXPECT_FALSE(printed.contains(QStringLiteral("1/03/2017/KP"))) << printed.toStdString();
  keepPages(folder + pdfs.front(), QStringLiteral("tocarra-dialogs/kp_przenumerowany"));
}

TEST_F(KasaDialogTest, TheUnlinkedReceiptIsPrintedNeverSaved) {
  storeInvoice(100, 100);
  TFormKasa& kasa = open();
  // The second page holds the receipt without an invoice; switching to it hides the save button,
  // which leaves btnPDF as the way out tried here.
  child<QTabWidget>(&kasa, "PageControl1")->setCurrentIndex(1);
  EXPECT_FALSE(child<QPushButton>(&kasa, "btnZapisz")->isVisible());
  child<QLineEdit>(&kasa, "edtTytul")->setText(QStringLiteral("Zaliczka na naprawę"));
  typeAndLeave(&kasa, "edtWplata1", QStringLiteral("12.5"));
  EXPECT_EQ(text("edtWplata1"), QStringLiteral("12,50"));
  options.setAutoPdf(true);
  options.setPdfFolder(home.home().root() + QLatin1Char('/'));
  clickButton(&kasa, "btnPDF");
  // The same button that stored the receipt on the invoice page leaves KP empty here, and the
  // dialog stays open.
  EXPECT_EQ(count(QStringLiteral("KP")), 0);
  EXPECT_TRUE(kasa.isVisible());
  EXPECT_TRUE(keepPictures(&kasa, QStringLiteral("TFormKasa_niepowiazana")));
}

}  // namespace

namespace {

TEST_F(KasaDialogTest, TheOpenerGivesTheInvoiceTheReceiptSettled) {
  storeInvoice(800, 800);
  // The cases build on each other, with no reset between them: 300 of 800 leaves 500 due and gives
  // an empty string, then 500 settles the rest and gives the invoice number.
  const struct {
    const char* paid;
    QString settled;
  } cases[] = {{"300", QString()}, {"500", kInvoice}};
  int number = 0;
  for (const auto& c : cases) {
    // Must exist before showFormKasa() is called, as that call returns only once the dialog has
    // ended. Each receipt gets its own number, KP/1 and then KP/2.
    ModalAnswerer<TFormKasa> pay([&](TFormKasa* kasa) {
      child<QLineEdit>(kasa, "edtNumerKp")->setText(QStringLiteral("KP/%1").arg(++number));
      typeAndLeave(kasa, "edtWplata0", QString::fromLatin1(c.paid));
      clickButton(kasa, "btnZapisz");
    });
    EXPECT_EQ(showFormKasa(nullptr, kInvoice), c.settled) << c.paid;
    EXPECT_EQ(pay.answered(), 1);
  }
  // No such invoice: nothing is shown.
  EXPECT_EQ(showFormKasa(nullptr, QStringLiteral("FV 999")), QString());
}

}  // namespace
