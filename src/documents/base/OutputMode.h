#pragma once

#include <optional>

// How a printout is put out: one value from the button the user pressed (the issue tab, an
// archive or service-order command, a dialog) down to the report form that runs the template.
enum class OutputMode {
  // Shown in the preview window, from which it may be printed or exported; a document
  // previewed is not saved.
  Preview,
  // Printed on the printer and in the copies of the print options, without a dialog.
  Print,
  // Written to a PDF file: into the PDF folder when the automatic PDF option is on,
  // otherwise to the file the user picks in the save dialog.
  Pdf,
  // Written without a dialog to a PDF file in the data folder, to be attached to a mail.
  PdfForMail,
  // Sent by e-mail: the command of the pages; the document built for it is written as for
  // PdfForMail when the mail service attaches it.
  Mail,
  // The template filled and set up; nothing is shown, printed or written.
  SetUpOnly,
};

// The output of a document that is only saved (the issue tab's "Zapisz"): none.
inline constexpr std::optional<OutputMode> kSaveOnly = std::nullopt;

// Whether the output leaves a trace outside the program (paper or a file): a printout that
// records what it put out does so only then.
constexpr bool putsOnPaperOrFile(OutputMode mode) {
  return mode == OutputMode::Print || mode == OutputMode::Pdf || mode == OutputMode::PdfForMail ||
         mode == OutputMode::Mail;
}
