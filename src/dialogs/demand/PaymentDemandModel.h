#pragma once

#include "core/memory/SmartClass.h"
#include "dialogs/demand/IPaymentDemandModel.h"

#include <memory>

class LumenoPrintSettings;
class PaymentDemand;
class Purchaser;
class Vendor;

// The payment demand dialog's model over PaymentDemand, the work table WZ and the
// demand's seller and purchaser.
class PaymentDemandModel final : public IPaymentDemandModel {
 public:
  // The print settings are the ones the report form prints with: a print takes the copies
  // of the dialog for its own run.
  explicit PaymentDemandModel(LumenoPrintSettings* printSettings);
  ~PaymentDemandModel() override;

  bool loadInvoices(const QStringList& numbers) override;
  QString sellerCompany() const override;
  QString purchaserCompany() const override;
  QString currency() const override { return currency_; }
  platform::DataSource* invoices() override;
  std::optional<double> recalculate(double ratePercent, const QDate& countedTo, bool withInterest) override;
  bool output(const DemandFields& fields, OutputMode mode) override;
  MailServiceSenderData senderData(int mailKind) const override;
  QString recipient() const override;
  bool send(const DemandFields& fields, IMailService& mail) override;
  void clear() override;

  std::unique_ptr<PaymentDemand> createPaymentDemand(const DemandFields& fields) const;

 private:
  LumenoPrintSettings* printSettings_;
  SmartRef<Vendor> seller_;
  SmartRef<Purchaser> purchaser_;
  QString currency_;
};
