// The advance invoice printout: the columns by VAT procedure, the conversion to złoty, the
// advances received so far, the final invoice, the file name and the PDF it writes.

#include "AdvanceFixture.h"

#include "documents/advance/AdvanceLayout.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"

#include <QFile>

namespace {

// Checks what an advance invoice hands to its printout. Each test builds a document with
// advance(), runs prepare() on it and reads the result back, either from the form's current report
// (visible objects, variables, the working table of rates) or from the text of the written PDF.
// The helpers look at the current report, so they are of use only after prepare(). The print flags
// are shared by the whole program, so they are reset on both sides of a test.
class AdvancePrintoutTest : public AdvanceFixture {
 protected:
  void SetUp() override {
    AdvanceFixture::SetUp();
    getPrintFlags().reset();
    // The form gets the same options object that advance() passes to the documents.
    form.init(&options, configuration.get());
  }
  void TearDown() override {
    getPrintFlags().reset();
    AdvanceFixture::TearDown();
  }
  // A name the template lacks fails the test and then counts as hidden, so the remaining checks
  // still run.
  bool visible(const char* name) {
    auto* object = form.currentReport()->findObject(QLatin1String(name));
    EXPECT_NE(object, nullptr) << name;
    return object && object->isVisible();
  }
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }

  TFormReports form;
};

TEST_F(AdvancePrintoutTest, TheColumnsFollowTheProcedureAndTheExtraColumnsFlag) {
  for (int procedure : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    for (bool extra : {false, true}) {
      SCOPED_TRACE(testing::Message() << "procedure " << procedure << (extra ? " with" : " without") << " extra");
      // The flag has to be set before prepare(), in both directions, because the previous pass
      // leaves its own value behind.
      getPrintFlags().set(printSettings::ExtraColumns, extra);
      auto doc = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 300, order);
      // advance() sets only the kind and the stage, so the procedure is put on the document's own
      // items before prepare() reads them.
      doc->getItems()->getDocumentType().vatProcedure = procedure;
      doc->prepare(OutputMode::SetUpOnly);
      ASSERT_NE(form.currentReport(), nullptr);
      // The table behind advanceLayout() has its own test; here it is the expectation, and only
      // its way into the report is checked.
      const AdvanceLayout l = advanceLayout(procedure, extra);
      // The values stand in the field order of AdvanceLayout. The placed flag is copied from the
      // expectation because no object or variable is read for it; the column's position is
      // compared through iLewaVAT below, for example 300 for procedure 8 without the extra columns
      // and 460 with them.
      const AdvanceLayout shown{visible("lblVAT"),        visible("lblKwotaVAT"),   visible("lblCenaNetto"),
                                visible("lblWartNetto"),  visible("lblCenaBrutto"), visible("lblWartBrutto"),
                                l.placeVat,               variable("bDataStawkiVAT").toBool(),
                                variable("bPodsumowanie").toBool()};
      EXPECT_TRUE(shown == l);
      EXPECT_EQ(visible("lblPodsBrutto"), l.grossSummary);
      EXPECT_EQ(variable("iLewaVAT").toInt(), l.vatLeft());
      EXPECT_EQ(variable("iTypLumeno").toInt(), procedure);
    }
  }
}

TEST_F(AdvancePrintoutTest, ZlotyConversionIsPrintedOnlyForAForeignCurrencyWithThePrintRateFlag) {
  struct Case {
    const char* code;
    bool printRate;
    bool converted;
  };
  // Each of the first two cases lacks one condition: złoty with the flag on, then a foreign
  // currency with it off.
  for (const Case& c : {Case{"PLN", true, false}, Case{"EUR", false, false}, Case{"EUR", true, true}}) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.printRate);
    auto doc = advance(QStringLiteral("FZ 1/03/2017"), QString(), 0, 300, order);
    currency money(QString::fromLatin1(c.code), 1, QString::fromLatin1(c.code) == u"PLN" ? 1.0 : 4.25, QString());
    money.setPrintRate(c.printRate);
    doc->getItems()->setCurrency(money);
    // Set again on the currency the items hold, so the case does not depend on setCurrency()
    // carrying the flag over.
    doc->getItems()->getCurrency().setPrintRate(c.printRate);
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(variable("bPrzelicz").toBool(), c.converted);
    // Not converted: the template's declared values stay.
    EXPECT_EQ(variable("sKurs").toString().isEmpty(), !c.converted);
    for (const char* name : {"sNettoP", "sVATP", "sBruttoP", "sZALNettoP", "sZALVATP", "sZALBruttoP"})
      EXPECT_EQ(variable(name).toDouble() != 0, c.converted) << name;
    if (c.converted) {
      EXPECT_DOUBLE_EQ(variable("sBruttoP").toDouble(), 6196.5);  // 1 458 × 4.25
      EXPECT_DOUBLE_EQ(variable("sZALBruttoP").toDouble(), 1275);  // 300 × 4.25
    }
  }
}

TEST_F(AdvancePrintoutTest, TheAdvanceItsSplitAndTheAdvancesSoFarAreHandedOver) {
  struct Case {
    const char* name;
    int stage;
    double paid;
    double earlier;
    // Gross of the advance part, which on the final invoice also takes in the rest: 400 paid + 258
    // remaining = 658, or 1 458 − 800.
    double advanceGross;
    // Earlier advances plus the one paid now, without the rest: 800 + 400 = 1 200 on the final
    // invoice.
    double soFar;
    bool final;
  };
  // The order is 1 458 zł: a first advance of 300, a continuation of 500 after 300, and the
  // final invoice taking 400 after 800 with 258 remaining.
  for (const Case& c : {Case{"first", 0, 300, 0, 300, 300, false}, Case{"continuation", 1, 500, 300, 500, 800, false},
                        Case{"final", 2, 400, 800, 658, 1200, true}}) {
    SCOPED_TRACE(c.name);
    auto doc = advance(QStringLiteral("FZ 3/03/2017"), QString(), c.stage, c.paid, order, c.earlier);
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 1458);
    EXPECT_DOUBLE_EQ(variable("sZALBrutto").toDouble(), c.advanceGross);
    EXPECT_DOUBLE_EQ(variable("sZALNetto").toDouble() + variable("sZALVAT").toDouble(), c.advanceGross);
    EXPECT_DOUBLE_EQ(variable("sZALKwota").toDouble(), c.soFar);
    EXPECT_EQ(variable("bKoncowa").toBool(), c.final);
    // The split by rate is in the working table the template lists: its gross adds up.
    double splitGross = 0;
    // The table is shared between the cases, so rows left from the first one would show here as
    // 800 instead of 500 in the second.
    platform::Dataset* split = module->getTable(DatasetKind::StawkiVATZaliczka);
    for (split->first(); !split->eof(); split->next()) splitGross += split->asDouble(QStringLiteral("BRUTTO"));
    // Half a grosz of tolerance absorbs the error of adding doubles.
    EXPECT_NEAR(splitGross, c.advanceGross, 0.005);
  }
}

TEST_F(AdvancePrintoutTest, APrintoutNeedsBothPartiesAndNamesItsFileAfterNumberAndBuyer) {
  auto doc = advance(QStringLiteral("A/1/2017"), QString(), 0, 300, order);
  // Slashes become underscores and the quotes around Zgoda disappear. Only the start is compared,
  // so what follows the buyer's name is left open.
  EXPECT_TRUE(doc->baseFileName().startsWith(QStringLiteral("Faktura_A_1_2017_Łódzka_Spółdzielnia_Zgoda")))
      << doc->baseFileName().toStdString();
  // The document already holds its purchaser; renaming the stored row leaves that identifier
  // without a match when prepare() runs.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET IDENT = 'INNY_K' WHERE IDENT = 'ZGODA'"));
  EXPECT_EQ(doc->prepare(OutputMode::PdfForMail), (std::pair<bool, QString>{false, QString()}));
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
}

TEST_F(AdvancePrintoutTest, TheFinalInvoiceToPdfShowsItsItemsAdvancesAndTheRest) {
  storeRow(QStringLiteral("FZ 1/03/2017"), QString(), 300, QDate(2017, 3, 1));
  storeRow(QStringLiteral("FZ 2/03/2017"), QStringLiteral("FZ 1/03/2017"), 500, QDate(2017, 3, 8));
  // The 800 must equal the two stored payments, 300 + 500: the rows supply the printed list, while
  // the argument goes into the split and the remaining amount.
  auto doc = advance(QStringLiteral("FZ 3/03/2017"), QStringLiteral("FZ 2/03/2017"), 2, 400, order, 800);
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(path.endsWith(QStringLiteral("Faktura_FZ 3_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  const QString text = pdfText(path);
  for (const char* expected :
       {"Faktura końcowa", "nr FZ 3/03/2017", "15.03.2017", "Serwis Żółw", "Łódzka Spółdzielnia", "Laptop serwisowy",
        "Torba na laptopa", "Instrukcja obsługi", "1 458,00", "658,00 zł", "Zaliczki otrzymane wcześniej",
        "FZ 1/03/2017", "01.03.2017", "300,00", "FZ 2/03/2017", "500,00", "1 200,00", "258,00", "Grzegorz B.",
        "Anna Nowak", "czterysta pięćdziesiąt osiem"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // QFile::copy() does not overwrite, so the copy of an earlier run has to go first.
  QFile::remove(QStringLiteral("/tmp/i20b_fakturaz.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i20b_fakturaz.pdf"));

  // Both earlier rows are still stored, so the missing heading shows that the list follows the
  // predecessor and not the table's contents.
  auto first = advance(QStringLiteral("FZ 4/03/2017"), QString(), 0, 300, order);
  const auto [firstOk, firstPath] = first->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(firstOk);
  const QString firstText = pdfText(firstPath);
  EXPECT_TRUE(firstText.contains(QStringLiteral("Faktura zaliczkowa"))) << firstText.toStdString();
  EXPECT_FALSE(firstText.contains(QStringLiteral("Zaliczki otrzymane wcześniej"))) << firstText.toStdString();
}

}  // namespace

namespace {

TEST_F(AdvancePrintoutTest, SixtyItemsWithLongNamesRunOverPagesAndKeepTheSettlementWhole) {
  storeRow(QStringLiteral("FZ 1/03/2017"), QString(), 300, QDate(2017, 3, 1));
  auto doc = advance(QStringLiteral("FZ 2/03/2017"), QStringLiteral("FZ 1/03/2017"), 1, 500,
                     [](IDocumentItems& items) {
                       // Every ninth name is long, the last being number 54; every fifth item has
                       // the 8 % rate, and quantities run from 1 to 4.
                       for (int i = 1; i <= 60; ++i)
                         add(items,
                             i % 9 ? QStringLiteral("Część zamienna nr %1").arg(i)
                                   : QStringLiteral("Moduł sterujący nr %1 wraz z okablowaniem, uchwytami montażowymi i "
                                                    "instrukcją serwisową w języku polskim")
                                         .arg(i),
                             i % 4 + 1, 10.5 * i, i % 5 ? "23" : "8");
                       items.recalculate(true);
                     },
                     300);
  // Only the name grows; the identifier stays, so the buyer is still found.
  exec(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = ? WHERE IDENT = 'ZGODA'"),
       {QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Zgoda” Spółka z ograniczoną odpowiedzialnością "
                       "Oddział w Łodzi")});
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  const QString text = pdfText(path);
  // The total number of pages is left open, so a small change of layout does not break the test.
  EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("(ciąg dalszy)")));
  for (const char* expected : {"Część zamienna nr 60", "Moduł sterujący nr 54", "Zaliczki otrzymane wcześniej",
                               "Suma otrzymanych zaliczek", "Podpis osoby upoważnionej do wystawienia"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  QFile::remove(QStringLiteral("/tmp/i20b_fakturaz_60.pdf"));
  QFile::copy(path, QStringLiteral("/tmp/i20b_fakturaz_60.pdf"));
}

}  // namespace
