// The VAT invoice's printout over the data module: the template's variables by currency,
// kind and VAT procedure, its columns by procedure and print options, the buyer's balance
// and the latest-invoice rule, the file name, and the PDF it writes.

#include "DocumentsFixture.h"

#include "documents/invoice/Invoice.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

// Prints invoices built from small item lists and checks what reaches the template and the PDF. A
// test shapes the items in a callback, the fixture totals them and builds the invoice, and prepare
// fills the report, which is read back through the form although the invoice is never handed it.
// Most tests stop at the filled template and read variables, visibility and geometry; a few write
// a PDF and search its text. Print flags and options are shared state, so a test sets them before
// the prepare that should see them.
class InvoiceTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The flags are reached through a free function and outlive the fixture object, so they are
    // reset both before and after a test; otherwise a flag switched on in one test would change
    // the columns of the next.
    getPrintFlags().reset();
    form.init(&options, configuration.get());
  }
  void TearDown() override {
    getPrintFlags().reset();
    DocumentsFixture::TearDown();
  }
  // An invoice of the items the callback adds, at net prices, nothing paid.
  std::unique_ptr<Invoice> invoice(const std::function<void(IDocumentItems&)>& fill,
                                   const QString& number = QStringLiteral("115/03/2017"),
                                   const QDate& issued = QDate(2017, 3, 15), const QString& buyerIdent = QStringLiteral("ZGODA")) {
    auto items = held(newDocumentItems());
    // Net prices are set before the callback, so that a callback can still switch to gross ones.
    // Recalculating and summing come after it, because the remaining amount is taken from the
    // gross total, which has to include the added items.
    items->setPriceMode(0);
    fill(*items);
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(0);
    items->setRemaining(items->getGross(false));
    auto v = held(seller());
    auto b = held(buyer(buyerIdent));
    auto h = held(header(issued));
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true,
                                QStringLiteral("Dziękujemy za zlecenie"), signature::TextRemarks));
    return std::make_unique<Invoice>(&options, number, items.get(), v.get(), b.get(), s.get(), h.get(), nullptr);
  }
  std::unique_ptr<Invoice> simpleInvoice(double net = 100, const char* vat = "23") {
    return invoice([&](IDocumentItems& items) { add(items, QStringLiteral("Naprawa laptopa"), 1, net, vat); });
  }
  platform::Report* report() { return form.currentReport(); }
  QVariant variable(const char* name) { return report()->variable(QLatin1String(name)); }
  // A name the template does not have fails the test instead of just counting as hidden, so a
  // misspelt object cannot satisfy a check for an absent column.
  bool visible(const char* name) {
    auto* object = report() ? report()->findObject(QLatin1String(name)) : nullptr;
    EXPECT_NE(object, nullptr) << name;
    return object && object->isVisible();
  }
  // A stored invoice row of the seller SERWIS.
  void storedInvoice(const QString& number, const QDate& issued, double remaining, double paidByCash, int unpaid = 1,
                     const QString& buyerIdent = QStringLiteral("ZGODA")) {
    // The flag is written as it is passed: 1 marks an invoice still owed, 0 a paid one. A cash
    // amount of 0 is stored as NULL, so the balance is also tested on rows that have no cash
    // payment at all.
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, ZAPLACONA, "
                        "POZOSTALO, WPLACONO_KP, RODZAJ) VALUES (?, 'SERWIS', ?, ?, ?, ?, ?, 0)"),
         {number, buyerIdent, issued, unpaid, remaining, paidByCash > 0 ? QVariant(paidByCash) : QVariant()});
  }

  TFormReports form;
};

// OutputMode::SetUpOnly fills the template and runs nothing: the variables and objects stay to
// be read.

TEST_F(InvoiceTest, VariablesFollowTheCurrencyAndItsPrintChoices) {
  // The last two fields are expectations. The rate is shown for a foreign currency only when its
  // printing is chosen, and the totals in PLN need the rate as well: with the rate off, asking for
  // the summary has no effect. For PLN both choices are ignored.
  struct Case {
    const char* name;
    const char* code;
    bool printRate, plnSummary;
    bool converted, plnTotals;
  };
  for (const Case& c : {Case{"PLN", "PLN", true, true, false, false},
                        Case{"EUR, rate and totals in PLN", "EUR", true, true, true, true},
                        Case{"EUR, rate only", "EUR", true, false, true, false},
                        Case{"EUR, no rate", "EUR", false, true, false, false}}) {
    SCOPED_TRACE(c.name);
    auto doc = invoice([&](IDocumentItems& items) {
      items.setCurrency(currency(QString::fromLatin1(c.code), 1, 4.25, QStringLiteral("2017-03-14")));
      items.getCurrency().setPrintRate(c.printRate);
      items.getCurrency().setPrintPlnSummary(c.plnSummary);
      add(items, QStringLiteral("Naprawa"), 2, 50, "23");
    });
    doc->prepare(OutputMode::SetUpOnly);
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(variable("bPrzelicz").toBool(), c.converted);
    EXPECT_EQ(variable("bWalutowaPLN").toBool(), c.plnTotals);
    EXPECT_DOUBLE_EQ(variable("sNetto").toDouble(), 100);
    EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 123);
    // The zloty is printed by its sign, the euro by its code.
    EXPECT_EQ(variable("sWaluta").toString(), QString::fromUtf8(QString::fromLatin1(c.code) == "PLN" ? "zł" : c.code));
    if (c.converted) {
      // The net of 2 × 50 is 100 and the gross 123 in euro; at 4.25 that makes 425 net, 97.75 VAT
      // and 522.75 gross.
      EXPECT_EQ(variable("sKurs").toString(), QStringLiteral("4,25 zł / 1 EUR"));
      EXPECT_DOUBLE_EQ(variable("sNettoP").toDouble(), 425);
      EXPECT_DOUBLE_EQ(variable("sVATP").toDouble(), 97.75);
      EXPECT_DOUBLE_EQ(variable("sBruttoP").toDouble(), 522.75);
    } else {
      // Left as the template declares them.
      EXPECT_TRUE(variable("sKurs").toString().isEmpty());
      for (const char* amount : {"sNettoP", "sVATP", "sBruttoP"}) EXPECT_EQ(variable(amount).toDouble(), 0) << amount;
    }
  }
}

TEST_F(InvoiceTest, KindProcedureAndAmountsInWords) {
  // Kind 14 keeps its kind up to a gross of exactly 450.00; one grosz more and the template gets
  // kind 0. Under procedure 7 the words follow the net total instead of the gross, hence 365.85 is
  // spelled out for a gross of 450.00.
  struct Case {
    const char* name;
    int kind, procedure;
    double gross;  // one item at 23 % of this gross
    int printedKind;
    const char* words;
  };
  // 450.00 gross: 365.85 net + 84.15 VAT; 450.01: 365.86 + 84.15.
  for (const Case& c : {Case{"simplified at the limit", 14, 0, 450.00, 14, "czterysta pięćdziesiąt zł 00/100"},
                        Case{"simplified above it", 14, 0, 450.01, 0, "czterysta pięćdziesiąt zł 01/100"},
                        Case{"reverse charge spells the net", 0, 7, 450.00, 0, "trzysta sześćdziesiąt pięć zł 85/100"},
                        Case{"margin", 2, 4, 450.00, 2, "czterysta pięćdziesiąt zł 00/100"}}) {
    SCOPED_TRACE(c.name);
    auto doc = invoice([&](IDocumentItems& items) {
      // Mode 1 makes the price handed to the item its gross price, so the total lands exactly on
      // the limit without a rounding step from the net.
      items.setPriceMode(1);
      add(items, QStringLiteral("Naprawa"), 1, c.gross, "23");
      // Set after the item: a reverse-charge item would be put at 0 % and its net be its gross.
      items.getDocumentType().kind = c.kind;
      items.getDocumentType().vatProcedure = c.procedure;
    });
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(variable("iRodzaj").toInt(), c.printedKind);
    EXPECT_EQ(variable("iTypLumeno").toInt(), c.procedure);
    EXPECT_EQ(variable("sSlownie").toString(), QString::fromUtf8(c.words));
    EXPECT_EQ(variable("sSlownieP").toString(), QString::fromUtf8(c.words));
    // The note on the procedure is filled in for every procedure in the table but 0.
    EXPECT_EQ(variable("sPodtyp").toString().isEmpty(), c.procedure == 0);
  }
}

TEST_F(InvoiceTest, EveryOtherVariableComesFromItsPart) {
  getPrintFlags().set(printSettings::PaidAndRemaining, true);
  getPrintFlags().set(printSettings::PrintOriginal, true);
  options.setPkwiuCaption(QStringLiteral("PKWiU/CN"));
  options.setMeasureCaption(QStringLiteral("J.m."));
  auto doc = invoice([](IDocumentItems& items) {
    add(items, QStringLiteral("Naprawa"), 1, 100, "23");
    add(items, QStringLiteral("Szkolenie"), 1, 0, "zw.");
    items.setExemption(1, QStringLiteral("art. 43 ust. 1 pkt 37"));
    items.hasExemptRate();
  });
  // These replace the amounts the builder set, which were nothing paid and the whole gross
  // remaining. The exempt item costs 0, so the gross is 123, split into 23 paid and 100 still due.
  doc->getItems()->setPaid(23);
  doc->getItems()->setRemaining(100);
  doc->prepare(OutputMode::SetUpOnly);
  EXPECT_EQ(variable("sNumer").toString(), QStringLiteral("nr 115/03/2017"));
  EXPECT_EQ(variable("dDataWystawienia").toString(), QStringLiteral("15.03.2017"));
  EXPECT_EQ(variable("sMiejsce").toString(), QStringLiteral("Kraków"));
  EXPECT_EQ(variable("sForma").toString(), QStringLiteral("gotówka"));
  EXPECT_EQ(variable("sZamowienie").toString(), QStringLiteral("ZAM/7"));
  EXPECT_EQ(variable("sBoldNaglSprzedawca").toString(), QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  EXPECT_TRUE(variable("sBoldNaglKontrahent").toString().contains(QStringLiteral("Łódzka Spółdzielnia „Zgoda”")));
  EXPECT_FALSE(variable("bOdbiorca").toBool());
  EXPECT_TRUE(variable("bPozostalo").toBool());
  EXPECT_DOUBLE_EQ(variable("sWplacono").toDouble(), 23);
  EXPECT_DOUBLE_EQ(variable("sPozostalo").toDouble(), 100);
  EXPECT_EQ(variable("sSlowniePozostalo").toString(), QStringLiteral("sto zł 00/100"));
  EXPECT_TRUE(variable("bZaplacona").toBool());  // the print flag, on at start
  EXPECT_TRUE(variable("bOryginal").toBool());
  EXPECT_EQ(variable("iUwagi").toInt(), 1);
  EXPECT_EQ(variable("sUwagi").toString(), QStringLiteral("Dziękujemy za zlecenie"));
  EXPECT_EQ(variable("sSprzedawca").toString(), QStringLiteral("Grzegorz B."));
  EXPECT_EQ(variable("sKontrahent").toString(), QStringLiteral("Anna Nowak"));
  EXPECT_EQ(variable("sPkwiu").toString(), QStringLiteral("PKWiU/CN"));
  EXPECT_EQ(variable("sPodstawaZwolnienia").toString(), QStringLiteral("art. 43 ust. 1 pkt 37"));
  EXPECT_DOUBLE_EQ(variable("dSaldo").toDouble(), 0);  // balance printing is off

  // Without the paid-and-remaining flag the paid amount is left alone; the remaining one
  // is always set.
  getPrintFlags().set(printSettings::PaidAndRemaining, false);
  // The same document is set up a second time. The paid amount of 23 from the first run must be
  // gone, which shows that a new setup starts from the template's own values.
  doc->prepare(OutputMode::SetUpOnly);
  EXPECT_FALSE(variable("bPozostalo").toBool());
  EXPECT_EQ(variable("sWplacono").toDouble(), 0);
  EXPECT_DOUBLE_EQ(variable("sPozostalo").toDouble(), 100);
}

TEST_F(InvoiceTest, AMissingBuyerStopsThePrintoutWithMessage117) {
  auto doc = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 100, "23"); },
                     QStringLiteral("1/2017"), QDate(2017, 3, 15), QStringLiteral("NIEMA"));
  // The buyer is looked for when the printout is prepared, even for a PDF meant for mail. The
  // caller gets false with an empty path, and the user sees a single message.
  EXPECT_EQ(doc->prepare(OutputMode::PdfForMail), std::make_pair(false, QString()));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

TEST_F(InvoiceTest, TheFileNameIsSafeAndAtMostAHundredCharacters) {
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = 'ABC sp. z o.o.' WHERE IDENT = 'ZGODA'"));
  auto doc = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 100, "23"); },
                     QStringLiteral("1/2017"));
  // Slash, dot and space each turn into an underscore, so the dot and space after "sp" give two in
  // a row. The dot that ends the company name leaves no underscore behind.
  EXPECT_EQ(doc->baseFileName(), QStringLiteral("Faktura_1_2017_ABC_sp__z_o_o"));
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ? WHERE IDENT = 'ZGODA'"),
       {QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe \"Zgoda\" / Oddział: Łódź * ") + QString(80, u'x')});
  auto longName = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 100, "23"); },
                          QStringLiteral("115/03/2017"));
  const QString name = longName->baseFileName();
  // The full name would run well past the limit, so a length of exactly 100 shows that it was cut
  // at the end. The check after it makes sure the kind and number at the front survive the cut.
  EXPECT_EQ(name.size(), 100);
  EXPECT_TRUE(name.startsWith(QStringLiteral("Faktura_115_03_2017_Przedsiębiorstwo"))) << name.toStdString();
  for (QChar bad : {u'/', u'\\', u'"', u'*', u':', u'?', u'<', u'>', u'|'}) EXPECT_FALSE(name.contains(bad));
}

TEST_F(InvoiceTest, ColumnsFollowTheProcedureAndTheExtraColumnsFlag) {
  // Procedure 3 leaves gross columns only and procedure 7 net ones only, and the extra-columns
  // flag changes nothing in either. Procedures 8 and 9 keep the rate but hide the VAT amount. With
  // the flag, procedure 0 gains the gross price, and 8 and 9 gain the net price.
  struct Case {
    int procedure;
    bool extra;
    bool vatColumns, vatAmount, netPrice, netValue, grossPrice, grossValue, grossSummary, procedureNote;
    double vatLeft, grossPriceWidth;  // template units
  };
  // clang-format off
  const Case cases[] = {
      // proc extra  VAT   kwota  cNet   wNet   cBrut  wBrut  podsB  podtyp  lblVAT  width
      {0, false, true,  true,  true,  true,  false, true,  false, false, 500, 70},
      {0, true,  true,  true,  true,  true,  true,  true,  false, false, 500, 52},
      {1, false, true,  true,  true,  true,  false, true,  false, true,  500, 70},
      {3, false, false, false, false, false, true,  true,  false, true,  500, 70},
      {3, true,  false, false, false, false, true,  true,  false, true,  500, 70},
      {7, false, false, false, true,  true,  false, false, false, true,  500, 70},
      {7, true,  false, false, true,  true,  false, false, false, true,  500, 70},
      {8, false, true,  false, false, false, true,  true,  true,  true,  300, 70},
      {8, true,  true,  false, true,  true,  true,  true,  true,  true,  460, 70},
      {9, false, true,  false, false, false, true,  true,  true,  true,  300, 70},
      {9, true,  true,  false, true,  true,  true,  true,  true,  true,  460, 70},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << (c.extra ? ", extra columns" : ""));
    getPrintFlags().set(printSettings::ExtraColumns, c.extra);
    auto doc = invoice([&](IDocumentItems& items) {
      // The procedure is set before the item here, unlike in the test of amounts in words. That
      // can change the item's rate, but this test reads only visibility and geometry, not amounts.
      items.getDocumentType().vatProcedure = c.procedure;
      add(items, QStringLiteral("Naprawa"), 1, 100, "23");
    });
    doc->prepare(OutputMode::SetUpOnly);
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(visible("lblVAT"), c.vatColumns);
    EXPECT_EQ(visible("Naglowki"), c.vatColumns);
    EXPECT_EQ(visible("DataStawkiVat"), c.vatColumns);
    EXPECT_EQ(visible("lblKwotaVAT"), c.vatAmount);
    EXPECT_EQ(visible("lblCenaNetto"), c.netPrice);
    EXPECT_EQ(visible("lblWartoscNetto"), c.netValue);
    EXPECT_EQ(visible("lblCenaBrutto"), c.grossPrice);
    EXPECT_EQ(visible("lblWartoscBrutto"), c.grossValue);
    EXPECT_EQ(visible("lblPodsBrutto"), c.grossSummary);
    EXPECT_EQ(visible("lblPodtypLumeno"), c.procedureNote);
    // The rate heading moves left to 300 when 8 or 9 hides the net columns, and to 460 when the
    // net price is shown as well. The gross price narrows from 70 to 52 only where it shares the
    // row with all the net columns. Positions are computed in floating point, hence the tolerance.
    EXPECT_NEAR(report()->findObject(QStringLiteral("lblVAT"))->geometry().left(), c.vatLeft * Invoice::kTemplateUnit, 1e-9);
    EXPECT_NEAR(report()->findObject(QStringLiteral("lblCenaBrutto"))->geometry().width(),
                c.grossPriceWidth * Invoice::kTemplateUnit, 1e-9);
    EXPECT_EQ(Invoice::columnFlags(c.procedure, c.extra, false).moveVat, c.procedure == 8 || c.procedure == 9);
  }
}

TEST_F(InvoiceTest, DiscountPkwiuDescriptionAndTransferColumnsFollowTheItems) {
  // The column of prices before discount needs three things at once: a discount, the option for
  // it, and no extra gross prices, as the fourth case shows. The transfer slip appears for kind
  // 10.
  struct Case {
    const char* name;
    int kind;
    double discount;
    bool netBeforeDiscount, extra, descriptions;
    bool discountShown, beforeDiscountShown, pkwiuShown, descriptionShown, slipShown;
  };
  for (const Case& c : {Case{"plain", 0, 0, true, false, true, false, false, false, true, false},
                        Case{"discount", 0, 10, false, false, true, true, false, true, true, false},
                        Case{"discount, net before it", 0, 10, true, false, true, true, true, true, true, false},
                        Case{"net before it, gross prices shown", 0, 10, true, true, true, true, false, true, true, false},
                        Case{"with transfer, descriptions off", 10, 0, false, false, false, false, false, false, false, true}}) {
    SCOPED_TRACE(c.name);
    options.setPrintNetBeforeDiscount(c.netBeforeDiscount);
    options.setPrintWareDescription(c.descriptions);
    getPrintFlags().set(printSettings::ExtraColumns, c.extra);
    auto doc = invoice([&](IDocumentItems& items) {
      items.getDocumentType().kind = c.kind;
      IItem* item = add(items, QStringLiteral("Wyświetlacz"), 1, 200, "23");
      item->setRabatPr(c.discount);
      // The code is given only to discounted items, so in the cases without a discount its column
      // has no content and must be hidden. The description is set in every case, which leaves the
      // option alone to decide whether it shows.
      if (c.discount > 0) item->setPkwiu(QStringLiteral("26.40.20.0"));
      item->setOpis(QStringLiteral("Ekran 6,1\""));
    });
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(visible("lblRabat"), c.discountShown);
    EXPECT_EQ(visible("lblNettoPrzedRabatem"), c.beforeDiscountShown);
    EXPECT_EQ(visible("lblPKWiU"), c.pkwiuShown);
    EXPECT_EQ(visible("edtOpis"), c.descriptionShown);
    EXPECT_EQ(visible("Child1"), c.slipShown);
  }
}

TEST_F(InvoiceTest, TheBalanceCountsUnpaidInvoicesLessCashAndTheNewOneOnce) {
  storedInvoice(QStringLiteral("1/03/2017"), QDate(2017, 3, 1), 100, 30);
  storedInvoice(QStringLiteral("2/03/2017"), QDate(2017, 3, 2), 50, 0);
  storedInvoice(QStringLiteral("3/03/2017"), QDate(2017, 3, 3), 999, 0, 0);  // paid
  storedInvoice(QStringLiteral("4/03/2017"), QDate(2017, 3, 4), 777, 0, 1, QStringLiteral("INNY"));
  auto fresh = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 20, "zw"); },
                       QStringLiteral("5/03/2017"), QDate(2017, 3, 5));
  EXPECT_DOUBLE_EQ(fresh->getBalance(), 0);  // balance printing off
  options.setPrintBalance(true);
  // The first stored invoice owes 100 less 30 in cash, the second 50, and the new one adds 20: 70
  // + 50 + 20 = 140. The paid invoice of 999 and the other buyer's 777 stay out.
  EXPECT_DOUBLE_EQ(fresh->purchaserBalance(), 140);
  EXPECT_DOUBLE_EQ(fresh->getBalance(), 140);
  fresh->prepare(OutputMode::SetUpOnly);
  EXPECT_DOUBLE_EQ(variable("dSaldo").toDouble(), 140);
  EXPECT_TRUE(visible("mBalanceAmount"));

  // Once stored, the invoice is counted by its row, not a second time.
  storedInvoice(QStringLiteral("5/03/2017"), QDate(2017, 3, 5), 20, 0);
  // The row just stored brings the 20 itself, so the document's own gross is no longer added;
  // counting both would give 160.
  EXPECT_DOUBLE_EQ(fresh->purchaserBalance(), 140);
  // An earlier invoice printed again is not the latest: its balance line stays hidden.
  auto earlier = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 100, "zw"); },
                         QStringLiteral("2/03/2017"), QDate(2017, 3, 2));
  earlier->prepare(OutputMode::SetUpOnly);
  // The same buyer has stored invoices of 3 and 5 March, both later than this one of 2 March.
  EXPECT_FALSE(visible("mBalanceAmount"));
}

TEST_F(InvoiceTest, TheLatestInvoiceIsTheLaterDayThenTheLongerThenTheGreaterNumber) {
  // The day decides first, so 99/2017 of the day before does not outrank 9/2017. On the same day a
  // longer number wins, which puts 10/2017 after 9/2017 although plain text order would reverse
  // them; numbers of equal length are compared as text. The last case has quotes in the number,
  // which must reach the query as part of the value.
  struct Case {
    const char* stored;
    QDate storedOn;
    const char* printed;
    QDate printedOn;
    bool latest;
  };
  const QDate day(2017, 9, 30);
  for (const Case& c : {Case{"9/2017", day, "10/2017", day, true},
                        Case{"10/2017", day, "9/2017", day, false},
                        Case{"10/2017", day, "11/2017", day, true},
                        Case{"11/2017", day, "10/2017", day, false},
                        Case{"10/2017", day, "10/2017", day, true},  // itself
                        Case{"99/2017", day.addDays(-1), "9/2017", day, true},
                        Case{"1/2017", day.addDays(1), "99/2017", day, false},
                        Case{"x' OR '1'='1", day.addDays(1), "x' OR '1'='1", day, false}}) {
    SCOPED_TRACE(testing::Message() << c.stored << " stored, " << c.printed << " printed");
    // The table is emptied for each case, so the printed invoice is compared with exactly one
    // stored row.
    exec(QStringLiteral("DELETE FROM LUMENO"));
    storedInvoice(QString::fromLatin1(c.stored), c.storedOn, 10, 0);
    auto doc = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 10, "zw"); },
                       QString::fromLatin1(c.printed), c.printedOn);
    EXPECT_EQ(doc->isLatestInvoice(), c.latest);
  }
  // Another buyer's later invoice does not count.
  exec(QStringLiteral("DELETE FROM LUMENO"));
  storedInvoice(QStringLiteral("10/2017"), day, 10, 0, 1, QStringLiteral("INNY"));
  auto doc = invoice([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 10, "zw"); },
                     QStringLiteral("9/2017"), day);
  EXPECT_TRUE(doc->isLatestInvoice());
}

// The PDF: texts and amounts where they belong, hidden columns absent, and nothing of an
// earlier EUR invoice on the PLN one printed after it.
TEST_F(InvoiceTest, APlnInvoiceAfterAnEuroOnePrintsNoRateLine) {
  auto euro = invoice([](IDocumentItems& items) {
    items.setCurrency(currency(QStringLiteral("EUR"), 1, 4.25, QStringLiteral("2017-03-14")));
    items.getCurrency().setPrintRate(true);
    items.getCurrency().setPrintPlnSummary(true);
    add(items, QStringLiteral("Naprawa w euro"), 2, 50, "23");
  });
  auto [ok, path] = euro->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // Both invoices have the same number and buyer and so the same base file name; the text of the
  // first is read before the second is printed.
  QString text = pdfText(path);
  for (const char* expected : {"Kurs waluty:", "4,25 zł / 1 EUR", "Kwota VAT w PLN:", "97,75 zł", "522,75 zł",
                               "123,00 EUR"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

  auto zloty = simpleInvoice();
  // The pair is assigned to the existing names, so from here on the path is that of the second
  // PDF.
  std::tie(ok, path) = zloty->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  text = pdfText(path);
  for (const char* absent : {"Kurs", "EUR", "w PLN", "4,25"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("123,00 zł")));
}

TEST_F(InvoiceTest, ThePdfShowsTheInvoiceWithItsAmountsInPlace) {
  getPrintFlags().set(printSettings::PrintOriginal, true);
  auto doc = invoice([](IDocumentItems& items) {
    add(items, QStringLiteral("Wymiana wyświetlacza"), 1, 250, "23");
    add(items, QStringLiteral("Książka serwisowa"), 2, 45.5, "8");
  });
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // The Polish letters stay in the file name, while the typographic quotes around "Zgoda" are
  // dropped without an underscore in their place.
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Faktura_115_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  const QString text = pdfText(path);
  const QStringList lines = text.split(u'\n');
  // Gives the first line that holds the text, or -1. Looking up line -1 with value() yields an
  // empty string, so a missing text fails the expectation that follows instead of reading outside
  // the list.
  const auto lineWith = [&](const QString& needle) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(needle)) return i;
    return -1;
  };
  for (const char* expected : {"Faktura VAT", "nr 115/03/2017", "ORYGINAŁ/KOPIA", "Kraków", "15.03.2017",
                               "Serwis Żółw Grzegorz Brzęczyszczykiewicz", "Łódzka Spółdzielnia „Zgoda”", "gotówka",
                               "W tym według stawek VAT:", "Do zapłaty:", "Słownie:", "Dziękujemy za zlecenie",
                               "Podpis osoby upoważnionej do wystawienia", "Strona 1 z 1"})
    EXPECT_GE(lineWith(QString::fromUtf8(expected)), 0) << expected << "\n" << text.toStdString();
  // 250 + 23 % = 307.50; 2 × 45.50 = 91.00 + 8 % = 98.28; together 341.00 net, 64.78 VAT, 405.78.
  const QString row = lines.value(lineWith(QStringLiteral("Wymiana wyświetlacza")));
  // Matching the whole row on one line ties the amounts to their item and fixes the column order:
  // quantity, unit, net price, net value, rate, VAT, gross.
  EXPECT_TRUE(row.contains(QRegularExpression(QStringLiteral("Wymiana wyświetlacza\\s+1\\s+szt\\.\\s+250,00\\s+250,00\\s+23%\\s+57,50\\s+307,50"))))
      << row.toStdString();
  // The total row has an X where the items have their rate, as the two items are taxed at 23 % and
  // 8 %.
  EXPECT_TRUE(lines.value(lineWith(QStringLiteral("Razem:"))).contains(
      QRegularExpression(QStringLiteral("Razem:\\s+341,00\\s+X\\s+64,78\\s+405,78"))))
      << text.toStdString();
  EXPECT_TRUE(lines.value(lineWith(QStringLiteral("Do zapłaty:"))).contains(QStringLiteral("405,78 zł")));
  EXPECT_TRUE(text.contains(QStringLiteral("czterysta pięć zł 78/100")));
  // Columns without content and blocks not asked for are absent.
  for (const char* absent : {"Rabat", "PKWiU", "Cena brutto", "przed rabatem", "Odbiorca", "Polecenie przelewu",
                             "Saldo", "Kurs", "odwrotne"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

TEST_F(InvoiceTest, SixtyItemsRunOnPagesWithTheHeadingsRepeated) {
  auto doc = invoice([](IDocumentItems& items) {
    // Every ninth item has a long name, six in all, so that rows of different height meet the page
    // breaks. The quantities run from 1 to 3, and every fourth item is at 8 %.
    for (int i = 1; i <= 60; ++i)
      add(items, i % 9 == 0 ? QStringLiteral("Pozycja %1: wymiana matrycy laptopa Lenovo ThinkPad T480 z kalibracją "
                                             "kolorów, czyszczeniem zawiasów i testem podświetlenia").arg(i)
                            : QStringLiteral("Pozycja %1 – usługa serwisowa").arg(i),
          1 + i % 3, 10 + i, i % 4 ? "23" : "8");
  });
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // Pages are separated by form feeds; empty parts are skipped so that a closing form feed does
  // not count as a page.
  const QStringList pages = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  int printed = 0;
  for (int p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p + 1);
    const QString& page = pages[p];
    // Only a page with ordinary items has to repeat the column headings, since the last page may
    // carry nothing but the totals.
    if (page.contains(QStringLiteral("usługa serwisowa"))) {
      EXPECT_TRUE(page.contains(QStringLiteral("Nazwa towaru lub usługi")));
    }
    EXPECT_TRUE(page.contains(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages.size())));
    EXPECT_EQ(page.contains(QStringLiteral("Faktura VAT nr 115/03/2017 (ciąg dalszy)")), p > 0);
    // The character after the number ends the match for both name forms, so each printed item
    // counts once. A sum of 60 rules out both a row lost at a page break and one printed again on
    // the next page.
    printed += int(page.count(QRegularExpression(QStringLiteral("Pozycja \\d+[ :–]"))));
  }
  EXPECT_EQ(printed, 60);
  EXPECT_TRUE(pages.last().contains(QStringLiteral("Do zapłaty:")));
  // QFile::copy does not overwrite an existing file, so the copy of an earlier run is removed
  // first.
  QFile::remove(QStringLiteral("/tmp/i19a_invoice60.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i19a_invoice60.pdf"));
}

}  // namespace
