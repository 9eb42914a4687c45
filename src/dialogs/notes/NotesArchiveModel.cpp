/*
 * Serves the archive grid with the list of stored accounting notes: opening it, sorting it,
 * finding or loading one note and deleting the selected ones. Sorting turns a column name into an
 * order clause from a fixed set and reopens the query with it. Deleting also steps the note
 * counters back.
 */
#include "dialogs/notes/NotesArchiveModel.h"

#include "core/grids/DBGrid.h"
#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "documents/notes/AccountingNote.h"
#include "platform/widgets/DataGrid.h"
#include "records/classification/DocumentTypes.h"
#include "records/numbering/Numeration.h"

#include <QStringList>
#include <QTableView>

namespace {
// The same kind AccountingNoteModel proposes its numbers under; the two must agree, or a deletion
// here would step back the counter of another kind.
constexpr int kNoteKind = 17;
}

NotesArchiveModel::NotesArchiveModel(const LumenoPrintSettings* printSettings) : printSettings_(printSettings) {}

void NotesArchiveModel::openTables() { AccountingNote::openTables(); }
void NotesArchiveModel::closeTables() { AccountingNote::closeTables(); }

platform::DataSource* NotesArchiveModel::notesList() {
  // Null until the data module exists, so the caller has to allow for a missing list.
  return FormDatabase ? FormDatabase->dataSource(QStringLiteral("DS_L_NotyKsiegowe")) : nullptr;
}

QString NotesArchiveModel::orderClause(const QString& field) {
  static const QStringList columns = {QStringLiteral("NR_NK"),  QStringLiteral("WYSTAWCA"), QStringLiteral("ODBIORCA"),
                                      QStringLiteral("UZNAJE"), QStringLiteral("OBCIAZA"),  QStringLiteral("TRESC"),
                                      QStringLiteral("DATA_WY")};
  // Blanks and case do not matter: " nr_nk " is matched as NR_NK. A name outside the list never
  // reaches the query text.
  const QString column = field.trimmed().toUpper();
  if (!columns.contains(column)) return QString();
  // Length comes first so that numbers sort by size: "9/A" with 3 characters precedes "10/A" with
  // 4, which a plain text order would reverse.
  if (column == QLatin1String("NR_NK")) return QStringLiteral("char_length(NR_NK), lower(NR_NK)");
  if (column == QLatin1String("WYSTAWCA") || column == QLatin1String("ODBIORCA"))
    return QStringLiteral("lower(%1)").arg(column);
  return column;
}

bool NotesArchiveModel::orderBy(const QString& field) {
  const QString clause = orderClause(field);
  return !clause.isEmpty() && AccountingNote::openQuery(clause);
}

std::unique_ptr<AccountingNote> NotesArchiveModel::loadNote(const QString& number) {
  auto note = std::make_unique<AccountingNote>(printSettings_);
  if (!note->load(number)) return nullptr;
  return note;
}

void NotesArchiveModel::locate(const QString& number) { AccountingNote::locateInList(number); }

bool NotesArchiveModel::deleteSelected(QTableView* grid) {
  const platform::DataGrid* helper = platform::DataGrid::of(grid);
  if (!helper || helper->selectedCount() == 0) {
    showMessageById(39);
    return false;
  }
  if (!basicDelete(grid)) return false;
  DocumentTypes notes;
  notes.kind = kNoteKind;
  // Runs only after notes were deleted, since the counters can step back only past numbers that
  // are free by then.
  Numeration().rollBackCounters({notes});
  return true;
}
