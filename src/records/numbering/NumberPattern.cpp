#include "records/numbering/NumberPattern.h"

#include "core/convert/Converter.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The pattern of a date field when the date is unknown: the widths expandNumberFormat
// gives the year, month and day fields; any other letter is copied as text.
QString anyDatePattern(const QString& run) {
  const QChar letter = run.at(0).toLower();
  const qsizetype width = run.size();
  if (letter == u'y') return width <= 2 ? QStringLiteral("\\d{2}") : QStringLiteral("\\d{4}");
  if (letter == u'm' || letter == u'd') return width == 1 ? QStringLiteral("\\d{1,2}") : QStringLiteral("\\d{2}");
  return QRegularExpression::escape(expandNumberFormat(0, QDate(2000, 1, 1), QLatin1Char('#') + run));
}

// The whole format as a pattern anchored at the start of the number; false without a
// counter field.
bool buildPattern(const QString& format, const QDate& date, QString& pattern) {
  pattern = QStringLiteral("^");
  bool counterSeen = false;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format.at(i);
    if (c != u'#' || i == format.size() - 1) {
      pattern += QRegularExpression::escape(QString(c));
      ++i;
      continue;
    }
    const qsizetype start = i + 1;
    const QChar letter = format.at(start);
    qsizetype end = start;
    while (end < format.size() && format.at(end) == letter) ++end;
    const QString run = format.mid(start, end - start);
    if (letter == u'N' || letter == u'n') {
      pattern += counterSeen ? QStringLiteral("\\d+") : QStringLiteral("(\\d+)");
      counterSeen = true;
    } else if (date.isValid()) {
      pattern += QRegularExpression::escape(expandNumberFormat(0, date, QLatin1Char('#') + run));
    } else {
      pattern += anyDatePattern(run);
    }
    i = end;
  }
  return counterSeen;
}

}  // namespace

int matchCounter(const QString& number, const QString& format, const QDate& date) {
  QString pattern;
  if (!buildPattern(format, date, pattern)) return -1;
  // The numbers of one period share their pattern: compiling it once per pattern, not once
  // per number, keeps a counter's step back over a month of numbers quick.
  static thread_local QHash<QString, QRegularExpression> compiled;
  auto found = compiled.constFind(pattern);
  if (found == compiled.cend()) {
    if (compiled.size() >= 64) compiled.clear();
    found = compiled.insert(pattern, QRegularExpression(pattern));
  }
  const QRegularExpressionMatch match = found->match(number);
  if (!match.hasMatch()) return -1;
  bool ok = false;
  const int counter = match.captured(1).toInt(&ok);
  return ok ? counter : -1;
}
