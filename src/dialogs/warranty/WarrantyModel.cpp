/*
 * Keeps one seller record for the model's whole life: loadSeller fills it and output prints the
 * card from it, so a seller has to be loaded first.
 */
#include "dialogs/warranty/IWarrantyModel.h"

#include "core/convert/Converter.h"
#include "documents/warranty/Warranty.h"
#include "records/sellers/Vendor.h"

WarrantyModel::WarrantyModel() : seller_(new Vendor()) {}
WarrantyModel::~WarrantyModel() { seller_->release(); }

void WarrantyModel::fillSellers(QComboBox* box) { Vendor::fillComboBox(box, false); }

std::optional<QString> WarrantyModel::loadSeller(const QString& ident) {
  // Any result but 1 gives no value, which the dialog can tell apart from a seller whose place is
  // empty.
  if (seller_->load(trimText(ident), true) != 1) return std::nullopt;
  return seller_->getAddress().getPlace(true);
}

bool WarrantyModel::output(const WarrantyFields& fields, OutputMode mode) {
  Warranty card(seller_, fields.documentNumber, fields.serialNumber, fields.place, fields.period, fields.ware,
                fields.issueDate, fields.saleDate, fields.remarks);
  return card.prepare(mode).first;
}
