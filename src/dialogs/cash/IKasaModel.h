#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>

class QComboBox;

// The invoice a cash receipt is written for, as the opener reads it.
struct KasaInvoice {
  // Marked paid (ZAPLACONA 0) or owing nothing now: question 13 before a save.
  bool paid = false;
  // What it owes now (after its corrections and the cash receipts booked to it), with 2
  // decimals.
  QString amountDue;
  QString currency;
  // Its gross after its corrections.
  double gross = 0;
  QString number;
  QDate date;
  QString place;
  int documentKind = 0;
  QString sellerIdent;
  QString purchaserIdent;
};

// Page "Wpłata do faktury": a receipt towards the invoice.
struct LinkedReceiptFields {
  QString number;
  QDate date;
  QString place;
  // What the customer pays, as typed.
  QString paid;
};

// Page "Wpłata niepowiązana": a receipt of any seller from any contractor.
struct UnlinkedReceiptFields {
  QString seller;
  QString contractor;
  QString title;
  QString amount;
  QString place;
  QDate date;
};

// What the cash dialog asks of the receipts. The model shows its own messages.
class IKasaModel {
 public:
  virtual ~IKasaModel() = default;
  virtual const KasaInvoice& invoice() const = 0;
  virtual void fillSellers(QComboBox* box) = 0;
  virtual void fillContractors(QComboBox* box) = 0;
  // The seller's next KP number at the date (its scheme, or the default one).
  virtual QString proposeNumber(const QDate& date) = 0;
  // The receipt towards the invoice keeps what the payment settles, never the change.
  virtual bool outputLinked(const LinkedReceiptFields& fields, OutputMode mode) = 0;
  // Under the number proposed, when another program stored it meanwhile, the receipt goes in
  // under the next free number and the user is told which.
  virtual bool saveLinked(const LinkedReceiptFields& fields) = 0;
  // Before a receipt towards the invoice is printed or written and then saved, so that it
  // comes out under the number it is stored under: a proposal that another program stored
  // meanwhile gives way to the scheme's proposal of now, which fields.number then holds;
  // false when the number stays.
  virtual bool renewTakenNumber(LinkedReceiptFields& fields) = 0;
  // The unlinked receipt is only printed, never stored.
  virtual bool outputUnlinked(const UnlinkedReceiptFields& fields, OutputMode mode) = 0;
};
