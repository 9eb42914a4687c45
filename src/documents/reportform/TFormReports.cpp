/*
 * Loads report templates on demand, connects them to shared dataset adapters and puts them out as
 * preview, print or PDF. The constructor creates one adapter per entry of adapterSpecs(); data is
 * bound to the adapters later, and each loaded template is given all of them. A printout calls
 * getReport(), fills its variables and then calls run(), which sets the shared variables and picks
 * the output. PDF writing, from a run or from the preview window, meets in exportPdf(), which
 * relies on the current report, mode and file name remembered by the last run or preview.
 */
#include "documents/reportform/TFormReports.h"

#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "documents/reportform/ReportKinds.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>

// Set by the constructor and cleared by the destructor; the free functions at the end of the file
// test it, so they can be called without a form.
TFormReports* FormReports = nullptr;

namespace {

const QStringList kItemFields = {"LP",       "NAZWA",  "ILOSC",    "VAT",      "JM",        "NETTO_JEDN", "NETTO",
                                 "KWOTAVAT", "BRUTTO", "BRUTTO_JEDN", "PKWIU", "KLASA",      "RABAT",      "RABATPR",
                                 "SYMBOL",   "RABATOLD", "KODTARYFY", "KRAJ",  "IDENT",      "OPIS",       "MNOZNIK",
                                 "NETTO2",   "BRUTTO2",  "NAZWA2",    "ILOSCB", "NETTOPR"};
const QStringList kVatFields = {"VAT", "NETTO", "KWOTAVAT", "BRUTTO"};

}  // namespace

// The templates are compiled into this static library; their resource must be registered
// by name because nothing else refers to it.
static void initReportResources() { Q_INIT_RESOURCE(reports); }

// The list copies kItemFields and kVatFields on its first call, so that call must come after this
// file's static objects are initialised.
const std::vector<TFormReports::AdapterSpec>& TFormReports::adapterSpecs() {
  // The first three texts may differ: adapter() finds "dokumentyZaliczka", templates read it as
  // "Tmp", and bindDataModuleDataset() reaches it as "dynamicZaliczka".
  static const std::vector<AdapterSpec> specs = {
      {"Sprzedawcy", "Sprzedawcy", "Sprzedawcy", {"FIRMA", "LOGO", "PODPIS"}},
      {"Kontrahenci", "Kontrahenci", "Kontrahenci", {"Firma"}},
      {"pozycje", "pozycje", "pozycje", kItemFields},
      {"stawkiVAT", "stawkiVAT", "stawkiVAT", kVatFields},
      {"Uwagi", "Uwagi", "Uwagi", {"OBRAZ"}},
      {"Zestawienie_Kasa", "Zestawienie_Kasa", "Q_KP", {"ID", "FAKTURA", "KWOTA", "MIEJSCE", "DATA"}},
      {"stawkiVATZaliczkowe", "stawkiVATZaliczkowe", "stawkiVATZaliczka", kVatFields},
      {"PozycjeWydanie", "PozycjeWydanie", "", {"LP", "NAZWA", "ILOSC", "JM", "NETTO_JEDN", "BRUTTO_JEDN", "BRUTTO"}},
      {"WZ", "WZ", "WZ", {"NR_LUMENO", "DATA_WYST", "DATA_OD", "DATA_DO", "KWOTA", "POZOSTALO"}},
      {"ReportData", "ReportData", "reportSql", {}},
      {"Wykresy", "Wykresy", "Wykresy", {"MIESIAC", "KWOTA"}},
      {"dokumentyZaliczka", "Tmp", "dynamicZaliczka", {"NR_F_ZAL", "DATA_WYST", "WPLACONO"}},
      {"Items", "Items", "itemsReport", kItemFields + QStringList{"DISCOUNT"}},
      {"CorrectedItems", "CorrectedItems", "correctedItemsReport", kItemFields},
  };
  return specs;
}

// The resource is registered first because getReport() looks for template files in it.
TFormReports::TFormReports() {
  initReportResources();
  for (const auto& spec : adapterSpecs())
    adapters_[spec.component] = std::make_unique<platform::ReportDataAdapter>(spec.templateName, spec.fields);
  FormReports = this;
}

TFormReports::~TFormReports() {
  // Clears the pointer only if it still names this form, so deleting an older form does not unset
  // a newer one.
  if (FormReports == this) FormReports = nullptr;
}

void TFormReports::init(const LumenoPrintSettings* printSettings, IConfiguration* configuration,
                        PdfFileChooser::SaveDialog saveDialog) {
  printSettings_ = printSettings;
  pdfFiles_ = PdfFileChooser(printSettings, configuration, std::move(saveDialog));
}

// The fallback is a member, so the returned reference stays valid as long as the form.
const LumenoPrintSettings& TFormReports::options() const { return printSettings_ ? *printSettings_ : freshSettings_; }

const platform::DatasetCatalog& TFormReports::datasetCatalog() {
  static const platform::DatasetCatalog catalogue = [] {
    platform::DatasetCatalog result;
    for (const auto& spec : adapterSpecs()) result.push_back({spec.templateName, spec.fields});
    return result;
  }();
  return catalogue;
}

// There is one report object per kind: asking for the same kind again resets the one handed out
// earlier, so finish with it first.
platform::Report* TFormReports::getReport(int kind) {
  const QString path = reportTemplatePath(kind);
  if (path.isEmpty() || !QFile::exists(path)) return nullptr;
  auto& slot = reports_[kind];
  if (slot) {
    // A cached template starts every printout as declared: nothing the previous document
    // set (a rate line, a second account, a hidden column) carries over.
    slot->reset();
  } else {
    try {
      slot = platform::Report::load(path, &datasetCatalog());
    } catch (const platform::ReportError& e) {
      // A template that does not read is a fault of the program: the printout then fails
      // like one whose template is missing.
      getLogging().error(QStringLiteral("CommonCode\\reports\\FormReports TFormReports::getReport ") + e.text());
      // Removes the empty entry that the lookup above inserted. The slot reference is dead from
      // here on, hence the immediate return.
      reports_.erase(kind);
      return nullptr;
    }
    // Done once per loaded template. The reports keep plain pointers to the adapters; adapters_ is
    // declared before reports_ so that the reports are destroyed first.
    for (const auto& [name, adapter] : adapters_) slot->addDataset(adapter.get());
  }
  return slot.get();
}

void TFormReports::setCommonVariables(platform::Report* report) {
  currentReport_ = report;
  pdfWritten_ = false;
  if (!report) return;
  const LumenoPrintSettings& o = options();
  // Texts go over in the quoted literal form, as every printout hands them to the templates.
  report->setVariable(QStringLiteral("Program"), quoteText(o.getProgramLine()));
  report->setVariable(QStringLiteral("iCzcionka"), o.getFontSize());
  report->setVariable(QStringLiteral("Margin"), static_cast<double>(o.getPaperMargin()));
  report->setVariable(QStringLiteral("Stopka"), quoteText(o.getFooter()));
  report->setVariable(QStringLiteral("bStylNaglowka"), o.getHeaderStyle());
  // Bar and line are alternatives: with the gradient on the bar shows and the line hides,
  // otherwise the reverse. A template may lack either object.
  if (auto* bar = report->findObject(QStringLiteral("grbSprzedawca"))) bar->setVisible(o.getGradient());
  if (auto* line = report->findObject(QStringLiteral("LiniaSprzedawca"))) line->setVisible(!o.getGradient());
}

// A preview answers false even when a PDF was exported from it, so callers that act on success do
// nothing after a preview.
ReportResult TFormReports::run(OutputMode mode, platform::Report* report, const QString& baseFileName) {
  setCommonVariables(report);
  pdfMode_ = mode;
  pdfFileName_ = baseFileName;
  // Each run reports its own file: one written by an earlier run is no success of this one.
  pdfWritten_ = false;
  if (!report) return {false, QString()};

  switch (mode) {
    case OutputMode::Preview:
      preview(report, baseFileName);
      return {false, QString()};
    case OutputMode::Print: {
      QPrinter printer(QPrinter::HighResolution);
      platform::configurePrinter(printer, options().getPrinter(), options().getCopies());
      report->prepare();
      return {platform::printPrepared(report->prepared(), printer), QString()};
    }
    case OutputMode::Pdf:
    case OutputMode::PdfForMail:
    case OutputMode::Mail:
      exportPdf(report, true);
      // The path is filled in even when nothing was written: cancelling the dialog for "Note"
      // gives (false, "Note.pdf"). Go by the flag, not by the path.
      return {pdfWritten_, pdfFileName_ + QStringLiteral(".pdf")};
    case OutputMode::SetUpOnly:
      return {false, QString()};
  }
  return {false, QString()};
}

void TFormReports::exportPdf(platform::Report* report, bool prepare) {
  const QString chosen = pdfFiles_.choosePdfFile(pdfMode_, pdfFileName_);
  if (chosen.isEmpty()) return;
  // Remembered for the next export from the same preview: after choosing "/x/B.pdf" the dialog
  // proposes "/x/B.pdf" again.
  pdfFileName_ = chosen;
  // A run always prepares afresh; an export from the preview passes false and reuses the pages on
  // show, preparing only if there are none.
  if (prepare || !report->isPrepared()) report->prepare();
  if (platform::writePdf(report->prepared(), pdfFileName_ + QStringLiteral(".pdf"))) gtPDFEngine1AfterEndDoc();
}

void TFormReports::frxPDFExport1BeginExport() {
  if (currentReport_) exportPdf(currentReport_, false);
}

// Pages of an earlier preparation are dropped first, so the window shows this run only.
bool TFormReports::preview(platform::Report* report, const QString& baseFileName) {
  report->clearPrepared();
  report->prepare();
  return previewPrepared(report, baseFileName);
}

// Sets report, mode and name itself because it can be called without run(), and the export
// callback reads all three. The callback captures this form, which must outlive the window; exec()
// blocks until it is closed.
bool TFormReports::previewPrepared(platform::Report* report, const QString& baseFileName) {
  if (!report) return false;
  currentReport_ = report;
  pdfMode_ = OutputMode::Preview;
  pdfFileName_ = baseFileName;
  platform::ReportPreview window(report->prepared(), baseFileName, QApplication::activeWindow());
  window.setPrinterName(options().getPrinter());
  window.setPdfExport([this] { frxPDFExport1BeginExport(); });
  window.exec();
  return false;
}

// The adapter is switched off while its dataset changes and on again afterwards, also when null
// leaves the old binding in place.
void TFormReports::setReleaseItemsDataSet(platform::IReportDataset* dataset) {
  auto* releaseItems = adapter(QStringLiteral("PozycjeWydanie"));
  releaseItems->setEnabled(false);
  if (dataset) releaseItems->bind(dataset);
  releaseItems->setEnabled(true);
}

// The loop does not stop at the first match, so several adapters may share one dataset. Adapters
// with an empty name are skipped even for an empty argument; an unknown name binds nothing.
void TFormReports::bindDataModuleDataset(const QString& dataModuleDataset, platform::IReportDataset* dataset) {
  for (const auto& spec : adapterSpecs())
    if (!spec.dataModuleDataset.isEmpty() && spec.dataModuleDataset == dataModuleDataset)
      adapters_.at(spec.component)->bind(dataset);
}

platform::ReportDataAdapter* TFormReports::adapter(const QString& component) const {
  const auto it = adapters_.find(component);
  return it == adapters_.end() ? nullptr : it->second.get();
}

platform::Report* getReport(int kind) { return FormReports ? FormReports->getReport(kind) : nullptr; }

ReportResult runReport(OutputMode mode, platform::Report* report, const QString& baseFileName) {
  return FormReports ? FormReports->run(mode, report, baseFileName) : ReportResult{false, QString()};
}
