#pragma once

#include "documents/base/IBasicReport.h"
#include "records/numbering/NumberClaim.h"

#include <QDate>
#include <QString>

class Purchaser;
class Vendor;

namespace platform {
class Dataset;
}

// The cash receipt KP: a cash payment received for an invoice or a bill (counted into the
// document's WPLACONO_KP), or a payment not linked to any document. Stored in table KP,
// printed through report kind 11 (FrxCashRegisterReceipt). Holds a reference to its seller
// and payer.
class CashRegisterReceipt final : public IBasicReport {
 public:
  // Dates today, texts empty, amount 0, document type 0, new seller and payer.
  CashRegisterReceipt();
  // A receipt not linked to a document: currency "zł", document type 20.
  CashRegisterReceipt(Vendor* seller, Purchaser* payer, const QDate& date, const QString& place, double amount,
                      const QString& title);
  // A receipt for a document of the given kind.
  CashRegisterReceipt(const QString& number, const QString& invoiceNumber, Vendor* seller, Purchaser* payer,
                      const QDate& date, const QDate& invoiceDate, const QString& place, const QString& currencyCode,
                      double amount, int documentType);
  ~CashRegisterReceipt() override;
  CashRegisterReceipt(const CashRegisterReceipt&) = delete;
  CashRegisterReceipt& operator=(const CashRegisterReceipt&) = delete;

  // The KP row of the number becomes current (message 58 when asked and not found).
  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number, bool warn);
  // Reads the KP row and, from its document, the seller, payer, invoice date, currency and kind.
  bool load(const QString& number, bool warn);
  // Writes the row as one unit of work: the counter of a new receipt, the row, and the
  // cash paid (WPLACONO_KP) of its document and of the document it was moved away from,
  // whose paid flags follow when the cash coverage of their remaining amount changes.
  // False when a party is missing, the overwrite is refused or the write failed (128).
  // Under the window's proposal that another program stored meanwhile the receipt takes
  // the next free number instead (getNumber() then gives it).
  bool save(const NumberProposal& proposal = {});
  // Before the receipt comes out and is saved: under the window's proposal that another
  // program stored meanwhile, the receipt takes the scheme's proposal of now, which the
  // window's proposal becomes; false when the number stays.
  bool renewTakenProposal(NumberProposal& proposal);
  // ID, FAKTURA, KWOTA, MIEJSCE, DATA into the table's row (in insert or edit state).
  void post(platform::Dataset& row) const;
  QString getPaymentTitle() const;
  std::pair<bool, QString> prepare(OutputMode mode) override;
  QString baseFileName() const;

  Vendor* getVendor() const { return seller_; }
  Purchaser* getPurchaser() const { return payer_; }
  QString getNumber() const { return number_; }
  QString getInvoiceNumber() const { return invoiceNumber_; }
  double getAmount() const { return amount_; }
  QDate getDate() const { return date_; }
  QDate getInvoiceDate() const { return invoiceDate_; }
  QString getCurrency() const { return currency_; }
  int getDocumentType() const { return documentType_; }
  QString getPlace() const { return place_; }

 private:
  // The receipt's number as a new row's, marked as the window's proposal when it is the one.
  NewDocumentNumber numberRequest(const NumberProposal& proposal) const;
  // The stored title, or "Faktura"/"Rachunek", the document's number and its date as given.
  QString paymentTitle(const QString& invoiceDate) const;

  Vendor* seller_;
  Purchaser* payer_;
  QDate date_;
  QDate invoiceDate_;
  QString number_;
  QString invoiceNumber_;
  QString place_;
  QString currency_;
  QString title_;
  double amount_ = 0;
  int documentType_ = 0;
};
