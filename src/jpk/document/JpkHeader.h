/*
 * Holds the header values as given, without checking them; JpkDocument reads them when it writes
 * the header and, by the form code, picks the address prefix.
 */
#pragma once

#include <QDate>
#include <QString>

// The values of a JPK file's header, fixed when the document is made.
class JpkHeader {
 public:
  // The first five parameters are all QString, so two given in the wrong order still compile and
  // end up in the wrong element.
  JpkHeader(QString formCode, QString schemaVersion, QString systemCodeVariant, QString formVariant,
            QString currency, const QDate& dateFrom, const QDate& dateTo)
      : formCode_(std::move(formCode)),
        schemaVersion_(std::move(schemaVersion)),
        systemCodeVariant_(std::move(systemCodeVariant)),
        formVariant_(std::move(formVariant)),
        currency_(std::move(currency)),
        dateFrom_(dateFrom),
        dateTo_(dateTo) {}

  const QString& getFormCode() const { return formCode_; }
  const QString& getSchemaVersion() const { return schemaVersion_; }
  // "JPK_VAT (2)": the form code and the variant in brackets.
  QString getSystemCode() const { return formCode_ + QStringLiteral(" (") + systemCodeVariant_ + QStringLiteral(")"); }
  const QString& getFormVariant() const { return formVariant_; }
  const QString& getCurrency() const { return currency_; }
  const QDate& getDateFrom() const { return dateFrom_; }
  const QDate& getDateTo() const { return dateTo_; }

 private:
  QString formCode_;
  QString schemaVersion_;
  // Used only inside getSystemCode; the WariantFormularza element takes formVariant_ instead.
  QString systemCodeVariant_;
  QString formVariant_;
  QString currency_;
  QDate dateFrom_;
  QDate dateTo_;
};
