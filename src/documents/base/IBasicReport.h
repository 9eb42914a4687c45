#pragma once

#include <QString>

#include <utility>

// The root of everything the program prints: a document, a receipt, a note, a list.
// prepare fills the object's report template and runs it in an output mode: 0 preview,
// 1 print, 2 PDF file, 3 PDF file for e-mail (written without a dialog into the data
// folder). It answers a success flag and the path of the PDF written (empty when none).
// The object's owner deletes it.
class IBasicReport {
 public:
  virtual std::pair<bool, QString> prepare(int mode) = 0;
  virtual ~IBasicReport() = default;
};
