#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace platform {

// Any failure of the database layer: a status vector of the server, or a misuse the layer
// detects itself (an unknown column, a post without an edit). what() holds UTF-8 text.
class DatabaseError : public std::runtime_error {
 public:
  // code: the first error code of the server's status vector; 0 for the layer's own errors.
  explicit DatabaseError(const QString& text, long code = 0) : std::runtime_error(text.toStdString()), code_(code) {}
  QString text() const { return QString::fromUtf8(what()); }
  long code() const { return code_; }

  // The server refused the user name or the password.
  bool isLoginRefused() const;
  // No server answered at the address (none listens, or the network is down).
  bool isServerUnreachable() const;
  // Another transaction changed or locked the same row meanwhile (an update conflict, or a
  // deadlock of which this statement was chosen to give way): the statement failed whole,
  // and run again it meets the row as the other transaction left it.
  bool isConflict() const;

 private:
  long code_ = 0;
};

}  // namespace platform
