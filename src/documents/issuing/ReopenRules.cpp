/*
 * Small stateless rules that turn stored columns into what the issue tab shows, each depending on
 * its arguments alone. The chain walk reaches storage only through the find callback it is given.
 */
#include "documents/issuing/ReopenRules.h"

#include "core/convert/Converter.h"
#include "documents/advance/AdvanceTakeOver.h"

namespace reopenrules {

QString paymentTermAfterReopen(const QString& storedTerm, const QDate& issueDate, const QDate& today) {
  // Compared as the day texts the tab shows: a time of day never makes two days differ.
  const QString dayFormat = QStringLiteral("dd.MM.yyyy");
  // An invalid issue date formats as an empty text, so it differs from today and the preset is
  // replaced.
  if (storedTerm.toLower() == QStringLiteral("dzisiaj") && issueDate.toString(dayFormat) != today.toString(dayFormat))
    return QStringLiteral("Wybierz datę");
  return storedTerm;
}

int advanceStage(int finalFlag, const QString& predecessor) {
  // The final flag wins over the predecessor: a final invoice that also names one is stage 2, not
  // 1.
  if (finalFlag >= 1) return 2;
  return predecessor.trimmed().isEmpty() ? 0 : 1;
}

bool storedFlag(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  const QChar first = trimmed.at(0).toUpper();
  return first == QLatin1Char('T') || first == QLatin1Char('Y');
}

int salesCorrectionKind(bool markedAsAdvance, bool advanceStored, bool invoiceStored) {
  // The mark decides only when storage agrees or holds both. Marked with just an invoice stored
  // gives 1, unmarked with just an advance stored gives 2.
  if (markedAsAdvance && advanceStored) return 2;
  if (!markedAsAdvance && invoiceStored) return 1;
  if (advanceStored) return 2;
  return 1;
}

// A gross of 1230.00 with 230.00 remaining gives 1000.00.
double correctedAdvancePaid(double gross, double remaining) { return roundTo(gross - remaining, 2); }

QDate exportDeliveryDate(const QDate& issueDate, const QDate& storedDelivery) {
  return storedDelivery.isValid() ? storedDelivery : issueDate;
}

double unitGross(double gross, double quantity, int precisionCode) {
  return roundTo(safeDivide(gross, quantity), precisionCode);
}

double earlierAdvancePayments(const QString& ownNumber, const QString& predecessor,
                              const std::function<std::optional<AdvanceChainLink>(const QString&)>& find) {
  return sumChainPayments(predecessor, find, ownNumber);
}

}  // namespace reopenrules
