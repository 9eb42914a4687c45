/*
 * Runs a bill through the report form in each output mode and judges what comes out: the text of
 * the PDF read back with pdftotext, the job a local print server received, the file names put to
 * the save callback, and the return pair of success flag and path. The fixture owns the options,
 * the configuration, the form and the bill data that its tests share. A test first gets the filled
 * template, then changes options, objects or variables, and then runs it; the order matters
 * because fetching a template puts it back to its declared state. Preview tests start a timer
 * beforehand, since the preview blocks until something closes it.
 */
#include "documents/reportform/TFormReports.h"

#include "core/config/Editions.h"
#include "core/convert/Converter.h"
#include "documents/reportform/ReportKinds.h"
#include "platform/report/ReportOutput.h"

#include "BillFixture.h"
#include "LocalPrintServer.h"
#include "TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The -layout switch keeps texts that stand side by side on the page on one output line, which the
// row and left-to-right checks depend on. The final "-" sends the text to standard output. Pages
// are separated by form feeds. A tool that cannot be started gives an empty text, so a check that
// something is absent means little without one that something else is present.
QString pdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Closes the next modal dialog (the preview, a dialog the output should not show). Owns
// its timer, so nothing outlives the test.
class DialogAnswerer {
 public:
  // Create it before the call that may open a dialog: that call blocks, and the timer then fires
  // inside the dialog's own event loop.
  DialogAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(10);
  }
  bool answered() const { return answered_; }

 private:
  void poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // One instance answers one dialog. Ticks before a dialog appears do nothing, and ticks after
    // the first answer leave any further dialog open.
    if (!dialog || answered_) return;
    answered_ = true;
    dialog->reject();
  }
  QTimer timer_;
  bool answered_ = false;
};

// A new instance is made for each test, so cached templates, options and noted file names do not
// carry over from one test to the next.
class ReportFormTest : public ::testing::Test {
 protected:
  ReportFormTest() {
    options.setProgramLine(QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
    options.setPdfFolder(home.root() + QStringLiteral("/pdf/"));
    QDir().mkpath(options.getPdfFolder());
    // The window side's save dialog standing in: it notes the proposed file and answers
    // with saveAnswer (empty: cancelled).
    form.init(&options, configuration.get(), [this](const QString& file) {
      // The list grows over all runs of a test, so its size is the number of times the form has
      // asked for a file.
      proposed << file;
      return saveAnswer;
    });
    bill.bind(form);
  }

  // Fills the kind 16 template but does not lay it out: pages come only from run() or prepare().
  // Because getReport() resets the template, hidden objects and extra variables must be set after
  // this call. A template that does not load is passed on as null.
  platform::Report* preparedBill(int items) {
    bill.addItems(items);
    platform::Report* report = form.getReport(16);
    if (report) bill.setVariables(*report);
    return report;
  }

  // The order of these members matters. The home folder is set up before the configuration, and
  // the form is destroyed before the options and the configuration whose addresses it was given.
  TempHome home;
  ReleasePtr<IConfiguration> configuration =
      newConfiguration(2, QStringLiteral("2017.02"), QStringLiteral("/opt/tocarra/tocarra"));
  LumenoPrintSettings options;
  QStringList proposed;
  QString saveAnswer;
  TFormReports form;
  BillFixture bill;
};

TEST_F(ReportFormTest, GivesTemplatesOnlyForKindsThatHaveOne) {
  // 8 is a gap between kinds that have templates (7 and 12 do); the other values lie outside the
  // kinds.
  for (int kind : {8, -1, 33, 100}) EXPECT_EQ(form.getReport(kind), nullptr) << kind;
  // A kind whose template is not written yet gives no template either, so its printout
  // reports a failure instead of printing blank pages.
  for (int kind = kFirstReportKind; kind <= kLastReportKind; ++kind)
    if (!reportTemplatePath(kind).isEmpty() && !QFile::exists(reportTemplatePath(kind))) {
      // Reached only when a kind has a template path but no such file in the resources; with every
      // file present the loop checks nothing.
      EXPECT_EQ(form.getReport(kind), nullptr) << kind;
    }
  platform::Report* billTemplate = form.getReport(16);
  ASSERT_NE(billTemplate, nullptr);
  EXPECT_EQ(billTemplate->name(), QStringLiteral("FrxBill"));
  // Asking twice gives the same object: the form keeps the template, and callers must not delete
  // it.
  EXPECT_EQ(form.getReport(16), billTemplate);
  EXPECT_EQ(getReport(16), billTemplate);  // the free function reaches the one form
}

// A plain test without the fixture, because the fixture's form would already have set FormReports.
// The constructor sets that pointer and the destructor clears it, and without a form the free
// functions answer null or a failed result.
TEST(ReportFormLifetime, FreeFunctionsNeedTheForm) {
  EXPECT_EQ(FormReports, nullptr);
  EXPECT_EQ(getReport(16), nullptr);
  EXPECT_EQ(runReport(OutputMode::Pdf, nullptr, QStringLiteral("x")), ReportResult(false, QString()));
  {
    TFormReports form;
    EXPECT_EQ(FormReports, &form);
  }
  EXPECT_EQ(FormReports, nullptr);
}

TEST_F(ReportFormTest, AdaptersCarryTheNamesTemplatesUse) {
  // The counts pin the adapter list and the field lists below; adding an adapter or a field means
  // changing the number here too.
  ASSERT_EQ(TFormReports::adapterSpecs().size(), 14u);
  for (const auto& spec : TFormReports::adapterSpecs()) EXPECT_NE(form.adapter(spec.component), nullptr);
  // An adapter is looked up by its component name, but templates address it by name(), and the two
  // can differ as they do here.
  EXPECT_EQ(form.adapter(QStringLiteral("dokumentyZaliczka"))->name(), QStringLiteral("Tmp"));
  EXPECT_EQ(form.adapter(QStringLiteral("pozycje"))->aliases().size(), 26);
  EXPECT_EQ(form.adapter(QStringLiteral("Items"))->aliases().size(), 27);
  EXPECT_EQ(form.adapter(QStringLiteral("CorrectedItems"))->aliases().size(), 26);
  EXPECT_EQ(form.adapter(QStringLiteral("Zestawienie_Kasa"))->aliases(),
            QStringList({"ID", "FAKTURA", "KWOTA", "MIEJSCE", "DATA"}));
}

TEST_F(ReportFormTest, ReleaseItemsAreBoundAndANullDatasetKeepsTheBinding) {
  platform::MemoryDataset releaseItems({"LP"});
  auto* adapter = form.adapter(QStringLiteral("PozycjeWydanie"));
  EXPECT_EQ(adapter->dataset(), nullptr);
  // The adapter stores the address of the caller's dataset, so the caller has to keep the dataset
  // alive while reports read from it.
  form.setReleaseItemsDataSet(&releaseItems);
  EXPECT_EQ(adapter->dataset(), &releaseItems);
  EXPECT_TRUE(adapter->isEnabled());
  // Null is ignored rather than taken as a request to unbind: the earlier dataset stays and the
  // adapter stays enabled.
  form.setReleaseItemsDataSet(nullptr);
  EXPECT_EQ(adapter->dataset(), &releaseItems);
  EXPECT_TRUE(adapter->isEnabled());
}

TEST_F(ReportFormTest, CommonVariablesComeFromThePrintOptions) {
  platform::Report* report = preparedBill(1);
  // Changed after the template was fetched: the options are read when setCommonVariables() is
  // called, not earlier.
  options.setFontSize(11);
  options.setPaperMargin(2.5f, true);  // letterhead 2,5 cm
  options.setFooter(QStringLiteral("Dziękujemy za \"zakupy\""));
  options.setFooterEnabled(true);
  options.setHeaderStyle(true);
  form.setCommonVariables(report);
  EXPECT_EQ(form.currentReport(), report);
  EXPECT_EQ(report->variable(QStringLiteral("Program")).toString(), options.getProgramLine());
  EXPECT_EQ(report->variable(QStringLiteral("iCzcionka")).toInt(), 11);
  // The option is in centimetres and the variable in millimetres: 2.5 becomes 25.0. As a float
  // holds 2.5 exactly, no rounding error shows in the comparison.
  EXPECT_DOUBLE_EQ(report->variable(QStringLiteral("Margin")).toDouble(), 25.0);
  // The quoted form's visible result: typographic quotes, never evaluated.
  EXPECT_EQ(report->variable(QStringLiteral("Stopka")).toString(), QStringLiteral("Dziękujemy za „zakupy”"));
  EXPECT_TRUE(report->variable(QStringLiteral("bStylNaglowka")).toBool());
}

TEST_F(ReportFormTest, TheGreyBarOptionShowsOneOfTheTwoNamedObjects) {
  platform::Report* report = preparedBill(1);
  // Both values run on the same report without fetching it again, so each run has to show one
  // object as well as hide the other.
  for (bool gradient : {true, false}) {
    options.setGradient(gradient);
    // SetUpOnly applies the options to the report and produces no output; the pages examined below
    // come from the prepare() call in the loop.
    form.run(OutputMode::SetUpOnly, report, QStringLiteral("x"));
    EXPECT_EQ(report->findObject(QStringLiteral("grbSprzedawca"))->isVisible(), gradient);
    EXPECT_EQ(report->findObject(QStringLiteral("LiniaSprzedawca"))->isVisible(), !gradient);
    // The buyer's bar and line follow the seller's on paper.
    int greyBars = 0, lines = 0;
    for (const auto& item : report->prepare().pages.at(0).items) {
      // Bars and lines are recognised by their looks: fill and a height of 6.0 for a bar, a width
      // of 0.75 for a line. Changing these in the template makes the counts wrong even if the
      // option still works.
      if (item.kind == platform::PreparedItem::Kind::Rect && item.fill == QColor(0xe4, 0xe4, 0xe4) &&
          std::abs(item.rect.height() - 6.0) < 0.01)
        ++greyBars;
      if (item.kind == platform::PreparedItem::Kind::Line && std::abs(item.lineWidth - 0.75) < 0.001) ++lines;
    }
    EXPECT_EQ(greyBars, gradient ? 2 : 0);
    EXPECT_EQ(lines, gradient ? 0 : 2);
  }
}

TEST_F(ReportFormTest, BillPdfShowsThePolishTextsAndAmountsWhereTheyBelong) {
  platform::Report* report = preparedBill(5);
  options.setAutoPdf(true);
  const auto [ok, path] = form.run(OutputMode::Pdf, report, QStringLiteral("Rachunek_12_2017_Łódzka_Spółdzielnia"));
  ASSERT_TRUE(ok);
  // The base name is given without an extension, and run() adds ".pdf". The folder option ends
  // with a slash, so the two parts are simply joined.
  EXPECT_EQ(path, options.getPdfFolder() + QStringLiteral("Rachunek_12_2017_Łódzka_Spółdzielnia.pdf"));
  ASSERT_TRUE(QFile::exists(path));
  const QString text = pdfText(path);
  const QStringList lines = text.split(u'\n');
  // Gives the index of the first line holding the text, or -1. Passing -1 on to lines.value()
  // yields an empty string, so a missing text fails the check instead of reading outside the list.
  const auto lineWith = [&](const QString& needle) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(needle)) return i;
    return -1;
  };
  for (const char* expected : {"Rachunek", "nr 12/2017", "ORYGINAŁ/KOPIA", "Kraków", "18.12.2017",
                               "Serwis Żółw Grzegorz Brzęczyszczykiewicz", "ul. Źródlana 7/3",
                               "Łódzka Spółdzielnia „Zgoda”", "90-006 Łódź", "Wymiana wyświetlacza w telefonie",
                               "Ładowarka sieciowa USB-C 20 W", "przelew", "PKO BP 12 1020 2892 0000 5102 0123 4567",
                               "siedemset sześćdziesiąt zł 89/100", "Gwarancja na wykonaną usługę: 3 miesiące.",
                               "Strona 1 z 1", "Tocarra Zevra • www.brenvik.pl"})
    EXPECT_GE(lineWith(QString::fromUtf8(expected)), 0) << expected;
  // Seller and buyer side by side, the seller on the left.
  const int names = lineWith(QStringLiteral("Serwis Żółw Grzegorz"));
  // Must stop the test here, because the next check uses the index directly.
  ASSERT_GE(names, 0);
  EXPECT_LT(lines[names].indexOf(QStringLiteral("Serwis Żółw")), lines[names].indexOf(QStringLiteral("Łódzka")));
  // An item row carries its quantity, unit, gross price and gross value in that order.
  const QString row = lines.value(lineWith(QStringLiteral("Diagnoza usterki")));
  // 3 pieces at 75,99 make 227,97. The gaps are matched with \s+ because their width depends on
  // how pdftotext spaces the columns.
  EXPECT_TRUE(row.contains(QRegularExpression(QStringLiteral("Diagnoza usterki płyty głównej\\s+3\\s+szt\\.\\s+75,99\\s+227,97"))))
      << row.toStdString();
  // The total after the rows, the amount due below it.
  EXPECT_TRUE(lines.value(lineWith(QStringLiteral("Razem:"))).contains(QStringLiteral("760,89")));
  EXPECT_GT(lineWith(QStringLiteral("Do zapłaty:")), lineWith(QStringLiteral("Razem:")));
  EXPECT_TRUE(lines.value(lineWith(QStringLiteral("Do zapłaty:"))).contains(QStringLiteral("760,89 zł")));
  // Columns hidden by the bill's code are absent; no bank account, no remarks: no caption.
  EXPECT_TRUE(text.contains(QStringLiteral("Rabat %")));
  EXPECT_LT(lineWith(QStringLiteral("Odbiorca")), 0);
}

// Objects can disappear in two ways, by setVisible() on the object or by a variable the template
// tests. Both are used on one report, then some are reversed and the same report is run again.
TEST_F(ReportFormTest, ObjectsHiddenByTheCodeOrByAVariableAreAbsent) {
  platform::Report* report = preparedBill(3);
  report->findObject(QStringLiteral("lblRabat"))->setVisible(false);
  report->findObject(QStringLiteral("lblPKWiU"))->setVisible(false);
  report->findObject(QStringLiteral("edtOpis"))->setVisible(false);
  // Added after the template was fetched and still printed, since the rows are read when the
  // report is laid out.
  bill.addItem(QStringLiteral("Naprawa z opisem"), QStringLiteral("Opis: wymieniono gniazdo"), QString(), 1.0, 0.0,
               10.0, 10.0);
  report->setVariable(QStringLiteral("bOryginal"), false);
  report->setVariable(QStringLiteral("bLogo"), false);
  report->setVariable(QStringLiteral("iUwagi"), 0);
  // With this variable off the title reads "Faktura" in place of "Rachunek"; the checks below look
  // for one and the absence of the other.
  report->setVariable(QStringLiteral("bNapisFaktura"), false);
  report->setVariable(QStringLiteral("bZaplacona"), true);
  auto [ok, path] = form.run(OutputMode::PdfForMail, report, QStringLiteral("ukryte"));
  ASSERT_TRUE(ok);
  QString text = pdfText(path);
  for (const char* absent : {"Rabat %", "PKWiU", "Opis: wymieniono gniazdo", "ORYGINAŁ/KOPIA", "Gwarancja", "Rachunek"})
    EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
  EXPECT_TRUE(text.contains(QStringLiteral("Faktura")));
  EXPECT_TRUE(text.contains(QStringLiteral("ZAPŁACONO")));

  // There is no new getReport() here, so everything not changed back, such as the hidden lblPKWiU,
  // keeps its setting from the first run.
  report->findObject(QStringLiteral("lblRabat"))->setVisible(true);
  report->findObject(QStringLiteral("edtOpis"))->setVisible(true);
  report->setVariable(QStringLiteral("bOdbiorca"), true);
  report->setVariable(QStringLiteral("sBoldNaglOdbiorca"), QStringLiteral("\"Magazyn Centralny\""));
  std::tie(ok, path) = form.run(OutputMode::PdfForMail, report, QStringLiteral("widoczne"));
  ASSERT_TRUE(ok);
  text = pdfText(path);
  for (const char* present : {"Rabat %", "Opis: wymieniono gniazdo", "Odbiorca", "Magazyn Centralny"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(present))) << present;
}

TEST_F(ReportFormTest, TwoHundredItemsFlowOntoPagesWithRepeatedHeadersAndPageNumbers) {
  platform::Report* report = preparedBill(200);
  options.setAutoPdf(true);
  const auto [ok, path] = form.run(OutputMode::Pdf, report, QStringLiteral("dlugi"));
  ASSERT_TRUE(ok);
  // prepared() reads the pages that run() has just laid out, without laying them out again.
  const int pages = report->prepared().pageCount();
  ASSERT_GE(pages, 4);
  // pdftotext ends each page with a form feed; skipping empty parts drops the empty piece after
  // the last one.
  const QStringList sheets = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(sheets.size(), pages);
  for (int p = 0; p < pages; ++p) {
    // Every page with item rows has the column headings.
    if (sheets[p].contains(QStringLiteral("szt."))) {
      EXPECT_TRUE(sheets[p].contains(QStringLiteral("Nazwa towaru lub usługi"))) << "page " << p + 1;
    }
    EXPECT_TRUE(sheets[p].contains(QStringLiteral("Strona %1 z %2").arg(p + 1).arg(pages))) << "page " << p + 1;
    if (p > 0) {
      EXPECT_TRUE(sheets[p].contains(QStringLiteral("Rachunek nr 12/2017 (ciąg dalszy)")));
    }
  }
  EXPECT_TRUE(sheets[pages - 1].contains(QStringLiteral("Podpis osoby upoważnionej do wystawienia")));
  // The amount due follows the last item row, so with 200 items it cannot be on the first page.
  EXPECT_FALSE(sheets[0].contains(QStringLiteral("Do zapłaty:")));
}

TEST_F(ReportFormTest, AutomaticPdfIsWrittenIntoThePdfFolderWithoutADialog) {
  platform::Report* report = preparedBill(1);
  options.setAutoPdf(true);
  const auto result = form.run(OutputMode::Pdf, report, QStringLiteral("Rachunek_1_2017_Firma"));
  // Each question for a file is noted in this list, so an empty list means none was asked.
  EXPECT_TRUE(proposed.isEmpty());
  EXPECT_EQ(result, ReportResult(true, options.getPdfFolder() + QStringLiteral("Rachunek_1_2017_Firma.pdf")));
  EXPECT_TRUE(QFile::exists(result.second));
  EXPECT_TRUE(form.isPdfWritten());
}

TEST_F(ReportFormTest, PdfWithTheSaveDialogStartsFromTheBaseNameAndCancelGivesFalse) {
  platform::Report* report = preparedBill(1);
  options.setAutoPdf(false);
  {
    const auto [ok, path] = form.run(OutputMode::Pdf, report, QStringLiteral("Rachunek_2_2017_Firma"));
    EXPECT_EQ(proposed, QStringList{QStringLiteral("Rachunek_2_2017_Firma.pdf")});
    EXPECT_FALSE(ok);
    // After a cancel the path still holds the proposed name, though no file was written. Callers
    // must go by the flag, not by whether the path is empty.
    EXPECT_EQ(path, QStringLiteral("Rachunek_2_2017_Firma.pdf"));
    EXPECT_FALSE(form.isPdfWritten());
    EXPECT_FALSE(QFile::exists(options.getPdfFolder() + QStringLiteral("Rachunek_2_2017_Firma.pdf")));
  }
  {
    const QString chosen = home.root() + QStringLiteral("/wybrany");
    saveAnswer = chosen + QStringLiteral(".pdf");
    const auto [ok, path] = form.run(OutputMode::Pdf, report, QStringLiteral("Rachunek_2_2017_Firma"));
    EXPECT_EQ(proposed.size(), 2);
    EXPECT_TRUE(ok);
    // The chosen name already ends in ".pdf", and the extension is not added a second time.
    EXPECT_EQ(path, chosen + QStringLiteral(".pdf")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(chosen + QStringLiteral(".pdf")));
  }
}

// A document run for the mail command writes the same file as one run for the PDF for mail.
TEST_F(ReportFormTest, PdfForMailGoesIntoTheDataFolderWhateverTheOptionSays) {
  platform::Report* report = preparedBill(1);
  for (OutputMode mode : {OutputMode::PdfForMail, OutputMode::Mail})
    for (bool autoPdf : {true, false}) {
      options.setAutoPdf(autoPdf);
      const auto result = form.run(mode, report, QStringLiteral("Rachunek_3_2017_Firma"));
      // No question is asked even with automatic PDFs off, the setting under which OutputMode::Pdf
      // would ask.
      EXPECT_TRUE(proposed.isEmpty());
      EXPECT_EQ(result,
                ReportResult(true, configuration->getDataFolder() + QStringLiteral("Rachunek_3_2017_Firma.pdf")));
      EXPECT_TRUE(QFile::exists(result.second));
      EXPECT_FALSE(QFile::exists(options.getPdfFolder() + QStringLiteral("Rachunek_3_2017_Firma.pdf")));
    }
}

TEST_F(ReportFormTest, PreviewAndSetUpOnlyReturnFalseAndAnEmptyPath) {
  platform::Report* report = preparedBill(1);
  options.setAutoPdf(true);
  {
    // Has to exist before run(), which does not return until the preview is closed.
    DialogAnswerer closePreview;
    EXPECT_EQ(form.run(OutputMode::Preview, report, QStringLiteral("podglad")), ReportResult(false, QString()));
    EXPECT_TRUE(closePreview.answered());
    // The preview lays out the pages itself; the false result means only that no file was
    // produced.
    EXPECT_TRUE(report->isPrepared());
  }
  EXPECT_EQ(form.run(OutputMode::SetUpOnly, report, QStringLiteral("tryb")), ReportResult(false, QString()));
  EXPECT_FALSE(QFile::exists(options.getPdfFolder() + QStringLiteral("tryb.pdf")));
  // A null report is answered with the same pair as a run without a file, not with a crash.
  EXPECT_EQ(form.run(OutputMode::Pdf, nullptr, QStringLiteral("brak")), ReportResult(false, QString()));
}

// Printing goes to the printer of the print options, with their copies, as a job of the
// print system (a stand-in print server here); it gives no path and shows no dialog.
TEST_F(ReportFormTest, PrintingSendsTheBillToTheChosenPrinter) {
  LocalPrintServer server({QStringLiteral("Brother_HL_L2350"), QStringLiteral("HP_LaserJet_Biuro")});
  platform::Report* report = preparedBill(3);
  const struct {
    bool installed;  // whether the machine has the printers
    const char* printer;
    int copies;
    const char* queue;  // where the job goes; none when nothing can be printed
  } cases[] = {
      {true, "HP_LaserJet_Biuro", 2, "HP_LaserJet_Biuro"},
      {true, "", 1, "Brother_HL_L2350"},  // no printer chosen: the system's first
      {false, "", 1, nullptr},
  };
  size_t jobs = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    // The printers are not put back afterwards, so the case without any must stay the last one.
    if (!c.installed) server.setPrinters({});
    options.setPrinter(QString::fromLatin1(c.printer));
    options.setCopies(c.copies);
    // Closes an unexpected dialog so that the test fails at the check below instead of waiting for
    // ever.
    DialogAnswerer answerer;
    const auto [ok, path] = form.run(OutputMode::Print, report, QStringLiteral("druk"));
    EXPECT_EQ(ok, c.queue != nullptr);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_FALSE(answerer.answered());
    if (!c.queue) continue;
    // Exactly one new job for each successful case: two copies are a property of the one job, not
    // two jobs.
    ASSERT_EQ(server.jobs().size(), ++jobs);
    const LocalPrintServer::Job job = server.jobs().back();
    EXPECT_EQ(job.printer, QString::fromLatin1(c.queue));
    EXPECT_EQ(job.copies, c.copies);
    const QString pdf = home.root() + QStringLiteral("/job.pdf");
    // The job's document is itself a PDF, so once it is saved its text can be read like that of an
    // exported file.
    writeFile(pdf, job.document);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Rachunek"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Łódzka Spółdzielnia „Zgoda”")));
    EXPECT_TRUE(text.contains(QStringLiteral("Czyszczenie układu chłodzenia")));
  }
  EXPECT_EQ(server.jobs().size(), jobs);
}

TEST_F(ReportFormTest, PdfExportFromThePreviewIsWrittenByThePdfEngine) {
  platform::Report* report = preparedBill(2);
  const QString base = home.root() + QStringLiteral("/z_podgladu");
  // The base name is a full path here. This run hands it to the export below, which adds ".pdf" to
  // it.
  form.run(OutputMode::SetUpOnly, report, base);
  report->prepare();
  EXPECT_FALSE(form.isPdfWritten());
  // Set-up only leaves the save dialog off: the export writes under the engine's file name.
  form.frxPDFExport1BeginExport();
  EXPECT_TRUE(proposed.isEmpty());
  EXPECT_TRUE(form.isPdfWritten());
  EXPECT_TRUE(pdfText(base + QStringLiteral(".pdf")).contains(QStringLiteral("nr 12/2017")));
}

// The export chosen in the preview asks for the file from the base name even when PDFs
// are otherwise written without asking.
TEST_F(ReportFormTest, PdfExportChosenInThePreviewAsksForTheFile) {
  platform::Report* report = preparedBill(1);
  options.setAutoPdf(true);
  const QString chosen = home.root() + QStringLiteral("/z_okna_podgladu");
  saveAnswer = chosen + QStringLiteral(".pdf");
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    // Stopped before the export, so that a later tick cannot start a second one while the preview
    // is still open.
    timer.stop();
    form.frxPDFExport1BeginExport();  // the preview's PDF button
    preview->reject();
  });
  timer.start(10);
  // The result is that of a preview even though a PDF was saved while it was open; isPdfWritten()
  // is what tells the caller about the file.
  EXPECT_EQ(form.run(OutputMode::Preview, report, QStringLiteral("Rachunek_4_2017_Firma")),
            ReportResult(false, QString()));
  EXPECT_EQ(proposed, QStringList{QStringLiteral("Rachunek_4_2017_Firma.pdf")});
  EXPECT_TRUE(form.isPdfWritten());
  EXPECT_TRUE(QFile::exists(chosen + QStringLiteral(".pdf")));
  EXPECT_FALSE(QFile::exists(options.getPdfFolder() + QStringLiteral("Rachunek_4_2017_Firma.pdf")));
}

TEST_F(ReportFormTest, EachPrintoutStartsFromTheTemplateAsDeclared) {
  // A bill in EUR with the rate line, a second account and no discount column...
  platform::Report* first = preparedBill(2);
  first->setVariable(QStringLiteral("sWaluta"), quoteText(QStringLiteral("EUR")));
  first->setVariable(QStringLiteral("bPrzelicz"), true);
  first->setVariable(QStringLiteral("sKurs"), quoteText(QStringLiteral("Kurs EUR: 4,2135 zł")));
  first->setVariable(QStringLiteral("sKonto2"), quoteText(QStringLiteral("Santander 98 1090 1014 0000 0712 1981 2874")));
  // The template does not declare this variable. Setting it is allowed, and the reset has to
  // remove it rather than restore a default.
  first->setVariable(QStringLiteral("sNotatka"), quoteText(QStringLiteral("zmienna spoza szablonu")));
  first->findObject(QStringLiteral("lblRabat"))->setVisible(false);
  auto [ok, path] = form.run(OutputMode::PdfForMail, first, QStringLiteral("pierwszy"));
  ASSERT_TRUE(ok);
  QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Kurs EUR: 4,2135 zł")));
  EXPECT_TRUE(text.contains(QStringLiteral("Santander")));
  EXPECT_FALSE(text.contains(QStringLiteral("Rabat %")));

  // ...and the next document, whose printout sets only what it always sets, shows none of it.
  platform::Report* next = form.getReport(16);
  // Both pointers name one object, so from here on the changes made through the first are gone as
  // well.
  ASSERT_EQ(next, first);  // the same cached template
  EXPECT_FALSE(next->hasVariable(QStringLiteral("sNotatka")));
  EXPECT_FALSE(next->variable(QStringLiteral("bPrzelicz")).toBool());
  EXPECT_TRUE(next->findObject(QStringLiteral("lblRabat"))->isVisible());
  // The pages of the previous document are dropped too, so they cannot be shown or exported as the
  // next one's.
  EXPECT_FALSE(next->isPrepared());
  next->setVariable(QStringLiteral("sNumer"), quoteText(QStringLiteral("nr 13/2017")));  // it sets no currency
  std::tie(ok, path) = form.run(OutputMode::PdfForMail, next, QStringLiteral("drugi"));
  ASSERT_TRUE(ok);
  text = pdfText(path);
  for (const char* absent : {"Kurs EUR", "Santander", "EUR"}) EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
  EXPECT_TRUE(text.contains(QStringLiteral("Rabat %")));
  EXPECT_TRUE(text.contains(QStringLiteral("nr 13/2017")));
}

TEST_F(ReportFormTest, PreparedPagesAppendedByAPrintoutAreShownInThePreview) {
  // As the sales chart does: one page set per run of the template, appended, then shown.
  platform::Report* report = preparedBill(3);
  form.run(OutputMode::SetUpOnly, report, QStringLiteral("Wykresy"));
  report->prepare();
  // The argument true appends to the pages already there instead of replacing them: one page from
  // the first call and one from each of the next two make three.
  report->prepare(true);
  report->prepare(true);
  QString shown;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!preview) return;
    // The text is copied while the preview is open, because the label belongs to the dialog.
    if (auto* label = preview->findChild<QLabel*>(QStringLiteral("lblPage"))) shown = label->text();
    preview->reject();
  });
  timer.start(10);
  // Shows the pages as they stand. Laying the report out again would leave a single page, and the
  // label would not read "1 z 3".
  EXPECT_FALSE(form.previewPrepared(report, QStringLiteral("Wykresy")));
  EXPECT_EQ(shown, QStringLiteral("Strona 1 z 3"));
  EXPECT_EQ(form.currentReport(), report);
}

}  // namespace
