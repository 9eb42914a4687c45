#pragma once

#include <QString>

#include <functional>

class Vendor;

// Reports how far a long generation got: rows written so far of the rows the document
// counted before it began.
using JpkProgress = std::function<void(qint64 written, qint64 total)>;

// One JPK file (the Polish standard audit file for tax) being written: the header, the
// subject (the seller), the content of the file's structure, then the file. The owner
// deletes it. Callers keep this order: writeHeader, writeSubject, and only after it gave
// true generateContent, and only after that gave true saveToFile.
class IJpkDocument {
 public:
  virtual ~IJpkDocument() = default;
  // The header with the tax office's code as given.
  virtual void writeHeader(const QString& officeCode) = 0;
  // The rows of the seller's documents of the period; false (logged) after an error.
  virtual bool generateContent(const QString& vendorIdent) = 0;
  // Finishes the file and puts it at the path in one step, replacing a file there; raises
  // JpkError when it cannot be written. Nothing can be added afterwards.
  virtual void saveToFile(const QString& fileName) = 0;
  // The subject from the seller; false (message 78) when the seller's data are incomplete.
  virtual bool writeSubject(const Vendor& vendor) = 0;
  // Called every few hundred rows while the content is written.
  virtual void setProgress(JpkProgress progress) = 0;
};
