#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class IMailService;
struct MailServiceSenderData;

namespace platform {
class DataSource;
}

// The demand as the dialog's fields give it.
struct DemandFields {
  int kind = 1;  // 0 reminder, 1 demand for payment
  QString extraText;
  bool showInterest = false;
  bool finalDemand = false;
  QString place;
  QString total;
  QString rate;
  QDate deadline;
  int copies = 1;
};

// What the payment demand dialog asks of the demand's invoices and printout. The model
// shows its own messages.
class IPaymentDemandModel {
 public:
  virtual ~IPaymentDemandModel() = default;
  // Fills the demand's work table with the invoices of the numbers in this order; false
  // (told why) when one of them cannot join: paid, another seller, another purchaser,
  // another currency.
  virtual bool loadInvoices(const QStringList& numbers) = 0;
  virtual QString sellerCompany() const = 0;
  virtual QString purchaserCompany() const = 0;
  // The currency the demand prints ("zł" for PLN).
  virtual QString currency() const = 0;
  // The work table the dialog's grid shows.
  virtual platform::DataSource* invoices() = 0;
  // The interest of every row for the yearly rate up to the day, and the total (with the
  // interest when it is shown); none when the table could not be written.
  virtual std::optional<double> recalculate(double ratePercent, const QDate& countedTo, bool withInterest) = 0;
  // The printout in an output mode (preview, print with the copies, PDF).
  virtual bool output(const DemandFields& fields, OutputMode mode) = 0;
  // The seller's mail templates for the kind (2 reminder, 3 demand) and the purchaser's
  // address for documents.
  virtual MailServiceSenderData senderData(int mailKind) const = 0;
  virtual QString recipient() const = 0;
  // Sends the demand as a PDF through the connected mail service.
  virtual bool send(const DemandFields& fields, IMailService& mail) = 0;
  // Empties the work table.
  virtual void clear() = 0;
};
