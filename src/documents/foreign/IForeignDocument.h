#pragma once

#include "documents/base/IMainDocument.h"

class Bank;

// A foreign-language invoice (kind 31): printed wholly in one language, in the layout of
// its country (0 British, 1 German, 2 Irish), and stored in LUMENO_ZAGR with its items in
// WYST_POZYCJE_ZAGR. It has no recipient.
class IForeignDocument : public IMainDocument {
 public:
  IForeignDocument(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                   Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header);

  // Stores the document as one unit: the header row, the item rows replacing the stored
  // ones, for a new document the stock taken out and the counter advanced. False (nothing
  // written) after a refused check, a refused overwrite or any failure (message 128).
  bool save(bool ask) override;
  // The stored row of the number becomes the current row of LUMENO_ZAGR.
  static bool locate(const QString& number, bool warn);
  // The same on the list of foreign-language invoices.
  static bool locateInList(const QString& number, bool warn);
  // Writes the header columns into the table's row (in insert or edit state) without
  // posting it. ITYPGB belongs to the British (VAT variant) and Irish (bill variant)
  // layouts only: a German row keeps what the column held.
  void post(platform::Dataset& row) const;
  // The texts fit their columns (a warning names the first that does not).
  bool textsFit() const;

  // Shows, hides and sizes the template's objects by what the document has: remarks, and
  // the bank name, account number and bank address of the seller's account.
  virtual void setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                                bool bankAddress) = 0;

 protected:
  // What the printouts of the three countries have in common: the template of the kind,
  // the parties' check, the objects, the bank variables, the items as "Items" (ITEMS_REPORT)
  // and the PDF named prefix + number + buyer.
  std::pair<bool, QString> printWith(OutputMode mode, int reportKind, const QString& filePrefix);
  // The class's own variables (the common ones are set by printWith).
  virtual void setVariables(platform::Report* report) = 0;
  // The visibility of the notice and bank captions every country has.
  static void setCommonObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                               bool bankAddress);
  // The seller's account for the document currency.
  const Bank& bank() const;
  QString baseFileName(const QString& prefix) const;
};
