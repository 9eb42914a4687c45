#pragma once

#include "documents/base/OutputMode.h"

#include <QString>

#include <functional>

class IConfiguration;
class LumenoPrintSettings;

// Chooses the file a PDF printout is written to; the report form asks it for every PDF it
// writes and writes only there. The program's places for PDF files: a PDF into the PDF
// folder of the print options when they write PDFs without asking, otherwise where the user
// chooses in the save dialog the window side gives (TFormReports::init) starting from the
// base name (an export from the preview always asks); a PDF for mail into the data folder
// whatever the options say. Print and set-up keep the base name.
class PdfFileChooser {
 public:
  // The save dialog of the window side: the proposed file (with ".pdf") in, the chosen
  // one out, empty when cancelled. Without one nothing is chosen where the user is asked.
  using SaveDialog = std::function<QString(const QString& proposedFile)>;

  // Neither pointer is owned; null settings or configuration: no PDF folder, no data folder.
  PdfFileChooser(const LumenoPrintSettings* printSettings, const IConfiguration* configuration,
                 SaveDialog saveDialog = {});

  // The file, without ".pdf", for the printout of the base name put out in the mode
  // (Preview: an export chosen in the preview). Empty: none, the user cancelled the dialog.
  QString choosePdfFile(OutputMode mode, const QString& baseFileName);

 private:
  QString ask(const QString& baseFileName) const;

  const LumenoPrintSettings* printSettings_;
  const IConfiguration* configuration_;
  SaveDialog saveDialog_;
};
