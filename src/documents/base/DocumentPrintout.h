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

// The rows a printout hands to its template for one run: the document's items as the
// "pozycje" dataset, the seller's row ("Sprzedawcy": company, logo, signature picture) and
// the remarks picture ("Uwagi"). Each binding is given back to what the report form had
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
  // The document's own sums by VAT rate as "stawkiVAT" (summed before the call).
  void bindVatRates(IDocumentItems& items);

 private:
  void bind(const QString& component, std::unique_ptr<platform::MemoryDataset> rows);

  std::vector<std::unique_ptr<platform::MemoryDataset>> rows_;
  std::vector<std::pair<platform::ReportDataAdapter*, platform::IReportDataset*>> previous_;
};

// The base name of a document's PDF file: the prefix ("Faktura_", "Invoice_"...), the number
// with "_" for every "/", "_" and the buyer's company made fit for a file name, the whole cut
// to its first 100 characters.
QString documentFileName(const QString& prefix, const QString& number, const QString& buyerCompany);
