/*
 * Turns an output mode and a base name into a file path without extension, from the print options,
 * the data folder or the save dialog.
 */
#include "documents/reportform/PdfFileChooser.h"

#include "core/config/IConfiguration.h"
#include "core/print/PrintSettings.h"

PdfFileChooser::PdfFileChooser(const LumenoPrintSettings* printSettings, const IConfiguration* configuration,
                               SaveDialog saveDialog)
    : printSettings_(printSettings), configuration_(configuration), saveDialog_(std::move(saveDialog)) {}

QString PdfFileChooser::choosePdfFile(OutputMode mode, const QString& baseFileName) {
  switch (mode) {
    case OutputMode::Pdf:
      // Folder and name are joined as they are, so the folder text must end with its own
      // separator.
      if (printSettings_ && printSettings_->getAutoPdf()) return printSettings_->getPdfFolder() + baseFileName;
      return ask(baseFileName);
    case OutputMode::Preview:
      return ask(baseFileName);
    case OutputMode::PdfForMail:
    case OutputMode::Mail:
      return (configuration_ ? configuration_->getDataFolder() : QString()) + baseFileName;
    case OutputMode::Print:
    case OutputMode::SetUpOnly:
      break;
  }
  return baseFileName;
}

QString PdfFileChooser::ask(const QString& baseFileName) const {
  if (!saveDialog_) return QString();
  QString chosen = saveDialog_(baseFileName + QStringLiteral(".pdf"));
  // The caller appends ".pdf" itself: "Note.PDF" becomes "Note", not later "Note.PDF.pdf".
  if (chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) chosen.chop(4);
  return chosen;
}
