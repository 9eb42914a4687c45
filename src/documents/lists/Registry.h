#pragma once

#include "documents/base/IBasicReport.h"

#include <QDate>
#include <QString>

struct ListStatement;

// The VAT sales register (kind 0, by sale date) or purchase register (kind 1, by issue
// date) of one seller for a period, optionally of one contractor (report kind 19).
class Registry final : public IBasicReport {
 public:
  Registry(int kind, const QDate& from, const QDate& to, QString seller, QString contractor);
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Checks the period, the seller and the contractor, each with its message (104, 116,
  // 117); true when the register may be printed.
  bool validate() const;

 private:
  int kind_;
  QDate from_;
  QDate to_;
  QString seller_;
  QString contractor_;
};

// The register's statement: the view's rows with the contractor version each document
// refers to, the date column as DATA_REJESTRU, by date and then by number.
ListStatement registryStatement(int kind, const QDate& from, const QDate& to, const QString& seller,
                                const QString& contractor);
