/*
 * Keeps the links between goods-release notes and the invoices made from them, which tell a later
 * deletion whether the other document still holds the stock. Writes run in the caller's unit of
 * work and are not committed here, so they stand or fall with the caller's save or deletion. The
 * stock questions must be asked before the links are dropped, since they read the same rows.
 */
#include "documents/archive/MergedNotes.h"

#include "database/DataAccess.h"
#include "documents/base/DocumentRemoval.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"

#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\MergedNotes");
const StoredDocumentTables kNotes{"ZBIORCZE", "POZYCJE_ZBIORCZE", "NR_LUMENO"};

// Turns a failed statement into an exception, so a loop over several notes stops at the first
// failure.
void run(BusinessWork& work, const QString& sql, const QVariantList& params, const char* what) {
  if (!work.run(sql, params)) throw std::runtime_error(std::string("the merged notes could not be ") + what);
}

}  // namespace

void settleMergedNotes(BusinessWork& work, const QStringList& notes, const QString& invoice, bool deleteNotes) {
  for (const QString& note : notes) {
    if (deleteNotes) {
      // Drops the note's links to every invoice, not just the one being saved, so no link to the
      // deleted note remains.
      forgetNoteLinks(work, note);
      deleteDocumentRows(work, kNotes, note);
      continue;
    }
    // Once per note and invoice, and only for a note still stored.
    run(work,
        QStringLiteral("INSERT INTO ZBIORCZE_FAKTURY (NR_ZBIORCZEJ, NR_LUMENO) SELECT NR_LUMENO, ? FROM ZBIORCZE "
                       "WHERE NR_LUMENO = ? AND NOT EXISTS (SELECT 1 FROM ZBIORCZE_FAKTURY WHERE NR_ZBIORCZEJ = ? "
                       "AND NR_LUMENO = ?)"),
        {invoice, note, note, invoice}, "linked to their invoice");
  }
}

// Separate from settleMergedNotes because that leaves its changes uncommitted; the list should be
// read once the caller has committed.
void showSettledNotes() {
  rereadRecords(DatasetKind::Lumeno_zbiorcze, kSource, QStringLiteral("showSettledNotes"));
}

// The join makes a link count only while its invoice is still stored in LUMENO; a leftover link
// alone gives false.
bool noteStockHeldByInvoice(const QString& note) {
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM ZBIORCZE_FAKTURY L JOIN LUMENO F ON F.NR_LUMENO = L.NR_LUMENO "
                                            "WHERE L.NR_ZBIORCZEJ = ?"),
                             {note});
}

bool invoiceHoldsNotesStock(const QString& invoice) {
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM ZBIORCZE_FAKTURY L JOIN ZBIORCZE W ON W.NR_LUMENO = "
                                            "L.NR_ZBIORCZEJ WHERE L.NR_LUMENO = ?"),
                             {invoice});
}

void forgetNoteLinks(BusinessWork& work, const QString& note) {
  run(work, QStringLiteral("DELETE FROM ZBIORCZE_FAKTURY WHERE NR_ZBIORCZEJ = ?"), {note}, "unlinked");
}

void forgetInvoiceLinks(BusinessWork& work, const QString& invoice) {
  run(work, QStringLiteral("DELETE FROM ZBIORCZE_FAKTURY WHERE NR_LUMENO = ?"), {invoice}, "unlinked");
}
