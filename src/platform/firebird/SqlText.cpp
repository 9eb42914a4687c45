#include "platform/firebird/SqlText.h"

namespace platform {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// The index just past a literal, a quoted name or a comment that begins at i; i itself
// when none begins there.
qsizetype skipQuotedOrComment(const QString& sql, qsizetype i) {
  const qsizetype n = sql.size();
  const QChar c = sql[i];
  if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
    // A doubled quote stays inside the quoted part.
    ++i;
    while (i < n) {
      if (sql[i] == c) {
        if (i + 1 < n && sql[i + 1] == c) {
          i += 2;
          continue;
        }
        return i + 1;
      }
      ++i;
    }
    return n;
  }
  if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
    const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
    return end < 0 ? n : end;
  }
  if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
    const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
    return end < 0 ? n : end + 2;
  }
  return i;
}

// Whether the word at i (letters, digits, '_', '$') is the keyword, as a whole word.
bool isKeywordAt(const QString& sql, qsizetype i, QLatin1StringView keyword) {
  if (i > 0 && isNameChar(sql[i - 1])) return false;
  const qsizetype end = i + keyword.size();
  if (end > sql.size() || QStringView(sql).mid(i, keyword.size()).compare(keyword, Qt::CaseInsensitive) != 0)
    return false;
  return end == sql.size() || !isNameChar(sql[end]);
}

// The index of the first character at or after i that is neither blank nor in a comment.
qsizetype skipBlanks(const QString& sql, qsizetype i) {
  while (i < sql.size()) {
    if (sql[i].isSpace()) {
      ++i;
    } else if (sql[i] != QLatin1Char('\'') && sql[i] != QLatin1Char('"') && skipQuotedOrComment(sql, i) != i) {
      i = skipQuotedOrComment(sql, i);
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

ParsedSql parseParameters(const QString& sql) {
  ParsedSql out;
  out.sql.reserve(sql.size());
  const qsizetype n = sql.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (const qsizetype skipped = skipQuotedOrComment(sql, i); skipped != i) {
      out.sql += sql.mid(i, skipped - i);
      i = skipped;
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

OrderedSql splitOrderBy(const QString& sql) {
  OrderedSql out;
  QString text = sql.trimmed();
  while (text.endsWith(QLatin1Char(';'))) text = text.chopped(1).trimmed();
  out.statement = text;
  out.body = text;
  qsizetype orderAt = -1;
  qsizetype itemsAt = -1;
  int depth = 0;
  for (qsizetype i = 0; i < text.size();) {
    if (const qsizetype skipped = skipQuotedOrComment(text, i); skipped != i) {
      i = skipped;
      continue;
    }
    const QChar c = text[i];
    if (c == QLatin1Char('(')) {
      ++depth;
    } else if (c == QLatin1Char(')')) {
      --depth;
    } else if (depth == 0 && isKeywordAt(text, i, QLatin1StringView("ORDER"))) {
      const qsizetype by = skipBlanks(text, i + 5);
      if (isKeywordAt(text, by, QLatin1StringView("BY"))) {
        orderAt = i;
        itemsAt = by + 2;
        i = itemsAt;
        continue;
      }
    }
    ++i;
  }
  if (orderAt < 0) return out;
  out.body = text.left(orderAt).trimmed();
  // The items, split at the commas that stand outside parentheses and quotes.
  qsizetype start = itemsAt;
  depth = 0;
  for (qsizetype i = itemsAt; i <= text.size();) {
    if (i < text.size()) {
      if (const qsizetype skipped = skipQuotedOrComment(text, i); skipped != i) {
        i = skipped;
        continue;
      }
      if (text[i] == QLatin1Char('(')) ++depth;
      if (text[i] == QLatin1Char(')')) --depth;
    }
    if (i == text.size() || (depth == 0 && text[i] == QLatin1Char(','))) {
      out.items << text.mid(start, i - start).trimmed();
      start = i + 1;
    }
    ++i;
  }
  return out;
}

}  // namespace platform
