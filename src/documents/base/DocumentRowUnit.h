#pragma once

#include <QDate>
#include <QString>

#include <functional>

class BusinessWork;

namespace platform {
class Dataset;
}

// Takes a reference to a shared part handed in, or makes a new default one owned by the
// holder alone.
template <class T>
T* sharedPart(T* part) {
  if (!part) return new T();
  part->addRef();
  return part;
}

// Opens a data-module table for a save; a table that cannot be opened is logged and shown
// (message 128) and gives false.
bool openForSave(platform::Dataset* table, const QString& source, const QString& method);

// What one document row's save needs beside its own columns.
struct DocumentRowUnit {
  platform::Dataset* table = nullptr;
  // The row is stored already: it is made current again (relocate) and rewritten.
  bool stored = false;
  std::function<bool()> relocate;
  // A new row advances this counter of the seller's scheme when dated in its period.
  QString numerationId;
  int counterKind = 0;
  QDate date;
  // Writes the row's columns (the row in insert or edit state), without posting.
  std::function<void(platform::Dataset&)> write;
  // Further statements of the unit after the row; throws when one fails.
  std::function<void(BusinessWork&)> alsoInUnit;
  // Where a failure is logged.
  QString source;
  QString method;
};

// Writes the row as one unit of work: the counter of a new row, the row, and the further
// statements are committed together; any failure undoes all of them, is logged and shown
// (message 128) and gives false.
bool saveDocumentRow(const DocumentRowUnit& unit);
