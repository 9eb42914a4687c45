#pragma once

#include <QString>

// The save dialog of a PDF printout, over the active window: "Zapisz plik PDF", starting
// from the proposed file. The chosen file, or empty when the user cancels. The program gives
// it to the report form's PDF file chooser (PdfFileChooser::SaveDialog).
QString askPdfSaveFile(const QString& proposedFile);
