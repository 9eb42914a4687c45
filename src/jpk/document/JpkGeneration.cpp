/*
 * Takes one document through its steps in order, and names a file after its period.
 */
#include "jpk/document/JpkGeneration.h"

#include "core/messages/Messages.h"
#include "jpk/document/IJpkDocument.h"
#include "records/sellers/Vendor.h"

bool writeJpkFile(IJpkDocument& document, const QString& officeCode, const Vendor& vendor, const QString& fileName) {
  document.writeHeader(officeCode);
  // The || stops at the first failure, so content is not generated for a refused subject.
  if (!document.writeSubject(vendor) || !document.generateContent(vendor.getIdent())) {
    showMessageById(77);
    return false;
  }
  document.saveToFile(fileName);
  showMessageById(76);
  return true;
}

QString jpkFileName(const QString& prefix, const QDate& begin, const QDate& end) {
  // The order of the dates matters: 2026-12-01 to 2026-10-31 passes both day tests, and only the
  // comparison sends it to the day form.
  const bool wholeMonths = begin.day() == 1 && end.day() == end.daysInMonth() && begin <= end;
  QString period;
  if (wholeMonths && begin.year() == end.year() && begin.month() == end.month())
    period = begin.toString(QStringLiteral("yyyy_MM"));
  else if (wholeMonths)
    period = begin.toString(QStringLiteral("yyyy_MM")) + QLatin1Char('-') + end.toString(QStringLiteral("yyyy_MM"));
  else
    period = begin.toString(QStringLiteral("yyyy_MM_dd")) + QLatin1Char('-') + end.toString(QStringLiteral("yyyy_MM_dd"));
  return prefix + period + QStringLiteral(".xml");
}
