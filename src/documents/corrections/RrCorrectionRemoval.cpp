/*
 * Removes a stored RR correction and, as a separate step, winds its number counters back. Deleting
 * does not touch the counters, so the roll-back belongs after the deletions, when their numbers
 * are no longer in use.
 */
#include "documents/corrections/RrCorrectionRemoval.h"

#include "documents/base/DocumentRemoval.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/BusinessWork.h"
#include "records/numbering/Numeration.h"

#include <stdexcept>

namespace {

constexpr int kRrCorrection = 3;

}  // namespace

void deleteRrCorrection(const QString& number) {
  BusinessWork work;
  deleteDocumentRows(work, {"LUMENO_KORYG_RR", "WYST_POZYCJE_KORYG_RR", "NR_F_KORYG"}, number);
  // Leaving by an exception before this commit succeeds keeps both tables as they were.
  if (!work.commit()) throw std::runtime_error("the RR correction " + number.toStdString() + " could not be deleted");
}

void rollBackRrCorrectionNumbers() {
  // Only the correction kind picks the counter; every other field stays zero.
  DocumentTypes rrCorrection{};
  rrCorrection.correction = kRrCorrection;
  Numeration numbering;
  numbering.rollBackCounters({rrCorrection});
}
