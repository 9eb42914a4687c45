// Payment demands: each prints its own seller's logo, data and account, the invoices of the
// work table with or without the interest, and is named by its kind, the day and the debtor.

#include "DocumentsFixture.h"
#include "PrintoutPictures.h"

#include "database/TFormDatabase.h"
#include "documents/demand/PaymentDemand.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

namespace {

// Prints demands from rows prepared in the database and reads the finished PDF back as text and
// pixels. SetUp gives two sellers their own logos and accounts and puts two invoices into the WZ
// dataset; a demand is not handed its invoices but finds them there, so rows a test adds join
// those two. The print helper builds a demand and returns the success flag and the file path of
// prepare. Refusals are read from the recorded messages, which SetUp empties last.
class PaymentDemandTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('PKO', 'PKO BP', "
                        "'12102028920000000201234567')"));
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('PKOEUR', 'PKO BP EUR', "
                        "'PL61109010140000071219812874')"));
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('MBANK', 'mBank', "
                        "'49114020040000300201355387')"));
    // SERWIS has two accounts: a demand in zł is expected to print PKO and one in EUR to print
    // PKOEUR.
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET LOGO = ?, D_LOGO = 1, ID_BANK_POD = 'PKO', ID_BANK_ZAG = 'PKOEUR', "
                        "KONTOW = 1 WHERE IDENT = 'SERWIS'"),
         {colouredLogo(kLogoGreen, QStringLiteral("ŻÓŁW"))});
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET LOGO = ?, D_LOGO = 1, ID_BANK_POD = 'MBANK', NIP = '5250001009', "
                        "MIEJSCOWOSC = 'Gdańsk', ULICA = 'Długa 1', KOD = '80-827' WHERE IDENT = 'INNY'"),
         {colouredLogo(kLogoBlue, QStringLiteral("INNY"))});
    platform::Dataset* wz = FormDatabase->dataset(QStringLiteral("WZ"));
    // The dataset is reached through the shared FormDatabase and may already be open, so it is
    // opened just when needed.
    if (!wz->isOpen()) wz->open();
    // The first invoice is wholly unpaid, the second has 300 of 615 left. Remaining 1530.00 plus
    // interest 36.62 makes 1566.62, the default amount of the print helper.
    invoice(*wz, "FV/7/01/2017", QDate(2017, 1, 10), 1230, 1230, 32.5);
    invoice(*wz, "FV/19/02/2017", QDate(2017, 2, 3), 615, 300, 4.12);
    form.init(&options, configuration.get());
    // Messages from the setup are dropped, so that a test can compare the whole list with what it
    // expects.
    shown.clear();
  }
  static void invoice(platform::Dataset& wz, const char* number, const QDate& issued, double gross, double remaining,
                      double interest) {
    // append starts a new row, the setValue calls fill it and post stores it; the fields must be
    // set between the two.
    wz.append();
    wz.setValue(QStringLiteral("NR_LUMENO"), QString::fromLatin1(number));
    wz.setValue(QStringLiteral("DATA_WYST"), issued);
    wz.setValue(QStringLiteral("BRUTTO"), gross);
    // The net amount is worked back from a gross at 23 %: 1230 / 1.23 = 1000.
    wz.setValue(QStringLiteral("NETTO"), gross / 1.23);
    wz.setValue(QStringLiteral("POZOSTALO"), remaining);
    // Interest runs from 15 days after the issue date: an invoice of 10.01.2017 starts on
    // 25.01.2017, a date the interest test looks for.
    wz.setValue(QStringLiteral("DATA_OD"), issued.addDays(15));
    wz.setValue(QStringLiteral("DATA_DO"), QDate(2017, 3, 15));
    wz.setValue(QStringLiteral("KWOTA"), interest);
    wz.post();
  }
  std::pair<bool, QString> print(const QString& sellerIdent, bool interest, int kind,
                                 const QString& currency = QStringLiteral("zł"),
                                 const QString& amount = QStringLiteral("1566,62")) {
    // Both holders are declared before the demand and so outlive it, as the demand receives plain
    // pointers.
    auto v = held(seller(sellerIdent));
    auto b = held(buyer());
    PaymentDemand demand(&options, v.get(), b.get(), interest, false, QStringLiteral("Kraków"), amount, currency,
                         QStringLiteral("13"), kind, QStringLiteral("Prosimy o jak najszybszą wpłatę."),
                         QDate(2017, 3, 22));
    // The demand is destroyed on return, yet the PDF stays on disk, and the tests open it by the
    // returned path.
    return demand.prepare(OutputMode::PdfForMail);
  }

  TFormReports form;
};

TEST_F(PaymentDemandTest, EachSellerPrintsItsOwnLogoDataAndAccountWhateverSellerRowWasCurrent) {
  // The absent texts need care, because PKO BP is also the start of PKO BP EUR: the EUR case
  // therefore cannot list PKO BP as absent, while the zł case can list the longer name.
  const struct {
    const char* seller;
    const char* currentBefore;
    const char* currency;
    QColor logo;
    QColor otherLogo;
    QStringList present;
    QStringList absent;
  } cases[] = {
      {"INNY", "SERWIS", "zł", kLogoBlue, kLogoGreen, {"Inny", "Gdańsk", "mBank", "49 1140 2004 0000 3002 0135 5387"},
       {"Serwis Żółw", "PKO BP"}},
      {"SERWIS", "INNY", "zł", kLogoGreen, kLogoBlue, {"Serwis Żółw", "Kraków", "PKO BP", "12 1020 2892 0000 0002 0123 4567"},
       {"Gdańsk", "mBank", "PKO BP EUR"}},
      {"SERWIS", "INNY", "EUR", kLogoGreen, kLogoBlue, {"PKO BP EUR", "PL61 1090 1014 0000 0712 1981 2874"}, {"mBank"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.seller) + " " + c.currency);
    // Another seller's row is current in the sellers table when the demand is printed.
    ASSERT_TRUE(Vendor::exists(QString::fromLatin1(c.currentBefore), false));
    const auto [ok, path] = print(QString::fromLatin1(c.seller), false, PaymentDemand::Demand,
                                  QString::fromUtf8(c.currency));
    ASSERT_TRUE(ok);
    const QString text = pdfText(path);
    // Account numbers are stored without spaces and expected in groups: the two check digits, with
    // PL before them if stored, then fours.
    for (const QString& expected : c.present)
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    for (const QString& unexpected : c.absent)
      EXPECT_FALSE(text.contains(unexpected)) << unexpected.toStdString() << "\n" << text.toStdString();
    // The rendered page is also written to a picture under /tmp, named by seller and currency so
    // that the cases do not overwrite each other.
    const QImage page = firstPage(path, QStringLiteral("/tmp/i19c_demand_%1_%2.png").arg(QLatin1String(c.seller),
                                                                                      QString::fromUtf8(c.currency)));
    ASSERT_FALSE(page.isNull());
    // More than 100 pixels of its own colour show that the logo is really drawn; a single pixel of
    // the other colour would mean that the wrong seller's logo got in.
    EXPECT_GT(pixelsOf(page, c.logo), 100);
    EXPECT_EQ(pixelsOf(page, c.otherLogo), 0);
  }
}

TEST_F(PaymentDemandTest, ASellerThatIsNotInItsTableIsRefused) {
  // The seller object is obtained before its row is deleted, so the demand holds a seller that the
  // table no longer knows.
  auto v = held(seller(QStringLiteral("INNY")));
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY WHERE IDENT = 'INNY'"));
  // Making SERWIS current leaves a row that could be printed by mistake; the demand has to refuse
  // and not fall back on it.
  ASSERT_TRUE(Vendor::exists(QStringLiteral("SERWIS"), false));
  auto b = held(buyer());
  PaymentDemand demand(&options, v.get(), b.get(), true, false, QStringLiteral("Kraków"), QStringLiteral("100,00"),
                       QStringLiteral("zł"), QStringLiteral("13"), PaymentDemand::Demand, {}, QDate(2017, 3, 22));
  // A refusal gives false with an empty path and exactly one message, number 117.
  EXPECT_EQ(demand.prepare(OutputMode::PdfForMail), (std::pair<bool, QString>{false, QString()}));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

TEST_F(PaymentDemandTest, TheInvoicesPrintWithTheInterestOnlyWhenItIsShown) {
  const struct {
    bool interest;
    int kind;
    const char* title;
    const char* fileStart;
  } cases[] = {
      {true, PaymentDemand::Demand, "Wezwanie do zapłaty", "Wezwanie_2017-03-15_"},
      {false, PaymentDemand::Reminder, "Przypomnienie o płatności", "Przypomnienie_2017-03-15_"},
  };
  // The two cases differ in both the interest switch and the kind, so the title and file name are
  // checked along with the interest columns.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto [ok, path] = print(QStringLiteral("SERWIS"), c.interest, c.kind);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QString::fromUtf8(c.fileStart))) << path.toStdString();
    // The quotation marks around the debtor's name become underscores in the file name, while the
    // Polish letters and spaces stay.
    EXPECT_TRUE(path.endsWith(QStringLiteral("_Łódzka Spółdzielnia _Zgoda_.pdf"))) << path.toStdString();
    // Lines joined: the amount in words may wrap in its box.
    const QString text = pdfText(path).simplified();
    // These texts are expected with and without interest. The amount due is the one passed in, not
    // a sum of the table: without interest the invoices total 1 530,00, yet 1 566,62 zł is still
    // printed and spelled out in words.
    for (const char* expected :
         {c.title, "Kraków, dnia 15.03.2017", "Wierzyciel", "Dłużnik", "Łódzka Spółdzielnia „Zgoda”", "FV/7/01/2017",
          "10.01.2017", "1 230,00", "FV/19/02/2017", "300,00", "1 530,00", "Do zapłaty:", "1 566,62 zł",
          "jeden tysiąc pięćset sześćdziesiąt sześć zł 62/100", "22.03.2017", "Prosimy o jak najszybszą wpłatę.",
          "Podpis wierzyciela", "Strona 1 z 1"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // Comparing with the switch checks both directions: each text must be there with interest and
    // missing without it. 36,62 is the interest total, 32,50 + 4,12.
    for (const char* interestText : {"Odsetki", "32,50", "36,62", "25.01.2017", "13 %"})
      EXPECT_EQ(text.contains(QString::fromUtf8(interestText)), c.interest) << interestText << "\n" << text.toStdString();
    firstPage(path, QStringLiteral("/tmp/i19c_demand_interest_%1.png").arg(c.interest));
  }
}

TEST_F(PaymentDemandTest, SixtyInvoicesRunOverPagesWithTheirHeadingsRepeatedAndTheTotalsAtTheEnd) {
  platform::Dataset* wz = FormDatabase->dataset(QStringLiteral("WZ"));
  // Together with the two invoices from SetUp these 58 make sixty.
  for (int i = 1; i <= 58; ++i)
    invoice(*wz, QStringLiteral("FV/%1/2016").arg(i).toLatin1().constData(), QDate(2016, 1, 1).addDays(i * 5), 100, 10,
            1);
  const auto [ok, path] = print(QStringLiteral("SERWIS"), true, PaymentDemand::Demand, QStringLiteral("zł"),
                                QStringLiteral("2168,62"));
  ASSERT_TRUE(ok);
  const QString text = pdfText(path);
  // The page count is taken from the page footers, one on each page.
  const int pages = int(text.count(QStringLiteral("Strona ")));
  ASSERT_GE(pages, 2) << text.toStdString();
  // As many headings as pages means that the table heading is repeated on every page the invoices
  // run over.
  EXPECT_EQ(int(text.count(QStringLiteral("Numer dokumentu"))), pages) << text.toStdString();
  EXPECT_EQ(int(text.count(QStringLiteral("Okres naliczania odsetek"))), pages);
  EXPECT_TRUE(text.contains(QStringLiteral("Wezwanie do zapłaty z dnia 15.03.2017 (ciąg dalszy)")));
  EXPECT_TRUE(text.contains(QStringLiteral("FV/58/2016")));
  // 1230 + 300 + 58 × 10 remaining, 32.50 + 4.12 + 58 × 1 interest.
  for (const char* total : {"2 110,00", "94,62", "2 168,62 zł"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(total))) << total;
  // The last mention of FV/58/2016 must come before the first total line, so no page may carry a
  // total of its own ahead of that invoice.
  EXPECT_LT(text.lastIndexOf(QStringLiteral("FV/58/2016")), text.indexOf(QStringLiteral("Razem:")));
  // QFile::copy does not overwrite an existing file, so the one left by an earlier run is removed
  // first.
  QFile::remove(QStringLiteral("/tmp/i19c_demand_60.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i19c_demand_60.pdf"));
}

TEST_F(PaymentDemandTest, AnAmountThatIsNoNumberIsRefusedWithAMessage) {
  // The amount arrives as text and has to be read as a number, since the printout also spells it
  // out in words.
  const auto [ok, path] = print(QStringLiteral("SERWIS"), false, PaymentDemand::Demand, QStringLiteral("zł"),
                                QStringLiteral("sto złotych"));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(path.isEmpty());
  ASSERT_EQ(shownTexts().size(), 1);
  // The message quotes the rejected text, so the user sees which entry was refused.
  EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("sto złotych")));
}

TEST_F(PaymentDemandTest, LabelsFollowTheInterestSwitchAndTheNameFollowsTheKind) {
  auto v = held(seller());
  auto b = held(buyer());
  for (const bool interest : {true, false}) {
    // Kind 2 is neither Demand nor Reminder, as the file name shows: it starts with the
    // underscore, with no word before the day.
    PaymentDemand demand(&options, v.get(), b.get(), interest, false, {}, QStringLiteral("1,00"), QStringLiteral("zł"),
                         QStringLiteral("8"), 2, {}, QDate(2017, 3, 22));
    platform::Report* report = getReport(20);
    ASSERT_NE(report, nullptr);
    // Called directly on the report, without preparing a printout, so the labels are checked apart
    // from any data.
    demand.setLabelVisibility(report);
    EXPECT_EQ(report->findObject(QStringLiteral("lblKwota"))->isVisible(), interest);
    EXPECT_EQ(report->findObject(QStringLiteral("lblOkres"))->isVisible(), interest);
    // The day in the name is 15 March 2017, not the 22 March handed to the constructor.
    EXPECT_EQ(demand.baseFileName(), QStringLiteral("_2017-03-15_Łódzka Spółdzielnia _Zgoda_"));
  }
}

}  // namespace
