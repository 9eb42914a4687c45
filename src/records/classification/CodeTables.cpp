/*
 * Translates between Polish names and stored integer codes by searching short lists from front to
 * back. The functions that take a name go through codeOf, those that take a code through nameOf,
 * and each passes its own list and fallback. The two lists of a pair are written separately, so a
 * code turned into its name and back may change: 9 is shown as "faktura RR", which reads back as
 * 5. An unknown input is not reported, it just becomes the fallback.
 */
#include "records/classification/CodeTables.h"

#include "core/convert/Converter.h"

#include <initializer_list>

namespace {

struct CodeName {
  int code;
  const char16_t* name;
};

// The code of the first accepted name equal to the trimmed, lower-cased name (Polish
// letters too), else the fallback.
int codeOf(std::initializer_list<CodeName> accepted, const QString& name, int fallback) {
  // Only the input is lower-cased, so accepted names have to be written in lower case: "WZ" in a
  // list would never match, while " Wz " finds u"wz" and gives 16.
  const QString wanted = trimText(name).toLower();
  for (const CodeName& entry : accepted) {
    if (wanted == QStringView(entry.name)) return entry.code;
  }
  return fallback;
}

// The first entry with the code wins. Several codes may share a name here, which codeOf cannot
// tell apart again.
QString nameOf(std::initializer_list<CodeName> shown, int code, const char16_t* fallback) {
  for (const CodeName& entry : shown) {
    if (entry.code == code) return QString::fromUtf16(entry.name);
  }
  return QString::fromUtf16(fallback);
}

}  // namespace

// An unknown name gives 0, the same as "faktura", so callers cannot tell the two apart. No name
// gives 32 or 33: "faktura RR" gives 5, and applyCurrentRrKind turns that into 32 where the
// current form applies.
int documentTypeFromName(const QString& name) {
  return codeOf({{0, u"faktura"},
                 {1, u"faktura mp"},
                 {2, u"faktura marża"},
                 {3, u"faktura wewnętrzna"},
                 {4, u"rachunek"},
                 {5, u"faktura rr"},
                 {6, u"faktura zaliczkowa"},
                 {7, u"paragon"},
                 {8, u"faktura unijna"},
                 {9, u"faktura rr fundusz"},
                 {10, u"faktura z przelewem"},
                 {11, u"faktura zakupowa"},
                 {12, u"faktura eksport poza ue"},
                 {13, u"zlecenie"},
                 {14, u"faktura uproszczona"},
                 {16, u"wz"},
                 {17, u"nota księgowa"},
                 {18, u"nota korygująca"},
                 {31, u"faktura zagraniczna"}},
                name, 0);
}

// Codes 1, 2 and 14 are accepted as names above but have no entry here, so they show the fallback
// "wszystkie", which itself reads back as 0.
QString documentTypeName(int code) {
  return nameOf({{0, u"faktura"},
                 {3, u"faktura wewnętrzna"},
                 {4, u"rachunek"},
                 {5, u"faktura RR"},
                 {6, u"faktura zaliczkowa"},
                 {7, u"paragon"},
                 {8, u"faktura unijna"},
                 {9, u"faktura RR"},
                 {10, u"faktura z przelewem"},
                 {11, u"faktura zakupowa"},
                 {12, u"faktura eksport poza UE"},
                 {13, u"zlecenie"},
                 {16, u"WZ"},
                 {17, u"nota księgowa"},
                 {18, u"nota korygująca"},
                 {31, u"faktura zagraniczna"},
                 {32, u"faktura RR"},
                 {33, u"faktura RR"}},
                code, u"wszystkie");
}

// Names must match inside as well: "marża-towary używane" without the spaces around the hyphen
// gives 0, not 4.
int vatProcedureFromName(const QString& name) {
  return codeOf({{0, u"standard"},
                 {1, u"uproszczona"},
                 {2, u"umowne ceny brutto"},
                 {3, u"marża - biura podróży"},
                 {4, u"marża - towary używane"},
                 {5, u"marża - dzieła sztuki"},
                 {6, u"marża - przedmioty kolekcjonerskie i antyki"},
                 {7, u"odwrotne obciążenie"},
                 {8, u"metoda kasowa"},
                 {9, u"samofakturowanie"}},
                name, 0);
}

// Code 2 shares its text with 0, so storing the code read back from the shown name turns 2 into 0.
QString vatProcedureName(int code) {
  return nameOf({{0, u"standard"},
                 {1, u"uproszczona"},
                 {2, u"standard"},
                 {3, u"marża - biura podróży"},
                 {4, u"marża - towary używane"},
                 {5, u"marża - dzieła sztuki"},
                 {6, u"marża - przedmioty kolekcjonerskie i antyki"},
                 {7, u"odwrotne obciążenie"},
                 {8, u"metoda kasowa"},
                 {9, u"samofakturowanie"}},
                code, u"standard");
}

// "polski" has no entry and reaches LanguagePolish through the fallback, just as an empty or
// misspelled name does.
int languageFromName(const QString& name) {
  return codeOf({{LanguageEnglish, u"angielski"},
                 {LanguageGerman, u"niemiecki"},
                 {LanguageCzech, u"czeski"},
                 {LanguageFrench, u"francuski"},
                 {LanguageSlovak, u"słowacki"}},
                name, LanguagePolish);
}

QString languageName(int code) {
  return nameOf({{LanguagePolish, u"polski"},
                 {LanguageEnglish, u"angielski"},
                 {LanguageGerman, u"niemiecki"},
                 {LanguageCzech, u"czeski"},
                 {LanguageFrench, u"francuski"},
                 {LanguageSlovak, u"słowacki"}},
                code, u"polski");
}

int foreignCountryFromName(const QString& name) {
  return codeOf({{0, u"wielka brytania"}, {1, u"niemcy"}, {2, u"irlandia"}}, name, 0);
}

// Both spellings are equal once lower-cased, so the fallback text for a code such as 7 still reads
// back as 0.
QString foreignCountryName(int code) {
  // The fallback differs from the name of code 0 in the case of one letter.
  return nameOf({{0, u"Wielka Brytania"}, {1, u"Niemcy"}, {2, u"Irlandia"}}, code, u"Wielka brytania");
}

// "no vat" is not listed; it gives 0 because everything except "vat" does.
int vatVariantFromName(const QString& name) { return codeOf({{1, u"vat"}}, name, 0); }

QString vatVariantName(int code) { return nameOf({{1, u"vat"}}, code, u"no vat"); }

// The fallback is 1 here, not 0: "standard" alone gives 0, and "rachunek" gets its 1 as an
// unlisted name.
int billVariantFromName(const QString& name) { return codeOf({{0, u"standard"}}, name, 1); }

// The fallback runs the other way from the reading side: an unlisted code such as 5 shows
// "standard", which reads back as 0.
QString billVariantName(int code) { return nameOf({{1, u"rachunek"}}, code, u"standard"); }

// The Polish letter counts: "koncowa" gives 0, not 2, and canModifyItems treats stage 0
// differently from stages 1 and 2.
int advanceStageFromName(const QString& name) {
  return codeOf({{0, u"nowa"}, {1, u"kontynuacja"}, {2, u"końcowa"}}, name, 0);
}

QString advanceStageName(int code) {
  return nameOf({{0, u"nowa"}, {1, u"kontynuacja"}, {2, u"końcowa"}}, code, u"nowa");
}

int priceBasisFromName(const QString& name) { return codeOf({{1, u"brutto"}}, name, 0); }

QString priceBasisName(int code) { return nameOf({{1, u"brutto"}}, code, u"netto"); }

// Built on the first call and kept until the program ends, so the reference stays valid. A new
// choice also needs its lower-case form in documentTypeFromName, or picking it gives 0.
const QStringList& defaultDocumentTypeChoices() {
  static const QStringList choices = {
      QStringLiteral("faktura"),          QStringLiteral("faktura z przelewem"),  QStringLiteral("faktura zakupowa"),
      QStringLiteral("faktura unijna"),   QStringLiteral("faktura wewnętrzna"),   QStringLiteral("faktura RR"),
      QStringLiteral("faktura zaliczkowa"), QStringLiteral("faktura eksport poza UE"), QStringLiteral("rachunek"),
      QStringLiteral("zlecenie"),         QStringLiteral("paragon"),              QStringLiteral("WZ"),
      QStringLiteral("faktura zagraniczna")};
  return choices;
}

const QStringList& defaultCurrencyChoices() {
  // Adjacent literals join without a separator, so each line but the last ends in a space; without
  // it "NOK" and "SEK" would become one entry. A doubled space would add an empty entry.
  static const QStringList choices = QStringLiteral(
                                         "PLN EUR USD THB AUD HKD CAD NZD SGD HUF CHF GBP UAH JPY CZK DKK EEK ISK NOK "
                                         "SEK HRK RON BGN TRY LTL LVL PHP MXN ZAR BRL MYR RUB IDR KRW CNY XDR")
                                         .split(QLatin1Char(' '));
  return choices;
}
