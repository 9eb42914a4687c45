#pragma once

#include "documents/base/IBasicReport.h"
#include "records/numbering/NumberClaim.h"

#include <QDate>
#include <QString>

class LumenoPrintSettings;
class Purchaser;
class Vendor;

namespace platform {
class Dataset;
}

// The accounting note ("nota księgowa"): the issuing seller charges or credits a
// contractor with an amount for a reason given as free text. Stored in NOTYKSG, numbered
// as kind 17, printed through report kind 14 (FrxAccountingNote). Holds a reference to its
// issuer and recipient.
class AccountingNote final : public IBasicReport {
 public:
  // Issued today, empty number and content, amounts 0, new issuer and recipient.
  explicit AccountingNote(const LumenoPrintSettings* printOptions);
  AccountingNote(const LumenoPrintSettings* printOptions, const QString& number, Vendor* issuer, Purchaser* recipient,
                 double creditAmount, double debitAmount, const QString& content, const QDate& issueDate);
  ~AccountingNote() override;
  AccountingNote(const AccountingNote&) = delete;
  AccountingNote& operator=(const AccountingNote&) = delete;

  // True when the note was found (message 105 otherwise); a party that cannot be loaded
  // stays empty after its own message.
  bool load(const QString& number);
  // Reopens the note list ordered by one of its own columns (the column, LOWER(column) or
  // CHAR_LENGTH(column), LOWER(column), each optionally DESC); any other order is refused.
  static bool openQuery(const QString& orderClause);
  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number);
  // NR_NK, DATA_WY, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC into the row, and posts it.
  void post(platform::Dataset& row) const;
  // Writes the note and, for a new one, advances the issuer's counter, as one unit of work.
  // Under the window's proposal that another program stored meanwhile the note takes the
  // next free number instead (getNumber() then gives it).
  bool save(const NumberProposal& proposal = {});
  // Before the note comes out and is saved: under the window's proposal that another
  // program stored meanwhile, the note takes the scheme's proposal of now, which the window's
  // proposal becomes; false when the number stays.
  bool renewTakenProposal(NumberProposal& proposal);
  std::pair<bool, QString> prepare(OutputMode mode) override;
  QString baseFileName() const;
  static void openTables();
  static void closeTables();

  QString getNumber() const { return number_; }
  double getDebitAmount() const { return debit_; }
  double getCreditAmount() const { return credit_; }
  QString getContent() const { return content_; }
  QDate getIssueDate() const { return issueDate_; }
  Vendor* getVendor() const { return issuer_; }
  Purchaser* getRecipient() const { return recipient_; }

 private:
  void writeColumns(platform::Dataset& row) const;
  // The note's number as a new row's, marked as the window's proposal when it is the one.
  NewDocumentNumber numberRequest(const NumberProposal& proposal) const;

  const LumenoPrintSettings* printOptions_;
  Vendor* issuer_;
  Purchaser* recipient_;
  QString number_;
  QString content_;
  double credit_ = 0;
  double debit_ = 0;
  QDate issueDate_;
};
