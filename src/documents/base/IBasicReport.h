#pragma once

#include "documents/base/OutputMode.h"

#include <QString>

#include <utility>

// The root of everything the program prints: a document, a receipt, a note, a list.
// prepare fills the object's report template and runs it in an output mode (OutputMode).
// It answers a success flag and the path of the PDF written (empty when none).
// The object's owner deletes it.
class IBasicReport {
 public:
  virtual std::pair<bool, QString> prepare(OutputMode mode) = 0;
  virtual ~IBasicReport() = default;
};
