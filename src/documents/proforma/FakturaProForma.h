#pragma once

#include "documents/base/IInvoiceDocument.h"

#include <QString>

// A pro forma of any document kind (the document type carries the pro-forma flag): stored
// apart from the real documents in LUMENO_PROFORMA with its items in
// WYST_POZYCJE_PROFORMA, numbered by the scheme's pro forma counter, never moving the
// stock. It prints nothing itself: the document of its kind prints it as a pro forma.
class fakturaProForma final : public IInvoiceDocument {
 public:
  fakturaProForma(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                  Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header, Purchaser* recipient,
                  const QString& packageWeight, const QString& deliveryTerms);

  // Nothing is shown, printed or written: always (false, "").
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Stores the pro forma, new or replacing the stored one of its number (with ask, only
  // after question 8); a new one advances the pro forma counter. False when a check refused
  // it or the write failed (message 128, nothing written).
  bool save(bool ask) override;
  // A pro forma moves no stock and takes over no goods-release notes.
  bool runsAlsoInSave() const override { return false; }
  // The header columns into the table's row (in insert or edit state), without posting.
  void post(platform::Dataset& row) const;

  static bool locate(const QString& number, bool warn);
  static bool locateInList(const QString& number, bool warn);

  const QString& getPackageWeight() const { return packageWeight_; }
  const QString& getDeliveryTerms() const { return deliveryTerms_; }

 private:
  QString packageWeight_;
  QString deliveryTerms_;
};
