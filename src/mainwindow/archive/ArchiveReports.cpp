#include "mainwindow/archive/ArchiveReports.h"

#include "dialogs/vatregister/TFormRejestr.h"
#include "documents/base/IBasicReport.h"

#include <QWidget>

namespace {
constexpr int kPreview = 0;
}

void ArchiveReports::preview(IBasicReport& report) { report.prepare(kPreview); }

void ArchiveReports::vatRegister(int mode) {
  if (ini_) showFormRejestr(owner_->window(), mode, *ini_);
}
