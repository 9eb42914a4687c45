#include "documents/parts/AdvanceDocumentItems.h"

#include "core/convert/Converter.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/ReportTables.h"

#include <memory>

namespace {

// Rows are discarded: the split is wanted without a table to show it in.
class NoTable final : public IVatTable {
 public:
  void reset() override {}
  void appendRow(const VatTableRow&) override {}
};

// The data module's table of the advance split, when there is one.
platform::Dataset* splitTable() {
  return FormDatabase ? FormDatabase->getTable(DatasetKind::StawkiVATZaliczka) : nullptr;
}

}  // namespace

advanceDocumentItems::advanceDocumentItems() : items_(newDocumentItems()) {}

advanceDocumentItems::advanceDocumentItems(IDocumentItems* items, double previousAdvances)
    : items_(items), previousAdvances_(previousAdvances) {
  if (items_) items_->addRef();
  else items_ = newDocumentItems();
}

advanceDocumentItems::~advanceDocumentItems() {
  items_->release();
  // Only one split exists at a time: its rows go with it.
  try {
    if (platform::Dataset* table = splitTable()) emptyWorkingTable(*table);
  } catch (const std::exception&) {
    // The working table is emptied again before the next split is written.
  }
}

void advanceDocumentItems::reset() {
  net_ = vat_ = gross_ = 0;
  computed_ = false;
  if (table_) {
    table_->reset();
  } else if (platform::Dataset* table = splitTable()) {
    emptyWorkingTable(*table);
  }
}

void advanceDocumentItems::calculate() {
  reset();
  gross_ = items_->getPaid();
  if (items_->getDocumentType().advanceStage == 2) gross_ += items_->getRemaining();
  NoTable none;
  std::unique_ptr<DatasetVatTable> dataTable;
  IVatTable* target = table_;
  if (!target) {
    if (platform::Dataset* table = splitTable()) {
      dataTable = std::make_unique<DatasetVatTable>(*table);
      target = dataTable.get();
    } else {
      target = &none;
    }
  }
  double vat = 0;
  double net = 0;
  items_->getVatRates().splitAmount(*target, vat, net, gross_);
  vat_ = vat;
  net_ = net;
  computed_ = true;
}

double advanceDocumentItems::converted(double amount, bool inPln) {
  return roundTo(inPln ? items_->getCurrency().toZloty(amount) : amount, 2);
}

double advanceDocumentItems::getNet(bool inPln) {
  if (!computed_) calculate();
  return converted(net_, inPln);
}
double advanceDocumentItems::getVat(bool inPln) {
  if (!computed_) calculate();
  return converted(vat_, inPln);
}
double advanceDocumentItems::getGross(bool inPln) {
  if (!computed_) calculate();
  return converted(gross_, inPln);
}
