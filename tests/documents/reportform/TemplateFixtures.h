#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <memory>

class TFormReports;

// Data for a report template as its printout hands it over. The check of every template in
// resources/reports/ (ReportKinds_test.cpp) renders each template with its fixture: a new
// template adds its fixture to templateFixture() in TemplateFixtures.cpp, and the check
// fails for a template without one.
class TemplateFixture {
 public:
  virtual ~TemplateFixture() = default;
  // How many variants of the data the fixture has (a typical document, one with every
  // optional block and long texts...).
  virtual int variants() const { return 1; }
  // Binds the fixture's datasets to the form's adapters and sets the template's variables
  // for a printout of the variant with the given number of rows in its main list (a
  // template without a list ignores it). Called once per fixture object.
  virtual void fill(TFormReports& form, platform::Report& report, int rows, int variant) = 0;
};

// The fixture of a template by its name ("FrxBill"); null when none is written.
std::unique_ptr<TemplateFixture> templateFixture(const QString& templateName);
