// The printout of a goods-release note (report kind 21): heading, the invoice it releases
// from, the items with or without prices, and the signatures of who issues and who takes
// the goods.

#include "documents/release/Wydanie.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataset.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

constexpr int kReleaseReport = 21;
// The release kind that is tied to an invoice and prints only the leaving items.
constexpr int kForInvoice = 0;

// The items as the template reads them ("PozycjeWydanie"); a release for an invoice shows
// only the items that leave with it. The binding the form had comes back at the end.
class ReleaseRows {
 public:
  // With leavingOnly, three items marked 1, 0 and 1 give two rows, and they keep their LP from the
  // invoice, for example 1 and 3. Walking the list moves its current item.
  ReleaseRows(IDocumentItems& items, bool leavingOnly)
      : rows_({"LP", "NAZWA", "ILOSC", "JM", "NETTO_JEDN", "BRUTTO_JEDN", "BRUTTO"}) {
    for (IItem* i = items.first(); i; i = items.next()) {
      if (leavingOnly && i->getWydano() != 1) continue;
      // The gross unit price follows from the value (also for a list kept in net prices).
      rows_.addRow({i->getLp(), i->getNazwa(), i->getIlosc(), i->getJm(), i->getNettoJedn(),
                    safeDivide(i->getBrutto(), i->getIlosc()), i->getBrutto()});
    }
    // Back to the first row before the template gets the data, since adding left the position to
    // the dataset.
    rows_.first();
    // Without the report form or without this adapter nothing is bound, and the destructor then
    // has nothing to put back.
    adapter_ = FormReports ? FormReports->adapter(QStringLiteral("PozycjeWydanie")) : nullptr;
    if (adapter_) {
      // Must be read before the next line replaces the binding, or the old dataset could not be
      // restored.
      previous_ = adapter_->dataset();
      FormReports->setReleaseItemsDataSet(&rows_);
    }
  }
  ~ReleaseRows() {
    // The form would otherwise keep a pointer to rows_, which ends with this object.
    if (adapter_) adapter_->bind(previous_);
  }
  // A copy would restore the old binding a second time, and the form would still point at the rows
  // of the first object.
  ReleaseRows(const ReleaseRows&) = delete;
  ReleaseRows& operator=(const ReleaseRows&) = delete;

 private:
  platform::MemoryDataset rows_;
  platform::ReportDataAdapter* adapter_ = nullptr;
  platform::IReportDataset* previous_ = nullptr;
};

}  // namespace

// One setting switches the value and both price headings together; prepare also passes it to the
// template as bCeny.
void wydanie::setColumnVisibility(platform::Report* report) const {
  if (!report) return;
  for (const char* name : {"lblWartosc", "lblCena", "lblCenaBrutto"})
    if (auto* object = report->findObject(QLatin1String(name))) object->setVisible(printPrices_);
}

// The number 8/03 gives "Wydanie_towaru_8_03_" and then the buyer's company.
QString wydanie::baseFileName() const {
  return truncateText(QStringLiteral("Wydanie_towaru_") + replaceSlashes(number_) + QLatin1Char('_') +
                          makeFileName(getPurchaser()->getCompany()),
                      100);
}

std::pair<bool, QString> wydanie::prepare(OutputMode mode) {
  platform::Report* report = getReport(kReleaseReport);
  if (!report) return {false, QString()};
  // Both parties must pass here, before the form's data binding is touched.
  if (!checkParties()) return {false, QString()};
  IDocumentItems* items = getItems();
  const Vendor& seller = *getVendor();
  const Purchaser& buyer = *getPurchaser();
  const signature& remarks = *getSignature();
  const LumenoPrintSettings& options = printOptions();

  setColumnVisibility(report);
  // Has to stay a named local of this function: its destructor gives the form its old dataset back
  // only after runReport has returned. As an unnamed temporary it would end at once and the
  // template would run on the old rows.
  ReleaseRows rows(*items, releaseKind_ == kForInvoice);

  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };
  set("iRodzaj", releaseKind_);
  set("bLogo", seller.printsLogo());
  text("sNumer", number_);
  text("sNaglowek1", headerText_);
  text("dData1", formatDateDots(releaseDate_));
  text("sDodatkowy", remarks_);
  set("bCeny", printPrices_);
  set("bPodpis", seller.printsSignature());
  set("sBrutto", items->getGross(false));
  text("sWaluta", items->getCurrency().getCode(true));
  text("sSprzedawca", remarks.getSellerPerson());
  text("sKontrahent", remarks.getBuyerPerson());
  set("bKontrahent", remarks.getShowBuyerPerson());
  text("sBoldNaglSprzedawca", seller.getDisplayName());
  text("sNaglSprzedawca", seller.getPrintText(0));
  text("sBoldNaglKontrahent", buyer.displayName());
  text("sNaglKontrahent", buyer.detailsBlock(options.getPrintSwift(), 0));
  text("sZamowienie", orderText_);
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(0));
  // A release of kind 1 sets no invoice date; the other kinds do.
  if (releaseKind_ != 1) text("sData3", formatDateDots(invoiceDate_));

  // No items are bound here, because the template reads them from the ReleaseRows object above.
  PrintoutData data;
  data.bindSeller(seller);
  data.bindRemarks(remarks);
  return runReport(mode, report, baseFileName());
}

// The invoice's rows are marked only after a printout that succeeded in a mode that puts it on
// paper or in a file, so other modes leave the items waiting. The marking uses the same list that
// was printed. The returned pair speaks of the printout alone; a marking that fails is logged by
// updateRecordsDB and does not change it.
std::pair<bool, QString> wydanie::prepareAndRecord(OutputMode mode) {
  const std::pair<bool, QString> result = prepare(mode);
  if (result.first && putsOnPaperOrFile(mode)) updateRecordsDB();
  return result;
}
