/*
 * Turns the wording of a payment term into a date, a sign that the user picks one, or a mark that
 * the day count could not be read.
 */
#include "documents/header/PaymentTerms.h"

#include "platform/text/Formats.h"

PaymentDateFromTerm paymentDateFromTerm(const QString& term, const QDate& issueDate, const QDate& deliveryDate,
                                        const QDate& today) {
  const QString text = term.trimmed().toLower();
  PaymentDateFromTerm result;
  // Whole terms are compared before the search for "dni", because "w dniu dostawy" and "zgodnie z
  // umową" contain those letters too.
  if (text == QStringLiteral("wybierz datę") || text == QLatin1String("inne")) {
    result.userPicks = true;
  } else if (text == QLatin1String("dzisiaj")) {
    result.date = today;
  } else if (text == QStringLiteral("w dniu wystawienia") || text == QStringLiteral("zgodnie z umową")) {
    result.date = issueDate;
  } else if (text == QLatin1String("w dniu dostawy")) {
    // Payment on the day of delivery falls due on that day, which may differ from the
    // day the invoice is issued.
    result.date = deliveryDate;
  } else if (text.contains(QLatin1String("dni"))) {
    // "14 dni" becomes "14dni" and then 14, so an issue date of 20 January gives 3 February.
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    const std::optional<int> days = platform::parseInt(compact.left(compact.indexOf(QLatin1String("dni"))));
    if (days)
      result.date = issueDate.addDays(*days);
    else
      result.unreadableDays = true;
  }
  return result;
}
