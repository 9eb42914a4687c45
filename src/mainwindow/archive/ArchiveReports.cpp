/*
 * Shows list printouts as previews, and opens the VAT register dialog only once the window's INI
 * file exists.
 */
#include "mainwindow/archive/ArchiveReports.h"

#include "dialogs/vatregister/TFormRejestr.h"
#include "documents/base/IBasicReport.h"

#include <QWidget>

void ArchiveReports::preview(IBasicReport& report) { report.prepare(OutputMode::Preview); }

void ArchiveReports::vatRegister(int mode) {
  if (ini_) showFormRejestr(owner_->window(), mode, *ini_);
}
