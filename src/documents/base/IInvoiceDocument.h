#pragma once

#include "documents/base/IMainDocument.h"

// The base of the sales documents kept in LUMENO with their items in WYST_POZYCJE (VAT
// invoices and their variants, bills, receipts). Its save writes the whole document as
// one unit of work: the stock movement, the family's counter, the item rows and the
// header row are committed together or not at all.
class IInvoiceDocument : public IMainDocument {
 public:
  explicit IInvoiceDocument(const LumenoPrintSettings* printOptions);
  IInvoiceDocument(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                   Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient);

  // Checks the parties, asks before a stored number is overwritten (with ask), refuses to
  // overwrite another seller's or another kind's document (message 80), moves the stock
  // (a new document takes its items, a replaced one moves by the difference) unless the
  // items skip the stock, advances the seller's counter for a new document dated in the
  // scheme's current period, replaces the item rows, runs the work set to go along with the
  // save and writes the header row. Any failure undoes everything (message 128) and gives
  // false.
  bool save(bool ask) override;
  bool runsAlsoInSave() const override { return true; }
  // Writes the columns of the header row into the table's row (in insert or edit state)
  // without posting it.
  void post(platform::Dataset& row) const;
  // Reads the money state, currency, flags, type and items of a stored document.
  bool load(const QString& number, bool warn);

  // The document row of the number becomes the current row of LUMENO (message 58 when asked
  // and not found); an empty number gives false at once.
  static bool locate(const QString& number, bool warn);
  // The same on the sales-document list.
  static bool locateInList(const QString& number, bool warn);
  // The kind stored in RODZAJ: the items' kind, except that a simplified invoice (14) above
  // 450 zł gross in PLN is stored as a VAT invoice (0).
  int getRodzaj() const;
};

// The smaller of two amounts.
double minOf(double a, double b);
