#pragma once

#include "jpk/document/JpkDocument.h"

#include <QDate>

class JpkParties;
class JpkRows;
class JpkSnapshot;

// JPK_VAT, version 2: the VAT sales and purchase registers of one seller for one period,
// read from the register views V_REJESTR_FAKTUR_ALL_SUMAN and V_ZESTAWIENIE_FAKTUR_ZAK
// by sale date. One row element per document, then the register's control element.
class JpkVat final : public JpkDocument {
 public:
  JpkVat(const QDate& dateFrom, const QDate& dateTo, const QString& currency, ILogging& log);

  bool generateContent(const QString& vendorIdent) override;

  static QString targetNamespace() { return QStringLiteral("http://jpk.mf.gov.pl/wzor/2016/10/26/10261/"); }

 private:
  void writeSales(JpkRows& rows, JpkParties& parties);
  void writePurchases(JpkRows& rows, JpkParties& parties);
  void writeSalesControl(qint64 rowCount, double outputTax);
  void writePurchaseControl(qint64 rowCount, double inputTax);
};
