/*
 * Prints one payment reminder or demand from values fixed at construction. prepare() runs its
 * refusals first (no report, unknown seller, unreadable amount), so a refused demand leaves the
 * report's variables as they were. It then sets the visibility of the interest headings, fills the
 * variables from the two parties and the stored texts, and runs the report over the rows of WZ.
 * Those rows must be in place before prepare() is called, because this code does not fill or
 * recalculate them.
 */
#include "documents/demand/PaymentDemand.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/print/PrintSettings.h"
#include "database/TFormDatabase.h"
#include "database/reporting/DatasetRows.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/lists/ListPrintout.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "platform/report/Report.h"
#include "records/banks/Bank.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <stdexcept>

namespace {
constexpr int kDemandReport = 20;
}

// Takes a reference to each party through sharedPart, matched by the two release() calls in the
// destructor. printSettings is kept as a plain pointer: it may be null, and otherwise must stay
// alive until prepare() has used it.
PaymentDemand::PaymentDemand(const LumenoPrintSettings* printSettings, Vendor* seller, Purchaser* buyer,
                             bool showInterest, bool finalDemand, const QString& place, const QString& amount,
                             const QString& currency, const QString& interestRate, int kind, const QString& extraText,
                             const QDate& date)
    : printSettings_(printSettings),
      seller_(sharedPart(seller)),
      buyer_(sharedPart(buyer)),
      showInterest_(showInterest),
      finalDemand_(finalDemand),
      place_(place),
      amount_(amount),
      currency_(currency),
      interestRate_(interestRate),
      kind_(kind),
      extraText_(extraText),
      date_(date) {}

// Copying is deleted, so the references taken in the constructor are given back once.
PaymentDemand::~PaymentDemand() {
  seller_->release();
  buyer_->release();
}

// Writes both true and false, so a heading hidden by an earlier demand on the same report object
// comes back. Objects the template lacks are skipped.
void PaymentDemand::setLabelVisibility(platform::Report* report) const {
  if (!report) return;
  for (const char* name : {"lblKwota", "lblOkres"})
    if (auto* object = report->findObject(QLatin1String(name))) object->setVisible(showInterest_);
}

// A kind other than 0 or 1 gives an empty word, and the name then begins with the underscore. The
// date is the day of printing, not date_.
QString PaymentDemand::baseFileName() const {
  const QString word = kind_ == Reminder ? QStringLiteral("Przypomnienie")
                       : kind_ == Demand ? QStringLiteral("Wezwanie")
                                         : QString();
  return word + QLatin1Char('_') + formatDateIso(currentDate()) + QLatin1Char('_') +
         sanitizeFileName(buyer_->getCompany());
}

std::pair<bool, QString> PaymentDemand::prepare(OutputMode mode) {
  platform::Report* report = getReport(kDemandReport);
  if (!report) return {false, QString()};
  // The demand prints the seller's own logo, data and account: a seller that is not in its
  // table is refused rather than printed under whatever seller row happens to be current.
  if (!Vendor::exists(seller_->getIdent(), true)) return {false, QString()};
  QString inWords;
  try {
    // The amount arrives as text and is printed as it came, so this conversion is also the check
    // that it is a number.
    inWords = amountTextInWords(amount_, currency_, 0);
  } catch (const std::invalid_argument&) {
    showMessageBox(MessageType::Information,
                   QStringLiteral("Kwota „%1” nie jest poprawną liczbą.").arg(amount_));
    return {false, QString()};
  }
  // Settings given to the constructor win over the shared ones; with neither, the SWIFT code is
  // left out.
  const LumenoPrintSettings* options = printSettings_ ? printSettings_ : getPrintSettings();
  const bool swift = options && options->getPrintSwift();
  // text() quotes its value for the report, while set() passes it unchanged, as for the flags, the
  // kind and the amount in words.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  setLabelVisibility(report);
  text("sDaneSprzedawcyBold", seller_->getDisplayName());
  text("sDaneSprzedawcy", seller_->getPrintText(0));
  text("sDaneKontrahentBold", buyer_->displayName());
  text("sDaneKontrahent", buyer_->detailsBlock(swift, 0));
  set("bLogo", seller_->printsLogo());
  text("dData", formatDateDots(currentDate()));
  text("sMiejsce", place_);
  set("bOstateczne", finalDemand_);
  text("sKwota", amount_);
  set("sSlownie", inWords);
  text("sWaluta", currency_);
  text("dDo", formatDateDots(date_));
  text("sOdsetki", interestRate_ + QStringLiteral(" %"));
  set("iTyp", kind_);
  text("sDodatkowy", extraText_);
  // The account follows the demand's currency, so the bank name and number printed may differ
  // between two demands of one seller.
  const Bank& bank = seller_->getBankFor(currency_);
  text("sBank", bank.getBankName());
  text("sNumerBanku", Bank::formatAccountNumber(bank.getAccountNumber()));
  set("bPodpis", seller_->printsSignature());

  PrintoutData data;
  data.bindSeller(*seller_);
  DatasetRows invoices(FormDatabase ? FormDatabase->dataset(QStringLiteral("WZ")) : nullptr);
  // The binding holds the address of invoices, so both must live until runReport returns. Being
  // declared later, the binding is destroyed first.
  const DataModuleBinding binding(QStringLiteral("WZ"), &invoices);
  return runReport(mode, report, baseFileName());
}
