// The VAT RR printout of both classes: the fund deduction and its rounding, which record
// fills which side, the bank accounts, the file name and the PDF it writes.

#include "DocumentsFixture.h"

#include "core/convert/Converter.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/purchase/FakturaRLegacy.h"
#include "documents/purchase/InvoiceRR.h"
#include "documents/purchase/RRPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"

namespace {

// Builds RR invoices of the two classes from the same kinds of parts and runs prepare() on them.
// The report that prepare() fills is reached through `form`, so the tests read its variables and
// the visibility of its objects right after the call; others read the text of the written PDF. One
// form serves all documents of a test, so each prepare() replaces what the previous one left, and
// some tests depend on exactly that. The farmer ROLNIK and the recipient MAGAZYN are added to the
// contractors before each test.
class InvoiceRRTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The print flags are shared by the whole program, so a setting left by an earlier test would
    // otherwise change these printouts.
    getPrintFlags().reset();
    // Has to come before any prepare(), since the tests find the prepared report through this
    // form.
    form.init(&options, configuration.get());
    // The farmer: a contractor with a bank account of its own.
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, PESEL, MIEJSCOWOSC, ULICA, KOD, BANK, NR_RKU3, "
                        "WIDOCZNY, USUNIETY) VALUES ('ROLNIK', 'Gospodarstwo Rolne Józef Wiśniewski', '', "
                        "'64031512345', 'Łękawica', 'Łękawica 15', '34-321', 'Bank Spółdzielczy', "
                        "'81813100042001000012340001', 1, 0)"));
    // The recipient given to every document here, so that one class printing it and the other not
    // is a difference between the classes.
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                        "VALUES ('MAGAZYN', 'Magazyn Zbożowy „Kłos”', 'Żywiec', 1, 0)"));
  }
  // The parts of an RR invoice of the kind; the callback adds the items.
  struct Parts {
    // The documents are given raw pointers out of these references, so a Parts has to live until
    // the constructor has returned.
    SmartRef<IDocumentItems> items;
    SmartRef<Vendor> seller;
    SmartRef<Purchaser> buyer;
    SmartRef<Purchaser> recipient;
    SmartRef<DocumentHeader> header;
    SmartRef<signature> remarks;
  };
  // The order matters: the kind is set before the items are added, the sums follow the items, and
  // the remaining amount is read from the finished sums. Nothing is paid, so all of the gross
  // remains. A test that wants other amounts changes them on the returned parts before building
  // the document.
  Parts parts(int kind, const std::function<void(IDocumentItems&)>& fill, const QString& buyerIdent) {
    Parts p{held(newDocumentItems()), held(seller()), held(buyer(buyerIdent)), held(buyer(QStringLiteral("MAGAZYN"))),
            held(header()),
            held(new signature(QStringLiteral("Małgorzata Żak"), QStringLiteral("Józef Wiśniewski"), false,
                               QString(), signature::NoRemarks))};
    p.items->getDocumentType().kind = kind;
    fill(*p.items);
    p.items->recalculate(true);
    p.items->sumVatRates(false);
    p.items->setRemaining(p.items->getGross(false));
    return p;
  }
  // The farmer is passed in the buyer's place and the own company as seller, as for other
  // documents. The new class itself turns the two sides round when it prints.
  std::unique_ptr<InvoiceRR> newRR(int kind, const std::function<void(IDocumentItems&)>& fill,
                                   const QString& number = QStringLiteral("RR/1/03/2017")) {
    Parts p = parts(kind, fill, QStringLiteral("ROLNIK"));
    return std::make_unique<InvoiceRR>(&options, number, p.items.get(), p.seller.get(), p.buyer.get(), p.remarks.get(),
                                       p.header.get(), p.recipient.get());
  }
  // Here the buyer is an ordinary contractor, ZGODA, and the printout keeps seller and buyer on
  // the sides they are passed in.
  std::unique_ptr<fakturaRLegacy> legacyRR(int kind, const std::function<void(IDocumentItems&)>& fill) {
    Parts p = parts(kind, fill, QStringLiteral("ZGODA"));
    return std::make_unique<fakturaRLegacy>(&options, QStringLiteral("RR/2/03/2017"), p.items.get(), p.seller.get(),
                                            p.buyer.get(), p.remarks.get(), p.header.get(), p.recipient.get());
  }
  static std::function<void(IDocumentItems&)> oneItem(double net, const char* code = "PLN", double rate = 1.0,
                                                       bool printRate = false) {
    // The callback runs after oneItem() has returned, so it captures by value. For the currency
    // code that copies only the pointer; the text behind it has to live on, as a string literal
    // does.
    return [=](IDocumentItems& items) {
      items.setCurrency(currency(QString::fromLatin1(code), 1, rate, QStringLiteral("2017-03-14")));
      // The flag belongs to the currency the items hold, so it is set after that currency has been
      // assigned.
      items.getCurrency().setPrintRate(printRate);
      add(items, QStringLiteral("Pszenica ozima konsumpcyjna"), 1, net, "7");
    };
  }
  // Reads the report of the latest prepare(). Values of an earlier document have to be checked
  // before the next one is prepared.
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }
  // A name the report doesn't have is recorded as a failure and gives false. Without that, a
  // misspelled name would pass every check that an object is hidden.
  bool visible(const char* name) {
    auto* object = form.currentReport()->findObject(QLatin1String(name));
    EXPECT_NE(object, nullptr) << name;
    return object && object->isVisible();
  }

  TFormReports form;
};

TEST_F(InvoiceRRTest, TheFundDeductionRoundsAsEachClassDoesAndShowsOnlyForTheFundKinds) {
  struct Case {
    const char* name;
    bool newClass;
    int kind;
    double net;
    double fund;
    const char* fundText;
    bool band;
  };
  // The new class rounds the net to whole złoty before taking 0.1 %: 499.50 becomes 500, then 0.5,
  // then 1. The older one gives 0 there, as rounding 0.4995 once does. For 499.49 both give 0, and
  // for 12345.67 both give 12. Kinds 33 and 9 deduct the amount, 32 and 5 don't.
  for (const Case& c : {Case{"new 33", true, 33, 12345.67, 12, "12", true},
                        Case{"older 9", false, 9, 12345.67, 12, "12", true},
                        Case{"new 33 below half", true, 33, 499.49, 0, "0", true},
                        Case{"older 9 below half", false, 9, 499.49, 0, "0", true},
                        Case{"new 33 half", true, 33, 499.50, 1, "1", true},
                        Case{"older 9 half", false, 9, 499.50, 0, "0", true},
                        Case{"new 32", true, 32, 12345.67, 0, "12", false},
                        Case{"older 5", false, 5, 12345.67, 0, "12", false}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<IMainDocument> doc;
    if (c.newClass) {
      auto rr = newRR(c.kind, oneItem(c.net));
      // Asked while the pointer still has its concrete type; after the move `rr` is empty and the
      // document is known only by its interface.
      EXPECT_DOUBLE_EQ(rr->netAfterFund(false), c.net - c.fund);
      doc = std::move(rr);
    } else {
      auto rr = legacyRR(c.kind, oneItem(c.net));
      EXPECT_DOUBLE_EQ(rr->netAfterFund(false), c.net - c.fund);
      doc = std::move(rr);
    }
    // Fills the report without writing a file, which is enough for reading variables and
    // visibility.
    doc->prepare(OutputMode::SetUpOnly);
    ASSERT_NE(form.currentReport(), nullptr);
    const double gross = doc->getItems()->getGross(false);
    EXPECT_DOUBLE_EQ(variable("sNetto").toDouble(), c.net - c.fund);
    // Net and gross both fall by the deduction while the VAT stays whole. For 12345.67 the printed
    // net is 12333.67.
    EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), gross - c.fund);
    EXPECT_DOUBLE_EQ(variable("sVAT").toDouble(), doc->getItems()->getVat(false));
    // The text is filled in even for kinds 32 and 5, where nothing is deducted: it says 12 while
    // the amounts are untouched. What keeps these kinds apart on paper is the band, checked below.
    EXPECT_EQ(variable("sPodatek").toString(), QString::fromLatin1(c.fundText));
    EXPECT_EQ(variable("iRodzaj").toInt(), c.kind);
    EXPECT_EQ(visible("NaglowekPodatek"), c.band);
    EXPECT_FALSE(variable("bPrzelicz").toBool());
  }
}

TEST_F(InvoiceRRTest, AForeignCurrencyRRShowsTheZlotyAmountsOnlyWhenTheRateIsPrinted) {
  struct Case {
    const char* name;
    const char* code;
    bool printRate;
    bool converted;
  };
  // The converted case comes first on purpose: the two after it use the same form and must not
  // show its rate and złoty amounts.
  for (const Case& c : {Case{"EUR, rate printed", "EUR", true, true}, Case{"EUR, rate not printed", "EUR", false, false},
                        Case{"PLN, rate printed", "PLN", true, false}}) {
    SCOPED_TRACE(c.name);
    // 1 000 EUR at 4,25: 1 EUR deducted, and 4 zł (4 250 × 0,1 %) in the złoty amounts.
    auto rr = newRR(33, oneItem(1000, c.code, std::string(c.code) == "PLN" ? 1.0 : 4.25, c.printRate));
    rr->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(variable("bPrzelicz").toBool(), c.converted);
    // The codes are compared as std::string because == on two char pointers compares addresses.
    EXPECT_EQ(variable("sWaluta").toString(), std::string(c.code) == "PLN" ? QStringLiteral("zł") : QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(variable("sNetto").toDouble(), 999);
    if (c.converted) {
      EXPECT_EQ(variable("sKurs").toString(), QStringLiteral("4,25 zł / 1 EUR"));
      // The deduction is worked out again from the złoty net: 4250 × 0.001 is 4.25, rounded to 4,
      // leaving 4246. Converting the 999 EUR instead would give 4245.75.
      EXPECT_DOUBLE_EQ(variable("sNettoP").toDouble(), 4246);
      // 7 % of 1000 EUR is 70 EUR, at 4.25 that makes 297.50 zł. The gross of 4547.50 less the 4
      // zł is 4543.50.
      EXPECT_DOUBLE_EQ(variable("sVATP").toDouble(), 297.5);
      EXPECT_DOUBLE_EQ(variable("sBruttoP").toDouble(), 4250 + 297.5 - 4);
    } else {
      EXPECT_TRUE(variable("sKurs").toString().isEmpty());
      // A variable that was never set also reads as 0, so this accepts both a cleared and a
      // missing value.
      EXPECT_EQ(variable("sNettoP").toDouble(), 0);
      EXPECT_EQ(variable("sBruttoP").toDouble(), 0);
    }
  }
}

TEST_F(InvoiceRRTest, TheNewClassPrintsTheFarmerAsSupplierAndNeverTheRecipient) {
  auto rr = newRR(33, oneItem(1000));
  // Makes sure there is a recipient to leave out; otherwise the check that it isn't printed would
  // prove nothing.
  ASSERT_TRUE(rr->getRecipient()->hasIdent());
  rr->prepare(OutputMode::SetUpOnly);
  // The farmer, passed as buyer, stands under the seller's heading, and the own company under the
  // buyer's.
  EXPECT_EQ(variable("sBoldNaglSprzedawca").toString(), QStringLiteral("Gospodarstwo Rolne Józef Wiśniewski"));
  EXPECT_TRUE(variable("sNaglSprzedawca").toString().contains(QStringLiteral("Łękawica 15")));
  EXPECT_EQ(variable("sBoldNaglKontrahent").toString(), QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  EXPECT_TRUE(variable("sNaglKontrahent").toString().contains(QStringLiteral("Źródlana 7/3")));
  EXPECT_FALSE(variable("bOdbiorca").toBool());
  EXPECT_TRUE(variable("bNewRR").toBool());
  // The farmer receives the invoice and signs on its side; the buyer's person issues it.
  EXPECT_EQ(variable("sSprzedawca").toString(), QStringLiteral("Józef Wiśniewski"));
  // The signature names Małgorzata Żak first and Józef Wiśniewski second. The new class prints
  // them swapped, so each person stays with their own party after the sides have changed places.
  EXPECT_EQ(variable("sKontrahent").toString(), QStringLiteral("Małgorzata Żak"));
  EXPECT_TRUE(variable("bKontrahent").toBool());
  // The account comes from the farmer's contractor record, not from the seller passed in, because
  // the farmer is the one to be paid.
  EXPECT_TRUE(variable("sKonto").toString().contains(QStringLiteral("Bank Spółdzielczy"))) << variable("sKonto").toString().toStdString();
  // The slashes of the number and the spaces of the company name become underscores, which keeps
  // the name valid as a single file name.
  EXPECT_EQ(rrBaseFileName(*rr), QStringLiteral("Faktura_RR_1_03_2017_Gospodarstwo_Rolne_Józef_Wiśniewski"));

  auto older = legacyRR(9, oneItem(1000));
  // Replaces the report in the form, so everything about the new class has to be checked above
  // this point.
  older->prepare(OutputMode::SetUpOnly);
  EXPECT_EQ(variable("sBoldNaglSprzedawca").toString(), QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  EXPECT_EQ(variable("sBoldNaglKontrahent").toString(), QStringLiteral("Łódzka Spółdzielnia „Zgoda”"));
  EXPECT_TRUE(variable("bOdbiorca").toBool());
  EXPECT_EQ(variable("sBoldNaglOdbiorca").toString(), QStringLiteral("Magazyn Zbożowy „Kłos”"));
  EXPECT_FALSE(variable("bNewRR").toBool());
  EXPECT_EQ(variable("sSprzedawca").toString(), QStringLiteral("Małgorzata Żak"));
  EXPECT_EQ(variable("sKontrahent").toString(), QStringLiteral("Józef Wiśniewski"));
  EXPECT_FALSE(variable("bKontrahent").toBool());
}

TEST_F(InvoiceRRTest, TheFileNameEndsAfterTheNumberWithoutACompanyAndIsCutToAHundred) {
  struct Case {
    const char* name;
    QString company;
    QString expected;
  };
  // Holds a slash, a colon and an asterisk, and the 80 letters at its end take the name well past
  // a hundred characters together with the prefix.
  const QString longName = QStringLiteral("Gospodarstwo Rolne / Sadownicze: Józef Wiśniewski * ") + QString(80, u'x');
  const Case cases[] = {
      {"no company", QString(), QStringLiteral("Faktura_RR_1_03_2017_")},
      {"company", QStringLiteral("Gospodarstwo Rolne"), QStringLiteral("Faktura_RR_1_03_2017_Gospodarstwo_Rolne")},
      {"long company", longName, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Changed before newRR() builds the buyer, so the document is made with the new name.
    exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ? WHERE IDENT = 'ROLNIK'"), {c.company});
    // The temporary document lives until the end of this statement, long enough because the name
    // is returned as a string of its own.
    const QString name = rrBaseFileName(*newRR(33, oneItem(1000)));
    if (!c.expected.isEmpty()) {
      EXPECT_EQ(name, c.expected);
      continue;
    }
    // The cut counts the whole name including the prefix, not just the company.
    EXPECT_EQ(name.size(), 100);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Faktura_RR_1_03_2017_Gospodarstwo_Rolne"))) << name.toStdString();
    for (QChar bad : {u'/', u'*', u':'}) EXPECT_FALSE(name.contains(bad)) << name.toStdString();
  }
}

TEST_F(InvoiceRRTest, ASecondAccountOfAnOlderRRDoesNotReachTheNextNewRR) {
  exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('PKO', 'PKO BP', "
                      "'12102028920000510201234567')"));
  exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES ('ING', 'ING Bank Śląski', "
                      "'98105010000000000000001234')"));
  // The accounts sit on the seller's record, which both documents use. The update comes before
  // either is built, so the new RR also has a seller with two accounts and still must not print
  // them.
  exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_BANK_POD = 'PKO', ID_BANK_ZAG = 'ING', DWA_KONTA = 1 "
                      "WHERE IDENT = 'SERWIS'"));
  auto older = legacyRR(9, oneItem(1000));
  older->prepare(OutputMode::SetUpOnly);
  EXPECT_TRUE(variable("sKonto").toString().contains(QStringLiteral("PKO BP")));
  EXPECT_TRUE(variable("sKonto2").toString().contains(QStringLiteral("ING Bank Śląski")));

  auto rr = newRR(33, oneItem(1000));
  rr->prepare(OutputMode::SetUpOnly);
  EXPECT_TRUE(variable("sKonto").toString().contains(QStringLiteral("Bank Spółdzielczy")));
  // The farmer has one account. The second variable was filled by the older RR in the same form,
  // so it has to be emptied and can't just be left alone.
  EXPECT_EQ(variable("sKonto2").toString(), QString());
}

TEST_F(InvoiceRRTest, AMissingPartyStopsThePrintoutWithOneMessage) {
  // Deleted before the document is built, so the buyer's identifier points to a record that
  // doesn't exist.
  exec(QStringLiteral("DELETE FROM KONTRAHENCI WHERE IDENT = 'ROLNIK'"));
  auto rr = newRR(33, oneItem(1000));
  // Asks for a PDF, the mode that would otherwise return a path, and gets neither success nor
  // path.
  EXPECT_EQ(rr->prepare(OutputMode::PdfForMail), std::make_pair(false, QString()));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

// The printed invoice of a farmer with many items, in its PDF; the pages are kept as PNG
// for looking at.
// The amount due with the flat-rate refund stands in figures and in words; where the fund's
// contribution is deducted, what is paid after it has its own words.
TEST_F(InvoiceRRTest, TheAmountDueWithTheRefundStandsInFiguresAndInWords) {
  struct Case {
    const char* name;
    bool newClass;
    int kind;
    double fund;
  };
  // The net of 9076.60 with 7 % VAT gives 9711.96. The deduction is 9 in both classes: 9.077 from
  // the rounded net, 9.0766 from the exact one. The amount after it is 9702.96 for kinds 33 and 9,
  // while for 32 and 5 it is equal to the amount due.
  for (const Case& c : {Case{"new 33", true, 33, 9}, Case{"older 9", false, 9, 9}, Case{"new 32", true, 32, 0},
                        Case{"older 5", false, 5, 0}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<IMainDocument> doc;
    if (c.newClass) doc = newRR(c.kind, oneItem(9076.60));
    else doc = legacyRR(c.kind, oneItem(9076.60));
    // A real PDF is written here, because the text on the page is checked as well as the report
    // variables.
    const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
    ASSERT_TRUE(ok);
    const double gross = doc->getItems()->getGross(false);
    EXPECT_NEAR(gross, 9711.96, 0.005);
    // The amount due is the gross before the deduction, unlike sBrutto, which is the gross after
    // it.
    EXPECT_DOUBLE_EQ(variable("sNaleznosc").toDouble(), gross);
    EXPECT_EQ(variable("sSlownieNaleznosc").toString(),
              QStringLiteral("dziewięć tysięcy siedemset jedenaście zł 96/100"));
    // The first and last characters of the text from amountInWords() are cut off, since the report
    // variable holds the words without them.
    EXPECT_EQ(variable("sSlownie").toString(), amountInWords(gross - c.fund, QStringLiteral("PLN"), 0).mid(1).chopped(1));
    // The long amount in words may be broken over lines on the page; simplified() turns each break
    // into a single space so that the search finds it.
    const QString text = pdfTextPlain(path).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("dziewięć tysięcy siedemset jedenaście zł 96/100"))) << text.toStdString();
    EXPECT_TRUE(text.contains(moneyText(gross))) << text.toStdString();
    // These are the words for 9702.96. They have to be on the page when the fund is deducted and
    // must be missing when it isn't.
    EXPECT_EQ(text.contains(QStringLiteral("dziewięć tysięcy siedemset dwa zł 96/100")), c.fund > 0) << text.toStdString();
  }
}

TEST_F(InvoiceRRTest, ThePrintedRRCarriesPartiesAmountsFundAndStatement) {
  options.setPrintWareDescription(true);
  auto rr = newRR(33, [](IDocumentItems& items) {
    static const char* const products[] = {"Pszenica ozima konsumpcyjna", "Jęczmień browarny", "Ziemniaki jadalne",
                                           "Jabłka deserowe Szampion", "Żyto paszowe"};
    // Quantity and price both rise by item, and the net adds up to 9076.60. Each item gets a
    // class, a PKWiU code and a unit, which is what makes the columns for class and PKWiU appear.
    for (int i = 0; i < 60; ++i) {
      IItem* item = add(items, QString::fromUtf8(products[i % 5]), 100 + i, 0.85 + 0.01 * i, "7");
      item->setKlasa(i % 2 ? QStringLiteral("I") : QStringLiteral("kl. A"));
      item->setPkwiu(QStringLiteral("01.11.12.0"));
      item->setJm(QStringLiteral("kg"));
    }
  });
  const auto [ok, path] = rr->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(visible("lblKlasa"));
  EXPECT_TRUE(visible("lblPKWiU"));
  // Stays hidden although printing of descriptions is switched on above; no item here is given a
  // description.
  EXPECT_FALSE(visible("edtOpis"));
  const double net = rr->getItems()->getNet(false);
  // Repeats the two roundings of the new class: 9076.60 becomes 9077, then 9.077, then 9. The page
  // is therefore expected to show a net of 9067.60. Rounding once would happen to give the same
  // here, so the difference between the classes is left to the test of the half.
  const double fund = roundTo(roundTo(net, 0) * 0.001, 0);
  const QString text = pdfTextPlain(path);
  for (const QString& expected :
       {QStringLiteral("Faktura VAT RR"), QStringLiteral("nr RR/1/03/2017"), QStringLiteral("Dostawca – rolnik ryczałtowy"),
        QStringLiteral("Gospodarstwo Rolne Józef Wiśniewski"), QStringLiteral("Serwis Żółw"),
        QStringLiteral("Jęczmień browarny"), QStringLiteral("01.11.12.0"), QStringLiteral("Klasa lub"),
        QStringLiteral("Kwota zwrotu"), QStringLiteral("Fundusz Promocji Produktów Rolno-Spożywczych"),
        QStringLiteral("Oświadczam, że jestem rolnikiem ryczałtowym"), QStringLiteral("Podpis dostawcy"),
        QStringLiteral("Podpis nabywcy"), QStringLiteral("Józef Wiśniewski"), QStringLiteral("Małgorzata Żak"),
        moneyText(net - fund), moneyText(rr->getItems()->getGross(false) - fund), QString::number(fund, 'f', 0) + QStringLiteral(" zł")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z"))) << "60 items fill more than a page";
  keepPages(path, QStringLiteral("i21b_rr"));
}

// An older RR with a recipient, a euro conversion, paid and remaining amounts, remarks and
// long names, at the largest print font; the pages are kept as PNG for looking at.
TEST_F(InvoiceRRTest, AnOlderRRPrintsItsRecipientConversionAndPaymentBlocks) {
  options.setFontSize(14);
  // Without this flag the blocks for the paid and remaining amounts searched for below aren't
  // expected on the page.
  getPrintFlags().set(printSettings::PaidAndRemaining, true);
  // The net is 783.72 EUR: 1866 pieces in all at 0.42. Its 0.1 % is 0.78372, so 1 EUR is deducted.
  // Printing of the rate is switched on because the złoty amounts appear only with it.
  Parts p = parts(9, [](IDocumentItems& items) {
    items.setCurrency(currency(QStringLiteral("EUR"), 1, 4.2135, QStringLiteral("2017-03-14")));
    items.getCurrency().setPrintRate(true);
    for (int i = 0; i < 12; ++i)
      add(items, QStringLiteral("Jabłka deserowe odmiany Szampion, sortowane i pakowane w skrzynie drewniane po 15 kg"),
          150 + i, 0.42, "7");
  }, QStringLiteral("ZGODA"));
  p.items->setPaid(100);
  // parts() has set the remaining amount to the full gross, so it is lowered by the 100 EUR paid
  // before the document is built.
  p.items->setRemaining(p.items->getGross(false) - 100);
  auto older = std::make_unique<fakturaRLegacy>(&options, QStringLiteral("RR/9/03/2017"), p.items.get(), p.seller.get(),
                                                p.buyer.get(), p.remarks.get(), p.header.get(), p.recipient.get());
  const auto [ok, path] = older->prepare(OutputMode::PdfForMail);
  // Switched off before the assertion: a failing ASSERT leaves the test at once and would leave
  // the shared flag set for whatever runs next.
  getPrintFlags().set(printSettings::PaidAndRemaining, false);
  ASSERT_TRUE(ok);
  const QString text = pdfTextPlain(path);
  // grossAfterFund(false) is in the document's currency and grossAfterFund(true) in złoty; both
  // have to be on the page, each with its own unit.
  for (const QString& expected :
       {QStringLiteral("Odbiorca"), QStringLiteral("Magazyn Zbożowy „Kłos”"), QStringLiteral("Zamówienie: ZAM/7"),
        QStringLiteral("4,2135 zł / 1 EUR"), QStringLiteral("Do zapłaty w PLN:"), QStringLiteral("Zapłacono:"),
        QStringLiteral("100,00 EUR"), QStringLiteral("Pozostało do zapłaty:"), QStringLiteral("Jabłka deserowe"),
        moneyText(older->grossAfterFund(false)) + QStringLiteral(" EUR"), moneyText(older->grossAfterFund(true)) + QStringLiteral(" zł")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
  keepPages(path, QStringLiteral("i21b_rr_older"));
}

}  // namespace
