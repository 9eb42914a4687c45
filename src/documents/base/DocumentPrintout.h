#pragma once

#include "platform/report/ReportDataset.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class IDocumentItems;
class Vendor;
class signature;

namespace platform {
class ReportDataAdapter;
}

// The base name of a document's PDF file: the kind's prefix ("Rachunek_"), the number with
// "_" for every "/", "_" and the buyer's company made fit for a file name, cut to 100.
QString documentFileName(const QString& prefix, const QString& number, const QString& company);

// The rows a printout hands to its template for one run: the document's items as the
// "pozycje" dataset, the seller's row ("Sprzedawcy": company, logo, signature picture) and
// the remarks picture ("Uwagi"), and the document's totals by VAT rate ("stawkiVAT"). Each binding is given back to what the report form had
// when the printout ends.
class PrintoutData {
 public:
  PrintoutData() = default;
  ~PrintoutData();
  PrintoutData(const PrintoutData&) = delete;
  PrintoutData& operator=(const PrintoutData&) = delete;

  void bindItems(IDocumentItems& items);
  void bindSeller(const Vendor& seller);
  void bindRemarks(const signature& remarks);
  // One row per VAT rate of the items' summary (VAT, NETTO, KWOTAVAT, BRUTTO), as the
  // printout tables by rate receive it.
  void bindVatRates(IDocumentItems& items);

 private:
  void bind(const QString& component, std::unique_ptr<platform::MemoryDataset> rows);

  std::vector<std::unique_ptr<platform::MemoryDataset>> rows_;
  std::vector<std::pair<platform::ReportDataAdapter*, platform::IReportDataset*>> previous_;
};
