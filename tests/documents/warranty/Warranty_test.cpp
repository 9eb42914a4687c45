// Warranty cards: the PDF of each card is named after its document and serial number, so
// one card never overwrites another; the printed card shows the ware, the warranty and the
// seller's own logo and signature as the seller asks.

#include "DocumentsFixture.h"
#include "PrintoutPictures.h"

#include "documents/reportform/TFormReports.h"
#include "documents/warranty/Warranty.h"
#include "platform/report/Report.h"

namespace {

// Gives SERWIS two generated pictures, green as the logo and blue as the signature, so a test can
// tell from the colour of the pixels which of the two reached the page.
class WarrantyTest : public DocumentsFixture {
 protected:
  // The base class goes first: an UPDATE changes only rows that are already there. Both display
  // flags start at 1, and shown is emptied last so that a test sees just the messages it causes
  // itself.
  void SetUp() override {
    DocumentsFixture::SetUp();
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET LOGO = ?, PODPIS = ?, D_LOGO = 1, D_PODPIS = 1 WHERE IDENT = 'SERWIS'"),
         {colouredLogo(kLogoGreen, QStringLiteral("ŻÓŁW")), colouredLogo(kLogoBlue, QStringLiteral("Podpis"))});
    form.init(&options, configuration.get());
    shown.clear();
  }
  // The seller is passed as a bare pointer, so each test keeps its v in scope while the card is in
  // use. The two dates differ by a day, which lets the text check look for each of them.
  static Warranty card(const Vendor* seller, const QString& number, const QString& serial,
                       const QString& ware = QStringLiteral("Laptop Lenovo ThinkPad T480"),
                       const QString& remarks = QStringLiteral("Gwarancja nie obejmuje baterii.")) {
    return Warranty(seller, number, serial, QStringLiteral("Kraków"), QStringLiteral("24 miesiące"), ware,
                    QDate(2017, 3, 15), QDate(2017, 3, 14), remarks);
  }

  // No card is handed this form, yet after prepare() its currentReport() is the card's report; the
  // flags test reads object visibility there.
  TFormReports form;
};

TEST_F(WarrantyTest, EachCardGetsAFileNameOfItsOwnThatIsSafeAndShort) {
  auto v = held(seller());
  // 152 characters. With the 19 of "Warranty_FV_1_2017_" the name would reach 171, so the cut to
  // 100 leaves "SN" and 79 sevens.
  const QString longSerial = QStringLiteral("SN") + QString(150, u'7');
  // Slashes, backslashes, spaces and : * ? " < > | each become an underscore, while dots, hyphens
  // and Polish letters stay. The first two rows differ only in the last character of the serial.
  // An empty serial leaves no trailing underscore.
  const struct {
    QString number;
    QString serial;
    QString name;
  } cases[] = {
      {QStringLiteral("FV/12/03/2017"), QStringLiteral("PF-1A2B3C"), QStringLiteral("Warranty_FV_12_03_2017_PF-1A2B3C")},
      {QStringLiteral("FV/12/03/2017"), QStringLiteral("PF-1A2B3D"), QStringLiteral("Warranty_FV_12_03_2017_PF-1A2B3D")},
      {QStringLiteral("12\\2017"), QStringLiteral("A/B:C*D?E\"F|G<H>I"), QStringLiteral("Warranty_12_2017_A_B_C_D_E_F_G_H_I")},
      {QStringLiteral("Gwarancja żółć 1"), QStringLiteral("Łódź ŚĆ 9"), QStringLiteral("Warranty_Gwarancja_żółć_1_Łódź_ŚĆ_9")},
      {QStringLiteral("../../etc"), QStringLiteral("x"), QStringLiteral("Warranty_.._.._etc_x")},
      {QStringLiteral("7"), QString(), QStringLiteral("Warranty_7")},
      {QStringLiteral("FV/1/2017"), longSerial, (QStringLiteral("Warranty_FV_1_2017_") + longSerial).left(100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial.toStdString());
    const QString name = card(v.get(), c.number, c.serial).baseFileName();
    EXPECT_EQ(name, c.name);
    // size() counts UTF-16 units, not bytes, so a name with Polish letters may take more than 100
    // bytes in UTF-8.
    EXPECT_LE(name.size(), 100);
    EXPECT_FALSE(name.contains(u'/'));
  }
}

TEST_F(WarrantyTest, ThePrintedCardShowsTheWareTheWarrantyAndTheSellersOwnPictures) {
  auto v = held(seller());
  // The straight quotes in the ware are expected on the page as the Polish pair „ and ”.
  Warranty warranty = card(v.get(), QStringLiteral("FV/12/03/2017"), QStringLiteral("PF-1A2B3C"),
                           QStringLiteral("Laptop \"ThinkPad\" T480"));
  const auto [ok, path] = warranty.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Warranty_FV_12_03_2017_PF-1A2B3C.pdf"))) << path.toStdString();
  const QString text = pdfText(path);
  for (const char* expected :
       {"Karta gwarancyjna", "nr FV/12/03/2017", "Kraków", "15.03.2017", "14.03.2017", "Gwarant (sprzedawca)",
        "Serwis Żółw Grzegorz Brzęczyszczykiewicz", "Nazwa towaru", "Laptop „ThinkPad” T480", "Numer fabryczny",
        "PF-1A2B3C", "Okres gwarancji", "24 miesiące", "Gwarancja nie obejmuje baterii.",
        "Adnotacje o naprawach gwarancyjnych", "Pieczęć i podpis sprzedawcy", "Strona 1 z 1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  const QImage page = firstPage(path, QStringLiteral("/tmp/i19c_warranty.png"));
  EXPECT_GT(pixelsOf(page, kLogoGreen), 100);
  EXPECT_GT(pixelsOf(page, kLogoBlue), 100);
  // QFile::copy() does not overwrite, so the copy from an earlier run has to go first.
  QFile::remove(QStringLiteral("/tmp/i19c_warranty.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i19c_warranty.pdf"));
}

TEST_F(WarrantyTest, TheSellersFlagsHideLogoAndSignature) {
  // Both flags on is the state SetUp leaves, which the previous test covers.
  const struct {
    int logo;
    int signature;
  } cases[] = {{0, 1}, {1, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logo * 10 + c.signature);
    // Written before seller() is called, so the row already holds the flags whenever the seller's
    // data is read.
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET D_LOGO = ?, D_PODPIS = ? WHERE IDENT = 'SERWIS'"), {c.logo, c.signature});
    auto v = held(seller());
    const auto [ok, path] = card(v.get(), QStringLiteral("W/1"), QStringLiteral("S1")).prepare(OutputMode::PdfForMail);
    ASSERT_TRUE(ok);
    EXPECT_EQ(form.currentReport()->findObject(QStringLiteral("logo"))->isVisible(), c.logo == 1);
    EXPECT_EQ(form.currentReport()->findObject(QStringLiteral("podpis"))->isVisible(), c.signature == 1);
    const QImage page = firstPage(path, QStringLiteral("/tmp/i19c_warranty_flags_%1%2.png").arg(c.logo).arg(c.signature));
    // Visibility in the report and colour on the page are checked separately: a hidden object must
    // leave at most 100 pixels of its colour.
    EXPECT_EQ(pixelsOf(page, kLogoGreen) > 100, c.logo == 1);
    EXPECT_EQ(pixelsOf(page, kLogoBlue) > 100, c.signature == 1);
  }
}

TEST_F(WarrantyTest, ASellerThatIsNotInItsTableIsRefused) {
  auto v = held(seller(QStringLiteral("INNY")));
  // The seller is fetched while the row can still be found and the row is deleted afterwards, so
  // the refusal has to come from prepare(). It yields false, an empty path and exactly one
  // message.
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY WHERE IDENT = 'INNY'"));
  EXPECT_EQ(card(v.get(), QStringLiteral("W/2"), QStringLiteral("S2")).prepare(OutputMode::PdfForMail),
            (std::pair<bool, QString>{false, QString()}));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

TEST_F(WarrantyTest, ALongCardBreaksAcrossPagesWithEveryWordWhole) {
  auto v = held(seller());
  QString remarks;
  // Sixty numbered lines are enough to overflow the first page; finding number 60 shows that the
  // end was not cut off.
  for (int i = 1; i <= 60; ++i)
    remarks += QStringLiteral("%1. Gwarancja obowiązuje po okazaniu dowodu zakupu; sprzęt należy dostarczyć do serwisu "
                              "w oryginalnym opakowaniu.\r\n").arg(i);
  const QString ware = QStringLiteral("Zestaw komputerowy: laptop Lenovo ThinkPad T480s, stacja dokująca USB-C, "
                                      "monitor Dell UltraSharp U2719D, klawiatura i mysz bezprzewodowa – komplet nr 17");
  const auto [ok, path] = card(v.get(), QStringLiteral("FV/12/03/2017"), QStringLiteral("PF-1A2B3C"), ware, remarks)
                              .prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // simplified() turns line breaks into single spaces, so a phrase that wraps in the PDF still
  // matches.
  const QString text = pdfText(path).simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("60. Gwarancja obowiązuje"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z 2"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Karta gwarancyjna nr FV/12/03/2017 (ciąg dalszy)")));
  EXPECT_TRUE(text.contains(QStringLiteral("Dell UltraSharp U2719D, klawiatura")));
  QFile::remove(QStringLiteral("/tmp/i19c_warranty_long.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i19c_warranty_long.pdf"));
}

}  // namespace
