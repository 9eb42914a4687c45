/*
 * Words the fixed texts of printouts in the chosen language. Payment terms and forms are
 * recognised by comparing them with the Polish column of the vocabulary, and the same row is then
 * read in the wanted language. translateTerm checks the ranges before it reads a cell, and the
 * other functions take their translations through it.
 */
#include "records/vocabulary/Dictionary.h"

#include "core/convert/Converter.h"
#include "records/vocabulary/VocabularyTable.h"

namespace {

constexpr int TermOnDeliveryDay = 42;
constexpr int TermAsAgreed = 44;
constexpr int TermRemarks = 36;
constexpr int TermDays = 77;
constexpr int FirstPaymentFormTerm = 62;
constexpr int LastPaymentFormTerm = 73;

}  // namespace

QString translateTerm(int term, int language) {
  if (term < 0 || term >= VocabularyTermCount || language < 0 || language >= VocabularyLanguageCount)
    return QString();
  return QString::fromUtf16(vocabularyCell(term, language));
}

QString translatePaymentTerm(const QString& term, int language) {
  QString t = term.toLower();
  if (t == QStringView(vocabularyCell(TermOnDeliveryDay, 0))) return translateTerm(TermOnDeliveryDay, language);
  if (t == QStringView(vocabularyCell(TermAsAgreed, 0))) return translateTerm(TermAsAgreed, language);
  // English printouts write a date given as day.month.year with slashes: 31/12/2017.
  if (language == 1 && countCharacter(t, QLatin1Char('.')) == 2) return t.replace(QLatin1Char('.'), QLatin1Char('/'));
  const qsizetype days = t.indexOf(QStringLiteral(" dni"));
  // The search text starts with a blank, so the replacement begins one character later: in "14
  // dni" the match is at 2, and the three letters from 3 are exchanged, keeping "14 ".
  if (days >= 0) return t.replace(days + 1, 3, translateTerm(TermDays, language));
  return t;
}

QString translatePaymentForm(const QString& form, int language, bool withSeparator) {
  if (language == 0) return form;
  QString translation;
  // Payment forms fill one unbroken run of rows. A matching row with an empty translation does not
  // end the search.
  for (int term = FirstPaymentFormTerm; term <= LastPaymentFormTerm && translation.isEmpty(); ++term) {
    if (form == QStringView(vocabularyCell(term, 0))) translation = translateTerm(term, language);
  }
  // These two forms count as their own translation, so they still get the separator.
  if (translation.isEmpty() && (form == QLatin1String("bacs") || form == QLatin1String("paypall")))
    translation = form;
  if (translation.isEmpty()) return form;
  return withSeparator ? QStringLiteral(" - ") + translation : translation;
}

QString remarksLabel(int language) {
  return QStringLiteral("Uwagi (") + translateTerm(TermRemarks, language) + QStringLiteral("):");
}
