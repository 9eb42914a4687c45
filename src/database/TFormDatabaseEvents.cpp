// The data module's dataset events: the lists of the archive tabs show the current
// document's paid state and items, the device and vehicle lists their orders, and the
// working items recompute what depends on a changed column. The main window is reached
// through IDataModuleEvents only.

#include "database/TFormDatabase.h"

#include "core/convert/Converter.h"
#include "database/DataModuleEvents.h"
#include "database/DatabaseHooks.h"
#include "database/payments/InvoicePayment.h"
#include "platform/firebird/FbError.h"
#include "platform/util/ScopeExit.h"

#include <algorithm>

using platform::Dataset;

namespace {

// What a document list's handler loads: the item table, its key column and the column of
// the list that holds the document's number.
struct DocumentList {
  DatasetKind kind;
  bool paidBox;
  const char* itemTable;
  const char* keyColumn;
  const char* numberColumn;
};

constexpr DocumentList kDocumentLists[] = {
    {DatasetKind::Lumeno, true, "WYST_POZYCJE", "NR_LUMENO", "NR_LUMENO"},
    {DatasetKind::Zakupowe, true, "POZYCJE_ZAK", "NR_LUMENO", "NR_LUMENO"},
    {DatasetKind::Lumeno_zal, true, "WYST_POZYCJE_ZAL", "NR_F_ZAL", "NR_F_ZAL"},
    {DatasetKind::Lumeno_proforma, true, "WYST_POZYCJE_PROFORMA", "NR_F_PROFORMA", "NR_F_PROFORMA"},
    {DatasetKind::Lumeno_expo, true, "WYST_POZYCJE_EXPO", "NR_F_EXPO", "NR_F_EXPO"},
    {DatasetKind::Lumeno_zagr, true, "WYST_POZYCJE_ZAGR", "NR_LUMENO", "NR_LUMENO"},
    {DatasetKind::Lumeno_koryg, false, "WYST_POZYCJE_KORYG", "NR_F_KORYG", "NR_F_KORYG"},
    {DatasetKind::Lumeno_koryg_RR, false, "WYST_POZYCJE_KORYG_RR", "NR_F_KORYG", "NR_F_KORYG"},
    {DatasetKind::Zlecenia, true, "POZYCJE_ZLECENIA", "NR_LUMENO", "NR_LUMENO"},
    {DatasetKind::Lumeno_zbiorcze, true, "POZYCJE_ZBIORCZE", "NR_LUMENO", "NR_LUMENO"},
    // A correcting note shows the items of the invoice it corrects, a cash receipt those of
    // the invoice it pays.
    {DatasetKind::Noty, false, "WYST_POZYCJE", "NR_LUMENO", "NR_LUMENO"},
    {DatasetKind::KP, false, "WYST_POZYCJE", "NR_LUMENO", "FAKTURA"},
};

// The two VAT RR kinds of purchase rows.
constexpr int kRrPurchaseKinds[] = {32, 33};

const DocumentList& documentList(DatasetKind kind) {
  for (const DocumentList& list : kDocumentLists)
    if (list.kind == kind) return list;
  throw platform::DatabaseError(QStringLiteral("No document list of kind %1").arg(kindNumber(kind)));
}

// Values of the list's current row. A list without rows reads every column as empty (0,
// the empty text), as the original's fields did; a column the list lacks is an error.
bool hasRow(const Dataset& list) { return list.isOpen() && list.hasCurrentRow(); }

void requireField(const Dataset& list, const QString& field) {
  if (list.isOpen() && !list.hasField(field))
    throw platform::DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(list.name(), field));
}

qint64 integerOf(const Dataset& list, const QString& field) {
  requireField(list, field);
  return hasRow(list) ? list.asInteger(field) : 0;
}

double numberOf(const Dataset& list, const QString& field) {
  requireField(list, field);
  return hasRow(list) ? list.asDouble(field) : 0.0;
}

QString textOf(const Dataset& list, const QString& field) {
  requireField(list, field);
  return hasRow(list) ? list.asString(field) : QString();
}

}  // namespace

void TFormDatabase::wireEvents() {
  using Handler = void (TFormDatabase::*)(Dataset&);
  const std::pair<DatasetKind, Handler> handlers[] = {
      {DatasetKind::Lumeno, &TFormDatabase::Q_LumenoAfterScroll},
      {DatasetKind::Zakupowe, &TFormDatabase::Q_ZakupoweAfterScroll},
      {DatasetKind::Lumeno_zal, &TFormDatabase::Q_Lumeno_zalAfterScroll},
      {DatasetKind::Lumeno_proforma, &TFormDatabase::Q_Lumeno_proformaAfterScroll},
      {DatasetKind::Lumeno_expo, &TFormDatabase::Q_Lumeno_expoAfterScroll},
      {DatasetKind::Lumeno_zagr, &TFormDatabase::Q_ZagraniczneAfterScroll},
      {DatasetKind::Lumeno_koryg, &TFormDatabase::Q_Lumeno_korygAfterScroll},
      {DatasetKind::Lumeno_koryg_RR, &TFormDatabase::Q_Lumeno_koryg_RRAfterScroll},
      {DatasetKind::Zlecenia, &TFormDatabase::Q_ZleceniaAfterScroll},
      {DatasetKind::Lumeno_zbiorcze, &TFormDatabase::Q_Lumeno_zbiorczeAfterScroll},
      {DatasetKind::Tocarra, &TFormDatabase::Q_TocarraAfterScroll},
      {DatasetKind::Pojazd, &TFormDatabase::Q_PojazdAfterScroll},
      {DatasetKind::Noty, &TFormDatabase::Q_NotyAfterScroll},
      {DatasetKind::KP, &TFormDatabase::Q_KPAfterScroll},
  };
  for (const auto& [kind, handler] : handlers)
    getQuery(kind)->afterScroll = [this, handler = handler](Dataset& list) { (this->*handler)(list); };
  dataset(QStringLiteral("pozycje"))->onFieldChange = [this](Dataset&, const QString& field) {
    DS_pozycjeDataChange(field);
  };
}

// ---- the lists ------------------------------------------------------------------------------

void TFormDatabase::documentListScrolled(DatasetKind kind, Dataset& list) {
  const DocumentList& entry = documentList(kind);
  bool paid = false;
  if (entry.paidBox) {
    // A document's ZAPLACONA is 0 when it is paid.
    paid = integerOf(list, QStringLiteral("ZAPLACONA")) == 0;
    if (events_) events_->showPaidState(kind, paid);
  }
  if (kind == DatasetKind::Zlecenia && events_)
    events_->showOrderSellerInfo(textOf(list, QStringLiteral("INFOSPRZEDAWCA")));
  loadPositions(QString::fromLatin1(entry.itemTable), QString::fromLatin1(entry.keyColumn),
                textOf(list, QString::fromLatin1(entry.numberColumn)));
  if (kind == DatasetKind::Lumeno && events_) {
    // The invoice's stored corrections change what it owes; cash receipts not yet booked
    // into WPLACONO and POZOSTALO count too. Corrections that cannot be read leave both
    // amounts unsaid rather than wrong.
    const std::optional<double> corrections =
        hasRow(list) ? storedCorrectionsOf(textOf(list, QStringLiteral("NR_LUMENO"))) : std::optional<double>(0.0);
    if (!corrections) {
      events_->showPaidAmounts(QString(), QString());
    } else {
      InvoiceAccount account;
      account.paidFlag = paid;
      account.gross = numberOf(list, QStringLiteral("BRUTTO"));
      account.booked = numberOf(list, QStringLiteral("WPLACONO"));
      account.left = numberOf(list, QStringLiteral("POZOSTALO"));
      account.cash = numberOf(list, QStringLiteral("WPLACONO_KP"));
      account.corrections = *corrections;
      const InvoicePayment payment = invoicePayment(account);
      events_->showPaidAmounts(formatFixed(payment.paid, 2), formatFixed(payment.remaining, 2));
    }
  }
  if (kind == DatasetKind::Zakupowe && events_) {
    const qint64 documentKind = integerOf(list, QStringLiteral("RODZAJ"));
    events_->showPurchaseRrButtons(std::find(std::begin(kRrPurchaseKinds), std::end(kRrPurchaseKinds), documentKind) !=
                                   std::end(kRrPurchaseKinds));
  }
}

void TFormDatabase::Q_LumenoAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Lumeno, list); }
void TFormDatabase::Q_ZakupoweAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Zakupowe, list); }
void TFormDatabase::Q_Lumeno_zalAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Lumeno_zal, list); }
void TFormDatabase::Q_Lumeno_proformaAfterScroll(Dataset& list) {
  documentListScrolled(DatasetKind::Lumeno_proforma, list);
}
void TFormDatabase::Q_Lumeno_expoAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Lumeno_expo, list); }
void TFormDatabase::Q_ZagraniczneAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Lumeno_zagr, list); }
void TFormDatabase::Q_Lumeno_korygAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Lumeno_koryg, list); }
void TFormDatabase::Q_Lumeno_koryg_RRAfterScroll(Dataset& list) {
  documentListScrolled(DatasetKind::Lumeno_koryg_RR, list);
}
void TFormDatabase::Q_ZleceniaAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Zlecenia, list); }
void TFormDatabase::Q_Lumeno_zbiorczeAfterScroll(Dataset& list) {
  documentListScrolled(DatasetKind::Lumeno_zbiorcze, list);
}
void TFormDatabase::Q_NotyAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::Noty, list); }
void TFormDatabase::Q_KPAfterScroll(Dataset& list) { documentListScrolled(DatasetKind::KP, list); }

void TFormDatabase::Q_TocarraAfterScroll(Dataset& list) {
  const QString device = textOf(list, QStringLiteral("NR"));
  if (events_) events_->showOrders(device);
}

void TFormDatabase::Q_PojazdAfterScroll(Dataset& list) {
  const QString vehicle = textOf(list, QStringLiteral("NR_REJ"));
  if (events_) events_->showOrders(vehicle);
}

// ---- the working items --------------------------------------------------------------------

void TFormDatabase::DS_pozycjeDataChange(const QString& field) {
  if (field.isEmpty() || !itemChange_) return;
  // The values written below must not raise the event again. The switch comes back however
  // the handling ends: left off, no item would ever be recomputed again in this run.
  itemChange_ = false;
  const platform::ScopeExit switchBack([this] { itemChange_ = true; });
  Dataset& items = *dataset(QStringLiteral("pozycje"));
  const QString column = field.trimmed().toUpper();
  if (column == QLatin1String("ILOSC") || column == QLatin1String("NAZWA")) {
    checkItemStock(items);
    recalculateDocument();
  } else if (column == QLatin1String("NETTO")) {
    items.setValue(QStringLiteral("NETTO_JEDN"),
                   safeDivide(items.asDouble(QStringLiteral("NETTO")), items.asDouble(QStringLiteral("ILOSC"))));
    recalculateDocument();
  } else if (column == QLatin1String("BRUTTO")) {
    items.setValue(QStringLiteral("BRUTTO_JEDN"),
                   safeDivide(items.asDouble(QStringLiteral("BRUTTO")), items.asDouble(QStringLiteral("ILOSC"))));
    recalculateDocument();
  } else if (column == QLatin1String("VAT") || column == QLatin1String("NETTO_JEDN") ||
             column == QLatin1String("BRUTTO_JEDN")) {
    recalculateDocument();
  } else if (column == QLatin1String("RABATPR")) {
    if (events_) events_->applyDiscountToCurrent();
    recalculateDocument();
  } else if (items.state() == platform::DatasetState::Insert) {
    // Any other column typed into a new row confirms the item.
    if (events_) events_->confirmItem();
  }
}

void TFormDatabase::checkItemStock(Dataset& items) {
  const auto& check = databaseHooks().checkItemStock;
  if (!events_ || !check || !events_->itemsTakeStock()) return;
  const std::optional<double> allowed = check(items.asString(QStringLiteral("IDENT")),
                                              items.asString(QStringLiteral("NAZWA")),
                                              items.asDouble(QStringLiteral("ILOSC")));
  if (allowed) items.setValue(QStringLiteral("ILOSC"), *allowed);
}

void TFormDatabase::recalculateDocument() {
  if (events_) events_->recalculateDocument();
}
