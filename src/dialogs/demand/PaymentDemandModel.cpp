/*
 * Gathers the invoices of one payment demand and turns them into a printout or a mail.
 * loadInvoices has to succeed first: it fills the rows through DemandTable and sets the seller,
 * purchaser and currency that createPaymentDemand passes on. output and send each build a new
 * PaymentDemand from the fields handed in, so they follow the dialog as it stands. The rows are
 * reached through static DemandTable calls and not held by the model, so they stay until clear or
 * the next load.
 */
#include "dialogs/demand/PaymentDemandModel.h"

#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "core/print/PrintSettings.h"
#include "database/TFormDatabase.h"
#include "documents/demand/DemandInvoices.h"
#include "documents/demand/PaymentDemand.h"
#include "documents/reportform/TFormReports.h"
#include "online/mail/IMailService.h"
#include "platform/util/ScopeExit.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/MailServiceSenderData.h"
#include "records/sellers/Vendor.h"

PaymentDemandModel::PaymentDemandModel(LumenoPrintSettings* printSettings)
    : printSettings_(printSettings),
      seller_(SmartRef<Vendor>::adopt(new Vendor())),
      purchaser_(SmartRef<Purchaser>::adopt(new Purchaser())) {}

PaymentDemandModel::~PaymentDemandModel() = default;

bool PaymentDemandModel::loadInvoices(const QStringList& numbers) {
  if (numbers.isEmpty()) {
    showMessageById(89);
    return false;
  }
  // A refusal further down leaves the rows appended so far, and this call removes them at the next
  // load.
  DemandTable::clear();
  std::optional<DemandInvoice> first;
  for (const QString& number : numbers) {
    const std::optional<DemandInvoice> invoice = readDemandInvoice(number);
    if (!invoice) {
      showMessageById(58);
      return false;
    }
    // The first invoice decides the seller and purchaser for the whole demand; later ones are only
    // compared with it.
    if (!first) {
      first = invoice;
      if (seller_->load(invoice->sellerIdent, true) != 1 || !purchaser_->load(invoice->purchaserIdent, true))
        return false;
    }
    // The first invoice is also checked, against itself: numbers A, B, C give the pairs A-A, A-B
    // and A-C.
    const DemandRefusal refusal = checkDemandInvoice(*first, *invoice);
    if (refusal != DemandRefusal::None) {
      showDemandRefusal(refusal, *invoice);
      return false;
    }
    if (!DemandTable::append(*invoice, currentDate())) {
      showMessageById(68);
      return false;
    }
  }
  // first has a value here, because an empty list and an unreadable invoice have both returned
  // already.
  currency_ = demandCurrency(first->currency);
  return true;
}

QString PaymentDemandModel::sellerCompany() const { return seller_->getCompany(); }
QString PaymentDemandModel::purchaserCompany() const { return purchaser_->getCompany(); }

platform::DataSource* PaymentDemandModel::invoices() {
  return FormDatabase ? FormDatabase->dataSource(QStringLiteral("DS_WZ")) : nullptr;
}

std::optional<double> PaymentDemandModel::recalculate(double ratePercent, const QDate& countedTo, bool withInterest) {
  return DemandTable::recalculate(ratePercent, countedTo, withInterest);
}

std::unique_ptr<PaymentDemand> PaymentDemandModel::createPaymentDemand(const DemandFields& fields) const {
  return std::make_unique<PaymentDemand>(printSettings_, seller_.get(), purchaser_.get(), fields.showInterest,
                                         fields.finalDemand, fields.place, fields.total, currency_, fields.rate,
                                         fields.kind, fields.extraText, fields.deadline);
}

bool PaymentDemandModel::output(const DemandFields& fields, OutputMode mode) {
  // The copies of this print only: the settings get their own number back afterwards.
  const int copies = printSettings_ ? printSettings_->getCopies() : 1;
  // Runs on every way out, after prepare has finished. With 1 copy in the settings and 3 in the
  // fields, the print runs with 3 and the settings return to 1.
  const platform::ScopeExit restore([&] {
    if (printSettings_) printSettings_->setCopies(copies);
  });
  if (printSettings_ && mode == OutputMode::Print) printSettings_->setCopies(fields.copies);
  return createPaymentDemand(fields)->prepare(mode).first;
}

MailServiceSenderData PaymentDemandModel::senderData(int mailKind) const {
  MailServiceSenderData data;
  seller_->fillSenderData(data, mailKind);
  return data;
}

QString PaymentDemandModel::recipient() const { return purchaser_->getContactEmail(); }

bool PaymentDemandModel::send(const DemandFields& fields, IMailService& mail) {
  const std::unique_ptr<PaymentDemand> demand = createPaymentDemand(fields);
  return mail.send(*demand, purchaser_->getContactEmail(), purchaser_->getIdent(), true);
}

void PaymentDemandModel::clear() { DemandTable::clear(); }
