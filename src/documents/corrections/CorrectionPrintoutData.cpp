/*
 * Binds the pictures and the three working tables for one printout, skipping a missing table. Each
 * binding points into rows_, which is declared before bindings_ and so is destroyed after it.
 */
#include "documents/corrections/CorrectionPrintoutData.h"

#include "database/TFormDatabase.h"

CorrectionPrintoutData::CorrectionPrintoutData(const Vendor& seller, const signature& remarks) {
  pictures_.bindSeller(seller);
  pictures_.bindRemarks(remarks);
  if (!FormDatabase) return;
  for (const char* name : {"itemsReport", "correctedItemsReport", "stawkiVAT"}) {
    platform::Dataset* table = FormDatabase->dataset(QLatin1String(name));
    if (!table) continue;
    rows_.push_back(std::make_unique<DatasetRows>(table));
    bindings_.push_back(std::make_unique<DataModuleBinding>(QLatin1String(name), rows_.back().get()));
  }
}
