/*
 * Declares the model that owns its release note but only borrows the item list, the purchaser and
 * the settings. Those three must outlive it, since it keeps plain pointers and a reference to
 * them.
 */
#pragma once

#include "dialogs/release/IReleaseModel.h"

#include <memory>

class IDocumentItems;
class ISettings;
class LumenoPrintSettings;
class Purchaser;
class Vendor;
class signature;
class wydanie;

// The goods release dialog's model over the release note (wydanie) of a stored invoice and
// its item list, which the caller owns.
class ReleaseModel final : public IReleaseModel {
 public:
  ReleaseModel(const LumenoPrintSettings* printSettings, const QString& invoiceNumber, const QDate& invoiceDate,
               IDocumentItems* items, Vendor* seller, Purchaser* purchaser, signature* remarks, ISettings& settings);
  // Defined in the source file, where wydanie is a complete type; a unique_ptr to a type only
  // declared here could not be destroyed inline.
  ~ReleaseModel() override;

  QString number() const override;
  QString purchaserCompany() const override;
  QString headerText() const override;
  bool printPrices() const override;
  std::pair<bool, QString> remarks() const override;
  bool loadItems(bool showAll) override;
  std::vector<ReleaseItemRow> items() const override;
  void setRelease(int index, bool release) override;
  void selectAll(bool release) override;
  bool output(const ReleaseNoteFields& fields, OutputMode mode) override;
  void close(bool remarksOn, const QString& remarksText) override;

 private:
  std::unique_ptr<wydanie> note_;
  IDocumentItems* items_;
  // May be null; the company then reads as empty.
  Purchaser* purchaser_;
  ISettings& settings_;
};
