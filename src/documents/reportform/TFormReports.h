#pragma once

#include "core/print/PrintSettings.h"
#include "documents/base/OutputMode.h"
#include "documents/reportform/PdfFileChooser.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class IConfiguration;

// Success flag and the path of the PDF file (empty unless a PDF was asked for).
using ReportResult = std::pair<bool, QString>;

// The holder of every report template of the program, of the datasets the templates read
// and of the PDF output. Printouts ask it for the template of their kind, fill its
// variables and run it in an output mode: preview, print, PDF file or PDF for e-mail. The
// file of a PDF is chosen in the program's places, with the save dialog the window side
// gives; the form writes it.
class TFormReports {
 public:
  // A dataset as templates know it: the adapter's name in the form, the name templates
  // use, the data module's dataset behind it (empty: bound at run time) and the fields.
  struct AdapterSpec {
    QString component;
    QString templateName;
    QString dataModuleDataset;
    QStringList fields;
  };
  static const std::vector<AdapterSpec>& adapterSpecs();
  // The datasets and fields templates may read: templates are checked against it when they
  // are loaded (an open field list: the template declares the fields it reads).
  static const platform::DatasetCatalog& datasetCatalog();

  TFormReports();
  ~TFormReports();
  TFormReports(const TFormReports&) = delete;
  TFormReports& operator=(const TFormReports&) = delete;

  // Stores the print options (not owned; null: the values of a fresh holder) and chooses
  // PDF files in the program's places from them and the configuration (not owned), asking
  // through the window side's save dialog where the user chooses (none: nothing is chosen
  // there).
  void init(const LumenoPrintSettings* printSettings, IConfiguration* configuration,
            PdfFileChooser::SaveDialog saveDialog = {});

  // The template of a report kind, or null for kind 8, a kind outside 0..32 and a kind
  // whose template is not written yet (or fails its checks: logged). Every call gives the
  // template as declared (Report::reset): variables, objects and pages of an earlier
  // printout are gone.
  platform::Report* getReport(int kind);

  // Runs a report in an output mode (see OutputMode; Mail writes the PDF for mail). A PDF
  // goes to the file the chooser gives for the mode and base name; none chosen: not written.
  ReportResult run(OutputMode mode, platform::Report* report, const QString& baseFileName);

  // Makes the report the current one and sets the variables and objects every template
  // shares: Program, iCzcionka, Margin, Stopka, bStylNaglowka and the grey bar.
  void setCommonVariables(platform::Report* report);

  // Shows the pages already prepared (a printout that appends its pages, like the sales
  // chart's one page set per year) in the preview; an export there asks for the file.
  // False when the preview is closed, as for a preview run.
  bool previewPrepared(platform::Report* report, const QString& baseFileName);

  // Binds the goods release's item rows to "PozycjeWydanie"; null keeps the binding.
  void setReleaseItemsDataSet(platform::IReportDataset* dataset);

  // Binds every adapter over a dataset of the data module (by the data module's name).
  void bindDataModuleDataset(const QString& dataModuleDataset, platform::IReportDataset* dataset);
  // An adapter by its name in the form ("pozycje", "dokumentyZaliczka", ...).
  platform::ReportDataAdapter* adapter(const QString& component) const;

  // The PDF engine finished a document.
  void gtPDFEngine1AfterEndDoc() { pdfWritten_ = true; }
  // A PDF export chosen in the preview: written by the PDF engine from the current report.
  void frxPDFExport1BeginExport();

  platform::Report* currentReport() const { return currentReport_; }
  bool isPdfWritten() const { return pdfWritten_; }

 private:
  const LumenoPrintSettings& options() const;
  // Writes the report through the PDF engine into the file the chooser gives for the last
  // run's mode and the engine's file name.
  void exportPdf(platform::Report* report, bool prepare);
  bool preview(platform::Report* report, const QString& baseFileName);

  const LumenoPrintSettings* printSettings_ = nullptr;
  LumenoPrintSettings freshSettings_;
  PdfFileChooser pdfFiles_{nullptr, nullptr};
  std::map<QString, std::unique_ptr<platform::ReportDataAdapter>> adapters_;
  std::map<int, std::unique_ptr<platform::Report>> reports_;
  platform::Report* currentReport_ = nullptr;
  bool pdfWritten_ = false;
  // What the last run put out: a PDF export from the preview asks the chooser for its file.
  OutputMode pdfMode_ = OutputMode::SetUpOnly;
  // The PDF engine's file name, without ".pdf": the base name, then the file written (in the
  // preview a further export starts from the file the last one went to).
  QString pdfFileName_;
};

// The one report form of the run (null before it is created and after it is deleted).
extern TFormReports* FormReports;

// getReport and run on the one report form; null and (false, empty path) without it.
platform::Report* getReport(int kind);
ReportResult runReport(OutputMode mode, platform::Report* report, const QString& baseFileName);
