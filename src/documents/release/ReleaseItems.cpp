// The items of a release for a stored invoice: read from the invoice, marked to leave, and
// recorded as released in the invoice's rows once the note is out.

#include "documents/release/Wydanie.h"

#include "core/convert/Converter.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("LumenoCode\\reports\\RepWydanie");
constexpr int kAdvanceKind = 6;
constexpr double kLeaves = 1;

// Where the invoice's items are stored: the advance invoice's table or the sales one.
struct InvoiceItems {
  // select takes the invoice number; mark takes the number and then the LP, in this order. The
  // column named in numberColumn must be among the selected ones, because loadItems reads it by
  // that name.
  QString select;
  QString mark;
  QString numberColumn;
};

// Kind 6 goes to the advance invoice's table, every other kind to the sales table. Loading and
// marking both ask here, so the marks land in the table the items came from.
InvoiceItems invoiceItemsOf(int documentKind) {
  if (documentKind == kAdvanceKind)
    return {QStringLiteral("SELECT LP, NAZWA, JM, ILOSC, VAT, NETTO_JEDN, NETTO, BRUTTO, WYDANO, NR_F_ZAL "
                           "FROM WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ? ORDER BY LP"),
            QStringLiteral("UPDATE WYST_POZYCJE_ZAL SET WYDANO = '1' WHERE NR_F_ZAL = ? AND LP = ?"),
            QStringLiteral("NR_F_ZAL")};
  return {QStringLiteral("SELECT LP, NAZWA, JM, ILOSC, VAT, NETTO_JEDN, NETTO, BRUTTO, WYDANO, NR_LUMENO "
                         "FROM WYST_POZYCJE WHERE NR_LUMENO = ? ORDER BY LP"),
          QStringLiteral("UPDATE WYST_POZYCJE SET WYDANO = '1' WHERE NR_LUMENO = ? AND LP = ?"),
          QStringLiteral("NR_LUMENO")};
}

}  // namespace

// True means that rows were left out as already released. Of five rows with two released, showAll
// false loads three and gives true (5 > 3); showAll true loads all five and gives false.
bool wydanie::loadItems(bool showAll) {
  IDocumentItems* items = getItems();
  items->clear();
  const InvoiceItems source = invoiceItemsOf(items->getDocumentType().kind);
  const bool grossPrices = items->getPriceMode() == 1;
  int rows = 0;
  // Each row is counted before the released ones are skipped, as the result compares this count
  // with the list's.
  forEachRow(source.select, {number_}, [&](platform::Dataset& q) {
    ++rows;
    const bool released = q.asInteger(QStringLiteral("WYDANO")) != 0;
    if (!showAll && released) return;
    IItem* item = items->createItem();
    const double quantity = q.asDouble(QStringLiteral("ILOSC"));
    const double gross = q.asDouble(QStringLiteral("BRUTTO"));
    item->setLp(int(q.asInteger(QStringLiteral("LP"))));
    item->setNazwa(q.asString(QStringLiteral("NAZWA")));
    item->setJm(q.asString(QStringLiteral("JM")));
    item->setIlosc(quantity);
    item->setVat(q.asString(QStringLiteral("VAT")));
    item->setNettoJedn(q.asDouble(QStringLiteral("NETTO_JEDN")));
    item->setNetto(q.asDouble(QStringLiteral("NETTO")));
    item->setBrutto(gross);
    // In the list this field means "leaves with this note", the reverse of the stored column: a
    // row already released gets 0 and a waiting one gets 1.
    item->setWydano(released ? 0 : kLeaves);
    item->setIdent(q.asString(source.numberColumn));
    // A row without a quantity keeps its gross value as its unit price.
    if (grossPrices) item->setBruttoJedn(safeDivide(gross, quantity));
    items->append(item);
  });
  return rows > items->getCount();
}

// Sets the mark on every item of the list, also on those loadItems had set to 0 as released. Only
// the list changes; the database is written by updateRecordsDB.
void wydanie::selectAllItems(bool release) {
  IDocumentItems* items = getItems();
  for (IItem* item = items->first(); item; item = items->next()) {
    item->edit();
    item->setWydano(release ? kLeaves : 0);
    item->post();
  }
}

bool wydanie::updateRecordsDB() {
  IDocumentItems* items = getItems();
  const InvoiceItems target = invoiceItemsOf(items->getDocumentType().kind);
  // The line numbers are collected before the unit of work begins, so the database step no longer
  // depends on the list's current item.
  QVariantList lines;
  for (IItem* item = items->first(); item; item = items->next())
    if (item->getWydano() == kLeaves) lines << item->getLp();
  // Every mark of one release is recorded, or none.
  BusinessWork work;
  try {
    // A statement that reports failure is turned into an exception, so it takes the same path as a
    // thrown one: undo, log, false. Running a mark again on a released row writes the same '1'.
    // With no leaving items nothing is run and the empty work is committed.
    for (const QVariant& lp : lines)
      if (!work.run(target.mark, {number_, lp})) throw std::runtime_error("an item could not be marked as released");
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("wydanie::updateRecordsDB"), e);
    return false;
  }
  return true;
}
