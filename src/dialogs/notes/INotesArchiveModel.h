#pragma once

#include <QString>

#include <memory>

class AccountingNote;
class QTableView;

namespace platform {
class DataSource;
}

// What the notes archive asks of the stored accounting notes. The model shows its own
// messages.
class INotesArchiveModel {
 public:
  virtual ~INotesArchiveModel() = default;
  // The note tables are open while the archive is shown.
  virtual void openTables() = 0;
  virtual void closeTables() = 0;
  // The list of the stored notes the grid shows.
  virtual platform::DataSource* notesList() = 0;
  // Orders the list by a column of its own; false for any other name.
  virtual bool orderBy(const QString& field) = 0;
  // The stored note of the number; none (message 105) when it is gone.
  virtual std::unique_ptr<AccountingNote> loadNote(const QString& number) = 0;
  // Puts the list on the note again (message 105 when it is gone).
  virtual void locate(const QString& number) = 0;
  // Deletes the notes selected in the grid after the user confirmed; the note counters
  // step back past numbers no longer used. True when notes were deleted.
  virtual bool deleteSelected(QTableView* grid) = 0;
};
