/*
 * Cleans and rewrites texts character by character. Several functions start from trimText, so its
 * idea of a blank decides what they treat as empty or strip at the ends. Apart from appendLine,
 * which extends the caller's text in place, the functions leave their arguments untouched.
 */
#include "core/convert/Converter.h"

#include <algorithm>

// Moves two indexes inwards; for a text of blanks only, begin meets end and the result is empty. A
// no-break space (code 160) is kept.
QString trimText(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text.at(begin).unicode() < 33) ++begin;
  while (end > begin && text.at(end - 1).unicode() < 33) --end;
  return text.mid(begin, end - begin);
}

QString appendLineBreak(const QString& text) {
  // Trimming serves only the test; the text keeps its own outer blanks.
  return trimText(text).isEmpty() ? text : text + QStringLiteral("\r\n");
}

void appendLine(QString& lines, const QString& line) {
  if (trimText(line).isEmpty()) return;
  // The break goes before a line, not after it, so the result has no trailing CR LF.
  if (!lines.isEmpty()) lines += QStringLiteral("\r\n");
  lines += line;
}

// Trimming comes first, so a blank behind a leading dash stays: "- 12" gives " 12".
QString removeDashes(const QString& text) { return trimText(text).remove(QLatin1Char('-')); }

QString removeWhitespace(const QString& text) {
  QString result = text;
  result.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
  return result;
}

QString removeHashes(const QString& text) { return trimText(text).remove(QLatin1Char('#')); }

// QString::left returns the whole text for a negative length; the clamp makes it empty instead.
QString truncateText(const QString& text, int length) { return text.left(std::max(length, 0)); }

QString reverseText(const QString& text) {
  QString result = trimText(text);
  std::reverse(result.begin(), result.end());
  return result;
}

int countCharacter(const QString& text, QChar character) { return static_cast<int>(text.count(character)); }

QString replaceSlashes(const QString& text) { return QString(text).replace(QLatin1Char('/'), QLatin1Char('_')); }

QString replaceDashesWithDots(const QString& text) {
  return QString(text).replace(QLatin1Char('-'), QLatin1Char('.'));
}

QString reverseDateParts(const QString& text) {
  const qsizetype first = text.indexOf(QLatin1Char('-'));
  // The search goes on only if a first dash exists, so second is -1 for none or one.
  const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('-'), first + 1);
  if (second < 0) return text;
  // Everything after the second dash moves to the front as one piece: "2024-03-07" gives
  // "07-03-2024", "a-b-c-d" gives "c-d-b-a".
  return text.mid(second + 1) + QLatin1Char('-') + text.mid(first + 1, second - first - 1) + QLatin1Char('-') +
         text.left(first);
}

QString escapeApostrophes(const QString& text) {
  return QString(text).replace(QStringLiteral("'"), QStringLiteral("''"));
}

QString escapeBackslashes(const QString& text) {
  return QString(text).replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

QString unescapeQuotes(const QString& text) {
  return QString(text).replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

QString quoteText(const QString& text) {
  // „ and ” are bytes 132 and 148 of Windows-1250.
  QString result = text;
  // Flips at each quote met, whatever surrounds it, so the first, third and fifth open.
  bool opening = true;
  for (QChar& c : result) {
    if (c == u'"') {
      c = opening ? QChar(0x201E) : QChar(0x201D);
      opening = !opening;
    }
  }
  // Checked after the replacement, so a text with a line feed still gets its typographic quotes.
  if (result.contains(QLatin1Char('\n'))) return result;
  return QLatin1Char('"') + result + QLatin1Char('"');
}

QString boolToText(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }
