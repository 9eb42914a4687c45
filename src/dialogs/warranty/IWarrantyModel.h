#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>

#include <optional>

class QComboBox;
class Vendor;

// The warranty card as its dialog's fields give it.
struct WarrantyFields {
  QString documentNumber;
  QString serialNumber;
  QString place;
  QString period;
  QString ware;
  QDate issueDate;
  QDate saleDate;
  QString remarks;
};

// What the warranty card dialog asks of the sellers and the card's printout.
class IWarrantyModel {
 public:
  virtual ~IWarrantyModel() = default;
  // The visible sellers, no empty entry; the default seller chosen when the box is empty.
  virtual void fillSellers(QComboBox* box) = 0;
  // Loads the seller (message 117 for an unknown ident); its place of issue (its
  // alternative place when it uses one), none when it is not there.
  virtual std::optional<QString> loadSeller(const QString& ident) = 0;
  // The card of the loaded seller in an output mode (preview, print).
  virtual bool output(const WarrantyFields& fields, OutputMode mode) = 0;
};

// The warranty dialog's model over Warranty and the seller record.
class WarrantyModel final : public IWarrantyModel {
 public:
  WarrantyModel();
  ~WarrantyModel() override;
  void fillSellers(QComboBox* box) override;
  std::optional<QString> loadSeller(const QString& ident) override;
  bool output(const WarrantyFields& fields, OutputMode mode) override;

 private:
  Vendor* seller_;
};
