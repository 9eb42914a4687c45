#pragma once

#include "documents/base/IBasicReport.h"

#include <QDate>
#include <QString>

class Vendor;

// The warranty card ("karta gwarancyjna") of a ware sold by one of the own companies.
// Nothing is stored: the warranty dialog gathers the data and prints the card through
// report kind 32 (FrxWarranty). The seller is the caller's and must outlive the card.
class Warranty final : public IBasicReport {
 public:
  Warranty(const Vendor* seller, const QString& documentNumber, const QString& serialNumber, const QString& place,
           const QString& period, const QString& ware, const QDate& issueDate, const QDate& saleDate,
           const QString& remarks);

  // The seller must be in its table (message 117): its logo and signature print.
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // "Warranty_" + document number + "_" + serial number, file-safe and at most 100
  // characters, so that the cards of different wares never overwrite each other's PDF.
  QString baseFileName() const;

 private:
  const Vendor* seller_;
  QString documentNumber_;
  QString serialNumber_;
  QString place_;
  QString period_;
  QString ware_;
  QString remarks_;
  QDate issueDate_;
  QDate saleDate_;
};
