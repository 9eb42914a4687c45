#pragma once

#include "database/reporting/DatasetRows.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/lists/ListPrintout.h"

#include <memory>
#include <vector>

class Vendor;
class signature;

// What a correction printout shows its template for one run: the working tables the
// correction filled (items after as "Items", items before as "CorrectedItems", the
// per-rate difference as "stawkiVAT"), the seller's row (logo and signature pictures) and
// the remarks picture. The bindings end with the object.
class CorrectionPrintoutData {
 public:
  CorrectionPrintoutData(const Vendor& seller, const signature& remarks);
  CorrectionPrintoutData(const CorrectionPrintoutData&) = delete;
  CorrectionPrintoutData& operator=(const CorrectionPrintoutData&) = delete;

 private:
  PrintoutData pictures_;
  std::vector<std::unique_ptr<DatasetRows>> rows_;
  std::vector<std::unique_ptr<DataModuleBinding>> bindings_;
};
