// The rules of an item list: adding and numbering items, recalculation, discounts, the
// summary by VAT rate, totals, flags over the items, storing and loading the rows.

#include "documents/items/ADocumentItems.h"

#include "core/convert/Converter.h"
#include "database/TFormDatabase.h"
#include "documents/items/IItem.h"
#include "documents/items/Item.h"
#include "documents/items/ReportTables.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"
#include "records/common/RecordSupport.h"
#include "records/wares/Ware.h"

#include <stdexcept>

namespace {

// Two different fields are compared with these codes: kReverseCharge with vatProcedure, the others
// with kind. That is why kReverseCharge and kReceipt can both be 7 without clashing.
constexpr int kReverseCharge = 7;
constexpr int kIntraEu = 8;
constexpr int kReceipt = 7;
constexpr int kPurchase = 11;
constexpr int kExport = 12;
constexpr int kOrder = 13;
constexpr int kRelease = 16;

bool isCorrection(const DocumentTypes& t) { return t.correction != 0; }

// The columns an item row carries beyond the basic ones, by document type. Saving and
// loading use the same rule, so what is stored comes back.
bool storesClassification(const DocumentTypes& t) { return t.kind != kExport; }
// A correction row carries no discount column, so a correction that is saved and loaded again
// comes back with its discounted unit price but no percentage.
bool storesDiscount(const DocumentTypes& t) { return t.kind != kExport && !isCorrection(t); }
bool storesDescription(const DocumentTypes& t) { return t.kind != kPurchase; }
bool storesReleased(const DocumentTypes& t) {
  return !isCorrection(t) && t.kind != kPurchase && t.kind != kExport && t.kind != kOrder && t.kind != kRelease;
}
bool storesCustoms(const DocumentTypes& t) { return t.kind == kExport; }

// The number column of an item table, chosen by the document type.
QString keyColumnOf(const DocumentTypes& t) {
  // The order of the tests matters, because one document can meet several. A pro forma export
  // invoice (kind 12, proForma 1) is keyed by NR_F_PROFORMA, and the same with the correction flag
  // by NR_F_KORYG. Foreign invoices and receipts skip the pro forma column and end at NR_LUMENO.
  if (isCorrection(t)) return QStringLiteral("NR_F_KORYG");
  if (t.proForma != 0 && t.kind != 31 && t.kind != kReceipt) return QStringLiteral("NR_F_PROFORMA");
  if (t.kind == kExport) return QStringLiteral("NR_F_EXPO");
  if (t.kind == 6) return QStringLiteral("NR_F_ZAL");
  return QStringLiteral("NR_LUMENO");
}

// The item tables a list may be stored in; any other name is refused before it reaches SQL.
bool isItemTable(const QString& table) {
  // A table name cannot be bound as a statement parameter and has to be put into the SQL text, so
  // it is matched against this fixed list. The match is exact, including case.
  static const QStringList tables{
      QStringLiteral("WYST_POZYCJE"),          QStringLiteral("WYST_POZYCJE_PROFORMA"),
      QStringLiteral("WYST_POZYCJE_EXPO"),     QStringLiteral("WYST_POZYCJE_KORYG"),
      QStringLiteral("WYST_POZYCJE_ZAL"),      QStringLiteral("WYST_POZYCJE_ZAGR"),
      QStringLiteral("POZYCJE_ZAK"),           QStringLiteral("POZYCJE_ZLECENIA"),
      QStringLiteral("POZYCJE_ZBIORCZE"),      QStringLiteral("WYST_POZYCJE_KORYG_RR")};
  return tables.contains(table);
}

// Runs the action with the list's batch frame around it.
template <class L, class F>
void inUpdate(L& list, F&& action) {
  // Every beginUpdate is paired with one endUpdate, also when the action throws; the exception
  // then travels on to the caller. Without the pairing a failed change would leave the list in its
  // batch state.
  list.beginUpdate();
  try {
    action();
  } catch (...) {
    list.endUpdate();
    throw;
  }
  list.endUpdate();
}

}  // namespace

// ---- adding items

QString ADocumentItems::getDefaultVat() const {
  return documentType.kind == kIntraEu ? QStringLiteral("0") : defaultVat;
}

// Common entry for new, copied and loaded items. A list discount of 0 leaves the item's own
// discount alone, while any other value replaces it. The reverse-charge rate is set before
// calculate so that the amounts follow from it, and the position is count + 1 because the item is
// not in the list yet. The list receives the pointer itself, not a copy.
void ADocumentItems::addItem(IItem* item) {
  item->edit();
  if (discount != 0) item->setRabatPr(discount);
  if (documentType.vatProcedure == kReverseCharge) item->setVat(QStringLiteral("0"));
  item->setLp(getCount() + 1);
  item->calculate(priceMode, getDefaultVat());
  append(item);
}

// The rate set here is only a start: under reverse charge addItem replaces it with "0".
void ADocumentItems::addEmptyItem() {
  IItem* item = createItem();
  item->edit();
  item->setVat(getDefaultVat());
  addItem(item);
}

// The stock limit needs both warehouse mode and a document type that affects stock; otherwise the
// item is filled without it.
void ADocumentItems::addWare(const QString& ident) {
  IItem* item = createItem();
  item->edit();
  const bool limitToStock = Ware::isWarehouseMode() && affectsStock(documentType);
  item->fillFromWare(ident, limitToStock);
  addItem(item);
}

void ADocumentItems::calculateCurrent() {
  if (IItem* item = current()) item->calculate(priceMode, getDefaultVat());
}

void ADocumentItems::applyDiscountToCurrent() {
  if (IItem* item = current()) item->applyDiscount(priceMode);
}

// ---- whole-list changes

void ADocumentItems::recalculate(bool keepQuantities) {
  // Three stages in a fixed order: numbering, quantities, amounts. The amounts come last because a
  // quantity may have been cut to the stock in the second pass. The VAT summary is not rebuilt
  // here, so sumVatRates has to follow before totals are read.
  inUpdate(*this, [&] {
    // Two numbering passes: a list over a table whose positions must stay unique never
    // holds two rows with one number on the way.
    int lp = 0;
    forEachItem([&](IItem& item) {
      item.edit();
      // With three items the numbers go from 1, 2, 3 to -1, -2, -3 and then back to 1, 2, 3.
      // Renumbering directly could give a row a number that a later row still holds.
      item.setLp(--lp);
      item.post();
    });
    lp = 0;
    const bool limit = Ware::isWarehouseMode() && affectsStock(documentType) && !keepQuantities;
    forEachItem([&](IItem& item) {
      item.edit();
      item.setLp(++lp);
      if (limit) {
        // An item whose ware cannot be loaded keeps its quantity, so free-text items are not
        // limited.
        Ware ware;
        if (ware.load(item.getIdent(), item.getNazwa(), false))
          item.setIlosc(Ware::checkStock(ware, item.getIlosc(), skipStock));
      }
      item.post();
    });
    forEachItem([&](IItem& item) {
      // The discount is applied before calculate, since the line amounts follow from the
      // discounted unit price.
      item.applyDiscount(priceMode);
      item.calculate(priceMode, getDefaultVat());
    });
  });
}

// The totals getNet, getVat and getGross read the summary built here, so it must run after items
// change. The summary is filled from line net amounts in price mode 0 and from gross amounts
// otherwise, and the same mode is handed over so that it can derive the other side.
void ADocumentItems::sumVatRates(bool releasedOnly) {
  inUpdate(*this, [&] {
    // Starting from an empty summary keeps a repeated call from counting the items twice.
    vatRates.clear();
    forEachItem([&](IItem& item) {
      if (releasedOnly && item.getWydano() == 0) return;
      vatRates.add(item.getVat(), priceMode, priceMode == 0 ? item.getNetto() : item.getBrutto());
    });
  });
}

void ADocumentItems::setDiscount(double percent) {
  // The new value is tested: a discount of 100 % or more is never taken over.
  if (percent == discount || percent >= 100) return;
  // The percentage goes to every item and replaces individual discounts. The list keeps it as
  // well, so items added later through addItem receive the same value.
  inUpdate(*this, [&] {
    discount = percent;
    setChangeEventsEnabled(false);
    forEachItem([&](IItem& item) {
      item.edit();
      item.setRabatPr(percent);
      item.applyDiscount(priceMode);
    });
  });
}

// Not a pure query: it reapplies the discount to each item in net mode, whatever the list's price
// mode, so that both net unit prices are current when the second pass reads them. A price of 100
// discounted to 90 with a quantity of 3 adds 30. Only the final sum is rounded.
double ADocumentItems::getDiscountAmount() {
  setChangeEventsEnabled(false);
  double sum = 0;
  forEachItem([&](IItem& item) { item.applyDiscount(0); });
  forEachItem([&](IItem& item) { sum += (item.getNettoPr() - item.getNettoJedn()) * item.getIlosc(); });
  return roundTo(sum, 2);
}

// The price before discount is read as it stands, so discounts must have been applied to the items
// first, as recalculate does. Rounding happens once, on the sum.
double ADocumentItems::getAmountBeforeDiscount() {
  double sum = 0;
  forEachItem([&](IItem& item) { sum += item.getNettoPr() * item.getIlosc(); });
  return roundTo(sum, 2);
}

// "0" is passed to calculate as the default rate too, so the list's usual default plays no part.
// Change events are off during the batch and come back on after it has closed.
void ADocumentItems::setZeroVat() {
  setChangeEventsEnabled(false);
  inUpdate(*this, [&] {
    forEachItem([&](IItem& item) {
      item.edit();
      item.setVat(QStringLiteral("0"));
      item.calculate(priceMode, QStringLiteral("0"));
    });
  });
  setChangeEventsEnabled(true);
}

void ADocumentItems::setVatFromWares() {
  setChangeEventsEnabled(false);
  inUpdate(*this, [&] {
    forEachItem([&](IItem& item) {
      Ware ware;
      // An item without a matching ware gets the defaultVat field directly, not getDefaultVat(),
      // so the intra-EU replacement by "0" does not apply in this method.
      const QString vat = ware.load(item.getIdent(), false) ? ware.getVatRate() : defaultVat;
      item.edit();
      item.setVat(vat);
      item.calculate(priceMode, defaultVat);
    });
  });
  setChangeEventsEnabled(true);
}

// Only the correction flag and the advance stage of the type are cleared. The kind, price mode,
// discount and currency stay, so the emptied list can take items of the same sort of document.
void ADocumentItems::reset() {
  clear();
  skipStock = false;
  documentType.correction = 0;
  documentType.advanceStage = 0;
}

// The other list must be a different object, because this one is cleared before anything is read.
// The settings are taken over before the items, since addItem works with the document type, the
// discount and the price mode.
void ADocumentItems::assign(IDocumentItems& other) {
  clear();
  documentType = other.getDocumentType();
  listCurrency.assign(other.getCurrency());
  priceMode = other.getPriceMode();
  paid = other.getPaid();
  remaining = other.getRemaining();
  discount = other.getDiscount();
  zaplacona = other.getZaplacona();
  skipStock = other.getSkipStock();
  // The other list's items are copied first: a list over a dataset has one current row.
  std::vector<IItem*> copies;
  for (IItem* item = other.first(); item; item = other.next()) copies.push_back(newItem(*item));
  for (IItem* copy : copies) addItem(copy);
  // The quantities are kept because they were already accepted in the source list; checking the
  // stock again could cut them. The summary is then rebuilt from the copies instead of being
  // copied.
  recalculate(true);
  sumVatRates(false);
}

// ---- totals and flags

double ADocumentItems::getNet(bool inPln) const {
  // A factor of 1.0 leaves the amount in the document's currency, while the unit rate converts it
  // to PLN. Net and gross also pass the price mode, because it decides which of the two the
  // summary was filled from.
  return vatRates.getNet(priceMode, inPln ? listCurrency.getUnitRate() : 1.0);
}
double ADocumentItems::getVat(bool inPln) const { return vatRates.getVat(inPln ? listCurrency.getUnitRate() : 1.0); }
double ADocumentItems::getGross(bool inPln) const {
  return vatRates.getGross(priceMode, inPln ? listCurrency.getUnitRate() : 1.0);
}

// Nothing remaining, or a receipt, gives 0 before the stored value is considered. A document from
// the archive otherwise reports the stored code, and a new one 1.
int ADocumentItems::getZaplacona() const {
  if (remaining == 0 || documentType.kind == kReceipt) return 0;
  return fromArchive ? zaplacona : 1;
}

// Depends on exemptItemFound, which hasExemptRate sets, so that method has to run after the items
// change and before this one.
QString ADocumentItems::getExemptionBasis() const { return exemptItemFound ? exemptionBasis : QString(); }

// One negative discount makes the answer false for the whole list, even after a positive one was
// found. Discounts of 10 and 0 give true, 10 and -5 give false, and 100 alone gives false because
// it is outside the accepted range.
bool ADocumentItems::hasDiscount() {
  bool found = false;
  for (IItem* item = first(); item; item = next()) {
    const double d = item->getRabatPr();
    if (d < 0) return false;
    if (d > 0 && d < 100) found = true;
  }
  return found;
}

bool ADocumentItems::hasPkwiu() {
  for (IItem* item = first(); item; item = next())
    if (!item->getPkwiu().isEmpty()) return true;
  return false;
}

bool ADocumentItems::hasOpis() {
  for (IItem* item = first(); item; item = next())
    if (!item->getOpis().isEmpty()) return true;
  return false;
}

bool ADocumentItems::hasKlasa() {
  for (IItem* item = first(); item; item = next())
    if (!item->getKlasa().isEmpty()) return true;
  return false;
}

// Does two jobs: it records whether an item has the rate "zw.", compared exactly, and it answers
// whether that matters for this kind of document. For the kinds in withoutExemption the answer is
// false although exemptItemFound may be true, so the two must not be taken for the same thing.
bool ADocumentItems::hasExemptRate() {
  exemptItemFound = false;
  inUpdate(*this, [&] {
    for (IItem* item = first(); item; item = next()) {
      if (item->getVat() == QLatin1String("zw.")) {
        exemptItemFound = true;
        break;
      }
    }
  });
  static const int withoutExemption[] = {31, kExport, kReceipt, 4, kRelease, kOrder};
  for (int kind : withoutExemption)
    if (documentType.kind == kind) return false;
  return exemptItemFound;
}

// ---- printout tables

void ADocumentItems::writeVatRates(IVatTable& table) { vatRates.writeTo(table); }

// The table is emptied first, so filling it again for another printout does not add the items a
// second time.
void ADocumentItems::fillReportTable(platform::Dataset& table) {
  emptyWorkingTable(table);
  forEachItem([&](IItem& item) {
    // The price before the discount is set when a discount is applied; an item that never
    // went through one (added after the last recalculation) sells at its unit price, with
    // no discount per unit rather than a negative one of the whole price.
    const double before = item.getNettoPr() == 0 ? item.getNettoJedn() : item.getNettoPr();
    table.append();
    table.setValue(QStringLiteral("Lp"), item.getLp());
    table.setValue(QStringLiteral("Nazwa"), item.getNazwa());
    table.setValue(QStringLiteral("Ilosc"), item.getIlosc());
    table.setValue(QStringLiteral("VAT"), formatVatRate(item.getVat()));
    table.setValue(QStringLiteral("Jm"), item.getJm());
    table.setValue(QStringLiteral("Netto"), item.getNetto());
    table.setValue(QStringLiteral("Netto_jedn"), item.getNettoJedn());
    table.setValue(QStringLiteral("KwotaVAT"), item.getKwotaVat());
    table.setValue(QStringLiteral("Brutto"), item.getBrutto());
    table.setValue(QStringLiteral("Brutto_jedn"), item.getBruttoJedn());
    table.setValue(QStringLiteral("PKWiU"), item.getPkwiu());
    table.setValue(QStringLiteral("Klasa"), item.getKlasa());
    table.setValue(QStringLiteral("Opis"), item.getOpis());
    table.setValue(QStringLiteral("RabatPr"), item.getRabatPr());
    table.setValue(QStringLiteral("NettoPr"), before);
    table.setValue(QStringLiteral("Kraj"), item.getKraj());
    table.setValue(QStringLiteral("KodTaryfy"), item.getKodTaryfy());
    // Discount is per unit, not per line: 50 before and 45 after gives 5. With no price before the
    // discount, 45 stands on both sides and the result is 0.
    table.setValue(QStringLiteral("Discount"), before - item.getNettoJedn());
    table.post();
  });
}

// ---- storage

void ADocumentItems::save(const QString& positionsTable, const QString& number) {
  // Both checks come before any statement is built, so a refused call has written nothing.
  if (!isItemTable(positionsTable)) throw std::invalid_argument("not an item table: " + positionsTable.toStdString());
  if (!FormDatabase) throw std::runtime_error("no data module");
  const DocumentTypes& t = documentType;
  // The order here must match the order of the values in each row below, because the placeholders
  // are positional. Both lists apply the same conditions in the same sequence. An ordinary invoice
  // (kind 0) has 10 + 2 + 1 + 1 + 1 = 15 columns, an export invoice 10 + 1 + 2 = 13. A column
  // added on one side only would shift or break the insert.
  QStringList columns{keyColumnOf(t),        QStringLiteral("LP"),    QStringLiteral("NAZWA"),
                      QStringLiteral("ILOSC"), QStringLiteral("VAT"),   QStringLiteral("JM"),
                      QStringLiteral("NETTO"), QStringLiteral("NETTO_JEDN"), QStringLiteral("KWOTAVAT"),
                      QStringLiteral("BRUTTO")};
  if (storesClassification(t)) columns << QStringLiteral("PKWIU") << QStringLiteral("KLASA");
  if (storesDiscount(t)) columns << QStringLiteral("RABATPR");
  if (storesDescription(t)) columns << QStringLiteral("OPIS");
  if (storesReleased(t)) columns << QStringLiteral("WYDANO");
  if (storesCustoms(t)) columns << QStringLiteral("KODTARYFY") << QStringLiteral("KRAJ");
  QStringList marks;
  for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
  // One statement prepared once for all rows, in the business database's transaction.
  platform::Statement insert(FormDatabase->MainDatabase);
  // Only the checked table name and the column names from this code become part of the text; the
  // item values and the document number are bound.
  insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(positionsTable, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
  const QString key = trimText(number);
  forEachItem([&](IItem& item) {
    QVariantList row{key,          item.getLp(),    item.getNazwa(),    item.getIlosc(),   item.getVat(),
                     item.getJm(), item.getNetto(), item.getNettoJedn(), item.getKwotaVat(), item.getBrutto()};
    if (storesClassification(t)) row << item.getPkwiu() << item.getKlasa();
    if (storesDiscount(t)) row << item.getRabatPr();
    if (storesDescription(t)) row << item.getOpis();
    if (storesReleased(t)) row << int(item.getWydano());
    if (storesCustoms(t)) row << item.getKodTaryfy() << item.getKraj();
    insert.execute(row);
  });
}

// The document type must be set before the call, since it decides which columns are read. The
// existing items are dropped even when the query returns no rows.
void ADocumentItems::loadFromSql(const QString& sql, const QVariantList& params) {
  clear();
  const DocumentTypes& t = documentType;
  std::vector<IItem*> loaded;
  forEachRow(sql, params, [&](platform::Dataset& q) {
    // A column absent from the query gives an empty text or 0, so queries over different item
    // tables can share this loader.
    auto text = [&](const char* f) { return q.hasField(QLatin1String(f)) ? q.asString(QLatin1String(f)) : QString(); };
    auto number = [&](const char* f) { return q.hasField(QLatin1String(f)) ? q.asDouble(QLatin1String(f)) : 0.0; };
    IItem* item = newItem();
    item->setNazwa(text("NAZWA"));
    item->setIlosc(number("ILOSC"));
    item->setVat(text("VAT"));
    item->setJm(text("JM"));
    item->setNetto(number("NETTO"));
    item->setNettoJedn(number("NETTO_JEDN"));
    item->setKwotaVat(number("KWOTAVAT"));
    item->setBrutto(number("BRUTTO"));
    // The gross unit price has no column and is derived: a line gross of 123 for a quantity of 4
    // gives 30.75. The quotient is not rounded here.
    item->setBruttoJedn(safeDivide(item->getBrutto(), item->getIlosc()));
    if (storesClassification(t)) {
      item->setPkwiu(text("PKWIU"));
      item->setKlasa(text("KLASA"));
    }
    if (storesDiscount(t)) {
      // The stored unit price is already discounted.
      item->setRabatPr(number("RABATPR"));
      item->setRabatOld(item->getRabatPr());
    }
    if (storesDescription(t)) item->setOpis(text("OPIS"));
    if (storesReleased(t)) item->setWydano(number("WYDANO"));
    if (storesCustoms(t)) {
      item->setKodTaryfy(text("KODTARYFY"));
      item->setKraj(text("KRAJ"));
    }
    loaded.push_back(item);
  });
  for (IItem* item : loaded) {
    // Positions come from the order of the rows, not from the stored LP, which is not read; the
    // query's sorting therefore decides the numbering. A list discount other than 0 would replace
    // the stored one here.
    addItem(item);
    // The price before the discount follows from the stored price and its discount.
    item->applyDiscount(priceMode);
  }
}

// ---- stock view

StockItemsOf::StockItemsOf(IDocumentItems& items) {
  // The rows are taken once, at construction, so later changes to the list do not show in this
  // view. The walk also moves the source list's current item.
  for (IItem* item = items.first(); item; item = items.next())
    rows_.push_back({item->getIdent(), item->getNazwa(), item->getIlosc()});
}
