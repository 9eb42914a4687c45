/*
 * Fills a VAT RR invoice from its stored purchase row and gives its amounts and its printout.
 * Loading first moves the shared table to the row, then copies the head columns and last reads the
 * items by number. The amounts and the printout go through the same rules object, so the figures
 * returned here and those on paper come from one calculation.
 */
#include "documents/purchase/InvoiceRR.h"

#include "core/convert/Converter.h"
#include "documents/items/IDocumentItems.h"
#include "documents/purchase/RRPrintout.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\reports\\InvoiceRR");
constexpr int kPlainKind = 32;
constexpr int kFundKind = 33;
// The net value is rounded to whole units before the 0.1 % is taken.
const RRFundRules kRules{kPlainKind, kFundKind, true};

}  // namespace

double InvoiceRR::promotionFund(bool inPln) const { return kRules.fund(*getItems(), inPln); }

// Net 1234.56 in kind 33 is rounded to 1235, its 0.1 % of 1.235 becomes 1, and 1233.56 is
// returned; kind 32 returns 1234.56.
double InvoiceRR::netAfterFund(bool inPln) const {
  return kRules.afterFund(*getItems(), getItems()->getNet(inPln), inPln);
}

// The deduction is still taken from the net value: net 1600 and gross 1712 give 1.6, so 2, and
// 1710 is returned in kind 33.
double InvoiceRR::grossAfterFund(bool inPln) const {
  return kRules.afterFund(*getItems(), getItems()->getGross(inPln), inPln);
}

void InvoiceRR::setOptionalColumns(platform::Report* report, bool fundKind) {
  setRROptionalColumns(report, *getItems(), printOptions(), fundKind);
}

std::pair<bool, QString> InvoiceRR::prepare(OutputMode mode) {
  return prepareRRPrintout(*this, true, kRules, mode);
}

bool InvoiceRR::load(const QString& number, bool warn) {
  if (!locate(number, warn)) return false;
  platform::Dataset* table = recordTable(DatasetKind::Zakupowe);
  if (!table) return false;
  IDocumentItems* items = getItems();
  try {
    const platform::Dataset& row = *table;
    // The stored number is kept, not the argument, and the item query below uses it.
    number_ = row.asString(QStringLiteral("NR_LUMENO"));
    items->setPaid(row.asDouble(QStringLiteral("WPLACONO")));
    items->setRemaining(row.asDouble(QStringLiteral("POZOSTALO")));
    currency& money = items->getCurrency();
    money.setCode(row.asString(QStringLiteral("WALUTA")));
    money.setTableNumber(row.asString(QStringLiteral("KURSZ")));
    money.setRate(row.asDouble(QStringLiteral("KURS")));
    money.setDate(row.asString(QStringLiteral("KURS_DATA")));
    items->setZaplacona(int(row.asInteger(QStringLiteral("ZAPLACONA"))));
    // Case and outer spaces do not matter; a text other than "brutto", also an empty one, means
    // net prices (0).
    items->setPriceMode(row.asString(QStringLiteral("LICZOD")).trimmed().toLower() == QStringLiteral("brutto") ? 1 : 0);
    items->setExemption(int(row.asInteger(QStringLiteral("TYP_ZWOLNIENIA"))),
                        row.asString(QStringLiteral("PODSTAWA_ZWOLNIENIA")));
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("InvoiceRR::load"), e);
    return false;
  }
  items->loadFromSql(QStringLiteral("SELECT * FROM POZYCJE_ZAK WHERE NR_LUMENO = ? ORDER BY LP"), {number_});
  return true;
}
