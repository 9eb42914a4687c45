#pragma once

class IBasicReport;

// The printouts of the archive's lists and the VAT register dialog, as the list buttons
// open them. The page holds the program's implementation; tests hand it a double.
class IArchiveReports {
 public:
  virtual ~IArchiveReports() = default;

  // Runs the printout made for this click in preview; the printout reports its own failures.
  virtual void preview(IBasicReport& report) = 0;
  // The VAT register dialog, 0 sales or 1 purchases, modal over the window.
  virtual void vatRegister(int mode) = 0;
};
