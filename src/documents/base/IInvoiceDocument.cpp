/*
 * Saves and loads sales documents whose header is a row of LUMENO and whose items are rows of
 * WYST_POZYCJE. save checks the parties and the ownership of the number before it opens a unit of
 * work, and the steps that follow all run on that one unit. post takes the number from number_, so
 * a claimed number has to be set there first. load goes the other way: locate makes the row
 * current in the shared table, the money state and type are read from it, and the items follow by
 * query.
 */
#include "documents/base/IInvoiceDocument.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "database/payments/InvoicePayment.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/cash/CashCoverage.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\IInvoiceDocument");
const QString kItemTable = QStringLiteral("WYST_POZYCJE");
constexpr int kReceipt = 7;
constexpr int kSimplified = 14;
constexpr double kSimplifiedLimit = 450.0;

// What a stored row of the number says about whose document it is.
struct StoredRow {
  QString seller;
  int kind = 0;
};

// Empty when no row has the number; save uses that to tell a new document from a replacement.
std::optional<StoredRow> storedRow(const QString& number) {
  std::optional<StoredRow> row;
  forEachRow(QStringLiteral("SELECT ID_SPRZEDAWCY, RODZAJ FROM LUMENO WHERE NR_LUMENO = ?"), {number},
             [&](platform::Dataset& q) {
               row = StoredRow{trimText(q.asString(QStringLiteral("ID_SPRZEDAWCY"))),
                               int(q.asInteger(QStringLiteral("RODZAJ")))};
             });
  return row;
}

// A VAT invoice and a simplified one are one family: the stored kind follows the amount.
int kindFamily(int kind) { return kind == kSimplified ? 0 : kind; }

// The items of a stored document as the stock sees them (stored items keep no ware ident).
StockItemsOf storedItems(const QString& number) {
  StockItemsOf items;
  forEachRow(QStringLiteral("SELECT NAZWA, ILOSC FROM WYST_POZYCJE WHERE NR_LUMENO = ? ORDER BY LP"), {number},
             [&](platform::Dataset& q) {
               items.add(QString(), q.asString(QStringLiteral("NAZWA")), q.asDouble(QStringLiteral("ILOSC")));
             });
  return items;
}

}  // namespace

double minOf(double a, double b) { return a > b ? b : a; }

IInvoiceDocument::IInvoiceDocument(const LumenoPrintSettings* printOptions) : IMainDocument(printOptions) {}

IInvoiceDocument::IInvoiceDocument(const LumenoPrintSettings* printOptions, const QString& number,
                                   IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks,
                                   DocumentHeader* header, Purchaser* recipient)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks, items) {}

int IInvoiceDocument::getRodzaj() const {
  IDocumentItems* items = getItems();
  const int kind = items->getDocumentType().kind;
  // The comparison is strict: a gross of 450.00 keeps kind 14, 450.01 gives 0. The items' own kind
  // is not changed, so an amount back under the limit gives 14 again.
  if (kind == kSimplified && items->getGross(true) > kSimplifiedLimit) return 0;
  return kind;
}

bool IInvoiceDocument::locate(const QString& number, bool warn) {
  if (number.isEmpty()) return false;
  const bool found = DataAccessI::locateInTable(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool IInvoiceDocument::locateInList(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool IInvoiceDocument::save(bool ask) {
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  if (!Vendor::exists(getVendor()->getIdent(), true)) return false;
  // A receipt may be issued to a buyer who is not in the register.
  if (!Purchaser::exists(getPurchaser()->getIdent(), types.kind != kReceipt) && types.kind != kReceipt) return false;

  QString number = trimText(number_);
  platform::Dataset* table = recordTable(DatasetKind::Lumeno);
  if (!table || number.isEmpty()) {
    showMessageById(128);
    return false;
  }
  const NewDocumentNumber request = newNumber([](const QString& n) { return storedRow(n).has_value(); });
  std::optional<StoredRow> stored = storedRow(number);
  // The proposal another program stored meanwhile is not the user's to replace: the
  // document goes in as a new one under the next free number.
  if (stored && proposalStoredMeanwhile(request)) stored.reset();
  if (stored) {
    // The number belongs to another seller's or another kind's document: never overwritten.
    if (stored->seller != trimText(getVendor()->getIdent()) || kindFamily(stored->kind) != kindFamily(getRodzaj())) {
      showMessageById(80);
      return false;
    }
    if (ask && !askQuestionById(8)) return false;
  }

  const QString given = number_;
  BusinessWork work(table);
  try {
    // The scheme first: every unit locks the scheme's row before the wares' rows.
    if (!stored) {
      // The claimed number replaces the local one too, since the item rows, the added work and the
      // header row must all carry the same number.
      number = claimNewDocumentNumber(request, work);
      renumber(number);
    }
    if (!items->getSkipStock()) {
      const StockItemsOf newItems(*items);
      // The stored items have to be read before replaceItemRows deletes them. With 5 pieces stored
      // and 7 now, the exchange takes 2 more from the stock, while a new document takes all 7.
      const bool moved = stored ? Ware::exchangeStock(storedItems(number), newItems, work)
                                : Ware::updateStock(newItems, 1, work);
      if (!moved) throw std::runtime_error("the stock could not be moved");
    }
    replaceItemRows(work, kItemTable, QStringLiteral("NR_LUMENO"), number, *items);
    // Runs with the item rows written but the header row not yet; an exception from it undoes the
    // whole save.
    if (alsoInSave_) alsoInSave_(work, number);
    // locate is silent here: a row that has vanished since the check makes writeHeaderRow throw,
    // and message 128 covers it.
    writeHeaderRow(*table, stored.has_value(), [&] { return locate(number, false); },
                   [this](platform::Dataset& row) { post(row); });
    if (!work.commit()) throw std::runtime_error("the commit failed");
    // The posted row is in the table as written; no re-read is needed.
  } catch (const std::exception& e) {
    // The unit's rows are undone, so the document must not keep a number that was claimed but
    // never stored.
    renumber(given);
    failedSave(work, kSource, QStringLiteral("IInvoiceDocument::save"), e);
    return false;
  }
  return true;
}

void IInvoiceDocument::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  postPartyIds(row, true);
  postHeaderFields(row, QStringLiteral("NR_LUMENO"), true, true, true, true, true);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  row.setValue(QStringLiteral("LICZOD"), items->getPriceMode() == 1 ? QStringLiteral("brutto") : QStringLiteral("netto"));
  postAmounts(row, *items, true);
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURSZ"), money.getTableNumber());
  row.setValue(QStringLiteral("KURS"), money.getRate());
  // A multiplier below 1 is stored as 1, and load applies the same floor.
  row.setValue(QStringLiteral("PRZELICZNIK"), std::max(1, money.getMultiplier()));
  row.setValue(QStringLiteral("KURS_DATA"), money.getDate());
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), items->getExemptionType());
  // The derived kind, not the items' own: kind 14 with 500 zł gross is written as 0.
  row.setValue(QStringLiteral("RODZAJ"), getRodzaj());
  row.setValue(QStringLiteral("IN_SPRZED"), getSignature()->getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), getSignature()->getPerson());
  // The cash booked to a stored invoice stays within what it owes before it, its stored
  // corrections counted.
  const double paidByCash = row.state() == platform::DatasetState::Edit ? row.asDouble(QStringLiteral("WPLACONO_KP")) : 0;
  InvoiceAccount account;
  account.left = items->getRemaining();
  // Corrections matter only when cash is booked, which spares the query otherwise. If they cannot
  // be read the save stops, instead of going on as if there were none.
  if (paidByCash > 0) {
    const std::optional<double> corrections = storedCorrectionsOf(trimText(number_));
    if (!corrections) throw std::runtime_error("the corrections of the invoice could not be read");
    account.corrections = *corrections;
  }
  row.setValue(QStringLiteral("WPLACONO_KP"), cashPaidFor(paidByCash, account.dueBeforeCash()));
  const bool receiptNip = types.printPurchaserNip != 0 && !getPurchaser()->getNip().isEmpty();
  // The meaning of ITYP depends on the kind: for a receipt it is 1 when the purchaser's NIP is to
  // be printed and is not empty, else 0; for other kinds it is the VAT procedure.
  row.setValue(QStringLiteral("ITYP"), types.kind == kReceipt ? (receiptNip ? 1 : 0) : types.vatProcedure);
  row.setValue(QStringLiteral("JEZYK"), types.language);
  postRegistration(row, *getHeader());
  postRemarks(row, *getSignature());
}

bool IInvoiceDocument::load(const QString& number, bool warn) {
  if (!locate(number, warn)) return false;
  platform::Dataset* table = recordTable(DatasetKind::Lumeno);
  IDocumentItems* items = getItems();
  try {
    const platform::Dataset& row = *table;
    // Taken from the row, so the item query below uses the number as stored.
    number_ = row.asString(QStringLiteral("NR_LUMENO"));
    items->setPaid(row.asDouble(QStringLiteral("WPLACONO")));
    items->setRemaining(row.asDouble(QStringLiteral("POZOSTALO")));
    currency& money = items->getCurrency();
    const QString code = row.asString(QStringLiteral("WALUTA"));
    // Both "zł" and an empty code become PLN, so the currency object holds a single code for the
    // złoty.
    money.setCode(code == QStringLiteral("zł") || code.isEmpty() ? QStringLiteral("PLN") : code);
    money.setTableNumber(row.asString(QStringLiteral("KURSZ")));
    money.setRate(row.asDouble(QStringLiteral("KURS")));
    money.setMultiplier(static_cast<int>(std::max<qint64>(1, row.asInteger(QStringLiteral("PRZELICZNIK")))));
    money.setDate(row.asString(QStringLiteral("KURS_DATA")));
    money.setPrintRate(row.asInteger(QStringLiteral("DRUKUJ_KURS")) == 1);
    money.setPrintTableNumber(row.asInteger(QStringLiteral("DRUKUJ_TABELE")) == 1);
    money.setPrintPlnSummary(row.asInteger(QStringLiteral("PRZELICZ_WALUTE")) == 1);
    items->setZaplacona(row.asInteger(QStringLiteral("ZAPLACONA")) != 0 ? 1 : 0);
    items->setFromArchive(true);
    // Case and surrounding spaces do not matter; a value other than brutto, an empty one included,
    // gives price mode 0.
    items->setPriceMode(row.asString(QStringLiteral("LICZOD")).trimmed().toLower() == QStringLiteral("brutto") ? 1 : 0);
    DocumentTypes& types = items->getDocumentType();
    types.kind = int(row.asInteger(QStringLiteral("RODZAJ")));
    types.vatProcedure = int(row.asInteger(QStringLiteral("ITYP")));
    types.language = int(row.asInteger(QStringLiteral("JEZYK")));
    items->setExemption(int(row.asInteger(QStringLiteral("TYP_ZWOLNIENIA"))), row.asString(QStringLiteral("PODSTAWA_ZWOLNIENIA")));
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("IInvoiceDocument::load"), e);
    return false;
  }
  // The items are loaded once the currency, price mode and type are in place, and the VAT sums are
  // made after the items they add up.
  items->loadFromSql(QStringLiteral("SELECT * FROM WYST_POZYCJE WHERE NR_LUMENO = ? ORDER BY LP"), {number_});
  items->sumVatRates(false);
  return true;
}
