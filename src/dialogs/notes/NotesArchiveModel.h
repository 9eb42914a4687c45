#pragma once

#include "dialogs/notes/INotesArchiveModel.h"

class LumenoPrintSettings;

// The notes archive's model over AccountingNote and the data module's notes list.
class NotesArchiveModel final : public INotesArchiveModel {
 public:
  explicit NotesArchiveModel(const LumenoPrintSettings* printSettings);

  void openTables() override;
  void closeTables() override;
  platform::DataSource* notesList() override;
  bool orderBy(const QString& field) override;
  std::unique_ptr<AccountingNote> loadNote(const QString& number) override;
  void locate(const QString& number) override;
  bool deleteSelected(QTableView* grid) override;

  // The order of the list for a column: numbers by length, then without regard to case;
  // issuer and receiver without regard to case; any other column by itself. Empty for a
  // name that is no column of the list.
  static QString orderClause(const QString& field);

 private:
  const LumenoPrintSettings* printSettings_;
};
