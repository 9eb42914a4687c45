/*
 * Reads a stored advance invoice into plain data and puts that data into an issue tab, from which
 * the chain can be continued. Reading and applying are separate steps: readAdvanceTakeOver gives
 * either a complete set or nothing, and applyAdvanceTakeOver needs no database access of its own.
 * The chain sum gets each link through a function, for which storedAdvanceLink supplies the stored
 * rows.
 */
#include "documents/advance/AdvanceTakeOver.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "documents/advance/FakturaZal.h"
#include "documents/issuing/ReopenRules.h"
#include "documents/parts/DecimalPlaces.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <QSet>

void applyAdvanceTakeOver(const AdvanceTakeOver& data, QString& previousAdvanceNumber, IAdvanceTakeOverTarget& tab) {
  // The earlier payments stay at zero while the parties, currency and items are replaced, so
  // nothing worked out in between counts a sum from before. The new sum goes in after the payment,
  // and the items are confirmed last, with all values in place.
  tab.setPaidBefore(0.0);
  previousAdvanceNumber = data.number;
  tab.applySeller(data.sellerIdent);
  tab.applyPurchaser(data.purchaserIdent);
  tab.setHeader(data.header);
  tab.setCurrency(data.currency, data.rate);
  tab.setExemption(data.exemptionKind, data.exemptionBasis);
  tab.replaceItems(data.items);
  // What was still open becomes the payment offered: with 700 remaining and 300 paid on the chain,
  // the tab gets 700 as paid and 300 as paid before.
  tab.setPaid(data.remaining);
  tab.setPaidBefore(data.paidOnChain);
  tab.confirmItems();
}

// Adds up the payments from number back to the start of the chain, number included, unlike
// fakturaZal::sumEarlierPayments. Payments of 100, 50 and 30 give 180 for the third invoice.
// Meeting leftOut ends the walk, so with the second invoice left out the sum is 30, and the first
// is not reached.
double sumChainPayments(const QString& number,
                        const std::function<std::optional<AdvanceChainLink>(const QString&)>& find,
                        const QString& leftOut) {
  double sum = 0;
  QSet<QString> visited;
  if (!leftOut.trimmed().isEmpty()) visited.insert(leftOut.trimmed());
  // A number already visited ends the loop, so an invoice naming itself is counted once and
  // looping links cannot run on.
  for (QString cursor = number.trimmed(); !cursor.isEmpty() && !visited.contains(cursor);) {
    visited.insert(cursor);
    const std::optional<AdvanceChainLink> link = find(cursor);
    if (!link) break;
    sum += link->paid;
    cursor = link->predecessor.trimmed();
  }
  return roundTo(sum, 2);
}

double advanceUnitGross(double gross, double quantity, int precisionCode) {
  return reopenrules::unitGross(gross, quantity, precisionCode);
}

namespace {

// Trimmed because Firebird pads CHAR values with spaces, which would get in the way when idents
// and numbers are compared.
QString text(const platform::Dataset& row, const char* column) {
  return row.asString(QString::fromLatin1(column)).trimmed();
}

}  // namespace

// Empty when no row has the number, which ends the walk in sumChainPayments.
std::optional<AdvanceChainLink> storedAdvanceLink(const QString& number) {
  std::optional<AdvanceChainLink> link;
  forEachRow(QStringLiteral("SELECT NR_F_ZAL, NR_POD, WPLACONO FROM LUMENO_ZAL WHERE NR_F_ZAL = ?"), {number},
             [&](platform::Dataset& row) {
               link = AdvanceChainLink{text(row, "NR_F_ZAL"), text(row, "NR_POD"), row.asDouble(QStringLiteral("WPLACONO"))};
             });
  return link;
}

namespace {

AdvanceItemRow readItem(const platform::Dataset& row, int precisionCode) {
  AdvanceItemRow item;
  item.lp = static_cast<int>(row.asInteger(QStringLiteral("LP")));
  item.name = row.asString(QStringLiteral("NAZWA"));
  item.quantity = row.asDouble(QStringLiteral("ILOSC"));
  item.vat = text(row, "VAT");
  item.unit = row.asString(QStringLiteral("JM"));
  item.net = row.asDouble(QStringLiteral("NETTO"));
  item.netUnit = row.asDouble(QStringLiteral("NETTO_JEDN"));
  item.vatAmount = row.asDouble(QStringLiteral("KWOTAVAT"));
  item.gross = row.asDouble(QStringLiteral("BRUTTO"));
  // Derived from the line's gross and quantity at the given precision, unlike the net unit price,
  // which is read from the row.
  item.grossUnit = advanceUnitGross(item.gross, item.quantity, precisionCode);
  item.pkwiu = row.asString(QStringLiteral("PKWIU"));
  item.classification = row.asString(QStringLiteral("KLASA"));
  item.discount = row.asDouble(QStringLiteral("RABATPR"));
  item.description = row.asString(QStringLiteral("OPIS"));
  return item;
}

}  // namespace

std::optional<AdvanceTakeOver> readAdvanceTakeOver(const QString& number, bool warn) {
  // Moves the shared table to the invoice; the fields below are read from that current row, so
  // nothing may move it in between.
  if (!fakturaZal::locate(number, warn)) return std::nullopt;
  const platform::Dataset* row = recordTable(DatasetKind::Lumeno_zal);
  if (!row) return std::nullopt;
  AdvanceTakeOver data;
  data.number = text(*row, "NR_F_ZAL");
  data.sellerIdent = text(*row, "ID_SPRZEDAWCY");
  data.purchaserIdent = text(*row, "ID_KONTRAHENTA");
  data.header.paymentDate = row->asDateTime(QStringLiteral("DATA_PL")).date();
  data.header.deliveryDate = row->asDateTime(QStringLiteral("DATA_SP")).date();
  data.header.paymentTerm = row->asString(QStringLiteral("TERMIN_PL"));
  data.header.paymentForm = row->asString(QStringLiteral("FORMA_PL"));
  data.header.order = row->asString(QStringLiteral("ZAMOWIENIE"));
  data.header.deliveryMonth = row->asInteger(QStringLiteral("MIES_SP")) != 0;
  data.header.placeOfIssue = row->asString(QStringLiteral("MIEJSCE_WYST"));
  data.currency = text(*row, "WALUTA");
  data.rate = text(*row, "KURS");
  data.exemptionKind = static_cast<int>(row->asInteger(QStringLiteral("TYP_ZWOLNIENIA")));
  data.exemptionBasis = row->asString(QStringLiteral("PODSTAWA_ZWOLNIENIA"));
  data.remaining = row->asDouble(QStringLiteral("POZOSTALO"));

  const int precision = getDecimalPlaces();
  const bool read = forEachRow(QStringLiteral("SELECT * FROM WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ? ORDER BY LP"),
                               {data.number},
                               [&](platform::Dataset& item) { data.items.append(readItem(item, precision)); });
  // A failed items query gives up the whole take-over, since a partly read list would replace the
  // items in the tab.
  if (!read) return std::nullopt;
  // Nothing is left out here: the invoice taken over is itself an earlier one for its
  // continuation, so its payment belongs in the sum.
  data.paidOnChain = sumChainPayments(data.number, storedAdvanceLink);
  return data;
}
