#pragma once

#include "mainwindow/issue/ReopenSteps.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

class IssuePage;
class MainWindowModel;
namespace platform {
class Dataset;
}
namespace Ui {
class IssuePage;
}

// The values of one stored row, read once right after the row was found: the steps read
// them from here, so that a later search in the same table (the corrected document, the
// advance chain) cannot give one step the header of another document.
class StoredRow {
 public:
  StoredRow() = default;
  explicit StoredRow(const platform::Dataset& row);
  bool isEmpty() const { return values_.isEmpty(); }
  QVariant value(const QString& column) const { return values_.value(column.toUpper()); }
  QString text(const QString& column) const;     // as stored
  QString trimmed(const QString& column) const;  // without the padding of CHAR columns
  double number(const QString& column) const;
  int integer(const QString& column) const;
  QDate date(const QString& column) const;
  QByteArray bytes(const QString& column) const;

 private:
  QHash<QString, QVariant> values_;
};

// A reopening ended because the document (or the document it corrects) is no longer
// stored; the reason was shown already.
struct ReopenAbandoned {};

// Runs the loading steps of one plan on the issue tab for one stored document: finds the
// header row, then copies it group by group into the tab's controls, state and working
// items. Steps throw on a database failure and ReopenAbandoned when a document is gone.
class StoredDocumentLoader {
 public:
  StoredDocumentLoader(IssuePage& page, const reopensteps::KindPlan& plan, bool interactive);

  // The stored header row of the number becomes the one the steps read; false (message 58)
  // when it is not stored.
  bool find(const QString& number);
  void runSteps();
  // What the advance kind summed of the earlier invoices of its chain.
  double paidBefore() const { return paidBefore_; }
  QString storedNumber() const;

 private:
  using Step = reopensteps::Step;
  void run(Step step);

  // ---- shared steps, on the given row (the document's own or the corrected one)
  void seller(const StoredRow& row, bool warn);
  void purchaser(const StoredRow& row, bool warn);
  void recipient(const QString& ident);
  void number(const StoredRow& row);
  void kindBox(int code);
  void vatProcedure(const StoredRow& row);
  void language(const StoredRow& row);
  void ledgerEvent(const StoredRow& row);
  void ledgerColumn(const StoredRow& row);
  void header(const StoredRow& row);
  void currencyFlags(const StoredRow& row);
  void currencyCodeAndRate(const StoredRow& row);
  void currencyText(const StoredRow& row);
  void exemption(const StoredRow& row);
  void signatures(const StoredRow& row);
  void remarks(const StoredRow& row);
  void versionIdents(const StoredRow& row);
  void registration(const StoredRow& row);
  void deliveryMonth(const StoredRow& row);
  void items();
  void copyItemRow(const platform::Dataset& stored, platform::Dataset& working);
  void todayRule();
  // ---- steps of one kind
  void fundFlag();
  void receiptNipFlag();
  void advanceStage();
  void earlierAdvancePayments();
  void exportDates();
  void salesCorrectionKind();
  void correctedSalesDocument();
  void correctedRrDocument();
  void correctionDates(bool withDelivery);
  void correctionPriceBasis();
  void foreignParties();
  void foreignDates();
  void foreignPaid();
  void foreignCountryAndVariant();
  void orderMemos();
  void orderCurrency();

  IssuePage& page_;
  Ui::IssuePage& ui_;
  MainWindowModel& model_;
  const reopensteps::KindPlan& plan_;
  const bool interactive_;
  StoredRow row_;        // the document's header row
  StoredRow corrected_;  // the corrected document's row (corrections)
  int precision_ = 2;    // the decimals the stored amounts carried so far (driven only)
  double paidBefore_ = 0;
};
