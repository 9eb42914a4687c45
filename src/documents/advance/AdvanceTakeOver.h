#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// Continuing a chain of advance invoices: the stored invoice the user picks as predecessor
// hands the new one its parties, header, currency, exemption basis and items, its remaining
// amount as the new paid amount, and what was paid along the whole chain.

// One item row of a stored advance invoice, as the working items table takes it.
struct AdvanceItemRow {
  int lp = 0;
  QString name;
  double quantity = 0;
  QString vat;
  QString unit;
  double net = 0;
  double netUnit = 0;
  double vatAmount = 0;
  double gross = 0;
  double grossUnit = 0;  // recomputed from gross and quantity, never the stored one
  QString pkwiu;
  QString classification;
  double discount = 0;
  QString description;
};

// The header fields the issue tab takes over from the predecessor.
struct AdvanceHeaderFields {
  QDate paymentDate;
  QDate deliveryDate;
  QString paymentTerm;
  QString paymentForm;
  QString order;
  bool deliveryMonth = false;
  QString placeOfIssue;
};

// Everything taken over from the chosen predecessor.
struct AdvanceTakeOver {
  QString number;
  QString sellerIdent;
  QString purchaserIdent;
  AdvanceHeaderFields header;
  QString currency;
  QString rate;
  int exemptionKind = 0;
  QString exemptionBasis;
  double remaining = 0;    // the predecessor's POZOSTALO: the new invoice's paid amount
  double paidOnChain = 0;  // WPLACONO of the predecessor and of every invoice before it
  QVector<AdvanceItemRow> items;
};

// What the issue tab offers to the take-over. Seller and purchaser show their own message
// (117) when the ident is no longer stored and then keep what they had.
class IAdvanceTakeOverTarget {
 public:
  virtual void setPaidBefore(double amount) = 0;
  virtual void applySeller(const QString& ident) = 0;
  virtual void applyPurchaser(const QString& ident) = 0;
  virtual void setHeader(const AdvanceHeaderFields& header) = 0;
  virtual void setCurrency(const QString& currency, const QString& rate) = 0;
  virtual void setExemption(int kind, const QString& basis) = 0;
  // The working items emptied and filled with the rows, no recalculation while appending.
  virtual void replaceItems(const QVector<AdvanceItemRow>& rows) = 0;
  virtual void setPaid(double amount) = 0;
  // Posts the items, recomputes the amounts and switches item recalculation back on.
  virtual void confirmItems() = 0;

 protected:
  ~IAdvanceTakeOverTarget() = default;
};

// Hands the predecessor over to the tab in the order the tab relies on: the earlier paid
// amount is reset and the predecessor's number written first (the purchaser change then
// keeps the payment form of the chain), then parties, header, currency, exemption, items,
// paid amount, the chain's paid sum and the confirmation.
void applyAdvanceTakeOver(const AdvanceTakeOver& data, QString& previousAdvanceNumber, IAdvanceTakeOverTarget& tab);

// One link of a chain as stored: the invoice's own number, its predecessor and its payment.
struct AdvanceChainLink {
  QString number;
  QString predecessor;
  double paid = 0;
};

// WPLACONO summed from the invoice of the number back along its predecessors, the invoice
// itself included. The walk ends at an empty, missing or already visited number (a row
// naming itself counts once), so looping links end it too. A leftOut number counts as
// visited before the walk starts: reaching it ends the walk without adding it.
double sumChainPayments(const QString& number,
                        const std::function<std::optional<AdvanceChainLink>(const QString&)>& find,
                        const QString& leftOut = QString());

// The stored link of the advance invoice of the number; none when it is not stored.
std::optional<AdvanceChainLink> storedAdvanceLink(const QString& number);

// The unit gross of a taken-over item: gross by quantity at the item precision; a quantity
// of 0 gives the gross itself (safeDivide).
double advanceUnitGross(double gross, double quantity, int precisionCode);

// Reads the stored advance invoice of the number with its items in LP order and its chain
// sum; none (with message 58 when warn) when it is no longer stored or cannot be read.
std::optional<AdvanceTakeOver> readAdvanceTakeOver(const QString& number, bool warn);
