#pragma once

#include "documents/base/IMainDocument.h"

#include <QString>

#include <functional>
#include <utility>

class BusinessWork;

// A correction: a stored document restated. The items after (the document's item list)
// are what the document is to be, the items before what it was; the correction keeps the
// number of the corrected document and the reason, and is stored under its own number in
// a correction table: table kind 6 (LUMENO_KORYG, list Q_Lumeno_koryg, items
// WYST_POZYCJE_KORYG) or 7 (the _RR three). The correction kind of the items after's
// DocumentTypes (1 sales invoice, 2 advance invoice, 3 purchase or VAT RR invoice) says
// which table holds the corrected document. The concrete corrections add their printout.
class ICorrectionDocument : public IMainDocument {
 public:
  static constexpr int kSalesTable = 6;
  static constexpr int kRRTable = 7;

  // Holds a reference on the items before (a null list is replaced by an empty one) and
  // positions the corrected document's table on the corrected number (message 58 when it
  // is not there; the correction is built all the same).
  ICorrectionDocument(const LumenoPrintSettings* printSettings, const QString& number, const QString& correctedNumber,
                      IDocumentItems* itemsAfter, IDocumentItems* itemsBefore, DocumentHeader* header, Vendor* seller,
                      Purchaser* buyer, Purchaser* recipient, signature* remarks, const QString& reason, int tableKind);
  ~ICorrectionDocument() override;

  // Stores the correction as one unit of work: a new one moves the stock by the difference
  // between the items before and after and advances the seller's correction counter; the
  // header row and the item rows (the old ones deleted first) go with it. A stored number
  // is overwritten, after question 8 when ask is set, without moving stock or counter. Any
  // failure undoes all of it, shows message 59 and gives false. Missing parties (117), an
  // empty own or corrected number and texts longer than their columns write nothing.
  bool save(bool ask) override;
  // The columns of the header row into the correction table's row (insert or edit state),
  // without posting it.
  void post(platform::Dataset& row) const;
  // Deletes the correction's stored item rows and writes the items after, in the unit.
  // Throws when a statement fails.
  void saveItems(BusinessWork& work) const;

  // The correction table (kind 6 or 7) positioned on the correction number; message 58
  // when asked and not found. An empty number gives false at once.
  static bool locate(int tableKind, const QString& number, bool warn);
  // The same on the table kind's list query.
  static bool locateInList(int tableKind, const QString& number, bool warn);
  // The correction table positioned on the first correction of the corrected number,
  // without a message: whether that document has been corrected.
  static bool locateQuietly(int tableKind, const QString& correctedNumber);

  bool locateCorrectedDocument(const QString& number);
  // The corrected document's issue date "dd.mm.yyyy"; "" when it was not found.
  QString getCorrectedDocumentDate() const;

  // The amount to pay or to refund: the settlement text and amount (and, for an advance
  // invoice, the total paid along its chain). Nothing is rounded.
  void calculateSettlement();
  QString getSettlementText() const { return settlementText_; }
  double getSettlementAmount() const { return settlementAmount_; }
  double getTotalPaid() const { return totalPaid_; }
  void setSettlementText(const QString& text) { settlementText_ = text; }
  void setSettlementAmount(double amount) { settlementAmount_ = amount; }
  void setTotalPaid(double amount) { totalPaid_ = amount; }

  // The variables every correction printout shares, after computing the settlement, and
  // the working tables of the templates: the items before (CORRECTED_ITEMS_REPORT), the
  // items after (ITEMS_REPORT) and the per-rate difference (STAWKIVAT). A bill correction
  // passes withoutVat and leaves the net and VAT variables alone.
  void setReportVariables(platform::Report* report, bool withoutVat);

  IDocumentItems* getItemsBefore() const { return itemsBefore_; }
  int getTableKind() const { return tableKind_; }
  QString getCorrectedNumber() const { return correctedNumber_; }
  QString getReason() const { return reason_; }
  int getCorrectionKind() const;
  // Prefix + the number with "_" for "/" + "_" + the buyer's company made file-safe, at
  // most 100 characters.
  QString baseFileName(const QString& prefix) const;

  // The settlement texts as printed: the stored "Do doplaty:" reads "Do dopłaty:".
  static QString printedSettlementText(const QString& settlementText);

 protected:
  // The common course of a correction printout: template of the kind, both parties in
  // their tables (117), the column step, the shared variables, the class's own variables,
  // the base file name from the prefix, and the run in the mode.
  std::pair<bool, QString> printCorrection(OutputMode mode, int reportKind, bool withoutVat, const QString& prefix,
                                           const std::function<void(platform::Report*)>& columnStep,
                                           const std::function<void(platform::Report*)>& ownVariables);

 private:
  // A clear message for input that cannot be stored; true when all is well.
  bool checkInput() const;

  IDocumentItems* itemsBefore_;
  int tableKind_;
  QString settlementText_;
  QString correctedNumber_;
  QString reason_;
  double settlementAmount_ = 0;
  double totalPaid_ = 0;
  bool correctedFound_ = false;
};
