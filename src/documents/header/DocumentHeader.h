#pragma once

#include "core/memory/SmartClass.h"

#include <QDate>
#include <QString>

// The header values every stored document shares: place of issue, payment term and form,
// order, extra text, tax-ledger event and column, registration of the serviced vehicle or
// device, and the issue, payment and sale dates. Immutable once built; shared between
// holders by reference count. For printouts it words the payment term, the payment form
// and the sale date.
class DocumentHeader : public ISmartClass {
 public:
  // Empty texts; the three dates are today.
  DocumentHeader();
  DocumentHeader(const QString& placeOfIssue, const QString& paymentForm, const QString& paymentTerm,
                 const QDate& issueDate, const QDate& paymentDate, const QDate& saleDate, const QString& order,
                 const QString& extraText, const QString& economicEvent, const QString& ledgerColumn,
                 const QString& registration);

  QString getPlaceOfIssue() const { return placeOfIssue_; }
  QString getOrder() const { return order_; }
  QString getExtraText() const { return extraText_; }
  QString getEconomicEvent() const { return economicEvent_; }
  QString getLedgerColumn() const { return ledgerColumn_; }
  QString getRegistration() const { return registration_; }
  QDate getIssueDate() const { return issueDate_; }
  QDate getPaymentDate() const { return paymentDate_; }
  QDate getSaleDate() const { return saleDate_; }

  // The payment term in small letters as stored (forPrint false), or worded for a printout
  // in the language: a chosen date gives the payment date "dd.mm.yyyy"; other terms are
  // translated, and with appendDate followed by " (dd.mm.yyyy)" unless they name no day
  // ("zgodnie z umową", "w dniu dostawy").
  QString getPaymentTerm(bool appendDate, bool forPrint, int language) const;

  // The payment form as stored; for a foreign language followed by " - " and its
  // translation when it has one ("przelewem - money transfer").
  QString getPaymentForm(int language) const;

  // The sale date "dd.mm.yyyy", or with asMonth the Polish month and the year ("Styczeń 2017").
  QString getSaleDateText(bool asMonth) const;

 protected:
  // Reached through the last release.
  ~DocumentHeader() override = default;

 private:
  QString placeOfIssue_;
  QString paymentTerm_;
  QString paymentForm_;
  QString order_;
  QString extraText_;
  QString economicEvent_;
  QString ledgerColumn_;
  QString registration_;
  QDate issueDate_;
  QDate paymentDate_;
  QDate saleDate_;
};
