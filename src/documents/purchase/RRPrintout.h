#pragma once

#include "documents/base/OutputMode.h"

#include <QString>

#include <utility>

class IDocumentItems;
class IMainDocument;
class LumenoPrintSettings;

namespace platform {
class Report;
}

// The printout of a VAT RR invoice (report kind 5), shared by the new RR invoice of the
// purchase table and the older one stored among the sales invoices. The template prints
// the flat-rate farmer's boxes as the supplier's and the buyer's boxes as the buyer's; the
// classes differ in which record fills which side and in how the fund deduction rounds.

// The contribution to the promotion fund of agricultural and food products: 0.1 % of the
// net value, in whole currency units (half away from zero). With roundNetFirst the net
// value is first rounded to whole units (the new class), otherwise the deduction is
// rounded once (the older class).
double rrPromotionFund(double net, bool roundNetFirst);

// The amounts an RR printout shows, in the document currency and in złoty.
struct RRAmounts {
  double fund = 0;
  double fundPln = 0;
  double net = 0;
  double netPln = 0;
  double gross = 0;
  double grossPln = 0;
};

// The deduction rules of one RR class: its plain kind, its fund kind and whether the net
// value is rounded to whole units before the 0.1 % is taken.
struct RRFundRules {
  int plainKind = 0;
  int fundKind = 0;
  bool roundNetFirst = false;

  double fund(IDocumentItems& items, bool inPln) const;
  // For the fund kind the value less the deduction, for the plain kind the value, for any
  // other kind 0.
  double afterFund(IDocumentItems& items, double value, bool inPln) const;
  // Every amount of the printout, in the document currency and in złoty.
  RRAmounts amounts(IDocumentItems& items) const;
};

// Shows the class, PKWiU and description columns when an item needs them, and the
// fund-deduction band for the fund kind; nothing without a template.
void setRROptionalColumns(platform::Report* report, IDocumentItems& items, const LumenoPrintSettings& options,
                          bool fundKind);

// Runs the printout of the document in the mode: the template of kind 5, the optional
// columns, both parties checked (message 117), the variables, the bank account and the
// item rows; (false, empty) when nothing was run. With farmerIsBuyerRecord (the new class)
// the document's buyer record is the farmer and its seller record (the own company, which
// buys) prints as the buyer; the signature names swap the same way.
std::pair<bool, QString> prepareRRPrintout(const IMainDocument& document, bool farmerIsBuyerRecord,
                                           const RRFundRules& rules, OutputMode mode);

// "Faktura_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
QString rrBaseFileName(const IMainDocument& document);
