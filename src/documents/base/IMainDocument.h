#pragma once

#include "documents/base/DocumentRowUnit.h"
#include "documents/base/ISendableReport.h"

#include <QString>

#include <functional>

class BusinessWork;
class DataAccessI;
class DocumentHeader;
class IDocumentItems;
class LumenoPrintSettings;
class Purchaser;
class Vendor;
class signature;

namespace platform {
class Dataset;
class Report;
}

// A stored document: print options, seller, buyer, recipient, header, remarks and
// signatures, items and number. It holds one reference to each of the six shared parts
// (a part handed in as null is replaced by a new default one, owned by the document
// alone) and releases them when it is deleted. The number is given at construction; only
// a save that finds its proposed number taken meanwhile gives it another.
class IMainDocument : public ISendableReport {
 public:
  // Default parts and an empty number.
  explicit IMainDocument(const LumenoPrintSettings* printOptions);
  IMainDocument(const LumenoPrintSettings* printOptions, const QString& number, Vendor* seller, Purchaser* buyer,
                Purchaser* recipient, DocumentHeader* header, signature* remarks, IDocumentItems* items);
  ~IMainDocument() override;
  IMainDocument(const IMainDocument&) = delete;
  IMainDocument& operator=(const IMainDocument&) = delete;

  QString getNumber() const override { return number_; }
  QDate getIssueDate() const override;
  QDate getSaleDate() const override;
  QDate getPaymentDate() const override;
  QString getOrder() const override;
  // The items' gross total in the document currency, never converted.
  double getGross() const override;
  double getPaid() const override;
  double getRemaining() const override;
  // The currency code of the items, "zł" for PLN.
  QString getCurrencyText() const override;

  // Writes the row and its items as one unit; true when it was written. With ask set,
  // overwriting a stored number needs the user's consent.
  virtual bool save(bool ask) = 0;

  // Further work that belongs to the save's unit of work (the goods-release notes an
  // invoice took over), run with the saved number before the unit commits; a failure undoes
  // the whole save. Only a class whose runsAlsoInSave says so runs it.
  using AlsoInSave = std::function<void(BusinessWork& work, const QString& number)>;
  void setAlsoInSave(AlsoInSave work) { alsoInSave_ = std::move(work); }
  virtual bool runsAlsoInSave() const { return false; }
  // The number is the proposal of the seller's scheme as the user left it, made from the
  // family's counter fromCounter (0: not from the counter). A save that finds it stored by
  // another program meanwhile stores the document under the next free number instead of
  // offering to replace the other document; getNumber() then gives it.
  void setNumberIsProposal(bool proposal, int fromCounter = 0) {
    numberIsProposal_ = proposal;
    proposedFromCounter_ = proposal ? fromCounter : 0;
  }
  // The number a save stores the document under instead of the one it was given.
  void renumber(const QString& number) { number_ = number; }
  // What the number of this document, saved as a new one, is settled from; isStored is the
  // save's own look-up of a stored number.
  NewDocumentNumber newNumber(std::function<bool(const QString&)> isStored) const;

  // The parts, without a reference added.
  IDocumentItems* getItems() const { return items_; }
  Vendor* getVendor() const { return seller_; }
  Purchaser* getPurchaser() const { return buyer_; }
  Purchaser* getRecipient() const { return recipient_; }
  DocumentHeader* getHeader() const { return header_; }
  signature* getSignature() const { return signature_; }
  const LumenoPrintSettings& printOptions() const;

  // Seller, buyer and (with withRecipient) recipient into a document row in insert or edit
  // state. A row that goes on naming the same party keeps its tie to the party's hidden
  // version; a new party (or a new row) shows the party's current data.
  void postPartyIds(platform::Dataset& row, bool withRecipient) const;
  // The number into its column, the three dates and the payment form, and each optional
  // group when its flag is set: payment term, order, place of issue, sale month, ledger
  // event and column. Nothing is posted.
  void postHeaderFields(platform::Dataset& row, const QString& numberColumn, bool paymentTerm, bool order,
                        bool place, bool saleMonth, bool eventAndColumn) const;
  // "sKonto" and "sKonto2": the buyer's default account when it loads, else the seller's
  // accounts for the document currency (the second only with withSecond). Null: nothing.
  void setBankAccountVariables(platform::Report* report, bool withSecond) const;
  // The party boxes of a printout: seller, buyer and recipient (display name and Polish
  // block, SWIFT per the print options) and bOdbiorca. Null: nothing.
  void setPartyVariables(platform::Report* report) const;
  // Both parties are in their tables (message 117 otherwise); the seller's row becomes the
  // current row of the sellers table, from which templates print its pictures.
  bool checkParties(bool buyerMessage = true) const;

 protected:
  QString number_;
  AlsoInSave alsoInSave_;

 private:
  bool numberIsProposal_ = false;
  int proposedFromCounter_ = 0;
  const LumenoPrintSettings* printOptions_;
  Vendor* seller_;
  Purchaser* buyer_;
  Purchaser* recipient_;
  DocumentHeader* header_;
  signature* signature_;
  IDocumentItems* items_;
};
