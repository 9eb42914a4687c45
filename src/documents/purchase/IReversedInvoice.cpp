#include "documents/purchase/IReversedInvoice.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "documents/base/ColumnLimits.h"
#include "documents/base/HeldCommit.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\IReversedInvoice");
const QString kHeaderTable = QStringLiteral("ZAKUPOWE");
const QString kItemTable = QStringLiteral("POZYCJE_ZAK");
const QString kKeyColumn = QStringLiteral("NR_LUMENO");
// Ware::updateStock's adding mode: the bought quantities come into the stock.
constexpr int kStockIn = 0;

}  // namespace

IReversedInvoice::IReversedInvoice(const LumenoPrintSettings* printOptions) : IMainDocument(printOptions) {}

IReversedInvoice::IReversedInvoice(const LumenoPrintSettings* printOptions, const QString& number,
                                   IDocumentItems* items, Vendor* seller, Purchaser* buyer, DocumentHeader* header)
    : IMainDocument(printOptions, number, seller, buyer, nullptr, header, nullptr, items) {}

IReversedInvoice::IReversedInvoice(const LumenoPrintSettings* printOptions, const QString& number,
                                   IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks,
                                   DocumentHeader* header, Purchaser* recipient)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks, items) {}

bool IReversedInvoice::locate(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Zakupowe, kKeyColumn, number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool IReversedInvoice::locateInList(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::Zakupowe, kKeyColumn, number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool IReversedInvoice::save(bool ask) {
  if (!checkParties()) return false;
  const QString number = trimText(number_);
  platform::Dataset* table = recordTable(DatasetKind::Zakupowe);
  if (!table || number.isEmpty()) {
    showMessageById(128);
    return false;
  }
  if (!textsFit()) return false;
  const bool stored = locate(number, false);
  if (stored && ask && !askQuestionById(8)) return false;

  IDocumentItems* items = getItems();
  BusinessWork work(table);
  try {
    if (!stored) {
      // A purchase brings its wares in; the items' skip-stock mark is for sales only.
      if (!Ware::updateStock(StockItemsOf(*items), kStockIn, work))
        throw std::runtime_error("the stock could not be moved");
      Numeration numeration;
      if (numeration.load(getVendor()->getNumerationId()) && numeration.isCurrentPeriod(getHeader()->getIssueDate()))
        numeration.incrementCounter(items->getDocumentType(), work);
    }
    // Items are written only over a clean slate: a failed delete ends the save.
    if (!work.run(QStringLiteral("DELETE FROM POZYCJE_ZAK WHERE NR_LUMENO = ?"), {number}))
      throw std::runtime_error("the old item rows could not be removed");
    items->save(kItemTable, number);
    {
      HeldCommit held(*table);
      if (stored) {
        if (!locate(number, false)) throw std::runtime_error("the stored row is gone");
        table->edit();
      } else {
        table->append();
      }
      post(*table);
      table->post();
    }
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("IReversedInvoice::save"), e);
    showMessageById(128);
    return false;
  }
  return true;
}

void IReversedInvoice::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const currency& money = items->getCurrency();
  const DocumentHeader& header = *getHeader();
  // The purchase row keeps no snapshot of an earlier party version.
  row.setValue(QStringLiteral("ID_SPRZEDAWCY"), trimText(getVendor()->getIdent()));
  row.setValue(QStringLiteral("ID_KONTRAHENTA"), trimText(getPurchaser()->getIdent()));
  row.setValue(QStringLiteral("ID_SPRZEDAWCY2"), QString());
  row.setValue(QStringLiteral("ID_KONTRAHENTA2"), QString());
  postHeaderFields(row, kKeyColumn, true, true, true, true, true);
  row.setValue(QStringLiteral("LICZOD"), items->getPriceMode() == 1 ? QStringLiteral("brutto") : QStringLiteral("netto"));
  row.setValue(QStringLiteral("NETTO"), items->getNet(false));
  row.setValue(QStringLiteral("WARTOSCVAT"), items->getVat(false));
  row.setValue(QStringLiteral("BRUTTO"), items->getGross(false));
  row.setValue(QStringLiteral("WPLACONO"), items->getPaid());
  row.setValue(QStringLiteral("POZOSTALO"), items->getRemaining());
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURSZ"), money.getTableNumber());
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("KURS_DATA"), money.getDate());
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), items->getExemptionType());
  row.setValue(QStringLiteral("DODATKOWYTEKST"), header.getExtraText());
  row.setValue(QStringLiteral("RODZAJ"), items->getDocumentType().kind);
}

bool IReversedInvoice::textsFit() const {
  IDocumentItems* items = getItems();
  const DocumentHeader& header = *getHeader();
  const LumenoPrintSettings& options = printOptions();
  if (!textsFitColumns(kHeaderTable,
                       {{kKeyColumn, number_},
                        {QStringLiteral("FORMA_PL"), header.getPaymentForm(0)},
                        {QStringLiteral("TERMIN_PL"), header.getPaymentTerm(options.getPaymentTermDate(), false, 0)},
                        {QStringLiteral("ZAMOWIENIE"), header.getOrder()},
                        {QStringLiteral("MIEJSCE_WYST"), header.getPlaceOfIssue()},
                        {QStringLiteral("ZDARZENIE"), header.getEconomicEvent()},
                        {QStringLiteral("KOL"), header.getLedgerColumn()},
                        {QStringLiteral("WALUTA"), items->getCurrency().getCode(true)},
                        {QStringLiteral("KURSZ"), items->getCurrency().getTableNumber()},
                        {QStringLiteral("KURS_DATA"), items->getCurrency().getDate()},
                        {QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis()},
                        {QStringLiteral("DODATKOWYTEKST"), header.getExtraText()}}))
    return false;
  std::vector<ColumnText> itemTexts;
  for (IItem* item = items->first(); item; item = items->next()) {
    itemTexts.push_back({QStringLiteral("NAZWA"), item->getNazwa()});
    itemTexts.push_back({QStringLiteral("JM"), item->getJm()});
    itemTexts.push_back({QStringLiteral("VAT"), item->getVat()});
    itemTexts.push_back({QStringLiteral("PKWIU"), item->getPkwiu()});
    itemTexts.push_back({QStringLiteral("KLASA"), item->getKlasa()});
    itemTexts.push_back({QStringLiteral("OPIS"), item->getOpis()});
  }
  return textsFitColumns(kItemTable, itemTexts);
}
