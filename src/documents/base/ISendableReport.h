#pragma once

#include "documents/base/IBasicReport.h"

#include <QDate>
#include <QString>

// A printout that can be mailed: it answers the values the mail service puts into the
// placeholders of a mail's subject and body. Amounts are in the document's own currency;
// the currency text is its code, "zł" for the Polish currency.
class ISendableReport : public IBasicReport {
 public:
  virtual QString getNumber() const = 0;
  virtual QDate getIssueDate() const = 0;
  virtual QDate getSaleDate() const = 0;
  virtual QDate getPaymentDate() const = 0;
  virtual QString getOrder() const = 0;
  virtual double getGross() const = 0;
  virtual double getPaid() const = 0;
  virtual double getRemaining() const = 0;
  virtual QString getCurrencyText() const = 0;
};
