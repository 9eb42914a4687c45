/*
 * Turns the rows selected in a document grid into calls of the envelope dialogs. A single row
 * passes only its seller and purchaser keys on; for several rows the records are loaded here and
 * collected as sender and receiver pairs. Rows that fail to load are gathered on the way and
 * reported before the dialog opens.
 */
#include "mainwindow/archive/ArchiveEnvelopes.h"

#include "core/memory/SmartClass.h"
#include "core/messages/Messages.h"
#include "mainwindow/archive/IArchiveDialogs.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QStringList>
#include <QTableView>

namespace {

// Both paths read these columns, so the dataset of a grid passed to printEnvelopes must have them.
const QString kSellerColumn = QStringLiteral("Id_Sprzedawcy");
const QString kPurchaserColumn = QStringLiteral("Id_kontrahenta");

// The pair of the current row, or none when its seller or purchaser cannot be read.
bool fillPair(const platform::Dataset& row, Vendor& seller, Purchaser& purchaser, Envelope::Pair& pair) {
  // Only the answer 1 counts as a loaded seller. The pair is filled after both loads have
  // succeeded, so a rejected row never leaves it half filled.
  if (seller.load(row.asString(kSellerColumn), false) != 1) return false;
  if (!purchaser.load(row.asString(kPurchaserColumn), false)) return false;
  seller.fillEnvelopeSender(pair.sender);
  purchaser.fillEnvelopePerson(pair.receiver);
  return true;
}

}  // namespace

void printEnvelopes(QTableView* grid, const QString& numberColumn, IArchiveDialogs& dialogs) {
  platform::DataGrid* helper = grid ? platform::DataGrid::of(grid) : nullptr;
  platform::Dataset* rows = helper ? helper->dataset() : nullptr;
  const int selected = rows && rows->isOpen() ? helper->selectedCount() : 0;
  // A missing grid, helper or dataset and a closed dataset all give a count of 0, and the short
  // circuit then keeps rows from being dereferenced.
  if (selected == 0 || !rows->hasCurrentRow()) {
    showMessageById(89);
    return;
  }
  // This path reads the dataset's current row without moving to the selected one, so it relies on
  // the two being the same.
  if (selected == 1) {
    dialogs.envelope(rows->asString(kSellerColumn), rows->asString(kPurchaserColumn), QStringLiteral("-- wszyscy --"));
    return;
  }
  // One seller and one purchaser object serve all rows and are loaded anew for each.
  const SmartRef<Vendor> seller = SmartRef<Vendor>::adopt(new Vendor());
  const SmartRef<Purchaser> purchaser = SmartRef<Purchaser>::adopt(new Purchaser());
  Envelope::PersonsList envelopes;
  QStringList skipped;
  for (const int row : helper->selectedRows()) {
    // The loads and the number of a skipped document read the current row, so the move must come
    // first. The dataset stays on the last row visited.
    rows->moveTo(row);
    Envelope::Pair pair;
    if (fillPair(*rows, *seller, *purchaser, pair))
      envelopes.push_back(std::move(pair));
    else
      skipped << rows->asString(numberColumn).trimmed();
  }
  // An envelope with empty address lines would go out unnoticed: the user learns which
  // documents were left out and why.
  if (!skipped.isEmpty())
    showMessageBox(MessageType::Warning,
                   QStringLiteral("Pominięto dokumenty, których sprzedawcy lub nabywcy nie ma w bazie:\n") +
                       skipped.join(QStringLiteral(", ")));
  // When every row was skipped, the warning is all the user sees and no empty dialog opens.
  if (!envelopes.empty()) dialogs.envelopeList(std::move(envelopes));
}
