#include "documents/advance/FakturaZal.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/TFormDatabase.h"
#include "documents/base/HeldCommit.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/CodeTables.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("lumenocode\\reports\\RepFakturaZal");
const QString kItemTable = QStringLiteral("WYST_POZYCJE_ZAL");
constexpr int kAdvanceKind = 6;
constexpr int kFinalStage = 2;

advanceDocumentItems* sharedAdvance(advanceDocumentItems* advance) {
  if (!advance) return new advanceDocumentItems();
  advance->addRef();
  return advance;
}

}  // namespace

fakturaZal::fakturaZal(const LumenoPrintSettings* printOptions)
    : fakturaZal(printOptions, new advanceDocumentItems()) {}

// Takes over the reference of a fresh advance.
fakturaZal::fakturaZal(const LumenoPrintSettings* printOptions, advanceDocumentItems* fresh)
    : IMainDocument(printOptions, QString(), nullptr, nullptr, nullptr, nullptr, nullptr, fresh->getItems()),
      advance_(fresh) {}

fakturaZal::fakturaZal(const LumenoPrintSettings* printOptions, const QString& number, advanceDocumentItems* advance,
                       Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header,
                       Purchaser* recipient, const QString& predecessor)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks,
                    advance ? advance->getItems() : nullptr),
      advance_(advance ? sharedAdvance(advance) : new advanceDocumentItems(getItems(), 0)),
      predecessor_(predecessor) {}

fakturaZal::~fakturaZal() {
  earlier_.clear();
  advance_->release();
  // The earlier advances were read for a printout of this document only.
  if (platform::Dataset* query = FormDatabase ? FormDatabase->dataset(QStringLiteral("dynamicZaliczka")) : nullptr) {
    try {
      query->close();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("fakturaZal::~fakturaZal"), e);
    }
  }
}

void fakturaZal::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  const signature& remarks = *getSignature();
  postPartyIds(row, true);
  postHeaderFields(row, QStringLiteral("NR_F_ZAL"), true, true, true, true, true);
  const QString own = trimText(number_);
  const QString predecessor = trimText(predecessor_);
  row.setValue(QStringLiteral("NR_POD"), predecessor == own ? QString() : predecessor);
  row.setValue(QStringLiteral("RODZAJ"), kAdvanceKind);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  row.setValue(QStringLiteral("NETTO"), items->getNet(false));
  row.setValue(QStringLiteral("WARTOSCVAT"), items->getVat(false));
  row.setValue(QStringLiteral("BRUTTO"), items->getGross(false));
  row.setValue(QStringLiteral("WPLACONO"), items->getPaid());
  row.setValue(QStringLiteral("POZOSTALO"), items->getRemaining());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("KURS_DATA"), money.getDate());
  row.setValue(QStringLiteral("LICZOD"), priceBasisName(items->getPriceMode()));
  row.setValue(QStringLiteral("ITYP"), types.vatProcedure);
  row.setValue(QStringLiteral("KONCOWA"), types.advanceStage == kFinalStage ? 1 : 0);
  row.setValue(QStringLiteral("IN_SPRZED"), remarks.getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks.getPerson());
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), items->getExemptionType());
}

bool fakturaZal::load(const QString& number, bool warn) {
  if (!locate(number, warn)) return false;
  IDocumentItems* items = getItems();
  try {
    const platform::Dataset& row = *recordTable(DatasetKind::Lumeno_zal);
    const QString stored = row.asString(QStringLiteral("NR_F_ZAL"));
    const double paid = row.asDouble(QStringLiteral("WPLACONO"));
    const double remaining = row.asDouble(QStringLiteral("POZOSTALO"));
    const QString code = row.asString(QStringLiteral("WALUTA"));
    const double rate = row.asDouble(QStringLiteral("KURS"));
    const QString rateDate = row.asString(QStringLiteral("KURS_DATA"));
    const int priceMode = priceBasisFromName(row.asString(QStringLiteral("LICZOD")));
    const int procedure = int(row.asInteger(QStringLiteral("ITYP")));
    const int exemptionType = int(row.asInteger(QStringLiteral("TYP_ZWOLNIENIA")));
    const QString exemptionBasis = row.asString(QStringLiteral("PODSTAWA_ZWOLNIENIA"));

    // Everything is read before the document changes, so a failed read leaves it as it was.
    number_ = stored;
    items->setPaid(paid);
    items->setRemaining(remaining);
    currency& money = items->getCurrency();
    money.setCode(code == QStringLiteral("zł") || code.isEmpty() ? QStringLiteral("PLN") : code);
    money.setRate(rate);
    money.setDate(rateDate);
    items->setPriceMode(priceMode);
    DocumentTypes& types = items->getDocumentType();
    types.kind = kAdvanceKind;
    types.vatProcedure = procedure;
    items->setExemption(exemptionType, exemptionBasis);
    items->loadFromSql(QStringLiteral("SELECT * FROM WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ? ORDER BY LP"), {stored});
    items->sumVatRates(false);
    advance_->reset();
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("fakturaZal::load"), e);
    return false;
  }
  return true;
}

bool fakturaZal::save(bool ask) {
  IDocumentItems* items = getItems();
  if (!Vendor::exists(getVendor()->getIdent(), true)) return false;
  if (!Purchaser::exists(getPurchaser()->getIdent(), true)) return false;
  const QString number = trimText(number_);
  const QString predecessor = trimText(predecessor_);
  // A predecessor equal to the document's own number marks the first invoice of a chain.
  if (!predecessor.isEmpty() && predecessor != number && !locate(predecessor, true)) return false;

  platform::Dataset* table = recordTable(DatasetKind::Lumeno_zal);
  if (!table || number.isEmpty()) {
    showMessageById(128);
    return false;
  }
  const bool stored = locate(number, false);
  if (stored && ask && !askQuestionById(8)) return false;

  BusinessWork work(table);
  try {
    if (!stored) {
      // A new advance invoice takes its ordered items out of the stock.
      if (!Ware::updateStock(StockItemsOf(*advance_->getItems()), 1, work))
        throw std::runtime_error("the stock could not be moved");
      Numeration numeration;
      if (numeration.load(getVendor()->getNumerationId()) && numeration.isCurrentPeriod(getHeader()->getIssueDate()))
        numeration.incrementCounter(items->getDocumentType(), work);
    }
    if (!work.run(QStringLiteral("DELETE FROM WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ?"), {number}))
      throw std::runtime_error("the old item rows could not be removed");
    // The rows are keyed by the advance invoice's number column.
    items->getDocumentType().kind = kAdvanceKind;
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
    logRecordError(kSource, QStringLiteral("fakturaZal::save"), e);
    showMessageById(128);
    return false;
  }
  return true;
}
