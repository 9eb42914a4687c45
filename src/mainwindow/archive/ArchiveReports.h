#pragma once

#include "mainwindow/archive/IArchiveReports.h"

class IIniFile;
class QWidget;

// The list printouts and the register dialog as the program shows them.
class ArchiveReports final : public IArchiveReports {
 public:
  ArchiveReports(QWidget* owner, IIniFile*& ini) : owner_(owner), ini_(ini) {}

  void preview(IBasicReport& report) override;
  void vatRegister(int mode) override;

 private:
  QWidget* owner_;
  // The window's INI file arrives after the page is made: the reference follows it.
  IIniFile*& ini_;
};
