#pragma once

#include "jpk/document/JpkDocument.h"

#include <QDate>

class JpkParties;
class JpkRows;
class JpkSnapshot;

// JPK_FA, version 1: the sales invoices of one seller for one period in one currency with
// their items, read from the views V_JPK_FA and V_JPK_FA_POSITIONS. A business database
// does not carry these views; without them the content fails (logged) and no file is made.
// A period without invoices or without item rows makes no file either: the schema asks for
// at least one of each.
class JpkFa final : public JpkDocument {
 public:
  JpkFa(const QDate& dateFrom, const QDate& dateTo, const QString& currency, ILogging& log);

  bool generateContent(const QString& vendorIdent) override;

  static QString targetNamespace() { return QStringLiteral("http://jpk.mf.gov.pl/wzor/2016/03/09/03095/"); }

 private:
  // Each writes its rows and control element and gives the number of rows written.
  qint64 writeInvoices(JpkSnapshot& snapshot, JpkRows& rows, JpkParties& parties);
  void writeInvoiceControl(qint64 count, double grossTotal);
  void writeTaxRates();
  qint64 writeInvoiceRows(JpkRows& rows);
  void writeRowControl(qint64 count, double netTotal);
  // The period a correction names: "yyyy-MM" of the corrected invoice's sale.
  static QString correctedPeriod(JpkSnapshot& snapshot, const QString& correctedNumber, const QString& vendorIdent,
                                 const QDate& ownSaleDate);
};
