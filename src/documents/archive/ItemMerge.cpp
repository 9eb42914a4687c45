/*
 * Plans how selected goods-release notes or pro forma invoices become one invoice. The headers are
 * read first and decide whether the plan is refused, converts a single document or merges several;
 * items are read only in the last case. Merging folds equal lines together and leaves amounts
 * unrecalculated. Service orders share the item reader and the preparation of appended lines, but
 * not the folding. A failed read throws, so the caller gets no partial plan.
 */
#include "documents/archive/ItemMerge.h"

#include "core/convert/Converter.h"
#include "documents/archive/ArchiveTabs.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

namespace {

// Discount, PKWIU and KLASA are not compared, so a merged line keeps those of the line that came
// first.
bool sameLine(const MergeItem& a, const MergeItem& b) {
  return a.name == b.name && a.vat == b.vat && a.netUnit == b.netUnit && a.unit == b.unit;
}

struct MergeSource {
  const char* headerTable;
  const char* numberColumn;
  const char* itemTable;
  const char* itemColumn;
};

// The only table and column names the statements use.
const MergeSource* sourceOf(int subTab) {
  // Static storage keeps the returned pointers valid after the function ends.
  static constexpr MergeSource release{"ZBIORCZE", "NR_LUMENO", "POZYCJE_ZBIORCZE", "NR_LUMENO"};
  static constexpr MergeSource proForma{"LUMENO_PROFORMA", "NR_F_PROFORMA", "WYST_POZYCJE_PROFORMA", "NR_F_PROFORMA"};
  if (subTab == archivetab::Release) return &release;
  if (subTab == archivetab::ProForma) return &proForma;
  return nullptr;
}

struct Parties {
  QString number;
  QString purchaser;
  QString seller;
};

// One query per number keeps the rows in the order of the selection. A number not stored adds no
// row and is no error; only a failed query throws. The identifiers are trimmed so that padding
// does not make equal parties look different.
std::vector<Parties> partiesOf(const MergeSource& s, const QStringList& numbers) {
  std::vector<Parties> rows;
  const QString sql = QStringLiteral("SELECT ID_KONTRAHENTA, ID_SPRZEDAWCY FROM %1 WHERE %2 = ?")
                          .arg(QLatin1String(s.headerTable), QLatin1String(s.numberColumn));
  for (const QString& number : numbers)
    if (!forEachRow(sql, {number}, [&](platform::Dataset& q) {
          rows.push_back({number, q.asString(QStringLiteral("ID_KONTRAHENTA")).trimmed(),
                          q.asString(QStringLiteral("ID_SPRZEDAWCY")).trimmed()});
        }))
      throw std::runtime_error("the document " + number.toStdString() + " could not be read");
  return rows;
}

// Leaves grossUnit and discountOld at 0; appendedLine fills them in later.
std::vector<MergeItem> readItemLines(const char* itemTable, const char* itemColumn, const QString& number) {
  std::vector<MergeItem> items;
  const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY LP")
                          .arg(QLatin1String(itemTable), QLatin1String(itemColumn));
  if (!forEachRow(sql, {number}, [&](platform::Dataset& q) {
        MergeItem item;
        item.lp = int(q.asInteger(QStringLiteral("LP")));
        item.name = q.asString(QStringLiteral("NAZWA"));
        item.quantity = q.asDouble(QStringLiteral("ILOSC"));
        item.vat = q.asString(QStringLiteral("VAT"));
        item.unit = q.asString(QStringLiteral("JM"));
        item.net = q.asDouble(QStringLiteral("NETTO"));
        item.netUnit = q.asDouble(QStringLiteral("NETTO_JEDN"));
        item.vatAmount = q.asDouble(QStringLiteral("KWOTAVAT"));
        item.gross = q.asDouble(QStringLiteral("BRUTTO"));
        item.pkwiu = q.asString(QStringLiteral("PKWIU"));
        item.klasa = q.asString(QStringLiteral("KLASA"));
        item.discount = q.asDouble(QStringLiteral("RABATPR"));
        items.push_back(item);
      }))
    throw std::runtime_error("the items of " + number.toStdString() + " could not be read");
  return items;
}

std::vector<MergeItem> itemsOf(const MergeSource& s, const QString& number) {
  return readItemLines(s.itemTable, s.itemColumn, number);
}

// A line as it is appended after the tab's items: its gross unit price made from its gross
// and quantity, its discount kept as the former discount.
MergeItem appendedLine(MergeItem line) {
  // A gross of 100 for a quantity of 3 gives a gross unit price of 33.33.
  line.grossUnit = roundTo(safeDivide(line.gross, line.quantity), 2);
  line.discountOld = line.discount;
  return line;
}

}  // namespace

void mergeItemLines(std::vector<MergeItem>& merged, const std::vector<MergeItem>& source) {
  for (const MergeItem& line : source) {
    bool added = false;
    // The search also covers lines appended earlier in this call, so equal lines within one
    // document are merged too. Quantities 2 and 3 become 5, while net, VAT and gross stay those of
    // the first line.
    for (MergeItem& target : merged) {
      if (!sameLine(target, line)) continue;
      target.quantity += line.quantity;
      added = true;
      break;
    }
    if (added) continue;
    merged.push_back(appendedLine(line));
  }
}

MergePlan planMerge(int subTab, const QStringList& numbers) {
  MergePlan plan;
  const MergeSource* source = sourceOf(subTab);
  if (!source) return plan;
  if (numbers.isEmpty()) {
    plan.refusal = 89;
    return plan;
  }
  const std::vector<Parties> rows = partiesOf(*source, numbers);
  // Numbers were selected, but none of them is stored any more.
  if (rows.empty()) {
    plan.refusal = 89;
    return plan;
  }
  // Purchasers are checked before sellers, so a selection that differs in both is refused with
  // 122, not 143.
  for (const Parties& row : rows)
    if (row.purchaser != rows.front().purchaser) {
      plan.refusal = 122;
      return plan;
    }
  for (const Parties& row : rows)
    if (row.seller != rows.front().seller) {
      plan.refusal = 143;
      return plan;
    }
  plan.purchaser = rows.front().purchaser;
  plan.seller = rows.front().seller;
  plan.skipStock = subTab == archivetab::Release;
  // Taken from the rows found, not from the selection, so only notes still stored are listed. This
  // comes before the early return below, so a single converted note is listed as well.
  for (const Parties& row : rows)
    if (plan.skipStock) plan.mergedNumbers << row.number;
  // Counts the documents found: two selected numbers of which one is no longer stored still make a
  // conversion, and items stays empty.
  plan.convertOne = rows.size() == 1;
  if (plan.convertOne) return plan;
  for (const Parties& row : rows) mergeItemLines(plan.items, itemsOf(*source, row.number));
  return plan;
}

std::vector<MergeItem> serviceOrderItemLines(const QString& orderNumber) {
  std::vector<MergeItem> lines = readItemLines("POZYCJE_ZLECENIA", "NR_LUMENO", orderNumber);
  // Lines are prepared one by one without merging, so two equal lines of an order stay two.
  for (MergeItem& line : lines) line = appendedLine(line);
  return lines;
}
