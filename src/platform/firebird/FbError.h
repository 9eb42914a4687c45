#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace platform {

// Any failure of the database layer: a status vector of the server, or a misuse the layer
// detects itself (an unknown column, a post without an edit). what() holds UTF-8 text.
class DatabaseError : public std::runtime_error {
 public:
  explicit DatabaseError(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString text() const { return QString::fromUtf8(what()); }
};

}  // namespace platform
