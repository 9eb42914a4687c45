// A bill's printout set up without a window: the form's variables, the columns an item
// needs, the file name, and the PDF it writes.

#include "DocumentsFixture.h"

#include "documents/bill/Bill.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

#include <QFile>
#include <QProcess>

namespace {

// Builds bills from item lists filled in code, has them prepared and reads back what ended up in
// the report form or the PDF. A test passes a callback to bill(), which fixes the price mode, lets
// the callback add the items and only then works out the totals. prepare() on the resulting bill
// sets up the report that visible() and variable() look into, so neither helper is of use before
// it. The bill is not given the form: SetUp initialises it with the same options the bills use,
// and the tests find the prepared report there.
class BillTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // The flags come from a free function and not from the fixture, so one left on by an earlier
    // test would otherwise change the printouts here.
    getPrintFlags().reset();
    form.init(&options, configuration.get());
  }
  // A bill of the items the callback adds, gross prices, paid in part.
  std::unique_ptr<Bill> bill(const std::function<void(IDocumentItems&)>& fill, double paid = 0) {
    // The order matters: kind and price mode come before the callback so that the added prices are
    // read as gross, and the totals are computed after it because they need every item. Paid and
    // remaining come last, since remaining is taken from the finished gross sum.
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 4;
    // The issue tab's "Rachunek" heading check box.
    items->getDocumentType().printBillHeader = 1;
    // With mode 1 a price passed to add() includes the tax: 123 at 23% is 100 net and 23 VAT.
    items->setPriceMode(1);
    fill(*items);
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(paid);
    // Derived from the recalculated gross, so 399.56 with 100 paid leaves 299.56. Before
    // recalculate() there would be no valid gross to subtract from.
    items->setRemaining(items->getGross(false) - paid);
    auto v = held(seller());
    auto b = held(buyer());
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Anna Nowak"), true,
                                QStringLiteral("Dziękujemy za zakupy"), signature::TextRemarks));
    return std::make_unique<Bill>(&options, QStringLiteral("R/7/03/2017"), items.get(), v.get(), b.get(), s.get(),
                                  h.get(), nullptr);
  }
  // A name the form lacks fails the test and also returns false. Without the expectation a
  // misspelt column name would pass wherever the column is meant to be hidden.
  bool visible(const char* name) {
    platform::Report* report = form.currentReport();
    auto* object = report ? report->findObject(QLatin1String(name)) : nullptr;
    EXPECT_NE(object, nullptr) << name;
    return object && object->isVisible();
  }
  // Reads the current report without a null check, so a test must have prepared a bill
  // successfully first.
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }

  TFormReports form;
};

// Each case changes one property of the second item and leaves the first item bare, so a column
// has to appear as soon as a single item needs it. The last two cases hold the same description
// and differ only in the option, which shows that the option alone can hide the column.
TEST_F(BillTest, ColumnsAreShownOnlyWhenAnItemNeedsThem) {
  struct Case {
    const char* name;
    double discount;
    const char* pkwiu;
    const char* description;
    bool printDescriptions;
    bool discountShown, pkwiuShown, descriptionShown;
  };
  for (const Case& c : {Case{"plain", 0, "", "", true, false, false, false},
                        Case{"discount", 10, "", "", true, true, false, false},
                        Case{"pkwiu", 0, "95.12.10", "", true, false, true, false},
                        Case{"description", 0, "", "Ekran 6,1\"", true, false, false, true},
                        Case{"description off", 0, "", "Ekran 6,1\"", false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    options.setPrintWareDescription(c.printDescriptions);
    auto doc = bill([&](IDocumentItems& items) {
      add(items, QStringLiteral("Naprawa"), 1, 100, "23");
      IItem* part = add(items, QStringLiteral("Wyświetlacz"), 1, 200, "23");
      part->setRabatPr(c.discount);
      part->setPkwiu(QString::fromUtf8(c.pkwiu));
      part->setOpis(QString::fromUtf8(c.description));
    });
    // Sets up the report without asking for a PDF; the column objects are then inspected directly
    // on the form.
    doc->prepare(OutputMode::SetUpOnly);
    ASSERT_NE(form.currentReport(), nullptr);
    EXPECT_EQ(visible("lblRabat"), c.discountShown);
    EXPECT_EQ(visible("lblPKWiU"), c.pkwiuShown);
    EXPECT_EQ(visible("edtOpis"), c.descriptionShown);
  }
}

TEST_F(BillTest, TheFileNameIsSafeAndAtMostAHundredCharacters) {
  auto doc = bill([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 100, "23"); });
  // The slashes of the number and the spaces of the company become underscores, while the Polish
  // letters stay. The name has no extension here; the PDF's path adds ".pdf" to it.
  EXPECT_EQ(doc->baseFileName(), QStringLiteral("Rachunek_R_7_03_2017_Łódzka_Spółdzielnia_Zgoda"));
  // The fixed start "Rachunek_R_7_03_2017_" has 21 characters, so with the 80 x's alone the name
  // passes 100 and must be cut, whatever becomes of the punctuation. The second bill is built
  // after this update so that it carries the long company name.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ? WHERE IDENT = 'ZGODA'"),
       {QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe \"Zgoda\" / Oddział: Łódź * ") + QString(80, u'x')});
  auto longName = bill([](IDocumentItems& items) { add(items, QStringLiteral("Naprawa"), 1, 100, "23"); });
  const QString name = longName->baseFileName();
  EXPECT_EQ(name.size(), 100);
  EXPECT_TRUE(name.startsWith(QStringLiteral("Rachunek_R_7_03_2017_Przedsiębiorstwo"))) << name.toStdString();
  for (QChar bad : {u'/', u'\\', u'"', u'*', u':', u'?', u'<', u'>', u'|'})
    EXPECT_FALSE(name.contains(bad)) << name.toStdString();
}

TEST_F(BillTest, ThePrintedBillCarriesTotalsPartiesAndTheAmountInWords) {
  options.setPrintWareDescription(true);
  auto doc = bill(
      [](IDocumentItems& items) {
        add(items, QStringLiteral("Wymiana wyświetlacza"), 1, 307.50, "23");
        IItem* cable = add(items, QStringLiteral("Kabel USB-C"), 2, 24.60, "23");
        // Ten percent off 24.60 gives 22.14 a piece, so the two cables count 44.28 instead of
        // 49.20.
        cable->setRabatPr(10);
        cable->setOpis(QStringLiteral("1,5 m"));
        add(items, QStringLiteral("Książka serwisowa"), 1, 47.78, "5");
      },
      100);
  // The flag has to be on while prepare() runs. It is switched off before ASSERT_TRUE, because a
  // failed assertion leaves the test at once and would skip the reset.
  getPrintFlags().set(printSettings::PaidAndRemaining, true);
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  getPrintFlags().set(printSettings::PaidAndRemaining, false);
  ASSERT_TRUE(ok);
  // 307.50 + 2 × 22.14 + 47.78 = 399.56 gross.
  EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 399.56);
  // Net and VAT come from two rates, 23% and 5%; their sums must still add up to the gross without
  // a stray grosz.
  EXPECT_DOUBLE_EQ(variable("sNetto").toDouble() + variable("sVAT").toDouble(), 399.56);
  EXPECT_DOUBLE_EQ(variable("sWplacono").toDouble(), 100);
  EXPECT_DOUBLE_EQ(variable("sPozostalo").toDouble(), 299.56);
  EXPECT_TRUE(variable("bPozostalo").toBool());
  EXPECT_FALSE(variable("bPrzelicz").toBool());
  EXPECT_FALSE(variable("bZaplacona").toBool());
  EXPECT_EQ(variable("sSlownie").toString(), QStringLiteral("trzysta dziewięćdziesiąt dziewięć zł 56/100"));
  EXPECT_TRUE(path.endsWith(QStringLiteral("Rachunek_R_7_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();

  const QString text = pdfText(path);
  for (const char* expected :
       {"Rachunek", "nr R/7/03/2017", "15.03.2017", "Kraków", "gotówka", "Serwis Żółw", "Łódzka Spółdzielnia",
        "Wymiana wyświetlacza", "Kabel USB-C", "1,5 m", "Książka serwisowa", "399,56", "Rabat", "Grzegorz B.",
        "Anna Nowak", "Dziękujemy za zakupy", "trzysta dziewięćdziesiąt dziewięć"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Faktura"))) << text.toStdString();
  // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
  QFile::remove(QStringLiteral("/tmp/i17_bill.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i17_bill.pdf"));
}

TEST_F(BillTest, AForeignCurrencyBillPrintsThePlnTotalsWhenTheRateIsPrinted) {
  auto doc = bill([](IDocumentItems& items) {
    items.setCurrency(currency(QStringLiteral("EUR"), 1, 4.25, QStringLiteral("2017-03-14")));
    // The print flags are the list's own: setting a currency keeps them.
    items.getCurrency().setPrintRate(true);
    add(items, QStringLiteral("Naprawa"), 1, 123, "23");
  });
  ASSERT_TRUE(doc->prepare(OutputMode::PdfForMail).first);
  EXPECT_TRUE(variable("bPrzelicz").toBool());
  // The bill itself stays in euro. At 4.25 zł the 123 gross become 522.75 and the 100 net become
  // 425.
  EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 123);
  EXPECT_DOUBLE_EQ(variable("sBruttoP").toDouble(), 522.75);
  EXPECT_DOUBLE_EQ(variable("sNettoP").toDouble(), 425);
}

}  // namespace
