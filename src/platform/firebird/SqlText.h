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

}  // namespace platform
