#include "documents/release/ReleaseRemoval.h"

#include "documents/archive/ArchiveDeletion.h"
#include "documents/archive/ArchiveTabs.h"

bool deleteReleaseNotes(const QStringList& numbers) {
  // The invoice the notes went into took over their stock movement.
  return !deleteArchivedDocuments(archivetab::Release, numbers, StockOnDeletion::Kept).failed;
}
