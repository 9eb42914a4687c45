#include "platform/text/TextCharacters.h"

#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

// Calls visit for every whole character of the text: a surrogate pair as its code point,
// an unpaired surrogate as the unit it is.
template <class Visit>
void forEachCharacter(const QString& text, Visit visit) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text.at(i);
    if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      visit(QChar::surrogateToUcs4(unit, text.at(i + 1)), text.mid(i, 2));
      ++i;
    } else {
      visit(char32_t(unit.unicode()), QString(unit));
    }
  }
}

bool isVisible(char32_t character) {
  if (character > 0x10FFFF) return false;
  switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return false;
    default:
      return true;
  }
}

}  // namespace

bool isXmlCharacter(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlCarriable(const QString& text, QString* removed) {
  // Almost every text is carried whole: it is handed back as it is, without a copy.
  // A surrogate unit alone is no character, so a text with a pair takes the long way.
  const bool whole = std::all_of(text.begin(), text.end(), [](QChar c) { return isXmlCharacter(c.unicode()); });
  if (whole) return text;
  QString kept;
  kept.reserve(text.size());
  forEachCharacter(text, [&](char32_t character, const QString& units) {
    if (isXmlCharacter(character)) {
      kept += units;
    } else if (removed && !removed->contains(units)) {
      *removed += units;
    }
  });
  return kept;
}

bool isBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString withoutBidiControls(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  forEachCharacter(text, [&](char32_t character, const QString& units) {
    if (!isBidiControl(character)) kept += units;
  });
  return kept;
}

QString distinctCharacters(const QString& text) {
  QString characters;
  forEachCharacter(text, [&](char32_t, const QString& units) {
    if (!characters.contains(units)) characters += units;
  });
  return characters;
}

QString describeCharacters(const QString& characters) {
  QStringList names;
  forEachCharacter(characters, [&](char32_t character, const QString& units) {
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    names << (isVisible(character) ? QStringLiteral("„%1” (%2)").arg(units, code) : code);
  });
  return names.join(QStringLiteral(", "));
}

}  // namespace platform
