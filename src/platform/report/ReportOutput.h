#pragma once

#include "platform/report/PreparedReport.h"

#include <QString>

class QPrinter;

// Where prepared pages go: a PDF file (each page on its own sheet, A4 or an envelope; fonts
// embedded as subsets, text extractable), a printer, and the preview's CSV and HTML exports.
namespace platform {

// False when the file cannot be written.
bool writePdf(const PreparedReport& report, const QString& path);
// Prints on a printer set up by the caller; false when the printer cannot be opened.
bool printPrepared(const PreparedReport& report, QPrinter& printer);
// A printer by name (empty: the system's default) with a number of copies.
void configurePrinter(QPrinter& printer, const QString& printerName, int copies);
// One line per band, its texts from left to right separated by ';'; UTF-8.
bool exportCsv(const PreparedReport& report, const QString& path);
// One table row per band, one cell per text; UTF-8.
bool exportHtml(const PreparedReport& report, const QString& path);

}  // namespace platform
