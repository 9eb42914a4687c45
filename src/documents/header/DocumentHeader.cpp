/*
 * Holds the header values fixed at construction and turns three of them into printout wording. The
 * payment term is kept as given and folded to lower case on each request, so the term comparisons
 * here are written in small letters. Translation is left to the vocabulary functions, while this
 * code decides whether a date stands alone, follows the text or is left out.
 */
#include "documents/header/DocumentHeader.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "records/vocabulary/Dictionary.h"

namespace {

// Terms that stand for a date the user picked: the printout shows that date alone.
bool namesAChosenDate(const QString& term) {
  return term == QStringLiteral("wybierz datę") || term == QLatin1String("dzisiaj") || term == QLatin1String("inne") ||
         term == QLatin1String("w dniu wystawienia");
}

// Terms that name no day of their own, so no date is put beside them.
bool namesNoDay(const QString& term) {
  return term == QStringLiteral("zgodnie z umową") || term == QLatin1String("w dniu dostawy");
}

}  // namespace

DocumentHeader::DocumentHeader()
    : issueDate_(currentDate()), paymentDate_(currentDate()), saleDate_(currentDate()) {}

// The eight texts and three dates have only two types between them, so swapped arguments still
// compile. The payment form comes before the term here, while the members are declared the other
// way round.
DocumentHeader::DocumentHeader(const QString& placeOfIssue, const QString& paymentForm, const QString& paymentTerm,
                               const QDate& issueDate, const QDate& paymentDate, const QDate& saleDate,
                               const QString& order, const QString& extraText, const QString& economicEvent,
                               const QString& ledgerColumn, const QString& registration)
    : placeOfIssue_(placeOfIssue),
      paymentTerm_(paymentTerm),
      paymentForm_(paymentForm),
      order_(order),
      extraText_(extraText),
      economicEvent_(economicEvent),
      ledgerColumn_(ledgerColumn),
      registration_(registration),
      issueDate_(issueDate),
      paymentDate_(paymentDate),
      saleDate_(saleDate) {}

QString DocumentHeader::getPaymentTerm(bool appendDate, bool forPrint, int language) const {
  const QString term = paymentTerm_.toLower();
  if (!forPrint) return term;
  if (namesAChosenDate(term)) return formatDateDots(paymentDate_);
  // Both term checks look at the Polish wording, not at this translation, so they give the same
  // answer in every language.
  QString text = translatePaymentTerm(term, language);
  if (appendDate && !namesNoDay(term))
    text += QStringLiteral(" (") + formatDateDots(paymentDate_) + QLatin1Char(')');
  return text;
}

QString DocumentHeader::getPaymentForm(int language) const {
  if (language == 0) return paymentForm_;
  const QString translation = translatePaymentForm(paymentForm_, language, true);
  // An unchanged result counts as no translation, and the form is printed once. No separator is
  // added below, so it has to come with the translated text.
  if (translation == paymentForm_) return paymentForm_;
  return paymentForm_ + translation;
}

QString DocumentHeader::getSaleDateText(bool asMonth) const {
  if (!asMonth) return formatDateDots(saleDate_);
  return getMonthName(saleDate_, 0) + QLatin1Char(' ') + getYearText(saleDate_);
}
