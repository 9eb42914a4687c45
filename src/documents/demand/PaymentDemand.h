#pragma once

#include "documents/base/IBasicReport.h"

#include <QDate>
#include <QString>

class LumenoPrintSettings;
class Purchaser;
class Vendor;

namespace platform {
class Report;
}

// A payment reminder (kind 0, "przypomnienie") or a formal payment demand (kind 1,
// "wezwanie do zapłaty") from a seller to a purchaser, optionally with the interest due.
// Nothing is stored: the dialog fills the working table WZ with the invoices it lists and
// prints the demand through report kind 20 (FrxDemand). Holds a reference to both parties.
class PaymentDemand final : public IBasicReport {
 public:
  enum Kind { Reminder = 0, Demand = 1 };

  PaymentDemand(const LumenoPrintSettings* printSettings, Vendor* seller, Purchaser* buyer, bool showInterest,
                bool finalDemand, const QString& place, const QString& amount, const QString& currency,
                const QString& interestRate, int kind, const QString& extraText, const QDate& date);
  ~PaymentDemand() override;
  PaymentDemand(const PaymentDemand&) = delete;
  PaymentDemand& operator=(const PaymentDemand&) = delete;

  // The seller must be in its table (message 117): its own logo, data and account print.
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // The interest and period column headings are shown exactly when the interest is.
  void setLabelVisibility(platform::Report* report) const;
  // "Przypomnienie" or "Wezwanie", today's date and the buyer's company, file-safe.
  QString baseFileName() const;

 private:
  const LumenoPrintSettings* printSettings_;
  Vendor* seller_;
  Purchaser* buyer_;
  bool showInterest_;
  bool finalDemand_;
  QString place_;
  QString amount_;
  QString currency_;
  QString interestRate_;
  int kind_;
  QString extraText_;
  QDate date_;
};
