// The receipt's printout: the buyer's NIP line, its variables, the file name of a receipt
// without a buyer, and the PDF it writes.

#include "DocumentsFixture.h"

#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/receipt/Paragon.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

namespace {

// A test builds a receipt with receipt(), runs prepare() on it, then checks the variables left in
// the form's current report, the messages shown or the text of the PDF.
class ParagonTest : public DocumentsFixture {
 protected:
  // The base set-up comes first, since the form is initialised from the options and the
  // configuration the fixture provides. getPrintFlags() is reached without going through the
  // fixture, so the flags are reset here to keep a setting of one test out of the next.
  void SetUp() override {
    DocumentsFixture::SetUp();
    getPrintFlags().reset();
    form.init(&options, configuration.get());
  }
  // A receipt to the buyer (a walk-in customer without a company when the ident is not in
  // the register), with the print-NIP box as given and the items the callback adds.
  std::unique_ptr<paragon> receipt(const QString& buyerIdent, bool printNip,
                                   const std::function<void(IDocumentItems&)>& fill, const QDate& sold = {}) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 7;
    items->getDocumentType().printPurchaserNip = printNip ? 1 : 0;
    // Under price mode 1 the unit prices given by the tests count as gross: two pieces at 49.99
    // and one at 21.00 come to 120.98 gross.
    items->setPriceMode(1);
    fill(*items);
    // The totals are worked out after the callback has run, because it may set the currency as
    // well as add items.
    items->recalculate(true);
    items->sumVatRates(false);
    auto v = held(seller());
    // The receipt gets a purchaser object in both cases; an empty ident gives a blank one, not a
    // null pointer.
    SmartRef<Purchaser> b = buyerIdent.isEmpty() ? held(new Purchaser()) : held(buyer(buyerIdent));
    // The day is fixed so that the tests can compare with literal texts. A default QDate is
    // invalid, so a test that passes no day of sale gets the day of issue for it.
    const QDate issued(2017, 3, 15);
    auto h = held(new DocumentHeader(QStringLiteral("Kraków"), QStringLiteral("gotówka"), QStringLiteral("zapłacono"),
                                     issued, issued, sold.isValid() ? sold : issued, QString(), QString(), QString(),
                                     QString(), QString()));
    // The handles made above end with this function, while the tests go on using the receipt and
    // its items.
    return std::make_unique<paragon>(&options, QStringLiteral("P/7/03/2017"), items.get(), v.get(), b.get(), nullptr,
                                     h.get(), nullptr);
  }
  // Two VAT rates in one receipt, with a gross sum of 2 × 49.99 + 21.00 = 120.98, which the
  // variable test relies on. It is static so that it can be passed as the fill callback.
  static void twoItems(IDocumentItems& items) {
    add(items, QStringLiteral("Ładowarka sieciowa USB-C 20 W"), 2, 49.99, "23");
    add(items, QStringLiteral("Książka serwisowa"), 1, 21.00, "5");
  }
  // Reads from whichever report the form holds as current, so a prepare() has to come first.
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }
  // A label missing from the template is recorded as a failure and reported as not shown. EXPECT
  // is used because ASSERT returns without a value and cannot stand in a function returning bool.
  bool nipShown() {
    auto* label = form.currentReport()->findObject(QStringLiteral("lblNipNabywcy"));
    EXPECT_NE(label, nullptr);
    return label && label->isVisible();
  }

  // The receipts are not handed this form by the tests, yet the report they prepare is read from
  // it.
  TFormReports form;
};

TEST_F(ParagonTest, TheBuyersNipLineShowsOnlyWhenAskedForAndKnown) {
  // This buyer is stored but has an empty NIP, which gives the case where the box is ticked and
  // there is still no number to print.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, WIDOCZNY, USUNIETY) "
                      "VALUES ('BEZNIP', 'Jan Kowalski', '', 1, 0)"));
  struct Case {
    const char* buyer;
    bool box;
    bool shown;
    const char* nip;
  };
  // Three kinds of buyer, each with the box ticked and not ticked. The variable and the label are
  // separate: for ZGODA without the box the variable still holds 7250009876 while the label is
  // hidden.
  for (const Case& c : {Case{"ZGODA", true, true, "7250009876"}, Case{"ZGODA", false, false, "7250009876"},
                        Case{"BEZNIP", true, false, ""}, Case{"BEZNIP", false, false, ""},
                        Case{"", true, false, ""}, Case{"", false, false, ""}}) {
    SCOPED_TRACE(std::string(c.buyer) + (c.box ? " box ticked" : " box not ticked"));
    auto doc = receipt(QString::fromLatin1(c.buyer), c.box, twoItems);
    doc->prepare(OutputMode::SetUpOnly);
    // ASSERT leaves the test here, as the checks below would go through a null report.
    ASSERT_NE(form.currentReport(), nullptr);
    EXPECT_EQ(nipShown(), c.shown);
    EXPECT_EQ(variable("sNipNabywcy").toString(), QString::fromLatin1(c.nip));
  }
  // Checked after the loop, so it covers all six cases: a missing NIP or a missing buyer brings up
  // no message.
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  // Without a template nothing happens.
  paragon::setNipLabel(nullptr, true);
}

TEST_F(ParagonTest, TheVariablesCarryTheBareNumberTheDayOfSaleAndOneAccount) {
  exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('PKO', 'PKO BP', "
                      "'12102028920000510201234567')"));
  exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('ING', 'ING Bank Śląski', "
                      "'98105010000000000000001234')"));
  // The seller has two accounts and the setting for both switched on, yet the receipt is expected
  // to carry just the one from ID_BANK_POD and to leave sKonto2 empty.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = 'PKO', ID_BANK_ZAG = 'ING', DWA_KONTA = 1 "
                      "WHERE IDENT = 'SERWIS'"));
  // The month option of invoices has no effect on a receipt.
  getPrintFlags().set(printSettings::SaleMonth, true);
  // The day of sale differs from the day of issue, 10 against 15 March, so a mix-up of the two
  // variables would show.
  auto doc = receipt(QStringLiteral("ZGODA"), true, twoItems, QDate(2017, 3, 10));
  doc->prepare(OutputMode::SetUpOnly);
  // Switched back at once; the variables checked below were already set by prepare().
  getPrintFlags().set(printSettings::SaleMonth, false);
  EXPECT_EQ(variable("sNumer").toString(), QStringLiteral("P/7/03/2017"));
  EXPECT_EQ(variable("dDataWyst").toString(), QStringLiteral("15.03.2017"));
  EXPECT_EQ(variable("sDataSprzed").toString(), QStringLiteral("10.03.2017"));
  EXPECT_EQ(variable("sForma").toString(), QStringLiteral("gotówka"));
  EXPECT_EQ(variable("sWaluta").toString(), QStringLiteral("zł"));
  // 2 × 49,99 + 21,00 gross.
  EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 120.98);
  // Net and VAT are checked through their sum, so the split between them is left open but must add
  // up to the gross total.
  EXPECT_DOUBLE_EQ(variable("sNetto").toDouble() + variable("sVAT").toDouble(), 120.98);
  // The whole part of 120.98 is written in words and the remaining 98 as a fraction of 100.
  EXPECT_EQ(variable("sSlownie").toString(), QStringLiteral("sto dwadzieścia zł 98/100"));
  EXPECT_EQ(variable("sBoldSprzedawca").toString(), QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  EXPECT_TRUE(variable("sInfoSprzedawca").toString().contains(QStringLiteral("Źródlana 7/3")));
  EXPECT_TRUE(variable("sKonto").toString().contains(QStringLiteral("PKO BP")));
  // A variable that was not set at all passes too, since an invalid QVariant also gives an empty
  // string.
  EXPECT_EQ(variable("sKonto2").toString(), QString());
}

TEST_F(ParagonTest, AReceiptInEuroPrintsEuroWithoutAConversion) {
  // The rate of 4.25 and the print-rate setting are there to be ignored: a conversion would turn
  // 12.30 into about 52.28, while the total must stay 12.30.
  auto doc = receipt(QString(), false, [](IDocumentItems& items) {
    items.setCurrency(currency(QStringLiteral("EUR"), 1, 4.25, QString()));
    items.getCurrency().setPrintRate(true);
    add(items, QStringLiteral("Etui skórzane"), 1, 12.30, "23");
  });
  doc->prepare(OutputMode::SetUpOnly);
  EXPECT_EQ(variable("sWaluta").toString(), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 12.30);
  EXPECT_EQ(variable("sSlownie").toString(), QStringLiteral("dwanaście EUR 30/100"));
}

TEST_F(ParagonTest, TheFileNameEndsAfterTheNumberWithoutABuyer) {
  // The slashes of the number become underscores, P/7/03/2017 to P_7_03_2017, and the separator
  // before the buyer's name stays even when no name follows. No prepare() is needed for the name.
  EXPECT_EQ(receipt(QString(), false, twoItems)->baseFileName(), QStringLiteral("Paragon_P_7_03_2017_"));
  EXPECT_EQ(receipt(QStringLiteral("ZGODA"), false, twoItems)->baseFileName(),
            QStringLiteral("Paragon_P_7_03_2017_Łódzka_Spółdzielnia_Zgoda"));
}

TEST_F(ParagonTest, AMissingSellerStopsThePrintoutAMissingBuyerDoesNot) {
  // This ident is not in the register, but it is not empty either, so it still ends the file name.
  auto walkIn = receipt(QStringLiteral("PRZECHODZIEŃ"), true, twoItems);
  const auto [ok, path] = walkIn->prepare(OutputMode::PdfForMail);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(path.endsWith(QStringLiteral("Paragon_P_7_03_2017_PRZECHODZIEŃ.pdf"))) << path.toStdString();
  EXPECT_TRUE(shownTexts().isEmpty());
  // Renaming the row takes the seller away from a receipt that is already built. The same object
  // printed a moment ago, so the failure comes from looking the seller up again during prepare().
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET IDENT = 'INNY2' WHERE IDENT = 'SERWIS'"));
  EXPECT_EQ(walkIn->prepare(OutputMode::PdfForMail), std::make_pair(false, QString()));
  // No message had been shown before the rename, so this one belongs to the second attempt.
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

// A long receipt in its PDF; the pages are kept as PNG for looking at.
TEST_F(ParagonTest, ThePrintedReceiptCarriesSellerItemsRatesAndTotal) {
  auto doc = receipt(QStringLiteral("ZGODA"), true, [](IDocumentItems& items) {
    static const char* const wares[] = {"Ładowarka sieciowa USB-C 20 W", "Etui skórzane", "Szkło hartowane",
                                        "Kabel zasilający 1,5 m", "Wymiana baterii w telefonie Samsung Galaxy"};
    // Names repeat after five items, quantities run 1, 2, 3, and every fourth item, 15 of the 60,
    // is at 8 %. For i = 5 this gives the first name again, 3 pieces at 14.99 and 23 %.
    for (int i = 0; i < 60; ++i) add(items, QString::fromUtf8(wares[i % 5]), 1 + i % 3, 9.99 + i, i % 4 ? "23" : "8");
  });
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  const QString text = pdfTextPlain(path);
  // The expected total is taken from the document's own items, so the check compares the printout
  // with the data and not with a number worked out by hand.
  for (const QString& expected :
       {QStringLiteral("PARAGON nr P/7/03/2017"), QStringLiteral("niefiskalny"), QStringLiteral("Serwis Żółw"),
        QStringLiteral("Źródlana 7/3"), QStringLiteral("NIP nabywcy: 7250009876"), QStringLiteral("Data sprzedaży:"),
        QStringLiteral("15.03.2017"), QStringLiteral("Ładowarka sieciowa USB-C 20 W"), QStringLiteral("Szkło hartowane"),
        QStringLiteral("Stawka 23%"), QStringLiteral("Stawka 8%"), QStringLiteral("SUMA:"), moneyText(doc->getItems()->getGross(false)) + QStringLiteral(" zł"),
        QStringLiteral("gotówka")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  // Both the page number and the page count are pinned: a layout change that needs one page or
  // three fails here.
  EXPECT_TRUE(text.contains(QStringLiteral("2/2"))) << "60 items fill two pages";
  keepPages(path, QStringLiteral("i21b_paragon"));
}

}  // namespace
