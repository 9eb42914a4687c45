#include "documents/issuing/IssueNumber.h"

#include "records/classification/DocumentTypes.h"
#include "records/numbering/Numeration.h"

QString refreshedNumber(Numeration& scheme, const DocumentTypes& types, const QDate& date,
                        const QString& purchaserIdent, const QString& sellerIdent) {
  // A counter set ahead (a numbering carried on from elsewhere) is the user's word; one
  // behind the stored documents would repeat a number, and outside the current period the
  // counter is not the period's.
  const QString counted = scheme.generateNumber(types, date, purchaserIdent, sellerIdent, false);
  if (scheme.isCurrentPeriod(date) && !scheme.numberExists(types, counted)) return counted;
  return scheme.generateNumber(types, date, purchaserIdent, sellerIdent, true);
}
