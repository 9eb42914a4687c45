#include "documents/corrections/RrCorrectionRemoval.h"

#include "records/classification/DocumentTypes.h"
#include "records/common/BusinessWork.h"
#include "records/numbering/Numeration.h"

#include <stdexcept>

namespace {

constexpr int kRrCorrection = 3;

}  // namespace

void deleteRrCorrection(const QString& number) {
  BusinessWork work;
  if (!work.run(QStringLiteral("DELETE FROM WYST_POZYCJE_KORYG_RR WHERE NR_F_KORYG = ?"), {number}) ||
      !work.run(QStringLiteral("DELETE FROM LUMENO_KORYG_RR WHERE NR_F_KORYG = ?"), {number}) || !work.commit())
    throw std::runtime_error("the RR correction " + number.toStdString() + " could not be deleted");
}

void rollBackRrCorrectionNumbers() {
  // Only the correction kind picks the counter; every other field stays zero.
  DocumentTypes rrCorrection{};
  rrCorrection.correction = kRrCorrection;
  Numeration numbering;
  numbering.rollBackCounters({rrCorrection});
}
