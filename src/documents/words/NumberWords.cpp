/*
 * Spells a whole number by cutting it into billions, millions, thousands and units and letting one
 * function per language put the groups together. Each language has its own word tables and its own
 * rules for joining words and choosing the scale word. Empty strings carry the silent parts: a
 * zero group or an unused table slot gives one, and joined drops it so that no stray blank
 * appears. The result depends on the arguments and constant tables alone.
 */
#include "documents/words/NumberWords.h"

#include <QStringList>

namespace {

// The number cut into groups of three digits.
struct Groups {
  int billions;
  int millions;
  int thousands;
  int units;
};

// 1234567 gives billions 0, millions 1, thousands 234 and units 567. For a positive number each
// group lies between 0 and 999, which the digit functions and table lookups below rely on.
Groups groupsOf(std::int64_t number) {
  return {static_cast<int>(number / 1000000000 % 1000), static_cast<int>(number / 1000000 % 1000),
          static_cast<int>(number / 1000 % 1000), static_cast<int>(number % 1000)};
}

// For a group up to 999 the three digit functions return 0 to 9, so their results index the word
// tables directly.
int hundredsDigit(int group) { return group / 100; }
int tensDigit(int group) { return group / 10 % 10; }
int unitsDigit(int group) { return group % 10; }

QString word(const char16_t* text) { return QString::fromUtf16(text); }

// Pieces joined by single spaces; empty pieces are left out.
QString joined(const QStringList& pieces) {
  QStringList words;
  for (const QString& piece : pieces) {
    if (!piece.isEmpty()) words.append(piece);
  }
  return words.join(QLatin1Char(' '));
}

// The words of a group in the languages that write its hundreds, tens and units as
// separate words; ten to nineteen is one word.
struct SpacedGroupWords {
  // Each table is indexed by a digit. Slot 0 of hundreds and units and slots 0 and 1 of tens are
  // empty, because those digits are silent or covered by teens.
  const char16_t* hundreds[10];
  // Indexed by the units digit, so slot 0 is ten and slot 9 is nineteen.
  const char16_t* teens[10];
  const char16_t* tens[10];
  const char16_t* units[10];
};

QString spacedGroup(const SpacedGroupWords& w, int group) {
  const int t = tensDigit(group);
  const int u = unitsDigit(group);
  // In Polish 215 has tens digit 1 and units digit 5, giving "dwieście" and teens[5],
  // "piętnaście". The units table must be left out here, or the five would be said twice.
  if (t == 1) return joined({word(w.hundreds[hundredsDigit(group)]), word(w.teens[u])});
  // 305 gives "trzysta pięć": the tens slot for 0 is empty and joined drops it.
  return joined({word(w.hundreds[hundredsDigit(group)]), word(w.tens[t]), word(w.units[u])});
}

// Slavic plural of a scale word: one, two to four (not in the teens), and the rest.
struct ScaleForms {
  const char16_t* one;
  const char16_t* few;
  const char16_t* many;
};

QString slavicForm(const ScaleForms& forms, int group) {
  // Only a group of exactly 1 takes the singular. 21 also ends in one but falls through to the
  // last form: "dwadzieścia jeden tysięcy".
  if (group == 1) return word(forms.one);
  const int u = unitsDigit(group);
  // 22 takes the few form and 12 the many form, as its tens digit is 1. The whole group is looked
  // at, so 112 counts as a teen as well.
  if (tensDigit(group) != 1 && u >= 2 && u <= 4) return word(forms.few);
  return word(forms.many);
}

// ---- Polish

constexpr SpacedGroupWords Polish = {
    {u"", u"sto", u"dwieście", u"trzysta", u"czterysta", u"pięćset", u"sześćset", u"siedemset", u"osiemset",
     u"dziewięćset"},
    {u"dziesięć", u"jedenaście", u"dwanaście", u"trzynaście", u"czternaście", u"piętnaście", u"szesnaście",
     u"siedemnaście", u"osiemnaście", u"dziewiętnaście"},
    {u"", u"", u"dwadzieścia", u"trzydzieści", u"czterdzieści", u"pięćdziesiąt", u"sześćdziesiąt",
     u"siedemdziesiąt", u"osiemdziesiąt", u"dziewięćdziesiąt"},
    {u"", u"jeden", u"dwa", u"trzy", u"cztery", u"pięć", u"sześć", u"siedem", u"osiem", u"dziewięć"},
};

QString polishWords(const Groups& g) {
  auto scaled = [](int group, const ScaleForms& forms) {
    // Without the zero test an empty group would still print its scale word, and 1000000 would
    // read "jeden milion tysięcy".
    return group == 0 ? QString() : joined({spacedGroup(Polish, group), slavicForm(forms, group)});
  };
  return joined({scaled(g.billions, {u"miliard", u"miliardy", u"miliardów"}),
                 scaled(g.millions, {u"milion", u"miliony", u"milionów"}),
                 scaled(g.thousands, {u"tysiąc", u"tysiące", u"tysięcy"}), spacedGroup(Polish, g.units)});
}

// ---- Czech: "dva" before the masculine tisíc and milion, "dvě" and "jedna" before the
// feminine miliarda; the units group keeps "jeden" and "dvě".

constexpr SpacedGroupWords CzechUnits = {
    {u"", u"sto", u"dvě stě", u"tři sta", u"čtyři sta", u"pět set", u"šest set", u"sedm set", u"osm set",
     u"devět set"},
    {u"deset", u"jedenáct", u"dvanáct", u"třináct", u"čtrnáct", u"patnáct", u"šestnáct", u"sedmnáct", u"osmnáct",
     u"devatenáct"},
    {u"", u"", u"dvacet", u"třicet", u"čtyřicet", u"padesát", u"šedesát", u"sedmdesát", u"osmdesát",
     u"devadesát"},
    {u"", u"jeden", u"dvě", u"tři", u"čtyři", u"pět", u"šest", u"sedm", u"osm", u"devět"},
};

SpacedGroupWords czechWithUnits(const char16_t* one, const char16_t* two) {
  // Changes a copy, so CzechUnits keeps the words for the last group. Only one and two differ by
  // gender; the other slots stay shared.
  SpacedGroupWords words = CzechUnits;
  words.units[1] = one;
  words.units[2] = two;
  return words;
}

QString czechWords(const Groups& g) {
  // Both tables are built on the first call and kept. They hold pointers to string literals, which
  // live as long as the program.
  static const SpacedGroupWords masculine = czechWithUnits(u"jeden", u"dva");
  static const SpacedGroupWords feminine = czechWithUnits(u"jedna", u"dvě");
  auto scaled = [](int group, const SpacedGroupWords& words, const ScaleForms& forms) {
    return group == 0 ? QString() : joined({spacedGroup(words, group), slavicForm(forms, group)});
  };
  // 2002 shows both tables at work: "dva tisíce dvě", with the masculine two before the scale word
  // and the plain one at the end.
  return joined({scaled(g.billions, feminine, {u"miliarda", u"miliardy", u"miliard"}),
                 scaled(g.millions, masculine, {u"milion", u"miliony", u"milionů"}),
                 scaled(g.thousands, masculine, {u"tisíc", u"tisíce", u"tisíc"}), spacedGroup(CzechUnits, g.units)});
}

// ---- Slovak: a number below a million is one word ("dvetisíctristo"); millions and
// billions stand apart and take the singular after one, the plural after two to four and
// the genitive plural after any other number.

constexpr SpacedGroupWords Slovak = {
    {u"", u"sto", u"dvesto", u"tristo", u"štyristo", u"päťsto", u"šesťsto", u"sedemsto", u"osemsto", u"deväťsto"},
    {u"desať", u"jedenásť", u"dvanásť", u"trinásť", u"štrnásť", u"pätnásť", u"šestnásť", u"sedemnásť",
     u"osemnásť", u"devätnásť"},
    {u"", u"", u"dvadsať", u"tridsať", u"štyridsať", u"päťdesiat", u"šesťdesiat", u"sedemdesiat", u"osemdesiat",
     u"deväťdesiat"},
    {u"", u"jeden", u"dva", u"tri", u"štyri", u"päť", u"šesť", u"sedem", u"osem", u"deväť"},
};

// Appends the words without blanks, so empty slots need no filtering: 234 gives
// "dvestotridsaťštyri".
QString slovakGroup(int group) {
  const int t = tensDigit(group);
  const int u = unitsDigit(group);
  QString text = word(Slovak.hundreds[hundredsDigit(group)]);
  if (t == 1) return text + word(Slovak.teens[u]);
  return text + word(Slovak.tens[t]) + word(Slovak.units[u]);
}

// The arguments one and twoWord are the numerals in the gender of the scale noun; oneWord, few and
// many are forms of that noun. One and two are passed in because the Slovak table holds only
// "jeden" and "dva", while billions need "jedna" and "dve".
QString slovakScaled(int group, const char16_t* one, const char16_t* oneWord, const char16_t* twoWord,
                     const char16_t* few, const char16_t* many) {
  if (group == 0) return QString();
  if (group == 1) return joined({word(one), word(oneWord)});
  if (group == 2) return joined({word(twoWord), word(few)});
  // Only 3 and 4 get here. Larger groups take the last form whatever their final digit, so 22
  // gives "dvadsaťdva miliónov", unlike slavicForm.
  if (group <= 4) return joined({slovakGroup(group), word(few)});
  return joined({slovakGroup(group), word(many)});
}

QString slovakWords(const Groups& g) {
  QString belowMillion;
  // The table would give "dva" here, so exactly two thousand is written out. Other groups use the
  // table, as in "jedentisíc" for 1.
  if (g.thousands == 2) {
    belowMillion = QStringLiteral("dvetisíc");
  } else if (g.thousands > 0) {
    belowMillion = slovakGroup(g.thousands) + QStringLiteral("tisíc");
  }
  // Appended directly to keep one word. For whole millions the text stays empty and joined leaves
  // it out.
  belowMillion += slovakGroup(g.units);
  return joined({slovakScaled(g.billions, u"jedna", u"miliarda", u"dve", u"miliardy", u"miliárd"),
                 slovakScaled(g.millions, u"jeden", u"milión", u"dva", u"milióny", u"miliónov"), belowMillion});
}

// ---- English: a tens word and a units word are joined by a hyphen.

constexpr SpacedGroupWords English = {
    {u"", u"one hundred", u"two hundred", u"three hundred", u"four hundred", u"five hundred", u"six hundred",
     u"seven hundred", u"eight hundred", u"nine hundred"},
    {u"ten", u"eleven", u"twelve", u"thirteen", u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen",
     u"nineteen"},
    {u"", u"", u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"},
    {u"", u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine"},
};

QString englishGroup(int group) {
  const int t = tensDigit(group);
  const int u = unitsDigit(group);
  QString belowHundred;
  if (t == 1) {
    belowHundred = word(English.teens[u]);
  } else if (t >= 2 && u > 0) {
    // 21 becomes "twenty-one". Both digits must be non-zero here, or a hyphen would be left
    // hanging.
    belowHundred = word(English.tens[t]) + QLatin1Char('-') + word(English.units[u]);
  } else {
    // At most one of the two words is non-empty here: 20 gives "twenty", 5 gives "five" and 0
    // gives nothing.
    belowHundred = joined({word(English.tens[t]), word(English.units[u])});
  }
  return joined({word(English.hundreds[hundredsDigit(group)]), belowHundred});
}

QString englishWords(const Groups& g) {
  // The English scale word does not change with the number, so a single text is enough: "two
  // million".
  auto scaled = [](int group, const char* scale) {
    return group == 0 ? QString() : joined({englishGroup(group), QString::fromLatin1(scale)});
  };
  return joined({scaled(g.billions, "billion"), scaled(g.millions, "million"), scaled(g.thousands, "thousand"),
                 englishGroup(g.units)});
}

// ---- German: a number below a million is one word ("eintausendzweihundertvierunddreißig");
// "eine Million", "zwei Millionen", "eine Milliarde", "zwei Milliarden" stand apart.

constexpr SpacedGroupWords German = {
    {u"", u"einhundert", u"zweihundert", u"dreihundert", u"vierhundert", u"fünfhundert", u"sechshundert",
     u"siebenhundert", u"achthundert", u"neunhundert"},
    {u"zehn", u"elf", u"zwölf", u"dreizehn", u"vierzehn", u"fünfzehn", u"sechzehn", u"siebzehn", u"achtzehn",
     u"neunzehn"},
    {u"", u"", u"zwanzig", u"dreißig", u"vierzig", u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig"},
    {u"", u"ein", u"zwei", u"drei", u"vier", u"fünf", u"sechs", u"sieben", u"acht", u"neun"},
};

QString germanGroup(int group) {
  const int t = tensDigit(group);
  const int u = unitsDigit(group);
  QString text = word(German.hundreds[hundredsDigit(group)]);
  if (t == 1) return text + word(German.teens[u]);
  // The units word comes before the tens: 234 gives "zweihundert", "vier", "und", "dreißig" in one
  // word.
  if (t >= 2 && u > 0) return text + word(German.units[u]) + QStringLiteral("und") + word(German.tens[t]);
  return text + word(German.tens[t]) + word(German.units[u]);
}

QString germanScaled(int group, const char* one, const char* many) {
  if (group == 0) return QString();
  // The table's "ein" does not fit the feminine nouns, so a group of 1 uses a complete phrase.
  if (group == 1) return QString::fromLatin1(one);
  return germanGroup(group) + QLatin1Char(' ') + QString::fromLatin1(many);
}

QString germanWords(const Groups& g) {
  QString belowMillion;
  // A single thousand needs no case of its own, since the table's "ein" already gives
  // "eintausend".
  if (g.thousands > 0) belowMillion = germanGroup(g.thousands) + QStringLiteral("tausend");
  belowMillion += germanGroup(g.units);
  return joined({germanScaled(g.billions, "eine Milliarde", "Milliarden"),
                 germanScaled(g.millions, "eine Million", "Millionen"), belowMillion});
}

// ---- French: "et" joins un and onze to the tens up to soixante-dix; quatre-vingts and the
// hundreds (deux cents) take their s only at the end of the number or before million and
// milliard, never before mille; mille stands without un.

constexpr const char16_t* FrenchBase[17] = {u"",     u"un",     u"deux",    u"trois",    u"quatre", u"cinq",
                                            u"six",  u"sept",   u"huit",    u"neuf",     u"dix",    u"onze",
                                            u"douze", u"treize", u"quatorze", u"quinze", u"seize"};
// Ends at sixty because 70 to 79 are built on soixante and 80 to 99 on quatre-vingt.
constexpr const char16_t* FrenchTens[7] = {u"", u"", u"vingt", u"trente", u"quarante", u"cinquante", u"soixante"};

// Takes 0 to 99. The flag final matters only for exactly 80, which gets its s when it is true.
QString frenchBelowHundred(int number, bool final) {
  // Zero gives an empty text, which lets frenchGroup print a bare "cent" for 100.
  if (number <= 16) return word(FrenchBase[number]);
  // 17 gives "dix-" and FrenchBase[7], so "dix-sept".
  if (number < 20) return QStringLiteral("dix-") + word(FrenchBase[number - 10]);
  if (number < 70) {
    const QString tens = word(FrenchTens[number / 10]);
    const int u = number % 10;
    if (u == 0) return tens;
    if (u == 1) return tens + QStringLiteral(" et un");
    return tens + QLatin1Char('-') + word(FrenchBase[u]);
  }
  if (number < 80) {
    if (number == 71) return QStringLiteral("soixante et onze");
    // Counts on from sixty: 75 leaves 15 and gives "soixante-quinze", 78 leaves 18 and gives
    // "soixante-dix-huit". The rest is 10 to 19, so the call goes one level deep. 71 is taken out
    // before, as it needs "et".
    return QStringLiteral("soixante-") + frenchBelowHundred(number - 60, final);
  }
  if (number == 80) return final ? QStringLiteral("quatre-vingts") : QStringLiteral("quatre-vingt");
  // The rest is 1 to 19, which never reaches the branch that adds "et": 81 gives "quatre-vingt-un"
  // and 95 gives "quatre-vingt-quinze".
  return QStringLiteral("quatre-vingt-") + frenchBelowHundred(number - 80, final);
}

// final: nothing follows the group, or a noun (million, milliard) does.
QString frenchGroup(int group, bool final) {
  const int h = hundredsDigit(group);
  const int rest = group % 100;
  QString hundreds;
  if (h == 1) {
    hundreds = QStringLiteral("cent");
  } else if (h > 1) {
    // 200 at the end gives "deux cents", 201 gives "deux cent un", and 200 before mille gives
    // "deux cent".
    hundreds = word(FrenchBase[h]) + (rest == 0 && final ? QStringLiteral(" cents") : QStringLiteral(" cent"));
  }
  return joined({hundreds, frenchBelowHundred(rest, final)});
}

QString frenchScaled(int group, const char* one, const char* many) {
  if (group == 0) return QString();
  if (group == 1) return QString::fromLatin1(one);
  // Passes true because a noun follows: 80 million reads "quatre-vingts millions".
  return joined({frenchGroup(group, true), QString::fromLatin1(many)});
}

QString frenchWords(const Groups& g) {
  QString thousands;
  if (g.thousands == 1) {
    thousands = QStringLiteral("mille");
  } else if (g.thousands > 1) {
    // Passes false because mille follows: 80000 reads "quatre-vingt mille".
    thousands = joined({frenchGroup(g.thousands, false), QStringLiteral("mille")});
  }
  return joined({frenchScaled(g.billions, "un milliard", "milliards"),
                 frenchScaled(g.millions, "un million", "millions"), thousands, frenchGroup(g.units, true)});
}

}  // namespace

QString numberInWords(std::int64_t number, int language) {
  // Callers supply their own word for zero and for the sign. A negative number must stop here,
  // since its remainders would be negative and index before the start of the tables.
  if (number <= 0) return QString();
  const Groups groups = groupsOf(number);
  switch (language) {
    case 1: return englishWords(groups);
    case 2: return germanWords(groups);
    case 3: return czechWords(groups);
    case 4: return frenchWords(groups);
    case 5: return slovakWords(groups);
    default: return polishWords(groups);
  }
}
