#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A statement whose named parameters (":NAME") were replaced by '?' markers, with the
// names in their order; a plain '?' gets an empty name. Text inside string literals,
// quoted names and comments is left alone.
struct ParsedSql {
  QString sql;
  QStringList names;
};

ParsedSql parseParameters(const QString& sql);

// A SELECT split at its ordering: the last ORDER BY that stands outside parentheses,
// literals, quoted names and comments. statement is the whole text without a closing ';',
// body the text before ORDER BY, items the ordering's items as written (empty when the
// statement has no ordering of its own).
struct OrderedSql {
  QString statement;
  QString body;
  QStringList items;
};

OrderedSql splitOrderBy(const QString& sql);

}  // namespace platform
