#pragma once

#include "documents/base/IBasicReport.h"

#include <QDate>
#include <QString>

class IFilterPreferences;

// The four document lists: sales invoices (report kind 25), purchase invoices (24),
// debtors (23) and cash payments (26). Each is made for one printout and thrown away; the
// filter preferences are borrowed from the main window.

class InvoicesList final : public IBasicReport {
 public:
  explicit InvoicesList(const IFilterPreferences* preferences) : preferences_(preferences) {}
  std::pair<bool, QString> prepare(OutputMode mode) override;

 private:
  const IFilterPreferences* preferences_;
};

class PurchaseInvoicesList final : public IBasicReport {
 public:
  explicit PurchaseInvoicesList(const IFilterPreferences* preferences) : preferences_(preferences) {}
  std::pair<bool, QString> prepare(OutputMode mode) override;

 private:
  const IFilterPreferences* preferences_;
};

// The contractors with unpaid sales invoices and what they owe in złoty.
class DebtorsList final : public IBasicReport {
 public:
  std::pair<bool, QString> prepare(OutputMode mode) override;
};

// The cash receipts as the cash list shows them (its query Q_KP), titled with the period.
class PaymentsList final : public IBasicReport {
 public:
  PaymentsList(const QDate& from, const QDate& to);
  std::pair<bool, QString> prepare(OutputMode mode) override;
  const QString& title() const { return title_; }

 private:
  QString title_;
};

// The statements of the lists, for their tests: the sales and purchase lists with the
// filter's condition and values, the debtors' fixed one.
struct ListStatement;
ListStatement invoicesListStatement(const IFilterPreferences& preferences);
ListStatement purchaseInvoicesListStatement(const IFilterPreferences& preferences);
ListStatement debtorsListStatement();
