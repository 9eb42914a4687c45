// The EU invoice's printout: the columns each VAT procedure prints, the widths by language,
// the bilingual variables and the PDF in every printout language.

#include "DocumentsFixture.h"

#include "core/convert/Converter.h"
#include "documents/eu/InvoiceEU.h"
#include "documents/items/DocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "documents/reportform/TemplateObjects.h"
#include "platform/report/Report.h"
#include "records/vocabulary/Dictionary.h"

#include <QFile>

namespace {

// Each test sets the print flags, builds an EU invoice in memory with invoice() and looks at the
// result on one of three levels: objects of the template, variables of the report, or text taken
// from the finished PDF. Template tests fetch a report from the form and arrange it directly;
// variable tests call prepare() with SetUpOnly first and then read the form's current report. The
// print flags are shared by the whole program, so they are reset before and after each test and
// set before the step that reads them.
class InvoiceEUTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    getPrintFlags().reset();
    form.init(&options, configuration.get());
  }
  void TearDown() override {
    // Flags set by a test would otherwise reach the next one, since getPrintFlags() is not part of
    // the fixture.
    getPrintFlags().reset();
    DocumentsFixture::TearDown();
  }
  // An EU invoice in a language and procedure, two items in euro, paid in part.
  std::unique_ptr<InvoiceEU> invoice(int language, int procedure, const QString& recipient = {}) {
    auto items = held(newDocumentItems());
    items->getDocumentType().kind = 8;
    items->getDocumentType().language = language;
    items->getDocumentType().vatProcedure = procedure;
    items->setCurrency(currency(QStringLiteral("EUR"), 1, 4.25, QStringLiteral("2017-03-14")));
    add(*items, QStringLiteral("Čistička vzduchu Žďár"), 2, 100, "23");
    add(*items, QStringLiteral("Câble d’alimentation – Größe M"), 1, 50, "8");
    // The order counts: the items are recalculated, then summed by VAT rate, and only then is the
    // gross total read for the remaining amount. With 300 gross and 100 paid, 200 remains.
    items->recalculate(true);
    items->sumVatRates(false);
    items->setPaid(100);
    items->setRemaining(items->getGross(false) - 100);
    auto v = held(seller());
    auto b = held(buyer());
    // An empty identifier means an invoice without a recipient, passed on as a null pointer;
    // otherwise the recipient is a purchaser found by that identifier.
    auto r = held(recipient.isEmpty() ? nullptr : buyer(recipient));
    auto h = held(header());
    auto s = held(new signature(QStringLiteral("Grzegorz B."), QStringLiteral("Přemysl Šťastný"), true,
                                QStringLiteral("Děkujeme"), signature::TextRemarks));
    return std::make_unique<InvoiceEU>(&options, QStringLiteral("UE/3/2017"), items.get(), v.get(), b.get(), s.get(),
                                       h.get(), r.get());
  }
  // A template stored in report takes precedence over the form's current report. A name that is
  // not found is recorded as a failure and comes back as null, which visible() turns into false.
  platform::ReportObject* object(const char* name) {
    platform::Report* shownReport = report ? report : form.currentReport();
    auto* o = shownReport ? shownReport->findObject(QLatin1String(name)) : nullptr;
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  bool visible(const char* name) {
    auto* o = object(name);
    return o && o->isVisible();
  }
  // Reads the report the form holds now, so a prepare() has to come first, and the values are
  // those of the latest one.
  QVariant variable(const char* name) { return form.currentReport()->variable(QLatin1String(name)); }

  TFormReports form;
  platform::Report* report = nullptr;  // the template set up without a printout
};

TEST_F(InvoiceEUTest, EachProcedurePrintsItsColumnsWithAndWithoutTheExtraColumns) {
  // Objects in the order: lblVAT, Naglowki, lblKwotaVAT, lblCenaNetto, lblWartNetto,
  // lblCenaBrutto, lblWartBrutto, DataStawkiVAT, lblPodsBrutto, lblPodtypLumeno; then the
  // left edge of lblVAT in template units.
  struct Case {
    int procedure;
    bool extra;
    // One digit for each object, 1 for visible. "1100011111" shows lblVAT and Naglowki, hides
    // lblKwotaVAT, lblCenaNetto and lblWartNetto, and shows the other five.
    const char* shown;
    // Only procedures 8 and 9 move the column: to 300 without the extra columns and to 460 with
    // them, where lblCenaNetto and lblWartNetto come back. The rest keep 500.
    double left;
  };
  // The extra columns are not simply added. For procedure 0 they bring lblCenaBrutto but take
  // DataStawkiVAT away, and for procedure 7 both rows are the same.
  const Case cases[] = {
      {0, false, "1111101100", 500}, {0, true, "1111111000", 500}, {1, false, "1111101101", 500},
      {2, true, "1111111001", 500},  {3, false, "0000011001", 500}, {6, true, "0000011001", 500},
      {7, false, "0001100001", 500}, {7, true, "0001100001", 500},  {8, false, "1100011111", 300},
      {8, true, "1101111111", 460},  {9, false, "1100011111", 300}, {9, true, "1101111111", 460},
  };
  const char* const names[] = {"lblVAT",        "Naglowki",      "lblKwotaVAT",   "lblCenaNetto",  "lblWartNetto",
                               "lblCenaBrutto", "lblWartBrutto", "DataStawkiVAT", "lblPodsBrutto", "lblPodtypLumeno"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "procedure " << c.procedure << (c.extra ? " extra" : ""));
    report = form.getReport(6);
    ASSERT_NE(report, nullptr);
    // The choice of columns and its application are separate static calls, so no invoice is
    // needed: columnsFor() decides from procedure and flag, setColumns() arranges the template.
    InvoiceEU::setColumns(report, InvoiceEU::columnsFor(c.procedure, c.extra));
    // Hidden objects are checked as strictly as visible ones, so one left showing is noticed too.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(visible(names[i]), c.shown[i] == '1') << names[i];
    EXPECT_NEAR(object("lblVAT")->geometry().x(), templateUnitsToMm(c.left), 1e-9);
  }
}

TEST_F(InvoiceEUTest, ColumnWidthsFollowTheLanguage) {
  // Widths in template units: lblWartBrutto, lblCenaBrutto, lblVAT, lblNazwa, lblWTym.
  struct Case {
    int language, procedure;
    bool extra;
    double widths[5];
  };
  // In languages 2 and 3 the last width depends on more than the language: it is 140 or 148 for
  // procedure 0 with extra columns, and falls to 115 or 119 once the flag is off or the procedure
  // is another one listed here. The remaining languages keep 70.
  const Case cases[] = {
      {0, 0, true, {74, 70, 40, 120, 70}},  {1, 0, false, {74, 70, 40, 120, 70}}, {5, 7, true, {74, 70, 40, 120, 70}},
      {2, 0, true, {74, 70, 40, 120, 140}}, {2, 0, false, {74, 70, 40, 120, 115}}, {2, 5, true, {74, 70, 40, 120, 115}},
      {3, 0, true, {70, 74, 50, 108, 148}}, {3, 1, false, {70, 74, 50, 108, 119}}, {3, 7, true, {70, 74, 50, 108, 119}},
      {4, 0, true, {78, 70, 40, 100, 70}},  {4, 3, false, {78, 70, 40, 100, 70}},
  };
  const char* const names[] = {"lblWartBrutto", "lblCenaBrutto", "lblVAT", "lblNazwa", "lblWTym"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "language " << c.language << ", procedure " << c.procedure
                                    << (c.extra ? " extra" : ""));
    // setColumnWidths() receives only the report and the language. The procedure comes from the
    // invoice and the extra columns from this flag, so it must be set before the call.
    getPrintFlags().set(printSettings::ExtraColumns, c.extra);
    auto doc = invoice(c.language, c.procedure);
    report = form.getReport(6);
    doc->setColumnWidths(report, c.language);
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(object(names[i])->geometry().width(), templateUnitsToMm(c.widths[i]), 1e-9) << names[i];
  }
}

TEST_F(InvoiceEUTest, APolishInvoiceHasNoSecondLanguageAndTheRecipientStaysPolish) {
  // The row has to exist before invoice() runs, because the recipient is looked up by its
  // identifier.
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, MIEJSCOWOSC, ULICA, KOD, KRAJ, WIDOCZNY, USUNIETY) "
                      "VALUES ('SKLAD', 'Sklad Ostrava', '', 'Ostrava', 'Výstavní 5', '700 30', 'Czechy', 1, 0)"));
  for (int language : {0, 1, 3}) {
    SCOPED_TRACE(language);
    auto doc = invoice(language, 7, QStringLiteral("SKLAD"));
    // SetUpOnly fills the report and produces no printout, so false is the expected answer here
    // and not a sign of failure.
    EXPECT_FALSE(doc->prepare(OutputMode::SetUpOnly).first);
    // The report counts languages one lower than the document: 0 becomes -1, 1 becomes 0 and 3
    // becomes 2.
    EXPECT_EQ(variable("iJezyk").toInt(), language - 1);
    EXPECT_EQ(variable("sFaktura").toString(), QString(translateTerm(6, language)));
    // The annotation of reverse charge in Polish, and in the document's language.
    EXPECT_TRUE(variable("sPodtyp").toString().contains(QStringLiteral("Odwrotne obciążenie"))) << variable("sPodtyp").toString().toStdString();
    // The expected block is built from a freshly loaded record with the same second argument, 0,
    // in each round, so a block that followed the invoice's language would differ.
    Purchaser recipient;
    ASSERT_TRUE(recipient.load(QStringLiteral("SKLAD"), false));
    EXPECT_EQ(variable("sNaglOdbiorca").toString(), QString(recipient.detailsBlock(false, 0)));
    EXPECT_TRUE(variable("bOdbiorca").toBool());
  }
  // The current report is still that of the last round, hence language 3.
  EXPECT_EQ(variable("sCenaNetto").toString(), QString(translateTerm(2, 3)));
}

TEST_F(InvoiceEUTest, PaidAmountsConvertedSumsAndTheVatSentenceFollowTheirFlags) {
  struct Case {
    bool paidFlag, vatSentence, printRate;
  };
  // One round with everything off and one with everything on. The amounts expected in the first
  // are zeros, so a switched-off figure must not reach the report.
  for (const Case& c : {Case{false, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(c.paidFlag);
    getPrintFlags().set(printSettings::PaidAndRemaining, c.paidFlag);
    getPrintFlags().set(printSettings::VatWording, c.vatSentence);
    auto doc = invoice(1, 0);
    // Unlike the other two, this switch belongs to the currency of the invoice's items and not to
    // the print flags; it too has to be set before prepare().
    doc->getItems()->getCurrency().setPrintRate(c.printRate);
    doc->prepare(OutputMode::SetUpOnly);
    EXPECT_EQ(variable("bPozostalo").toBool(), c.paidFlag);
    EXPECT_EQ(variable("bPodatek").toBool(), c.vatSentence);
    EXPECT_EQ(variable("bPrzelicz").toBool(), c.printRate);
    // 2 × 100 × 1.23 + 50 × 1.08 = 300 EUR gross.
    EXPECT_DOUBLE_EQ(variable("sBrutto").toDouble(), 300);
    EXPECT_DOUBLE_EQ(variable("dWplacono").toDouble(), c.paidFlag ? 100 : 0);
    EXPECT_DOUBLE_EQ(variable("dPozostalo").toDouble(), c.paidFlag ? 200 : 0);
    // The converted gross is 300 × 4.25 = 1275.
    EXPECT_DOUBLE_EQ(variable("sBruttoP").toDouble(), c.printRate ? 1275 : 0);
  }
}

TEST_F(InvoiceEUTest, ThePdfCarriesPolishCaptionsOverTheLanguageAndItsLetters) {
  getPrintFlags().set(printSettings::VatWording, true);
  struct Case {
    int language;
    const char* texts[4];
  };
  const Case cases[] = {
      {2, {"Verkäufer", "Käufer", "Menge", "Leistungsempfänger geschuldet"}},
      {3, {"Dodavatel", "Odběratel", "Množství", "Daň z přidané hodnoty (DPH) odvede odběratel"}},
      {4, {"Vendeur", "Acheteur", "Quantité", "TVA"}},
      {5, {"Dodávateľ", "Odberateľ", "Množstvo", "Daň z pridanej hodnoty (DPH) odvedie odberateľ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    auto doc = invoice(c.language, 0);
    const auto [ok, path] = doc->prepare(OutputMode::PdfForMail);
    ASSERT_TRUE(ok);
    // Slashes in the number and spaces in the buyer's name become underscores while Polish letters
    // stay: UE/3/2017 turns into UE_3_2017. Only the end is compared, as the folder may vary.
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Faktura_UE_3_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
    const QString text = pdfText(path);
    // These must appear whatever the second language. 246,00 is the first item's gross, 2 × 100 ×
    // 1.23, and 300,00 the total.
    for (const char* polish : {"Faktura VAT", "Sprzedawca", "Nabywca", "Ilość", "Podatek od wartości dodanej",
                               "Čistička vzduchu Žďár", "Câble d’alimentation – Größe M", "300,00", "246,00",
                               "Łódzka Spółdzielnia", "Słownie: trzysta"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(polish))) << polish << "\n" << text.toStdString();
    // Case is ignored, so a caption printed in capitals counts as well.
    for (const char* translated : c.texts)
      EXPECT_TRUE(text.contains(QString::fromUtf8(translated), Qt::CaseInsensitive))
          << translated << "\n" << text.toStdString();
    // QFile::copy refuses an existing target, so the file of an earlier run is removed first.
    QFile::remove(QStringLiteral("/tmp/i21a_eu_%1.pdf").arg(c.language));
    QFile::copy(path, QStringLiteral("/tmp/i21a_eu_%1.pdf").arg(c.language));
  }
}

}  // namespace
