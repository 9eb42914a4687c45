#pragma once

#include "documents/base/IMainDocument.h"

// The export invoice (kind 12) for goods leaving the EU: stored in LUMENO_EXPO with its items
// in WYST_POZYCJE_EXPO, with the package weight and the delivery terms as typed; printed
// through report kind 1 (FrxInvoiceExport) bilingually, the template's Polish captions over
// the captions in the document's language.
class InvoiceExport final : public IMainDocument {
 public:
  InvoiceExport(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient,
                const QString& weight, const QString& terms);

  std::pair<bool, QString> prepare(OutputMode mode) override;

  // Stores the document as one unit: the header row, the item rows replacing the stored
  // ones, for a new document the stock taken out and the counter advanced. False (nothing
  // written) after a refused check, a refused overwrite or any failure (message 128).
  bool save(bool ask) override;
  // The stored row of the number becomes the current row of LUMENO_EXPO.
  static bool locate(const QString& number, bool warn);
  // The same on the list of export invoices.
  static bool locateInList(const QString& number, bool warn);
  // Writes the header columns into the table's row (in insert or edit state) without
  // posting it; the weight and the terms exactly as typed.
  void post(platform::Dataset& row) const;
  // The texts fit their columns (a warning names the first that does not).
  bool textsFit() const;

  // "edtOpis" when descriptions are printed and an item has one.
  void setDescriptionColumn(platform::Report* report);
  // The captions in the language.
  static void setLabels(platform::Report* report, int language);
  // "Faktura_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;

  const QString& getWeight() const { return weight_; }
  const QString& getTerms() const { return terms_; }

 private:
  QString weight_;
  QString terms_;
};
