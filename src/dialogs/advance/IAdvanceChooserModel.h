#pragma once

#include <QDate>
#include <QString>

#include <optional>

class IAdvanceTakeOverTarget;
class QListWidget;

// What the advance-invoice chooser shows of one stored advance invoice.
struct AdvanceInvoiceInfo {
  QString number;
  QDate issueDate;
  bool continuation = false;  // it names a predecessor
  QString seller;             // the company, empty when the seller is no longer stored
  QString purchaser;          // the same for the purchaser
};

// What the advance-invoice chooser asks of the stored advance invoices. The model shows its
// own messages.
class IAdvanceChooserModel {
 public:
  virtual ~IAdvanceChooserModel() = default;
  // The list filled with the advance invoices that may be continued, newest first; with
  // byDate only those issued from `from` to `to`.
  virtual void fillList(QListWidget* list, bool byDate, const QDate& from, const QDate& to) = 0;
  // The invoice of the number, silently none when it is not stored.
  virtual std::optional<AdvanceInvoiceInfo> info(const QString& number) = 0;
  // Takes the invoice of the number over into the issue tab, its number into
  // previousAdvanceNumber; false (message 58, nothing copied) when it is no longer stored.
  virtual bool takeOver(const QString& number, QString& previousAdvanceNumber) = 0;
};

// The chooser's model over LUMENO_ZAL, handing the chosen invoice to the issue tab.
class AdvanceChooserModel final : public IAdvanceChooserModel {
 public:
  explicit AdvanceChooserModel(IAdvanceTakeOverTarget& tab) : tab_(tab) {}
  void fillList(QListWidget* list, bool byDate, const QDate& from, const QDate& to) override;
  std::optional<AdvanceInvoiceInfo> info(const QString& number) override;
  bool takeOver(const QString& number, QString& previousAdvanceNumber) override;

 private:
  IAdvanceTakeOverTarget& tab_;
};
