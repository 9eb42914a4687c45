/*
 * Runs SQL statements as one unit in the main connection's transaction. Both run methods pass
 * through execute, which takes a prepared statement and repeats it on a conflict. A false result
 * does not roll back by itself: the caller stops, and undo or the destructor does it. The open_
 * flag tells the destructor whether the unit has already ended.
 */
#include "records/common/BusinessWork.h"

#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"

#include <utility>

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\BusinessWork");
// How often a statement that met another program's change of its row is tried.
constexpr int kAttemptsOnConflict = 5;

}  // namespace

BusinessWork::BusinessWork(platform::Dataset* table) : table_(table) {}

BusinessWork::~BusinessWork() {
  if (open_) undo();
}

bool BusinessWork::run(const QString& sql, const QVariantList& params) { return execute(sql, params, nullptr); }

bool BusinessWork::runForRow(const QString& sql, const QVariantList& params, std::vector<QVariant>& row) {
  return execute(sql, params, &row);
}

bool BusinessWork::execute(const QString& sql, const QVariantList& params, std::vector<QVariant>* row) {
  for (int attempt = 1;; ++attempt) {
    if (row) row->clear();
    try {
      platform::Statement& statement = prepared(sql);
      // A cursor gives its first row and is closed, any further rows being ignored; otherwise the
      // row comes from lastRow, and only if something was affected.
      if (row && statement.returnsRows()) {
        statement.open(params);
        platform::Row first;
        if (statement.fetch(first)) *row = std::move(first);
        statement.closeCursor();
      } else {
        statement.execute(params);
        if (row && statement.affectedRows() > 0) *row = statement.lastRow();
      }
      return true;
    } catch (const std::exception& e) {
      const auto* failure = dynamic_cast<const platform::DatabaseError*>(&e);
      // Conflicts on attempts 1 to 4 start the loop again; the fifth is logged and returns false,
      // as is any other error at once.
      if (failure && failure->isConflict() && attempt < kAttemptsOnConflict) continue;
      logRecordError(kSource, QStringLiteral("BusinessWork::run"), platform::errorText(e) + QStringLiteral(" >> SQL: ") + sql);
      return false;
    }
  }
}

platform::Statement& BusinessWork::prepared(const QString& sql) {
  if (!FormDatabase) throw platform::DatabaseError(QStringLiteral("No data module"));
  // The business connection's own transaction, in which every part of the unit runs.
  platform::Connection& connection = FormDatabase->MainDatabase;
  if (useKept_) {
    std::unique_ptr<platform::Connection::KeptStatement>& kept = kept_[sql];
    if (!kept) kept = std::make_unique<platform::Connection::KeptStatement>(connection, sql);
    return **kept;
  }
  std::unique_ptr<platform::Statement>& own = statements_[sql];
  if (!own) {
    // Stored only after prepare succeeds: if it throws, the map slot stays null and the next use
    // prepares anew.
    auto made = std::make_unique<platform::Statement>(connection);
    made->prepare(sql);
    own = std::move(made);
  }
  return *own;
}

bool BusinessWork::commit() {
  // commitDatabase rolls the work back itself when the commit fails.
  const bool committed = DataAccessI::commitDatabase(0);
  if (!committed) {
    undo();
    return false;
  }
  finished();
  return true;
}

void BusinessWork::committedByPost() { finished(); }

void BusinessWork::finished() {
  open_ = false;
  // The list is emptied before the first step runs, so a step that registers another does not
  // change the vector being walked. With open_ already false, a throwing step cannot lead to a
  // rollback in the destructor.
  for (const std::function<void()>& step : std::exchange(afterCommit_, {})) step();
}

void BusinessWork::undo() {
  open_ = false;
  afterCommit_.clear();
  try {
    // The edit is cancelled before the rollback and the rows are read again after it, so the table
    // ends up showing the committed state.
    if (table_ && (table_->state() == platform::DatasetState::Edit || table_->state() == platform::DatasetState::Insert))
      table_->cancel();
    if (FormDatabase) FormDatabase->MainDatabase.defaultTransaction().rollbackRetaining();
    if (table_ && table_->isOpen()) table_->refresh();
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("BusinessWork::undo"), e);
  }
}
