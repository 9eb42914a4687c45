/*
 * Builds in-memory datasets for a printout and lends them to the report form's adapters while a
 * PrintoutData object lives. Each public bind method fills one dataset and passes it to the
 * private bind, which remembers what the adapter had before. The destructor puts the former
 * datasets back, so the object must outlive the printing of the report.
 */
#include "documents/base/DocumentPrintout.h"

#include "core/convert/Converter.h"

#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/items/VatTable.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "records/sellers/Vendor.h"

PrintoutData::~PrintoutData() {
  // Undone in reverse order: if a component was bound twice, its second entry remembers this
  // object's own first dataset, and only the oldest entry holds the form's original. This runs
  // before rows_ is destroyed, so no adapter is left pointing at freed rows.
  for (auto it = previous_.rbegin(); it != previous_.rend(); ++it) it->first->bind(it->second);
}

void PrintoutData::bind(const QString& component, std::unique_ptr<platform::MemoryDataset> rows) {
  platform::ReportDataAdapter* adapter = FormReports ? FormReports->adapter(component) : nullptr;
  // Without a report form or such a component the rows are simply dropped.
  if (!adapter) return;
  rows->first();
  previous_.emplace_back(adapter, adapter->dataset());
  adapter->bind(rows.get());
  // The adapter holds a bare pointer, so ownership stays here; moving the unique_ptr does not move
  // the dataset itself.
  rows_.push_back(std::move(rows));
}

void PrintoutData::bindItems(IDocumentItems& items) {
  auto rows = std::make_unique<platform::MemoryDataset>(
      QStringList{"LP", "NAZWA", "ILOSC", "VAT", "JM", "NETTO_JEDN", "NETTO", "KWOTAVAT", "BRUTTO", "BRUTTO_JEDN",
                  "PKWIU", "KLASA", "RABATPR", "RABATOLD", "KODTARYFY", "KRAJ", "IDENT", "OPIS", "NETTOPR"});
  // Values are matched to columns by position, so a new column needs its value at the same place
  // in this list.
  for (IItem* i = items.first(); i; i = items.next())
    rows->addRow({i->getLp(), i->getNazwa(), i->getIlosc(), i->getVat(), i->getJm(), i->getNettoJedn(), i->getNetto(),
                  i->getKwotaVat(), i->getBrutto(), i->getBruttoJedn(), i->getPkwiu(), i->getKlasa(), i->getRabatPr(),
                  i->getRabatOld(), i->getKodTaryfy(), i->getKraj(), i->getIdent(), i->getOpis(), i->getNettoPr()});
  bind(QStringLiteral("pozycje"), std::move(rows));
}

void PrintoutData::bindSeller(const Vendor& seller) {
  auto rows = std::make_unique<platform::MemoryDataset>(QStringList{"FIRMA", "LOGO", "PODPIS"});
  rows->addRow({seller.getCompany(), seller.getLogo(), seller.getSignature()});
  bind(QStringLiteral("Sprzedawcy"), std::move(rows));
}

void PrintoutData::bindRemarks(const signature& remarks) {
  auto rows = std::make_unique<platform::MemoryDataset>(QStringList{"OBRAZ"});
  // Remarks in another mode still give one row, with an empty picture.
  rows->addRow({remarks.getRemarksMode() == signature::PictureRemarks ? remarks.pictureBytes() : QByteArray()});
  bind(QStringLiteral("Uwagi"), std::move(rows));
}

namespace {

// Rows by VAT rate written into a dataset in memory.
class MemoryVatTable final : public IVatTable {
 public:
  explicit MemoryVatTable(platform::MemoryDataset& rows) : rows_(rows) {}
  // Nothing to clear: bindVatRates hands over a freshly made dataset.
  void reset() override {}
  // VAT comes before net here, to match the column order set in bindVatRates.
  void appendRow(const VatTableRow& row) override { rows_.addRow({row.rate, row.vat, row.net, row.gross}); }

 private:
  platform::MemoryDataset& rows_;
};

}  // namespace

void PrintoutData::bindVatRates(IDocumentItems& items) {
  auto rows = std::make_unique<platform::MemoryDataset>(QStringList{"VAT", "KWOTAVAT", "NETTO", "BRUTTO"});
  MemoryVatTable table(*rows);
  items.writeVatRates(table);
  bind(QStringLiteral("stawkiVAT"), std::move(rows));
}

QString documentFileName(const QString& prefix, const QString& number, const QString& buyerCompany) {
  // "Faktura_" and "12/2024" give "Faktura_12_2024_" plus the company; the cut takes the end, so a
  // long company name is shortened before the number.
  return truncateText(prefix + replaceSlashes(number) + QLatin1Char('_') + makeFileName(buyerCompany), 100);
}
