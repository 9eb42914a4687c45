/*
 * Recognises the RR kinds and moves the older ones to their current codes by issue date and stored
 * data.
 */
#include "records/classification/RrKinds.h"

#include "database/DataAccess.h"
#include "records/classification/DocumentTypes.h"

bool isRrKind(int kind) { return kind == 5 || kind == 9 || kind == 32 || kind == 33; }

bool applyCurrentRrKind(DocumentTypes& types, const QDate& issueDate, bool olderRrStored) {
  if (!isRrKind(types.kind)) return false;
  // The limit is inclusive: 2017-01-01 keeps kind 5, 2017-01-02 gives 32.
  if (olderRrStored && issueDate <= QDate(2017, 1, 1)) return false;
  if (types.kind == 5) types.kind = 32;
  if (types.kind == 9) types.kind = 33;
  return true;
}

bool olderRrInvoicesStored() {
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM LUMENO WHERE (RODZAJ = 5 OR RODZAJ = 9)"));
}
