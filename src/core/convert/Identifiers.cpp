#include "core/convert/Converter.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One date field of a numbering format: the run of equal letters, lower-cased, in the
// date-format notation where y, m and d are the letters in use.
QString formatDateRun(const QString& run, const QDate& date) {
  const QChar letter = run.at(0);
  const qsizetype width = run.size();
  if (letter == u'y') {
    return width <= 2 ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                      : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
  }
  if (letter == u'm') {
    return width == 1 ? QString::number(date.month()) : QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
  }
  if (letter == u'd') {
    return width == 1 ? QString::number(date.day()) : QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
  }
  // Any other letter is no field the numbering uses: it stands for itself.
  return run;
}

}  // namespace

QString normalizeNip(const QString& text) {
  QString nip = removeWhitespace(removeDashes(text));
  if (nip.size() >= 12 && !isAsciiDigit(nip.at(0)) && !isAsciiDigit(nip.at(1))) {
    nip = trimText(nip.mid(2));
  }
  return nip;
}

QString formatNip(const QString& text, int layout) {
  QString nip = trimText(text);
  // Positions counted from 1 in the growing text; a dash goes before the character there.
  auto insertDashBefore = [&nip](int position) {
    if (nip.size() >= position) nip.insert(position - 1, QLatin1Char('-'));
  };
  insertDashBefore(4);
  if (layout == 0) {
    insertDashBefore(8);
    insertDashBefore(11);
  } else if (layout == 1) {
    insertDashBefore(7);
    insertDashBefore(10);
  }
  return nip;
}

QString sanitizeFileName(const QString& text) {
  QString name = trimText(text);
  for (QChar& c : name) {
    switch (c.unicode()) {
      case '/': case '\\': case ':': case '*': case '?': case '"': case '|': case '<': case '>': case '\'':
        c = QLatin1Char('_');
        break;
      case '\r': case '\n':
        c = QLatin1Char(' ');
        break;
      default:
        break;
    }
  }
  return name;
}

QString makeFileName(const QString& text) {
  QString name;
  for (QChar c : trimText(text)) {
    switch (c.unicode()) {
      case '\n': case '.':
        name += QLatin1Char('_');
        break;
      case '\r': case '\\': case '/': case '?': case ':': case '*': case '"': case '>': case '<': case '|':
        break;
      default:
        name += c;
    }
  }
  if (name.endsWith(QLatin1Char('_'))) name.chop(1);
  name.replace(QLatin1Char(' '), QLatin1Char('_'));
  return name;
}

QString expandNumberFormat(int counter, const QDate& date, const QString& format) {
  QString result;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format.at(i);
    if (c != u'#' || i == format.size() - 1) {
      result += c;
      ++i;
      continue;
    }
    // A field: the letter after '#' and the run of exactly equal characters from there.
    const qsizetype start = i + 1;
    const QChar letter = format.at(start);
    qsizetype end = start;
    while (end < format.size() && format.at(end) == letter) ++end;
    const int width = static_cast<int>(end - start);
    if (letter == u'N' || letter == u'n') {
      result += QString::asprintf("%0*d", width, counter);
    } else {
      result += formatDateRun(format.mid(start, width).toLower(), date);
    }
    i = end;
  }
  return result;
}
