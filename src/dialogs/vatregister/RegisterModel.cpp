/*
 * Passes the VAT register dialog's requests on to the seller and contractor records, which fill
 * the combo boxes, and to a Registry built anew for each preview.
 */
#include "dialogs/vatregister/IRegisterModel.h"

#include "core/convert/Converter.h"
#include "documents/lists/Registry.h"
#include "documents/reportform/TFormReports.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

void RegisterModel::fillSellers(QComboBox* box) { Vendor::fillComboBox(box, false); }

void RegisterModel::fillContractors(QComboBox* box) {
  Purchaser::fillComboBox(box, QStringLiteral("-- wszyscy --"), true);
}

void RegisterModel::preview(int kind, const QDate& from, const QDate& to, const QString& seller,
                            const QString& contractor) {
  // Both names arrive as raw combo text, so they are trimmed first.
  Registry registry(kind, from, to, trimText(seller), trimText(contractor));
  registry.prepare(OutputMode::Preview);
}
