#pragma once

#include "records/numbering/NumberClaim.h"

#include <QDate>
#include <QString>

class DataAccessI;
class Numeration;

// One hand-made entry of the tax revenue and expense ledger: a row of KSIEGA. The ledger
// tab builds it from its fields to save it and loads it back to edit it; the ledger list
// shows these entries together with the seller's documents.
class LedgerRecord {
 public:
  // Empty texts, amount 0, dated today.
  LedgerRecord();
  LedgerRecord(const QString& vendorIdent, const QString& purchaserIdent, const QString& number,
               const QString& documentNumber, const QString& economicEvent, const QString& column, double amount,
               const QDate& issueDate);

  // Stores the entry: a new one advances the ledger scheme's counter (kind 19) in the same
  // commit; an existing number is replaced after question 7. False when the seller or the
  // contractor is missing or the user keeps the stored entry. A database error undoes the
  // whole save (counter included) and reaches the caller. Under the page's proposal that
  // another program stored meanwhile the entry takes the next free number instead
  // (getNumber() then gives it).
  bool save(Numeration& ledgerNumeration, const NumberProposal& proposal = {});
  // Writes the fields into the row the KSIEGA table stands on and posts it.
  void post(DataAccessI& table);
  bool load(const QString& number);

  // The KSIEGA row of that number (exact case) becomes the table's current row.
  static bool exists(const QString& number);
  // Positions the ledger list on the entry.
  static bool locate(const QString& number);
  // Reopens the ledger list: the seller's entries and documents dated first..last.
  static void filter(const QDate& first, const QDate& last, const QString& vendorIdent);

  const QString& getVendorIdent() const { return vendorIdent_; }
  const QString& getPurchaserIdent() const { return purchaserIdent_; }
  const QString& getNumber() const { return number_; }
  const QString& getDocumentNumber() const { return documentNumber_; }
  const QString& getEconomicEvent() const { return economicEvent_; }
  const QString& getColumn() const { return column_; }
  double getAmount() const { return amount_; }
  const QDate& getIssueDate() const { return issueDate_; }

 private:
  QString vendorIdent_;
  QString purchaserIdent_;
  QString number_;
  QString documentNumber_;
  QString economicEvent_;
  QString column_;
  double amount_ = 0.0;
  QDate issueDate_;
};
