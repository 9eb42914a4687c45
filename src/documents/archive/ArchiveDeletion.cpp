/*
 * Deletes stored documents of nine archive sub-tabs by one common routine driven by the rows of
 * kTables. For each number it tests the refusals, reads the stored kind, and then removes links,
 * stock movement and rows in a single unit of work. Units are committed one by one, so a later
 * failure does not bring back documents already deleted. Helpers report a failed read or write by
 * throwing, and deleteArchivedDocuments catches it, ends the run and fills the outcome. The
 * counters step back only after the loop, when the deleted rows are gone.
 */
#include "documents/archive/ArchiveDeletion.h"

#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "documents/advance/FakturaZal.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/archive/MergedNotes.h"
#include "documents/base/DocumentRemoval.h"
#include "documents/corrections/ISalesCorrectionDocument.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/items/ADocumentItems.h"
#include "documents/notes/CorrectingNote.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/wares/Ware.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\ArchiveDeletion");

// What stands in the way of deleting a document.
enum class Refusal { None, Correction, Continuation, CashReceipt, CorrectingNote, RrCorrection };

// Which numbering counter a deletion steps back.
enum class Counter { None, KindOfRow, Fixed };

// What the document's save did to the stock, and so what its deletion undoes.
enum class Stock { Untouched, ByKindOfRow, TakenOut, PutBack };

// The fixed table of the sub-tabs: the only table and column names the statements use.
struct DeletionTable {
  // An archivetab value; tableOf finds the row by it, so it has to be unique in the table.
  int subTab;
  DatasetKind dataset;
  const char* headerTable;
  const char* numberColumn;
  const char* itemTable;  // null: the document has no item rows
  const char* itemColumn;
  // Tested from left to right, and the first one that holds supplies the message; None fills the
  // unused places.
  std::array<Refusal, 3> refusals;
  Counter counter;
  // Read only with Counter::Fixed; the rows with another counter carry 0 here without meaning kind
  // 0.
  int kind;      // the counter's kind when fixed
  int proForma;  // the pro-forma flag of that kind
  Stock stock;
};

using R = Refusal;
// The advance row, for example, refuses first for a continuation (168) and then for a correction
// (167), steps back the counter of kind 6, and puts its items back into the stock. A new sub-tab
// needs a row here and the array size raised.
constexpr std::array<DeletionTable, 9> kTables{{
    {archivetab::Basic, DatasetKind::Lumeno, "LUMENO", "NR_LUMENO", "WYST_POZYCJE", "NR_LUMENO",
     {R::Correction, R::CashReceipt, R::CorrectingNote}, Counter::KindOfRow, 0, 0, Stock::ByKindOfRow},
    {archivetab::Release, DatasetKind::Lumeno_zbiorcze, "ZBIORCZE", "NR_LUMENO", "POZYCJE_ZBIORCZE", "NR_LUMENO",
     {R::None, R::None, R::None}, Counter::None, 0, 0, Stock::TakenOut},
    {archivetab::ProForma, DatasetKind::Lumeno_proforma, "LUMENO_PROFORMA", "NR_F_PROFORMA", "WYST_POZYCJE_PROFORMA",
     "NR_F_PROFORMA", {R::None, R::None, R::None}, Counter::Fixed, 0, 1, Stock::Untouched},
    {archivetab::Purchase, DatasetKind::Zakupowe, "ZAKUPOWE", "NR_LUMENO", "POZYCJE_ZAK", "NR_LUMENO",
     {R::RrCorrection, R::CorrectingNote, R::None}, Counter::Fixed, 11, 0, Stock::PutBack},
    {archivetab::Corrections, DatasetKind::Lumeno_koryg, "LUMENO_KORYG", "NR_F_KORYG", "WYST_POZYCJE_KORYG",
     "NR_F_KORYG", {R::None, R::None, R::None}, Counter::Fixed, 254, 0, Stock::Untouched},
    {archivetab::Advance, DatasetKind::Lumeno_zal, "LUMENO_ZAL", "NR_F_ZAL", "WYST_POZYCJE_ZAL", "NR_F_ZAL",
     {R::Continuation, R::Correction, R::None}, Counter::Fixed, 6, 0, Stock::TakenOut},
    {archivetab::Export, DatasetKind::Lumeno_expo, "LUMENO_EXPO", "NR_F_EXPO", "WYST_POZYCJE_EXPO", "NR_F_EXPO",
     {R::None, R::None, R::None}, Counter::Fixed, 12, 0, Stock::TakenOut},
    {archivetab::CorrectingNotes, DatasetKind::Noty, "LUMENO_NOTY", "NR_NOTY", nullptr, nullptr,
     {R::None, R::None, R::None}, Counter::Fixed, 18, 0, Stock::Untouched},
    {archivetab::Foreign, DatasetKind::Lumeno_zagr, "LUMENO_ZAGR", "NR_LUMENO", "WYST_POZYCJE_ZAGR", "NR_LUMENO",
     {R::None, R::None, R::None}, Counter::Fixed, 31, 0, Stock::TakenOut},
}};

// Null tells the callers that the sub-tab is unknown; otherwise the pointer leads into the
// constant table and stays valid.
const DeletionTable* tableOf(int subTab) {
  for (const DeletionTable& t : kTables)
    if (t.subTab == subTab) return &t;
  return nullptr;
}

QString text(const char* name) { return QString::fromLatin1(name); }

// The message of a refusal that holds for the number, 0 when it does not hold.
int refusalMessage(Refusal refusal, const QString& number) {
  // Each case asks the database anew, so the answer reflects what is stored at that moment.
  switch (refusal) {
    case Refusal::Correction: return ISalesCorrectionDocument::locateQuietly(number) ? 167 : 0;
    case Refusal::RrCorrection: return InvoiceRRCorrection::locateQuietly(number) ? 167 : 0;
    case Refusal::Continuation: return fakturaZal::hasContinuation(number) ? 168 : 0;
    case Refusal::CashReceipt:
      return DataAccessI::exists(QStringLiteral("SELECT 1 FROM KP WHERE FAKTURA = ?"), {number}) ? 169 : 0;
    case Refusal::CorrectingNote: return CorrectingNote::existsForInvoice(number) ? 170 : 0;
    case Refusal::None: return 0;
  }
  return 0;
}

// The kind stored with the document, when its header row is still there.
std::optional<int> storedKind(const DeletionTable& t, const QString& number) {
  std::optional<int> kind;
  // The kind matters only when the counter or the stock depends on it. Other sub-tabs select the
  // constant 1 under the same column name: the purchase tab runs SELECT 1 AS RODZAJ FROM ZAKUPOWE
  // WHERE NR_LUMENO = ?. The result then only proves that the row exists, and the 1 must not be
  // used as a kind.
  const bool withKind = t.counter == Counter::KindOfRow || t.stock == Stock::ByKindOfRow;
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(withKind ? QStringLiteral("RODZAJ") : QStringLiteral("1 AS RODZAJ"),
                               text(t.headerTable), text(t.numberColumn));
  // A failed read throws, so that it is not mistaken for a document that is no longer stored,
  // which gives an empty result.
  if (!forEachRow(sql, {number}, [&](platform::Dataset& q) { kind = int(q.asInteger(QStringLiteral("RODZAJ"))); }))
    throw std::runtime_error("the document " + number.toStdString() + " could not be read");
  return kind;
}

// The stock operation that undoes the document's save: 0 puts the quantities back, 1 takes
// them out; none when its save moved nothing.
std::optional<int> stockUndo(const DeletionTable& t, int kind) {
  // The operation is the reverse of the save: goods taken out by an invoice return with 0, goods
  // brought in by a purchase leave with 1.
  switch (t.stock) {
    case Stock::TakenOut: return 0;
    case Stock::PutBack: return 1;
    case Stock::ByKindOfRow: {
      // Only the kind is known from the stored row; the other type fields keep their defaults when
      // affectsStock decides.
      DocumentTypes types;
      types.kind = kind;
      if (affectsStock(types)) return 0;
      return std::nullopt;
    }
    case Stock::Untouched: return std::nullopt;
  }
  return std::nullopt;
}

StockItemsOf storedItems(const DeletionTable& t, const QString& number) {
  // Needs a sub-tab with an item table, which deleteOne tests first, and has to run while the item
  // rows still exist.
  StockItemsOf items;
  const QString sql = QStringLiteral("SELECT NAZWA, ILOSC FROM %1 WHERE %2 = ?").arg(text(t.itemTable), text(t.itemColumn));
  if (!forEachRow(sql, {number}, [&](platform::Dataset& q) {
        items.add(QString(), q.asString(QStringLiteral("NAZWA")), q.asDouble(QStringLiteral("ILOSC")));
      }))
    throw std::runtime_error("the items of " + number.toStdString() + " could not be read");
  return items;
}

// A goods-release note kept after its merge and the invoice that took it over hold one
// stock movement between them: while they are linked, deleting either moves no stock.
bool stockHeldByLinkedDocument(const DeletionTable& t, const QString& number) {
  // The same link is asked about from both ends: here by the note's number, below by the
  // invoice's.
  if (t.subTab == archivetab::Release) return noteStockHeldByInvoice(number);
  if (t.subTab == archivetab::Basic) return invoiceHoldsNotesStock(number);
  return false;
}

void forgetLinks(BusinessWork& work, const DeletionTable& t, const QString& number) {
  if (t.subTab == archivetab::Release) forgetNoteLinks(work, number);
  if (t.subTab == archivetab::Basic) forgetInvoiceLinks(work, number);
}

// One document in one unit of work; throws, with the unit undone, when any part fails.
void deleteOne(const DeletionTable& t, const QString& number, int kind, StockOnDeletion stock) {
  BusinessWork work;
  // The links are tested before forgetLinks removes them; in the other order the shared movement
  // would no longer be recognised and the stock would be moved. The parameter is a copy, so the
  // next document starts again with the caller's choice.
  if (stockHeldByLinkedDocument(t, number)) stock = StockOnDeletion::Kept;
  forgetLinks(work, t, number);
  if (t.itemTable) {
    // Stock moves only if the save moved some, the caller wants it back and warehouse mode is on.
    // The quantities are read from the item rows, so this stands before their deletion, and the
    // change joins the same unit of work.
    if (const std::optional<int> operation = stockUndo(t, kind);
        operation && stock == StockOnDeletion::MovedBack && Ware::isWarehouseMode())
      if (!Ware::updateStock(storedItems(t, number), *operation, work))
        throw std::runtime_error("the stock of " + number.toStdString() + " could not be moved back");
  }
  // One number column serves both header and items, since in kTables the two names are equal
  // wherever there is an item table. For correcting notes the item table is null.
  deleteDocumentRows(work, {t.headerTable, t.itemTable, t.numberColumn}, number);
  if (!work.commit()) throw std::runtime_error("the deletion of " + number.toStdString() + " could not be committed");
}

void addKind(std::vector<DocumentTypes>& kinds, int kind, int proForma) {
  // A kind is listed once however many documents had it: deleting kinds 0, 0 and 3 leaves two
  // entries.
  for (const DocumentTypes& k : kinds)
    if (k.kind == kind && k.proForma == proForma) return;
  DocumentTypes types;
  types.kind = kind;
  types.proForma = proForma;
  kinds.push_back(types);
}

}  // namespace

int deletionRefusal(int subTab, const QString& number) {
  const DeletionTable* t = tableOf(subTab);
  if (!t) return 0;
  // The order in the table decides which message the user sees when several refusals hold.
  for (Refusal refusal : t->refusals)
    if (const int message = refusalMessage(refusal, number)) return message;
  return 0;
}

DeletionOutcome deleteArchivedDocuments(int subTab, const QStringList& numbers, StockOnDeletion stock) {
  DeletionOutcome outcome;
  const DeletionTable* t = tableOf(subTab);
  if (!t) return outcome;
  std::vector<DocumentTypes> kinds;
  // The try encloses the whole loop, so the first exception ends the run and the remaining numbers
  // are not attempted.
  try {
    for (const QString& number : numbers) {
      // Tested just before each deletion, so earlier deletions of this run count. If advance B
      // continues A, the order B, A deletes both, while A, B refuses A and deletes B.
      if (const int message = deletionRefusal(subTab, number)) {
        showMessageById(message, number);
        outcome.refused << number;
        continue;
      }
      const std::optional<int> kind = storedKind(*t, number);
      // A number without a header row appears in neither list of the outcome.
      if (!kind) continue;
      deleteOne(*t, number, *kind, stock);
      outcome.deleted << number;
      // Added only after the deletion has been committed, so after a failure the kinds collected
      // so far are still right to step back.
      if (t->counter == Counter::KindOfRow) addKind(kinds, *kind, 0);
    }
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("deleteArchivedDocuments"), e);
    showMessageById(127);
    outcome.failed = true;
  }
  // A fixed kind does not depend on the deleted list: it is added even when every number was
  // refused or passed over, but not after a failure.
  if (t->counter == Counter::Fixed && !outcome.failed) addKind(kinds, t->kind, t->proForma);
  if (!kinds.empty()) {
    Numeration numeration;
    numeration.rollBackCounters(kinds);
    outcome.countersStepped = true;
  }
  // Reached after a failure too, because documents deleted before it have already left the table.
  rereadRecords(t->dataset, kSource, QStringLiteral("deleteArchivedDocuments"));
  return outcome;
}

bool renewsIssueNumber(int subTab, const DeletionOutcome& outcome, bool numberIsGenerated) {
  return subTab == archivetab::Basic && !outcome.deleted.isEmpty() && numberIsGenerated;
}
