#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A fault in a template (its XML or an expression) or in the data it reads; the text
// names what is wrong and where.
class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& text() const { return text_; }

 private:
  QString text_;
};

}  // namespace platform
