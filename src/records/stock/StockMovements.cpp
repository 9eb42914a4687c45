// The stock movements of a whole document: every tracked card named by an item.

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/stock/IStockItems.h"
#include "records/wares/Ware.h"

#include <algorithm>
#include <vector>

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassWare");
// Stock is stored with four decimals.
constexpr int kStockPrecision = 4;

// One move of one card: what is added to its stock (negative: taken out).
struct StockMove {
  QString ident;
  double change;
};

// The moves of the items (operation 0 puts back, 1 takes out) onto their tracked cards;
// cards not found and untracked cards (minimum -1) are left alone.
void addMoves(const IStockItems& items, int operation, std::vector<StockMove>& moves) {
  if (operation != 0 && operation != 1) return;
  for (int i = 0; i < items.stockItemCount(); ++i) {
    const std::optional<Ware::Found> card = Ware::lookUp(items.stockItemIdent(i), items.stockItemName(i));
    if (!card || card->minimum == -1) continue;
    const double quantity = roundTo(items.stockItemQuantity(i), kStockPrecision);
    moves.push_back({card->ident, operation == 0 ? quantity : -quantity});
  }
}

// Each move is one statement relative to the stored stock, never below zero: a sale another
// program stored meanwhile stays counted, and the card stays locked until the unit ends.
bool applyMoves(std::vector<StockMove> moves, BusinessWork& work) {
  // Every unit locks the cards in the same order (a card's own moves keep theirs), so two
  // documents saved at once never wait for each other's cards crosswise.
  std::stable_sort(moves.begin(), moves.end(), [](const StockMove& a, const StockMove& b) { return a.ident < b.ident; });
  for (const StockMove& move : moves) {
    std::vector<QVariant> before;
    if (!work.runForRow(QStringLiteral("UPDATE TOWARY SET MAGAZYN = MAXVALUE(COALESCE(MAGAZYN, 0) + ?, 0) "
                                       "WHERE IDENT = ? RETURNING OLD.MAGAZYN"),
                        {move.change, move.ident}, before))
      return false;
    // A card removed meanwhile has no stock to move.
    if (before.empty()) continue;
    // Told once the unit has ended: the box waits for the user, the locked cards must not.
    if (roundTo(before.front().toDouble() + move.change, kStockPrecision) < 0)
      work.afterCommit([] { showMessageById(100); });
  }
  return true;
}

// The moves as a unit of their own; the wares lists show the new stock.
void applyAlone(std::vector<StockMove> moves) {
  if (moves.empty()) return;
  BusinessWork work;
  if (applyMoves(std::move(moves), work) && work.commit())
    rereadRecords(DatasetKind::Towary, kSource, QStringLiteral("Ware::updateStock"));
}

}  // namespace

void Ware::updateStock(const IStockItems& items, int operation) {
  if (!isWarehouseMode()) return;
  std::vector<StockMove> moves;
  addMoves(items, operation, moves);
  applyAlone(std::move(moves));
}

void Ware::exchangeStock(const IStockItems& oldItems, const IStockItems& newItems) {
  if (!isWarehouseMode()) return;
  std::vector<StockMove> moves;
  addMoves(oldItems, 0, moves);
  addMoves(newItems, 1, moves);
  applyAlone(std::move(moves));
}

bool Ware::updateStock(const IStockItems& items, int operation, BusinessWork& work) {
  if (!isWarehouseMode()) return true;
  std::vector<StockMove> moves;
  addMoves(items, operation, moves);
  return applyMoves(std::move(moves), work);
}

bool Ware::exchangeStock(const IStockItems& oldItems, const IStockItems& newItems, BusinessWork& work) {
  if (!isWarehouseMode()) return true;
  std::vector<StockMove> moves;
  // The old items come back before the new ones leave, card by card.
  addMoves(oldItems, 0, moves);
  addMoves(newItems, 1, moves);
  return applyMoves(std::move(moves), work);
}
