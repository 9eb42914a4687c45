// The correction printouts set up without a window: the shared and own variables, the
// column steps on the templates, the swapped parties of an RR correction, the file names,
// and the PDF each template writes.

#include "CorrectionsFixture.h"

#include "database/TFormDatabase.h"
#include "documents/corrections/BillCorrection.h"
#include "documents/corrections/CorrectionColumns.h"
#include "documents/corrections/InvoiceCorrection.h"
#include "documents/corrections/InvoiceEUCorrection.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/corrections/fakturaRKorygLegacy.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

#include <QFile>

namespace {

// Prepares corrections and inspects the report they leave behind. The print flags and the document
// type on the item lists go in first; prepare() then fills the report variables and working tables
// and adjusts the template's columns. With SetUpOnly the tests read variables, visibility and
// geometry from the form's current report; with PdfForMail they also get a success flag and a
// path, and search the text extracted from that PDF. The current report and the working tables
// belong to the document prepared last, so checks have to follow their own prepare() call.
class CorrectionPrintoutsTest : public CorrectionsFixture {
 protected:
  // The fixture's set-up runs first because the options, the configuration and the database used
  // below come from it. The bank details are what the RR printout later has to show for the
  // farmer.
  void SetUp() override {
    CorrectionsFixture::SetUp();
    getPrintFlags().reset();
    form.init(&options, configuration.get());
    exec(QStringLiteral("UPDATE KONTRAHENCI SET BANK = 'Bank Spółdzielczy w Łowiczu', "
                        "NR_RKU3 = '12345678901234567890123456' WHERE IDENT = 'ZGODA'"));
  }
  // The print flags are shared beyond this object, so ExtraColumns left on by a column test would
  // otherwise reach the next test.
  void TearDown() override {
    getPrintFlags().reset();
    CorrectionsFixture::TearDown();
  }
  // A missing report or object is recorded as a failure under its name and gives null. visible()
  // turns that null into false, so a check of visibility can go on.
  platform::ReportObject* object(const char* name) {
    platform::Report* report = form.currentReport();
    auto* found = report ? report->findObject(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  bool visible(const char* name) {
    auto* o = object(name);
    return o && o->isVisible();
  }
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }
  // Reads a working table by its name; its rows are those of the document prepared last.
  int workingRows(const char* table) {
    platform::Dataset* d = FormDatabase->dataset(QLatin1String(table));
    return d->recordCount();
  }
  // Items of a correction kind whose list the callback fills, in a procedure and language.
  SmartRef<IDocumentItems> typed(int kind, const Fill& fill, int procedure = 0, int language = 0) {
    auto list = items(kind, fill, procedure);
    // The language is written through the reference the list returns, before the list is handed to
    // a document.
    list->getDocumentType().language = language;
    return list;
  }
  // Captures by value because the returned callback runs after count and net have gone out of
  // scope. The running number in each name lets a test look for one particular row.
  static Fill many(int count, double net) {
    return [=](IDocumentItems& l) {
      for (int i = 1; i <= count; ++i)
        add(l, QStringLiteral("Część zamienna nr %1 do serwisowanego urządzenia").arg(i), 1, net, "23");
    };
  }
  // The PDF's text with its pages apart, and a copy kept for looking at.
  QStringList pdfPages(const QString& path, const char* keep) {
    // QFile::copy does not replace an existing file, so the copy from an earlier run has to go
    // first.
    QFile::remove(QString::fromLatin1(keep));
    QFile::copy(path, QString::fromLatin1(keep));
    // A form feed ends each page in the extracted text. Two pages give "A\fB\f", which splits into
    // A, B and an empty rest; dropping that rest makes the list size equal the page count.
    QStringList pages = pdfText(path).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }

  TFormReports form;
};

// The variable names differ in one letter and mean different sums: sKBrutto is the gross before,
// sBrutto the gross after, sBruttoR the signed difference and sBruttoRRR the settlement amount,
// here without the sign.
TEST_F(CorrectionPrintoutsTest, TheSharedVariablesCarryTheSettlementAndTheWorkingTables) {
  auto doc = correction<InvoiceCorrection>(QStringLiteral("1/03/2017/KOR"), QStringLiteral("5/03/2017"),
                                           items(1, oneRepair(1000)), items(1, [](IDocumentItems& l) {
                                             add(l, QStringLiteral("Naprawa laptopa"), 1, 900, "23");
                                             // Worth nothing, but it brings in a second VAT rate
                                             // that the list before the correction does not have.
                                             add(l, QStringLiteral("Etui"), 1, 0, "8");
                                           }));
  doc->prepare(OutputMode::SetUpOnly);
  ASSERT_NE(form.currentReport(), nullptr);
  EXPECT_EQ(variable("sTresc").toString(), QStringLiteral("Do zwrotu:"));
  EXPECT_NEAR(variable("sBruttoRRR").toDouble(), 123, 1e-9);
  EXPECT_NEAR(variable("sBruttoR").toDouble(), -123, 1e-9);
  EXPECT_NEAR(variable("sKBrutto").toDouble(), 1230, 1e-9);
  EXPECT_NEAR(variable("sBrutto").toDouble(), 1107, 1e-9);
  EXPECT_NEAR(variable("sNettoR").toDouble(), -100, 1e-9);
  EXPECT_NEAR(variable("sVATR").toDouble(), -23, 1e-9);
  EXPECT_EQ(variable("sNumer").toString(), QStringLiteral("nr 1/03/2017/KOR"));
  EXPECT_EQ(variable("sOldNumer").toString(), QStringLiteral("5/03/2017"));
  EXPECT_EQ(variable("sOldData").toString(), QStringLiteral("01.03.2017"));
  EXPECT_EQ(variable("sPrzyczyna").toString(), QStringLiteral("Rabat posprzedażowy"));
  // The words spell the settlement amount, 123, and not the signed difference.
  EXPECT_EQ(variable("sSlownie").toString(), QStringLiteral("sto dwadzieścia trzy zł 00/100"));
  EXPECT_FALSE(variable("bRodzajKorekty").toBool());
  EXPECT_EQ(variable("sRazemWplacono").toDouble(), 0);
  EXPECT_FALSE(variable("bPrzelicz").toBool());
  // Items after and before, and the difference by rate: 23 % down by 123, 8 % added at 0.
  EXPECT_EQ(workingRows("itemsReport"), 2);
  EXPECT_EQ(workingRows("correctedItemsReport"), 1);
  platform::Dataset* rates = FormDatabase->dataset(QStringLiteral("stawkiVAT"));
  // A rate found in only one of the lists still gets its row, even when its difference is 0.
  ASSERT_EQ(rates->recordCount(), 2);
  // The cursor is put on the first row, which has to be the 23 % one for the value below.
  rates->first();
  EXPECT_NEAR(rates->asDouble(QStringLiteral("BRUTTO")), -123, 1e-9);

  // The opposite direction: 50.00 gross more. The report gets the words with their Polish letters
  // while the document keeps the plain form, since other code compares or stores the settlement
  // text as it is held.
  auto raised = correction<InvoiceCorrection>(QStringLiteral("2/03/2017/KOR"), QStringLiteral("5/03/2017"),
                                              items(1, oneRepair(1000)), items(1, oneRepair(1000 + 50 / 1.23)));
  raised->prepare(OutputMode::SetUpOnly);
  EXPECT_EQ(variable("sTresc").toString(), QStringLiteral("Do dopłaty:"));
  EXPECT_EQ(raised->getSettlementText(), QStringLiteral("Do doplaty:"));
  EXPECT_NEAR(variable("sBruttoRRR").toDouble(), 50, 1e-9);
}

// The chain paid 200 + 100 = 300 and the advance is lowered to 250, so 50 goes back. The signed
// difference of -150 is not what the settlement prints.
TEST_F(CorrectionPrintoutsTest, AnAdvanceCorrectionPrintsWhatTheChainPaid) {
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                      "VALUES ('Z/1', 'Z/1', 200, '2017-02-10', 'SERWIS', 'ZGODA')"));
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, NR_POD, WPLACONO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                      "VALUES ('Z/2', 'Z/1', 100, '2017-03-10', 'SERWIS', 'ZGODA')"));
  const auto gross = [&](double amount) {
    return items(2, [amount](IDocumentItems& l) {
      // Price mode 1 makes 400 and 250 gross amounts, directly comparable with the payments.
      l.setPriceMode(1);
      add(l, QStringLiteral("Zaliczka na naprawę"), 1, amount, "23");
    });
  };
  auto doc = correction<InvoiceCorrection>(QStringLiteral("1/03/2017/KOR"), QStringLiteral("Z/2"), gross(400), gross(250));
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  // The checks below need a finished file, so a failed export ends the test here.
  ASSERT_TRUE(ok);
  EXPECT_TRUE(variable("bRodzajKorekty").toBool());
  EXPECT_NEAR(variable("sRazemWplacono").toDouble(), 300, 1e-9);
  EXPECT_EQ(variable("sTresc").toString(), QStringLiteral("Do zwrotu:"));
  EXPECT_NEAR(variable("sBruttoRRR").toDouble(), 50, 1e-9);
  // The date belongs to Z/2, the corrected invoice, although the walk for the total also reads Z/1
  // from 10.02.2017.
  EXPECT_EQ(variable("sOldData").toString(), QStringLiteral("10.03.2017"));
  const QString text = pdfPages(path, "/tmp/i19b_advance_correction.pdf").join(u'\n');
  for (const char* expected : {"Wpłacono łącznie:", "300,00 zł", "Do zwrotu:", "50,00 zł", "Z/2", "10.03.2017"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(CorrectionPrintoutsTest, ABillCorrectionLeavesTheNetAndVatVariablesAlone) {
  auto doc = correction<BillCorrection>(QStringLiteral("1/03/2017/KOR"), QStringLiteral("5/03/2017"),
                                        items(1, oneRepair(1000)), items(1, oneRepair(900)));
  doc->prepare(OutputMode::SetUpOnly);
  ASSERT_NE(form.currentReport(), nullptr);
  for (const char* name : {"sKNetto", "sKVAT", "sNetto", "sVAT", "sNettoR", "sVATR", "sNettoP", "sVATP"})
    EXPECT_EQ(variable(name).toDouble(), 0) << name;
  EXPECT_NEAR(variable("sBruttoR").toDouble(), -123, 1e-9);
  EXPECT_EQ(variable("sTresc").toString(), QStringLiteral("Do zwrotu:"));
}

// The procedure on the item lists and the ExtraColumns flag together decide which columns appear
// and how they are laid out. One expected value often covers several objects that have to change
// together, such as a VAT heading and its data.
TEST_F(CorrectionPrintoutsTest, TheInvoiceCorrectionTemplateTakesTheColumnsOfTheProcedure) {
  struct Case {
    int procedure;
    bool extra;
    bool vatAmount, grossPrice, netPrice, netValue, vatColumn;
    // Stays at 500 except for procedures 8 and 9: 300 without the extra columns, and 460 with
    // them, when the net value column is shown as well.
    int vatLeft;
    // Narrows to 52 only where procedure 0 shows the gross price beside the net price; the other
    // cases keep 70.
    int grossWidth;
  };
  const Case cases[] = {
      {0, false, true, false, true, true, true, 500, 70},  {0, true, true, true, true, true, true, 500, 52},
      {7, false, false, false, true, true, false, 500, 70}, {8, false, true, true, false, false, true, 300, 70},
      {8, true, true, true, false, true, true, 460, 70},    {9, false, true, true, false, false, true, 300, 70},
      {9, true, true, true, false, true, true, 460, 70},    {4, false, false, true, false, false, false, 500, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << " extra " << c.extra);
    // Set in both directions on each turn, so a case without extra columns does not inherit the
    // flag of the one before. prepare() reads it, so it has to be set first.
    getPrintFlags().set(printSettings::ExtraColumns, c.extra);
    auto doc = correction<InvoiceCorrection>(QStringLiteral("1/K"), QStringLiteral("5/03/2017"),
                                             typed(1, oneRepair(1000), c.procedure), typed(1, oneRepair(900), c.procedure));
    doc->prepare(OutputMode::SetUpOnly);
    // The VAT amount column and the table of tax by rate appear or disappear together.
    EXPECT_EQ(visible("lblKwotaVAT"), c.vatAmount);
    EXPECT_EQ(visible("dataStawkiVat"), c.vatAmount);
    EXPECT_EQ(visible("lblCenaBrutto"), c.grossPrice);
    EXPECT_EQ(visible("lblCenaNetto"), c.netPrice);
    EXPECT_EQ(visible("lblWartNetto"), c.netValue);
    EXPECT_EQ(visible("lblVAT"), c.vatColumn);
    // The headings before and after the correction follow the VAT column, so procedures 7 and 4
    // lose both.
    EXPECT_EQ(visible("NaglowkiPrzed"), c.vatColumn);
    EXPECT_EQ(visible("NaglowkiPo"), c.vatColumn);
    EXPECT_EQ(visible("lblPodtypLumeno"), c.procedure != 0);
    EXPECT_EQ(visible("lblPKWiU"), false);
    // The expected positions are in the template's design units and have to be converted before
    // they can be compared with report geometry.
    EXPECT_NEAR(object("lblVAT")->geometry().x(), templateUnits(c.vatLeft), 1e-9);
    EXPECT_NEAR(object("lblCenaBrutto")->geometry().width(), templateUnits(c.grossWidth), 1e-9);
  }
}

// The language chooses the captions and a set of column widths. The extra columns widen the total
// only when the procedure is 0: in language 1 from 115 to 140, but with procedure 7 it stays at
// 115.
TEST_F(CorrectionPrintoutsTest, AnEUCorrectionTakesItsCaptionsAndWidthsFromItsLanguage) {
  struct Case {
    int language;
    int procedure;
    bool extra;
    // One less than the language, so Polish, language 0, gives -1 and language 5 gives 4.
    int jezyk;
    const char* afterCaption;
    const char* reasonCaption;
    int grossValue, grossPrice, vat, name;
    int total;  // 0: the template's own width
  };
  const Case cases[] = {
      {0, 0, false, -1, "Po korekcie", "Przyczyna korekty", 74, 70, 40, 157, 0},
      {1, 0, false, 0, "After correction", "Reason for correction", 74, 70, 40, 157, 115},
      {1, 0, true, 0, "After correction", "Reason for correction", 74, 70, 40, 157, 140},
      {1, 7, true, 0, "After correction", "Reason for correction", 74, 70, 40, 157, 115},
      {2, 0, true, 1, "Nach der Korrektur", "Grund der Korrektur", 74, 70, 40, 157, 140},
      {3, 0, false, 2, "Po opravě", "Důvod opravy", 70, 74, 50, 145, 119},
      {3, 0, true, 2, "Po opravě", "Důvod opravy", 70, 74, 50, 145, 148},
      {3, 5, true, 2, "Po opravě", "Důvod opravy", 70, 74, 50, 145, 119},
      {4, 0, false, 3, "Après correction", "Motif de la correction", 78, 70, 40, 148, 115},
      {5, 0, true, 4, "Po oprave", "Dôvod opravy", 74, 70, 40, 157, 140},
  };
  // Filled by the case whose expected total is 0. It starts at -1, a width no object has, so the
  // closing comparison would fail if that case were not run.
  double polishTotal = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << " procedure " << c.procedure << " extra " << c.extra);
    getPrintFlags().set(printSettings::ExtraColumns, c.extra);
    auto doc = correction<InvoiceEUCorrection>(QStringLiteral("1/K"), QStringLiteral("5/03/2017"),
                                               typed(1, oneRepair(1000), c.procedure, c.language),
                                               typed(1, oneRepair(900), c.procedure, c.language));
    doc->prepare(OutputMode::SetUpOnly);
    ASSERT_NE(form.currentReport(), nullptr);
    EXPECT_EQ(variable("iJezyk").toInt(), c.jezyk);
    EXPECT_EQ(variable("sPoKor").toString(), QString::fromUtf8(c.afterCaption));
    EXPECT_EQ(variable("sPrzyczynaKor").toString(), QString::fromUtf8(c.reasonCaption));
    EXPECT_NEAR(object("lblWartBrutto")->geometry().width(), templateUnits(c.grossValue), 1e-9);
    EXPECT_NEAR(object("lblCenaBrutto")->geometry().width(), templateUnits(c.grossPrice), 1e-9);
    EXPECT_NEAR(object("lblVAT")->geometry().width(), templateUnits(c.vat), 1e-9);
    EXPECT_NEAR(object("lblNazwa")->geometry().width(), templateUnits(c.name), 1e-9);
    const double total = object("lblRazem")->geometry().width();
    if (c.total == 0) polishTotal = total;
    else EXPECT_NEAR(total, templateUnits(c.total), 1e-9);
    // Procedures 5 and 7 hide the headings whatever the language or the extra columns.
    EXPECT_EQ(visible("Naglowki"), c.procedure != 7 && c.procedure != 5);
  }
  // Cash accounting and self-billing state the corrected tax: the VAT amount and the tax by
  // rate print in every language.
  for (int procedure : {8, 9}) {
    // No flag is set in this loop, so ExtraColumns is still on from the last case above.
    auto doc = correction<InvoiceEUCorrection>(QStringLiteral("1/K"), QStringLiteral("5/03/2017"),
                                               typed(1, oneRepair(1000), procedure, 1),
                                               typed(1, oneRepair(900), procedure, 1));
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_TRUE(visible("lblKwotaVAT")) << procedure;
    EXPECT_TRUE(visible("dataStawkiVat")) << procedure;
  }
  // Polish keeps the width the template declares.
  TFormReports fresh;
  // A second form is needed because prepare() changes the objects of the report it sets up; this
  // one has not been through any document.
  fresh.init(&options, nullptr);
  EXPECT_NEAR(fresh.getReport(4)->findObject(QStringLiteral("lblRazem"))->geometry().width(), polishTotal, 1e-9);
}

// The farmer, who is the contractor in the database, has to print as the seller and the user's own
// company as the buyer. The names from the signature cross over with them.
TEST_F(CorrectionPrintoutsTest, AnRRCorrectionPrintsTheFarmerAsSellerWithHisBankAndNoRecipient) {
  storeInvoice(QStringLiteral("RR/1/2017"), QStringLiteral("ZAKUPOWE"));
  // A recipient is passed on purpose: the test shows that an RR correction leaves it out even when
  // the document has one.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('MAGAZYN', 'Magazyn', 1, 0)"));
  auto recipient = held(buyer(QStringLiteral("MAGAZYN")));
  // The parts are held in variables because the document is given plain pointers to them. This one
  // is also read again further down for the older layout.
  auto v = held(seller());
  auto b = held(buyer());
  auto h = held(header());
  auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Jan Rolnik"), false, QString(),
                              signature::NoRemarks));
  // The constructor takes the items after the correction first and those before it second, the
  // reverse of the fixture's helper. Here 950 replaces 1000, which is why the printout shows money
  // to return.
  InvoiceRRCorrection rr(&options, QStringLiteral("1/RR/KOR"), QStringLiteral("RR/1/2017"), items(3, oneRepair(950)).get(),
                         items(3, oneRepair(1000)).get(), h.get(), v.get(), b.get(), recipient.get(), s.get(),
                         QStringLiteral("Błędna waga"));
  const auto [ok, path] = rr.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(variable("sBoldNaglSprzedawca").toString().startsWith(QStringLiteral("Łódzka Spółdzielnia")));
  EXPECT_EQ(variable("sBoldNaglKontrahent").toString(), v->getDisplayName());
  EXPECT_EQ(variable("sSprzedawca").toString(), QStringLiteral("Jan Rolnik"));
  EXPECT_EQ(variable("sKontrahent").toString(), QStringLiteral("Grzegorz B."));
  EXPECT_TRUE(variable("bKontrahent").toBool());
  EXPECT_FALSE(variable("bOdbiorca").toBool());
  EXPECT_EQ(variable("sBoldNaglOdbiorca").toString(), QString());
  EXPECT_TRUE(variable("sKonto").toString().contains(QStringLiteral("Bank Spółdzielczy w Łowiczu")));
  EXPECT_TRUE(variable("bNewRR").toBool());
  // The slashes of the number and the spaces of the contractor's name become underscores, while
  // Polish letters stay as they are.
  EXPECT_TRUE(path.endsWith(QStringLiteral("/FakturaKR_1_RR_KOR_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  const QStringList pages = pdfPages(path, "/tmp/i19b_rr_correction.pdf");
  ASSERT_FALSE(pages.isEmpty());
  const QString text = pages.join(u'\n');
  // The expected 61,50 is the gross difference: (1000 - 950) × 1.23.
  for (const char* expected : {"VAT RR", "korygująca", "Sprzedawca (rolnik ryczałtowy)", "Łódzka Spółdzielnia",
                               "Nabywca", "Serwis Żółw", "Bank Spółdzielczy w Łowiczu", "RR/1/2017", "Błędna waga",
                               "Przed korektą", "Po korekcie", "Do zwrotu:", "61,50"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The caption is searched for as well as the name, so an empty recipient box would also fail.
  EXPECT_FALSE(text.contains(QStringLiteral("Odbiorca"))) << text.toStdString();

  // The older RR correction prints the ordinary boxes in its older layout.
  auto legacy = correction<fakturaRKorygLegacy>(QStringLiteral("2/RR/KOR"), QStringLiteral("5/03/2017"),
                                                items(1, oneRepair(1000)), items(1, oneRepair(950)));
  const auto [legacyOk, legacyPath] = legacy->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(legacyOk);
  // The older class leaves the flag off and keeps the parties in their usual boxes: the company as
  // seller, the contractor as buyer.
  EXPECT_FALSE(variable("bNewRR").toBool());
  EXPECT_EQ(variable("sBoldNaglSprzedawca").toString(), v->getDisplayName());
  EXPECT_TRUE(variable("sBoldNaglKontrahent").toString().startsWith(QStringLiteral("Łódzka Spółdzielnia")));
  const QString legacyText = pdfPages(legacyPath, "/tmp/i19b_rr_legacy.pdf").join(u'\n');
  EXPECT_FALSE(legacyText.contains(QStringLiteral("rolnik ryczałtowy"))) << legacyText.toStdString();
  EXPECT_TRUE(legacyText.contains(QStringLiteral("Sprzedawca"))) << legacyText.toStdString();
}

// Hidden columns are checked in the PDF text itself, where a heading that was only moved or
// covered would still be found.
TEST_F(CorrectionPrintoutsTest, EachTemplateWritesItsPdfWithTextsAmountsAndOnlyTheShownColumns) {
  using Make = std::function<std::unique_ptr<ICorrectionDocument>()>;
  struct Case {
    const char* name;
    // A factory and not a document, so each correction is built in its own turn, directly before
    // its prepare(), and is gone before the next one starts.
    Make make;
    const char* prefix;
    const char* keep;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const auto before = [&] { return items(1, oneRepair(1000)); };
  // Net after is 900 + 100 = 1000, the same as before, so the difference is zero and the printout
  // must say "Do dopłaty:" with 0,00 zł. The second item also carries the code that the invoice
  // template has to print.
  const auto after = [&] {
    return items(1, [](IDocumentItems& l) {
      add(l, QStringLiteral("Naprawa laptopa"), 1, 900, "23");
      add(l, QStringLiteral("Bateria zastępcza"), 1, 100, "23")->setPkwiu(QStringLiteral("27.20.23"));
    });
  };
  const QString number = QStringLiteral("7/03/2017/KOR");
  const QString corrected = QStringLiteral("5/03/2017");
  const Case cases[] = {
      {"invoice",
       [&] { return correction<InvoiceCorrection>(number, corrected, before(), after()); },
       "FakturaK_", "/tmp/i19b_invoice_correction.pdf",
       {"Faktura korygująca", "nr 7/03/2017/KOR", "5/03/2017", "01.03.2017", "Rabat posprzedażowy", "Przed korektą",
        "Po korekcie", "Bateria zastępcza", "27.20.23", "1 230,00", "Różnica", "Do dopłaty:", "0,00 zł", "Kwota VAT",
        "Strona 1 z 1"},
       {"Cena brutto", "Do doplaty"}},
      {"bill",
       [&] { return correction<BillCorrection>(number, corrected, before(), after()); },
       "RachunekK_", "/tmp/i19b_bill_correction.pdf",
       {"Rachunek korygujący", "nr 7/03/2017/KOR", "5/03/2017", "Przed korektą", "Po korekcie", "1 230,00",
        "Cena brutto", "Do dopłaty:", "Strona 1 z 1"},
       {"Kwota VAT", "Cena netto", "Wartość netto"}},
      {"EU in English",
       [&] {
         // Here the repair is lowered from 1000 to 900 net, 1230 to 1107 gross. The captions and
         // the amount in words are English, but the settlement words stay Polish.
         return correction<InvoiceEUCorrection>(number, corrected, typed(1, oneRepair(1000), 0, 1),
                                                typed(1, oneRepair(900), 0, 1));
       },
       "FakturaK_", "/tmp/i19b_eu_correction.pdf",
       {"Corrective Invoice", "nr 7/03/2017/KOR", "Number of corrected document", "5/03/2017", "Before correction",
        "After correction", "Reason for correction", "1 230,00", "1 107,00", "Do zwrotu:", "123,00",
        "one hundred twenty-three"},
       {"Cena brutto", "Gross price"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = c.make();
    const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
    ASSERT_TRUE(ok);
    // Only the prefix depends on the document class; the number and the contractor's name follow
    // the same pattern for all three cases.
    EXPECT_TRUE(path.endsWith(QStringLiteral("/%1%2").arg(QString::fromLatin1(c.prefix),
                                                          QStringLiteral("7_03_2017_KOR_Łódzka_Spółdzielnia_Zgoda.pdf"))))
        << path.toStdString();
    const QString text = pdfPages(path, c.keep).join(u'\n');
    for (const char* expected : c.present)
      EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    for (const char* unexpected : c.absent)
      EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected << "\n" << text.toStdString();
  }
}

// Each list has 60 rows, so the tables before and after both have to break across pages, and the
// page total has to be known on the first page.
TEST_F(CorrectionPrintoutsTest, SixtyItemsArePagedWithTheirHeadingsRepeated) {
  // The heading of the item name column, searched for on every page that holds item rows.
  const QString name = QStringLiteral("Nazwa towaru lub usługi");
  auto doc = correction<InvoiceCorrection>(QStringLiteral("8/03/2017/KOR"), QStringLiteral("5/03/2017"),
                                           items(1, many(60, 100)), items(1, many(60, 90)));
  const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  const QStringList pages = pdfPages(path, "/tmp/i19b_invoice_correction_60.pdf");
  // A lower bound, because the exact number of pages depends on how the text is laid out; the loop
  // compares the printed total with the real count.
  ASSERT_GE(pages.size(), 3);
  for (int i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const QString& page = pages[i];
    EXPECT_TRUE(page.contains(QStringLiteral("Strona %1 z %2").arg(i + 1).arg(pages.size()))) << page.toStdString();
    // A page with item rows has their heading at its top.
    if (page.contains(QStringLiteral("Część zamienna")))
      EXPECT_TRUE(page.contains(name)) << page.toStdString();
  }
  const QString all = pages.join(u'\n');
  // Finding the last item shows that the rows were not cut off at a page end.
  EXPECT_TRUE(all.contains(QStringLiteral("nr 60 do serwisowanego")));
  // 60 × 100 × 1.23 before, 60 × 90 × 1.23 after: 738 back.
  EXPECT_TRUE(all.contains(QStringLiteral("7 380,00")));
  // The gross after is 6642, and 7380 - 6642 gives the 738 to return.
  EXPECT_TRUE(all.contains(QStringLiteral("738,00")));
  // The settlement has to follow all the items, so it belongs on the last page.
  EXPECT_TRUE(pages.last().contains(QStringLiteral("Do zwrotu:")));
}

}  // namespace
