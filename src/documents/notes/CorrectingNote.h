#pragma once

#include "documents/base/IBasicReport.h"
#include "records/numbering/NumberClaim.h"

#include <QDate>
#include <QString>
#include <QStringList>

class LumenoPrintSettings;
class Purchaser;
class Vendor;

namespace platform {
class Dataset;
}

// The correcting note ("nota korygująca"): corrects a wording error of a sales invoice
// (typ 0, table LUMENO) or a purchase invoice (typ 1, table ZAKUPOWE) by quoting the text
// before and after the correction. Stored in LUMENO_NOTY, numbered as kind 18, printed
// through report kind 13 (FrxCorrectingNote). Holds a reference to its seller and buyer.
class CorrectingNote final : public IBasicReport {
 public:
  enum Typ { SalesInvoice = 0, PurchaseInvoice = 1 };

  // Issued today, empty texts, no item lines, typ 0, new seller and buyer.
  explicit CorrectingNote(const LumenoPrintSettings* printSettings);
  // Takes a reference on seller and buyer and reads the corrected invoice's item lines.
  CorrectingNote(const LumenoPrintSettings* printSettings, Vendor* seller, Purchaser* buyer, const QString& number,
                 const QString& invoiceNumber, const QString& textBefore, const QString& textAfter,
                 const QDate& issueDate, const QDate& invoiceDate, int typ);
  ~CorrectingNote() override;
  CorrectingNote(const CorrectingNote&) = delete;
  CorrectingNote& operator=(const CorrectingNote&) = delete;

  // Reads the note and its corrected invoice (date, currency, seller, buyer). False when
  // the note (message 58 when warn) or its invoice (message 106) is not found.
  bool load(const QString& number, bool warn);
  // Writes the note; a new one also advances the seller's kind-18 counter, both as one unit
  // of work. A stored number is overwritten only after question 8; under the window's
  // proposal that another program stored meanwhile the note takes the next free number
  // instead (getNumber() then gives it).
  bool save(const NumberProposal& proposal = {});
  // TRESCPRZED, TRESCPO, DATA_WYST, NR_NOTY, NR_LUMENO and TYP into the row, and posts it.
  void post(platform::Dataset& row) const;
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // "Nota_korygująca_" + number + "_" + the buyer's company, file-safe.
  QString baseFileName() const;
  // One line per item of the corrected invoice: name, PKWiU code, class and description.
  void loadInvoiceLines();

  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number, bool warn);
  // Reopens the note list ordered by the column when it is one of the list's own columns,
  // otherwise by NR_NOTY; false when the list cannot be opened at all.
  static bool openQuery(const QString& orderColumn);
  static bool reopenQuery();
  // The column the note list is ordered by now.
  static QString listOrder();
  static bool existsForInvoice(const QString& invoiceNumber);

  Vendor* getVendor() const { return seller_; }
  Purchaser* getPurchaser() const { return buyer_; }
  QString getNumber() const { return number_; }
  QString getInvoiceNumber() const { return invoiceNumber_; }
  QString getTextBefore() const { return textBefore_; }
  QString getTextAfter() const { return textAfter_; }
  QString getCurrency() const { return currency_; }
  int getTyp() const { return typ_; }
  QDate getIssueDate() const { return issueDate_; }
  QDate getInvoiceDate() const { return invoiceDate_; }
  QStringList getItemLines() const { return itemLines_; }
  void setNumber(const QString& number) { number_ = number; }
  void setTextBefore(const QString& text) { textBefore_ = text; }
  void setTextAfter(const QString& text) { textAfter_ = text; }
  void setIssueDate(const QDate& date) { issueDate_ = date; }

 private:
  bool loadInvoice(bool warn);
  bool checkInput() const;
  void writeColumns(platform::Dataset& row) const;

  const LumenoPrintSettings* printSettings_;
  Vendor* seller_;
  Purchaser* buyer_;
  QString number_;
  QString invoiceNumber_;
  QString textBefore_;
  QString textAfter_;
  QString currency_;
  QDate issueDate_;
  QDate invoiceDate_;
  QStringList itemLines_;
  int typ_ = SalesInvoice;
};
