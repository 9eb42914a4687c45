#include "platform/firebird/SqlText.h"

namespace platform {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

}  // namespace

ParsedSql parseParameters(const QString& sql) {
  ParsedSql out;
  out.sql.reserve(sql.size());
  const qsizetype n = sql.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      // Copy the quoted part; a doubled quote stays inside it.
      const qsizetype start = i++;
      while (i < n) {
        if (sql[i] == c) {
          if (i + 1 < n && sql[i + 1] == c) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      out.sql += sql.mid(start, i - start);
    } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
      const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
      const qsizetype stop = end < 0 ? n : end;
      out.sql += sql.mid(i, stop - i);
      i = stop;
    } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
      const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
      const qsizetype stop = end < 0 ? n : end + 2;
      out.sql += sql.mid(i, stop - i);
      i = stop;
    } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql[i + 1]) && !sql[i + 1].isDigit()) {
      qsizetype j = i + 1;
      while (j < n && isNameChar(sql[j])) ++j;
      out.names << sql.mid(i + 1, j - i - 1);
      out.sql += QLatin1Char('?');
      i = j;
    } else if (c == QLatin1Char('?')) {
      out.names << QString();
      out.sql += c;
      ++i;
    } else {
      out.sql += c;
      ++i;
    }
  }
  return out;
}

}  // namespace platform
