#pragma once

#include "documents/foreign/IForeignDocument.h"

// The British invoice (country 0): English, report kind 9 (InvoiceGB), with or without the
// VAT columns by the document's VAT variant.
class invoiceGb final : public IForeignDocument {
 public:
  using IForeignDocument::IForeignDocument;
  std::pair<bool, QString> prepare(OutputMode mode) override;
  void setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                        bool bankAddress) override;

 protected:
  void setVariables(platform::Report* report) override;
};

// The Irish invoice (country 2): English, report kind 10 (InvoiceIE), an invoice or, by the
// bill variant, a bill without the net and VAT columns.
class invoiceIe final : public IForeignDocument {
 public:
  using IForeignDocument::IForeignDocument;
  std::pair<bool, QString> prepare(OutputMode mode) override;
  void setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                        bool bankAddress) override;

 protected:
  void setVariables(platform::Report* report) override;
};

// The German invoice (country 1): German, report kind 18 (Rechnung), with the sums by VAT
// rate and the amount in words.
class rechnung final : public IForeignDocument {
 public:
  using IForeignDocument::IForeignDocument;
  std::pair<bool, QString> prepare(OutputMode mode) override;
  void setReportObjects(platform::Report* report, bool remarks, bool bankName, bool accountNumber,
                        bool bankAddress) override;

 protected:
  void setVariables(platform::Report* report) override;
};
