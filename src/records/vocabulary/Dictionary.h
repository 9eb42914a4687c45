#pragma once

#include <QString>

// The printout vocabulary in the six printout languages (0 Polish, 1 English, 2 German,
// 3 Czech, 4 French, 5 Slovak) and the lookups the printouts build on it.

// The text of a term (0..77) in a language (0..5); an empty text outside those ranges.
QString translateTerm(int term, int language);

// A payment term chosen on the issue tab ("Zgodnie z umową", "14 dni", a date) worded for a
// printout in the language. The result is built from the lower-cased term.
QString translatePaymentTerm(const QString& term, int language);

// A Polish payment form ("przelewem") in the language. With withSeparator the translation
// comes as " - " and the translated form; a form without a translation, and any form in
// Polish, comes back unchanged and without a separator.
QString translatePaymentForm(const QString& form, int language, bool withSeparator);

// The remarks caption: "Uwagi (" + the word for remarks in the language + "):".
QString remarksLabel(int language);
