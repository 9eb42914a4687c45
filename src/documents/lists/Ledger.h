#pragma once

#include "documents/base/IBasicReport.h"

#include <QDate>
#include <QString>

struct ListStatement;

// The tax revenue and expense ledger (PKPiR) of one seller for a period, with an optional
// title page (report kind 12).
class Ledger final : public IBasicReport {
 public:
  Ledger(QString seller, const QDate& from, const QDate& to, bool titlePage);
  std::pair<bool, QString> prepare(OutputMode mode) override;

 private:
  QString seller_;
  QDate from_;
  QDate to_;
  bool titlePage_;
};

// The ledger's statement: its entries with the contractor version each refers to, by date
// and then by number.
ListStatement ledgerStatement(const QString& seller, const QDate& from, const QDate& to);
