/*
 * Keeps the rows of a query in memory, with a cursor, editing and writing back. Opening prepares
 * the statement, maps names to columns and reads a first block; later blocks come when navigation
 * needs them. Edits change the row in place until post() or cancel(), and moving to another row
 * posts first. A post is written at once or, with cached updates, only marked until
 * applyUpdates(). In windowed mode rows_ holds just a part of the list, so the indexes given to
 * listeners go through positionOf().
 */
#include "platform/firebird/Dataset.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/DisplayFormat.h"
#include "platform/firebird/FbError.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Formats.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Column names are mostly written as the server gives them (upper case, no spaces): such a
// name is its own key, without the copies trimming and upper-casing make on every lookup.
bool isOwnKey(const QString& field) {
  return std::all_of(field.begin(), field.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'$';
  });
}

// Gives one spelling for lookups: " Name " and "NAME" both become "NAME".
QString key(const QString& field) { return isOwnKey(field) ? field : field.trimmed().toUpper(); }

// An invalid QVariant stands for null: two nulls are equal, while null differs from 0 and from an
// empty text. writeModify() relies on this to find the changed columns.
bool sameValue(const QVariant& a, const QVariant& b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  return a == b;
}

}  // namespace

Dataset::Dataset(QString name, Connection* connection, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
  setConnection(connection);
}

Dataset::~Dataset() {
  try {
    close();
  } catch (...) {
  }
  // Without this the connection would later call a destroyed dataset when it closes.
  if (connection_) connection_->unregisterDataset(this);
}

void Dataset::setConnection(Connection* connection) {
  if (connection_ == connection) return;
  // Closed while the old connection is still set, because the open statements belong to it.
  close();
  if (connection_) connection_->unregisterDataset(this);
  connection_ = connection;
  // What was learnt or prepared on the old database does not hold for the new one.
  uniqueKeys_.clear();
  hints_.reset();
  prepared_.reset();
  if (connection_) connection_->registerDataset(this);
}

// Called by the connection's destructor. It drops everything without signals and clears the
// pointer, so that this dataset's own destructor does not try to unregister from a connection that
// has gone.
void Dataset::connectionGone() {
  statement_.reset();
  prepared_.reset();
  resetWindow();
  rows_.clear();
  meta_.clear();
  state_ = DatasetState::Inactive;
  connection_ = nullptr;
  transaction_ = nullptr;
}

void Dataset::connectionClosing() {
  close();
  // Has to follow close(), which may itself have just stored the statements of a windowed list;
  // they must not outlive the attachment.
  prepared_.reset();
}

Connection& Dataset::requireConnection() const {
  if (!connection_) throw DatabaseError(QStringLiteral("%1: Database not assigned").arg(name_));
  return *connection_;
}

// Without a transaction of its own the dataset follows the connection's default one, looked up at
// each call because the connection can replace it.
Transaction& Dataset::transaction() const {
  return transaction_ ? *transaction_ : requireConnection().defaultTransaction();
}

// Also forgets the table name, so a dataset with free SQL can be written only through the
// statements in update_. The parameters are cleared too and have to be set after this call.
void Dataset::setSql(const QString& sql) {
  close();
  sql_ = sql;
  params_.clear();
  table_.clear();
  knownRows_.reset();
  comingRows_.reset();
}

void Dataset::setTableName(const QString& table) {
  close();
  table_ = table.trimmed().toUpper();
  knownRows_.reset();
  comingRows_.reset();
  sql_ = QStringLiteral("SELECT * FROM ") + table_;
}

void Dataset::setCachedUpdates(bool on) {
  // Rows already marked as changed are written only by applyUpdates(), so the mode cannot change
  // while there are any.
  if (hasPendingUpdates()) throw DatabaseError(QStringLiteral("%1: updates are pending").arg(name_));
  cached_ = on;
}

// Adds an empty definition when the field has none yet; findFieldDef() looks without adding.
FieldDef& Dataset::fieldDef(const QString& field) { return defs_[key(field)]; }

const FieldDef* Dataset::findFieldDef(const QString& field) const {
  const auto it = defs_.constFind(key(field));
  return it == defs_.constEnd() ? nullptr : &*it;
}

// ---- opening and closing ----------------------------------------------------------------

void Dataset::open() {
  if (isOpen()) return;
  Connection& connection = requireConnection();
  if (!connection.isOpen()) throw DatabaseError(QStringLiteral("%1: Database not open").arg(name_));
  if (sql_.trimmed().isEmpty()) throw DatabaseError(QStringLiteral("%1: SQL text is empty").arg(name_));
  // A windowed list opened again with the same statement (a reload) reads through the
  // statements it prepared before.
  std::unique_ptr<PreparedReading> prepared = std::move(prepared_);
  // Prepared statements are tied to their text and transaction, so a difference in either discards
  // them.
  if (prepared && (prepared->sql != sql_ || prepared->transaction != &transaction())) prepared.reset();
  // The statement reopen kept prepared, for the same text only.
  std::unique_ptr<Statement> kept = std::move(keptStatement_);
  if (prepared) {
    columns_ = prepared->columns;
  } else {
    if (kept && kept->sql() == sql_ && &kept->transaction() == &transaction()) {
      statement_ = std::move(kept);
    } else {
      statement_ = std::make_unique<Statement>(connection, &transaction());
      statement_->prepare(sql_);
    }
    columns_ = statement_->columns();
  }
  columnByName_.clear();
  // Filled from the last column to the first, so that the first of several equal names wins: for
  // ID, NAME, ID the entry for ID is set to 2 and then replaced by 0.
  for (int i = int(columns_.size()) - 1; i >= 0; --i) columnByName_.insert(key(columns_[size_t(i)].name), i);
  fieldColumns_.clear();
  // fieldColumns_ turns a field number into a column index. With columns A, B, C and the exposed
  // fields C, A it holds 2, 0; with nothing exposed, field and column numbers agree.
  if (exposed_.isEmpty()) {
    for (int i = 0; i < int(columns_.size()); ++i) fieldColumns_.push_back(i);
  } else {
    for (const QString& f : exposed_) {
      const auto it = columnByName_.constFind(key(f));
      if (it == columnByName_.constEnd()) {
        // The state is still Inactive here, so the dataset stays closed after the throw.
        statement_.reset();
        throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(name_, f));
      }
      fieldColumns_.push_back(*it);
    }
  }
  // Read only when a table was named, since the statements built for writing need one.
  if (!table_.isEmpty()) readTableKeys();
  findKeyColumns();
  rows_.clear();
  meta_.clear();
  deleted_.clear();
  selected_.clear();
  resetWindow();
  if (prepared) {
    forwardStatements_ = std::move(prepared->forward);
    readStatements_ = std::move(prepared->read);
  }
  state_ = DatasetState::Browse;
  if (!openWindowed()) {
    // The prepared reading of a windowed list brings no sequential statement, so one is made when
    // the list cannot be opened windowed this time.
    if (!statement_) {
      statement_ = std::make_unique<Statement>(connection, &transaction());
      statement_->prepare(sql_);
    }
    statement_->open(params_);
    ++statistics_.readStatements;
    // close() leaves this true, and fetchMore() would return at once if it stayed so.
    allFetched_ = false;
    fetchMore();
  }
  // -1 means no current row; an empty result stands at its beginning and its end at the same time.
  current_ = rows_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = rows_.empty();
  // Sent once rows, cursor and state agree, because listeners may read the dataset straight away;
  // the afterOpen handler runs next, and the scroll notice comes last.
  emit rowsReset();
  if (afterOpen) afterOpen(*this);
  scrolled();
}

// Reads the primary key and the computed columns from the system tables. The names are trimmed
// because they come padded with blanks, and the key's columns keep their order in the index.
// Computed columns are remembered because the server does not accept values for them.
void Dataset::readTableKeys() {
  keyColumns_.clear();
  computedColumns_.clear();
  Connection& connection = requireConnection();
  Statement keys(connection, &transaction());
  keys.prepare(QStringLiteral(
      "SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c "
      "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
      "WHERE c.RDB$RELATION_NAME = ? AND c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY s.RDB$FIELD_POSITION"));
  keys.open({table_});
  Row row;
  while (keys.fetch(row)) keyColumns_ << row[0].toString();
  Statement computed(connection, &transaction());
  computed.prepare(QStringLiteral(
      "SELECT TRIM(rf.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS rf "
      "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
      "WHERE rf.RDB$RELATION_NAME = ? AND f.RDB$COMPUTED_BLR IS NOT NULL"));
  computed.open({table_});
  while (computed.fetch(row)) computedColumns_.insert(row[0].toString());
}

// Changes not yet posted or applied are discarded, not written.
void Dataset::close() {
  if (!isOpen()) return;
  // Comes first, while the rows and the window it looks at still exist.
  keepPlaceHints();
  if (windowed_) {
    closeForward();
    // The cursors are closed but the statements stay prepared, ready for the next open() with the
    // same text and transaction.
    for (auto& [sql, st] : readStatements_)
      if (st->isCursorOpen()) st->closeCursor();
    prepared_ = std::make_unique<PreparedReading>(
        PreparedReading{sql_, &transaction(), columns_, std::move(forwardStatements_), std::move(readStatements_)});
  }
  statement_.reset();
  resetWindow();
  rows_.clear();
  meta_.clear();
  deleted_.clear();
  modified_.clear();
  selected_.clear();
  current_ = -1;
  eof_ = bof_ = true;
  // Makes fetchMore() return false on a closed dataset.
  allFetched_ = true;
  state_ = DatasetState::Inactive;
  emit rowsReset();
}

void Dataset::reopen(const QString& sql, const QVariantList& params, bool atLast) {
  // The same statement read sequentially again runs prepared as it is (a list of a
  // document's items, read for one document after another).
  std::unique_ptr<Statement> kept;
  // Taken out of statement_ before setSql() closes the dataset, which would destroy it. A windowed
  // list is left out because close() keeps its statements in prepared_.
  if (isOpen() && !windowed_ && sql == sql_ && statement_) {
    statement_->closeCursor();
    kept = std::move(statement_);
  }
  {
    // Holds back the reset signal of the close, so listeners see one reset with the new rows and
    // not an empty list in between.
    const QSignalBlocker quiet(this);
    setSql(sql);
  }
  // Comes after setSql(), which clears the parameters.
  setParams(params);
  keptStatement_ = std::move(kept);
  openAtLast_ = atLast;
  try {
    open();
  } catch (...) {
    // Both are meant for this one open() and must not influence a later one.
    openAtLast_ = false;
    keptStatement_.reset();
    // The holders still show the rows closed above.
    emit rowsReset();
    throw;
  }
  openAtLast_ = false;
  if (atLast) last();
}

void Dataset::refresh() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  // An edit in progress is posted first, since the new reading would lose it.
  checkBrowse();
  if (windowed_) {
    refreshWindowed();
    return;
  }
  const int position = current_;
  // Rows known by their keys stay selected through the new reading.
  const QHash<QString, Selected> selected = keyIndexes_.empty() ? QHash<QString, Selected>() : selected_;
  close();
  open();
  selected_ = selected;
  if (position > 0) {
    // Reads on until the old position is loaded: with blocks of 50 and position 120, open() brings
    // 50 rows and two more blocks bring 150.
    while (int(rows_.size()) <= position && fetchMore()) {
    }
    if (!rows_.empty()) {
      // If fewer rows are left, the cursor goes to the last one: position 120 with 80 rows becomes
      // 79.
      current_ = std::min(position, int(rows_.size()) - 1);
      bof_ = current_ == 0;
      eof_ = false;
      emit currentRowChanged(current_);
    }
  }
}

void Dataset::execSql() {
  close();
  Statement st(requireConnection(), &transaction());
  st.prepare(sql_);
  st.execute(params_);
}

// Returns whether at least one row was added, which the callers use as their loop condition. A
// block can be short; the end is noticed when a fetch finds no row.
bool Dataset::fetchMore() {
  if (windowed_) return fetchForwardBlock();
  if (allFetched_ || !statement_) return false;
  const int first = int(rows_.size());
  Row row;
  for (int i = 0; i < blockSize_; ++i) {
    if (!statement_->fetch(row)) {
      allFetched_ = true;
      break;
    }
    ++statistics_.rowsFetched;
    rows_.push_back(std::move(row));
    // meta_ runs parallel to rows_: each insertion or removal in one is matched in the other at
    // the same index.
    meta_.emplace_back();
  }
  const int last = int(rows_.size()) - 1;
  if (last >= first) emit rowsFetched(first, last);
  return last >= first;
}

void Dataset::fetchAll() {
  if (windowed_) {
    // A windowed list does not load all its rows; asking for the count is enough here.
    recordCount();
    return;
  }
  while (fetchMore()) {
  }
}

bool Dataset::allFetched() const { return windowed_ ? windowAtEnd_ : allFetched_; }

// Counts from 0, with -1 for no row. In a windowed list the window's start is added: a base of
// 1000 and current_ 5 give 1005. A guessed base is counted exactly first, which may cost a query.
int Dataset::recNo() const {
  if (!windowed_ || current_ < 0) return current_;
  // The window's place in the list: the rows before its first written row, as the server
  // counts them.
  if (!base_ || placeGuessed_) countPlace();
  return *base_ + current_;
}

// ---- navigation -------------------------------------------------------------------------

void Dataset::checkBrowse() {
  // An error thrown by post() passes through, so the move that called this does not happen and the
  // row stays in editing.
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) post();
}

void Dataset::scrolled() {
  // The signal goes out at once for each move, while the afterScroll handler is put off.
  emit currentRowChanged(positionOf(current_));
  queueScroll();
}

// A move by code leaves the handler waiting; it runs once, for the row the dataset stands
// on when control gets back to the event loop, however many rows were passed meanwhile.
void Dataset::queueScroll() {
  if (!afterScroll) return;
  scrollPending_ = true;
  // scrollPending_ says that a handler run is owed, scrollQueued_ that an event is already
  // waiting. Ten moves in a row therefore queue one event.
  if (scrollQueued_) return;
  scrollQueued_ = true;
  // Naming this object as the context makes Qt drop the queued call if the dataset is destroyed
  // first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        scrollQueued_ = false;
        runPendingScroll();
      },
      Qt::QueuedConnection);
}

void Dataset::runPendingScroll() {
  if (!scrollPending_) return;
  // Cleared before the handler runs, so that a move made inside the handler can ask for another
  // run.
  scrollPending_ = false;
  if (afterScroll && isOpen()) afterScroll(*this);
}

// Runs the handler now and clears the pending mark, so an event already queued finds nothing left
// to do.
void Dataset::runAfterScroll() {
  scrollPending_ = false;
  if (afterScroll) afterScroll(*this);
}

void Dataset::first() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  checkBrowse();
  if (windowed_) firstWindowed();
  current_ = rows_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = rows_.empty();
  scrolled();
}

void Dataset::next() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  checkBrowse();
  // A sequential list asks the server for another block only when the cursor stands on the last
  // loaded row. The windowed call moves current_ itself, which is why it is not raised again
  // below.
  if (windowed_ ? nextWindowed() : (current_ + 1 < int(rows_.size()) || fetchMore())) {
    if (!windowed_) ++current_;
    bof_ = false;
    eof_ = false;
    scrolled();
  } else {
    // Set only by a step that fails: standing on the last row after a successful next() still
    // gives false, so a loop until eof handles that row.
    eof_ = true;
  }
}

void Dataset::prior() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  checkBrowse();
  if (windowed_ ? priorWindowed() : current_ > 0) {
    if (!windowed_) --current_;
    bof_ = false;
    eof_ = false;
    scrolled();
  } else {
    bof_ = true;
  }
}

void Dataset::last() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  checkBrowse();
  if (windowed_)
    lastWindowed();
  else
    fetchAll();
  current_ = int(rows_.size()) - 1;
  // Unlike next(), this marks the end at once, without a further step.
  eof_ = true;
  bof_ = rows_.empty();
  scrolled();
}

void Dataset::moveTo(int row) {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  if (windowed_) {
    if (row < 0 || row >= displayRowCount())
      throw DatabaseError(QStringLiteral("%1: Row %2 does not exist").arg(name_).arg(row));
    // Moving to the row the cursor is on returns before checkBrowse(), so an edit of that row
    // stays open.
    if (row == displayRecNo()) return;
    checkBrowse();
    moveWindowTo(row);
  } else {
    // Loads blocks until the row exists or the result ends; the range check after it then decides.
    while (row >= int(rows_.size()) && fetchMore()) {
    }
    if (row < 0 || row >= int(rows_.size()))
      throw DatabaseError(QStringLiteral("%1: Row %2 does not exist").arg(name_).arg(row));
    if (row == current_) return;
    checkBrowse();
    current_ = row;
  }
  bof_ = row == 0;
  eof_ = false;
  scrolled();
}

void Dataset::gotoBookmark(Bookmark b) {
  if (!bookmarkValid(b)) throw DatabaseError(QStringLiteral("%1: Record not found").arg(name_));
  moveTo(b);
}


// ---- fields -----------------------------------------------------------------------------

QString Dataset::fieldName(int field) const { return columns_.at(size_t(fieldColumns_.at(size_t(field)))).name; }

const ColumnInfo& Dataset::fieldInfo(int field) const { return columns_.at(size_t(fieldColumns_.at(size_t(field)))); }

// Goes from name to column and back to a field number, which can differ from the column index when
// fields are exposed selectively.
int Dataset::fieldIndex(const QString& name) const {
  const int column = columnOf(name);
  if (column < 0) return -1;
  const auto it = std::find(fieldColumns_.begin(), fieldColumns_.end(), column);
  return it == fieldColumns_.end() ? -1 : int(it - fieldColumns_.begin());
}

// A column that was read but not exposed gives -1, as an unknown one does. The writing code looks
// in columnByName_ directly and so still reaches such columns.
int Dataset::columnOf(const QString& field) const {
  const auto it = columnByName_.constFind(key(field));
  if (it == columnByName_.constEnd()) return -1;
  if (!exposed_.isEmpty() && std::find(fieldColumns_.begin(), fieldColumns_.end(), *it) == fieldColumns_.end())
    return -1;
  return *it;
}

int Dataset::requireColumn(const QString& field) const {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  const int column = columnOf(field);
  if (column < 0) throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(name_, field));
  return column;
}

// The reference points into rows_ and stops being valid when rows are added, removed or read
// again.
const Row& Dataset::currentRow() const {
  if (!hasCurrentRow()) throw DatabaseError(QStringLiteral("%1: No current record").arg(name_));
  return rows_[size_t(current_)];
}

QVariant Dataset::value(const QString& field) const {
  const int column = requireColumn(field);
  return currentRow()[size_t(column)];
}

// row is a position in the displayed list and field a field number, so both are translated before
// the value is read.
QVariant Dataset::valueAt(int row, int field) const {
  const Row* values = rowForDisplay(row);
  if (!values) throw DatabaseError(QStringLiteral("%1: Row %2 does not exist").arg(name_).arg(row));
  return values->at(size_t(fieldColumns_.at(size_t(field))));
}

QString Dataset::formatValue(const QVariant& v, int column) const {
  if (!v.isValid()) return {};
  switch (v.typeId()) {
    case QMetaType::Double:
      return formatFloat(v.toDouble());
    case QMetaType::QDate:
      return formatShortDate(v.toDate());
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      // A time of exactly midnight is left out, so such a value shows as a plain date.
      if (dt.time() == QTime(0, 0)) return formatShortDate(dt.date());
      return formatShortDate(dt.date()) + QLatin1Char(' ') + formatLongTime(dt.time());
    }
    case QMetaType::QTime:
      return formatLongTime(v.toTime());
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
      return columns_[size_t(column)].isBlob() ? QStringLiteral("(BLOB)") : QString::fromLatin1(v.toByteArray());
    default:
      return v.toString();
  }
}

QString Dataset::asString(const QString& field) const {
  const int column = requireColumn(field);
  const QVariant& v = currentRow()[size_t(column)];
  // A binary value read as text gives its bytes, as the original components did.
  if (v.typeId() == QMetaType::QByteArray) return fromCp1250(v.toByteArray());
  return formatValue(v, column);
}

qint64 Dataset::asInteger(const QString& field) const {
  const QVariant v = value(field);
  // Null reads as 0, so a caller that must tell them apart has to look at value().
  if (!v.isValid()) return 0;
  if (v.typeId() == QMetaType::QString) {
    const auto n = parseInt(v.toString());
    if (!n) throw DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
    return *n;
  }
  // Rounds to the nearest whole number with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  if (v.typeId() == QMetaType::Double) return qint64(std::llround(v.toDouble()));
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  if (!ok) throw DatabaseError(QStringLiteral("%1: Field '%2' cannot be read as a number").arg(name_, field));
  return n;
}

double Dataset::asDouble(const QString& field) const {
  const QVariant v = value(field);
  if (!v.isValid()) return 0.0;
  if (v.typeId() == QMetaType::QString) {
    const auto d = parseFloat(v.toString().trimmed());
    if (!d) throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
    return *d;
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) throw DatabaseError(QStringLiteral("%1: Field '%2' cannot be read as a number").arg(name_, field));
  return d;
}

QDateTime Dataset::asDateTime(const QString& field) const {
  const QVariant v = value(field);
  switch (v.typeId()) {
    case QMetaType::QDate:
      return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
      return v.toDateTime();
    // This is the type of a null, which gives an invalid QDateTime and no error.
    case QMetaType::UnknownType:
      return {};
    case QMetaType::QString: {
      const auto d = parseShortDate(v.toString());
      if (d) return QDateTime(*d, QTime(0, 0));
      break;
    }
    default:
      break;
  }
  throw DatabaseError(QStringLiteral("%1: Field '%2' is not a date").arg(name_, field));
}

QByteArray Dataset::asBytes(const QString& field) const {
  const QVariant v = value(field);
  return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
}

QString Dataset::displayText(const QString& field) const {
  const int column = requireColumn(field);
  const QVariant v = currentRow()[size_t(column)];
  const FieldDef* def = findFieldDef(field);
  // The format is applied to numbers that are not null; anything else falls back to the general
  // form of its type.
  if (def && !def->displayFormat.isEmpty() && v.isValid() && columns_[size_t(column)].isNumeric())
    return formatWithDisplayFormat(v.toDouble(), def->displayFormat);
  return formatValue(v, column);
}

QString Dataset::displayTextAt(int row, int field) const {
  const int column = fieldColumns_.at(size_t(field));
  const Row* values = rowForDisplay(row);
  if (!values) throw DatabaseError(QStringLiteral("%1: Row %2 does not exist").arg(name_).arg(row));
  const QVariant v = values->at(size_t(column));
  const FieldDef* def = findFieldDef(columns_[size_t(column)].name);
  if (def && !def->displayFormat.isEmpty() && v.isValid() && columns_[size_t(column)].isNumeric())
    return formatWithDisplayFormat(v.toDouble(), def->displayFormat);
  return formatValue(v, column);
}

void Dataset::setValue(const QString& field, const QVariant& value) {
  const int column = requireColumn(field);
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
    throw DatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name_));
  const FieldDef* def = findFieldDef(field);
  if (def && def->readOnly) throw DatabaseError(QStringLiteral("%1: Field '%2' cannot be modified").arg(name_, field));
  QVariant stored = value;
  const ColumnInfo& info = columns_[size_t(column)];
  // Text for a text or blob column skips the conversion and is stored as given.
  if (stored.isValid() && stored.typeId() == QMetaType::QString && !info.isText() && !info.isBlob()) {
    // Text written into a number or date column is read as the user writes it.
    const QString text = stored.toString().trimmed();
    if (text.isEmpty()) {
      stored = QVariant();
    } else if (info.isNumeric()) {
      auto d = parseFloat(text);
      if (!d) {
        bool ok = false;
        // The second attempt reads plain C notation, such as 1.5e3, in case the local form does
        // not match.
        const double c = text.toDouble(&ok);
        if (ok) d = c;
      }
      if (!d) throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
      stored = *d;
    } else if (info.isDate()) {
      const auto d = parseShortDate(text);
      if (!d) throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(text));
      stored = *d;
    }
  }
  rows_[size_t(current_)][size_t(column)] = stored;
  modified_[size_t(column)] = true;
  // The row already holds the new value when listeners and onFieldChange run, so a handler can
  // read it or set other fields from it.
  emit rowChanged(positionOf(current_));
  if (onFieldChange) onFieldChange(*this, columns_[size_t(column)].name);
}

void Dataset::setText(const QString& field, const QString& text) {
  const int column = requireColumn(field);
  const FieldDef* def = findFieldDef(field);
  // The field's own handler replaces the whole conversion and has to store the value itself.
  if (def && def->onSetText) {
    def->onSetText(*this, columns_[size_t(column)].name, text);
    return;
  }
  const ColumnInfo& info = columns_[size_t(column)];
  // Empty text becomes null, except in a text column, where it stays an empty string.
  if (text.isEmpty() && !info.isText()) {
    setValue(field, QVariant());
  } else if (info.isNumeric()) {
    const auto d = parseFloat(text.trimmed());
    if (!d) throw DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    setValue(field, *d);
  } else if (info.isDate()) {
    const auto d = parseShortDate(text.trimmed());
    if (!d) throw DatabaseError(QStringLiteral("'%1' is not a valid date").arg(text));
    setValue(field, *d);
  } else {
    setValue(field, text);
  }
}

// ---- editing ----------------------------------------------------------------------------

void Dataset::beginInsert(int at) {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  checkBrowse();
  rows_.insert(rows_.begin() + at, Row(columns_.size()));
  // The row and its mark go in at the same index, and the row consists of nulls until values are
  // set.
  meta_.insert(meta_.begin() + at, RowMeta{RowStatus::Inserted, {}});
  current_ = at;
  oldRow_ = Row(columns_.size());
  modified_.assign(columns_.size(), false);
  state_ = DatasetState::Insert;
  eof_ = bof_ = false;
  if (windowed_) {
    // The pages kept for a windowed list no longer match once a row is added; the total is
    // corrected only if it is known.
    forgetPages();
    if (total_) ++*total_;
  }
  emit rowInserted(positionOf(at));
  emit currentRowChanged(positionOf(at));
}

void Dataset::append() { beginInsert(int(rows_.size())); }

// The new row goes before the current one, or to index 0 when there is none.
void Dataset::insert() { beginInsert(current_ < 0 ? 0 : current_); }

void Dataset::edit() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  // Returning here keeps oldRow_ as it was when editing began; copying it again would lose the
  // values to go back to.
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return;
  // With no row to edit, editing turns into adding one.
  if (rows_.empty()) {
    append();
    return;
  }
  oldRow_ = currentRow();
  modified_.assign(columns_.size(), false);
  state_ = DatasetState::Edit;
}

void Dataset::cancel() {
  if (state_ == DatasetState::Insert) {
    // Worked out before the row is erased, so that listeners get the place it had.
    const int position = positionOf(current_);
    rows_.erase(rows_.begin() + current_);
    meta_.erase(meta_.begin() + current_);
    if (windowed_) {
      forgetPages();
      if (total_) --*total_;
    }
    emit rowRemoved(position);
    // The cursor stays at its index, now the following row, or steps back at the end: cancelling
    // index 4 of 5 rows leaves 3.
    if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
    state_ = DatasetState::Browse;
    eof_ = rows_.empty();
    emit currentRowChanged(positionOf(current_));
  } else if (state_ == DatasetState::Edit) {
    rows_[size_t(current_)] = oldRow_;
    state_ = DatasetState::Browse;
    emit rowChanged(positionOf(current_));
  }
}

// Fills defaults, lets beforePost change the row, checks the required fields and only then writes.
// A handler may therefore supply a required value. An exception at any of these steps leaves the
// dataset in Edit or Insert, so the row can be corrected and posted again.
void Dataset::post() {
  if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
    throw DatabaseError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name_));
  Row& row = rows_[size_t(current_)];
  if (state_ == DatasetState::Insert) {
    for (auto it = defs_.cbegin(); it != defs_.cend(); ++it) {
      const int column = columnOf(it.key());
      // A default fills only a field that is still null; a value already set stays.
      if (column >= 0 && it->insertDefault.isValid() && !row[size_t(column)].isValid())
        row[size_t(column)] = it->insertDefault;
    }
  }
  if (beforePost) beforePost(*this);
  for (auto it = defs_.cbegin(); it != defs_.cend(); ++it) {
    const int column = columnOf(it.key());
    if (column >= 0 && it->required) {
      const QVariant& v = rows_[size_t(current_)][size_t(column)];
      if (!v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        throw DatabaseError(QStringLiteral("Field '%1' must have a value").arg(columns_[size_t(column)].name));
    }
  }
  // Looked up again because the beforePost handler ran in between and may have changed rows_.
  Row& posted = rows_[size_t(current_)];
  RowMeta& meta = meta_[size_t(current_)];
  if (cached_) {
    // The original is kept from the first edit alone. A second edit before applying must still
    // look for the row as the server has it, and a row marked Inserted stays an insert.
    if (state_ == DatasetState::Edit && meta.status == RowStatus::Unchanged) {
      meta.status = RowStatus::Modified;
      meta.original = oldRow_;
    }
  } else {
    if (state_ == DatasetState::Insert)
      writeInsert(posted);
    else
      writeModify(oldRow_, posted);
    meta = RowMeta{};
    // Brings in what the server itself set, such as values from triggers or computed columns.
    if (refreshAfterPost_) readBack(posted);
  }
  state_ = DatasetState::Browse;
  if (windowed_) forgetPages();
  emit rowChanged(positionOf(current_));
  if (afterPost) afterPost(*this);
}

void Dataset::remove() {
  if (!isOpen()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
  // A row that was never posted is just taken back, without the delete handlers or a write.
  if (state_ == DatasetState::Insert) {
    cancel();
    return;
  }
  // Restores the values as they were before the edit, so the delete looks for the row in that
  // form.
  if (state_ == DatasetState::Edit) cancel();
  if (rows_.empty()) throw DatabaseError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(name_));
  if (beforeDelete) beforeDelete(*this);
  // A copy, because the row is still needed after it has been erased from rows_.
  const Row row = currentRow();
  const RowMeta meta = meta_[size_t(current_)];
  if (cached_) {
    // A row that exists only here needs no delete on the server; a modified one is remembered by
    // its original values, which are those the server holds.
    if (meta.status != RowStatus::Inserted) deleted_.push_back(meta.status == RowStatus::Modified ? meta.original : row);
  } else {
    // Done before the row leaves rows_, so a failing delete leaves the list unchanged.
    writeDelete(row);
  }
  const int position = positionOf(current_);
  rows_.erase(rows_.begin() + current_);
  meta_.erase(meta_.begin() + current_);
  selected_.remove(keyOfRow(row, position).text_);
  if (keyIndexes_.empty()) selected_.clear();
  if (windowed_) {
    forgetPages();
    if (total_) --*total_;
  }
  emit rowRemoved(position);
  if (current_ >= int(rows_.size())) current_ = int(rows_.size()) - 1;
  // The window held only this row: the rows next to it come in.
  if (windowed_ && rows_.empty()) refillAround(order_->valuesOf(row), position >= 0 ? std::optional<int>(position) : std::nullopt);
  eof_ = rows_.empty();
  emit currentRowChanged(positionOf(current_));
  if (afterDelete) afterDelete(*this);
}

bool Dataset::hasPendingUpdates() const {
  // Deleted rows are no longer in rows_ and have no mark there, so they are looked at separately.
  if (!deleted_.empty()) return true;
  return std::any_of(meta_.begin(), meta_.end(), [](const RowMeta& m) { return m.status != RowStatus::Unchanged; });
}

void Dataset::applyUpdates() {
  checkBrowse();
  if (!hasPendingUpdates()) return;
  // All the changes reach the server or none does: a write that fails, or one whose row
  // is no longer there as it was read, takes back the ones written before it, and every
  // change stays cached to be applied again or cancelled.
  Connection& connection = requireConnection();
  static const QString savepoint = QStringLiteral("DATASET_APPLY");
  // The savepoint lies inside the dataset's transaction; committing that transaction is left to
  // the caller.
  connection.execute(QStringLiteral("SAVEPOINT ") + savepoint, {}, &transaction());
  try {
    // Deletes go first, so an inserted row can reuse the key of a deleted one.
    for (const Row& row : deleted_) writeDelete(row);
    for (size_t i = 0; i < rows_.size(); ++i) {
      const RowMeta& meta = meta_[i];
      if (meta.status == RowStatus::Inserted)
        writeInsert(rows_[i]);
      else if (meta.status == RowStatus::Modified)
        writeModify(meta.original, rows_[i]);
    }
  } catch (...) {
    try {
      connection.execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint, {}, &transaction());
    } catch (const std::exception&) {
      // The write's own error is the one to report; the caller rolls the transaction back.
    }
    throw;
  }
  // ONLY releases this savepoint and leaves later ones alone.
  connection.execute(QStringLiteral("RELEASE SAVEPOINT ") + savepoint + QStringLiteral(" ONLY"), {}, &transaction());
  // The marks are cleared after the last statement has succeeded, which keeps every change cached
  // on failure.
  deleted_.clear();
  for (RowMeta& meta : meta_) meta = RowMeta{};
}

void Dataset::cancelUpdates() {
  if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) cancel();
  if (!hasPendingUpdates()) return;
  deleted_.clear();
  // The rows on screen still hold the changed values; reading them again brings back the server's.
  if (isOpen()) refresh();
}

// ---- writing back -----------------------------------------------------------------------

void Dataset::runUpdate(const QString& sql, const Row& oldRow, const Row& newRow) {
  Statement st(requireConnection(), &transaction());
  st.prepare(sql);
  QVariantList params;
  // OLD_ID takes column ID from the old row; NEW_ID and plain ID take it from the new one. The
  // values are added in the order of the parameters, as the statement expects them.
  for (const QString& p : st.parameterNames()) {
    QString name = p.toUpper();
    const Row* source = &newRow;
    if (name.startsWith(QLatin1String("OLD_"))) {
      name = name.mid(4);
      source = &oldRow;
    } else if (name.startsWith(QLatin1String("NEW_"))) {
      name = name.mid(4);
    }
    const auto it = columnByName_.constFind(name);
    if (it == columnByName_.constEnd())
      throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(name_, p));
    params << (*source)[size_t(*it)];
  }
  executeWrite(st, params);
}

void Dataset::executeWrite(Statement& st, const QVariantList& params) {
  st.execute(params);
  // An UPDATE or DELETE that finds no row would leave the change only on the screen.
  if (st.updatesOrDeletes() && st.affectedRows() == 0)
    throw DatabaseError(QStringLiteral("%1: The row to be written was not found: it was changed or deleted since it was read")
                            .arg(name_));
}

// Puts the condition into where and returns its values in the order of the question marks, so a
// caller has to append them in that order.
QVariantList Dataset::whereKey(const Row& row, QString& where) const {
  QVariantList params;
  QStringList parts;
  if (!keyColumns_.isEmpty()) {
    for (const QString& k : keyColumns_) {
      parts << k + QStringLiteral(" = ?");
      params << row[size_t(columnByName_.value(k))];
    }
  } else {
    // Without a primary key a row is known by all its values; one row at most is touched.
    for (int i = 0; i < int(columns_.size()); ++i) {
      // Blobs are left out of the comparison, and so are computed columns.
      if (columns_[size_t(i)].isBlob() || computedColumns_.contains(columns_[size_t(i)].field)) continue;
      // This form also matches null with null, where a plain "=" would find no row.
      parts << columns_[size_t(i)].field + QStringLiteral(" IS NOT DISTINCT FROM ?");
      params << row[size_t(i)];
    }
  }
  where = parts.join(QStringLiteral(" AND "));
  return params;
}

void Dataset::writeInsert(const Row& row) {
  if (!update_.insert.isEmpty()) {
    runUpdate(update_.insert, row, row);
    return;
  }
  if (table_.isEmpty()) throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(name_));
  QStringList names, marks;
  QVariantList params;
  for (int i = 0; i < int(columns_.size()); ++i) {
    const ColumnInfo& c = columns_[size_t(i)];
    const FieldDef* def = findFieldDef(c.name);
    // Null columns are left out of the statement, so the defaults of the table can apply to them.
    if (!row[size_t(i)].isValid() || computedColumns_.contains(c.field) || (def && def->readOnly)) continue;
    names << c.field;
    marks << QStringLiteral("?");
    params << row[size_t(i)];
  }
  Statement st(requireConnection(), &transaction());
  // When every column was left out, an empty column list would not be valid SQL.
  if (names.isEmpty())
    st.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_));
  else
    st.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
  executeWrite(st, params);
}

void Dataset::writeModify(const Row& oldRow, const Row& newRow) {
  if (!update_.modify.isEmpty()) {
    runUpdate(update_.modify, oldRow, newRow);
    return;
  }
  if (table_.isEmpty()) throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(name_));
  QStringList sets;
  QVariantList params;
  for (int i = 0; i < int(columns_.size()); ++i) {
    const ColumnInfo& c = columns_[size_t(i)];
    const FieldDef* def = findFieldDef(c.name);
    if (computedColumns_.contains(c.field) || (def && def->readOnly)) continue;
    // Only changed columns are written. Changing NAME from A to B in the row with ID 1 gives SET
    // NAME = ? WHERE ID = ? with the values B and 1.
    if (sameValue(oldRow[size_t(i)], newRow[size_t(i)])) continue;
    sets << c.field + QStringLiteral(" = ?");
    params << newRow[size_t(i)];
  }
  // Nothing changed, so no statement is run and the post succeeds.
  if (sets.isEmpty()) return;
  QString where;
  // The condition uses the old row, so a changed key still finds its record; its values follow
  // those of SET, as in the statement text.
  params << whereKey(oldRow, where);
  Statement st(requireConnection(), &transaction());
  st.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3%4")
                 .arg(table_, sets.join(QStringLiteral(", ")), where,
                      keyColumns_.isEmpty() ? QStringLiteral(" ROWS 1") : QString()));
  executeWrite(st, params);
}

void Dataset::writeDelete(const Row& oldRow) {
  if (!update_.remove.isEmpty()) {
    runUpdate(update_.remove, oldRow, oldRow);
    return;
  }
  if (table_.isEmpty()) throw DatabaseError(QStringLiteral("%1: Cannot modify a read-only dataset").arg(name_));
  QString where;
  const QVariantList params = whereKey(oldRow, where);
  Statement st(requireConnection(), &transaction());
  // Without a primary key several equal rows may match, and ROWS 1 limits the delete to one of
  // them.
  st.prepare(QStringLiteral("DELETE FROM %1 WHERE %2%3")
                 .arg(table_, where, keyColumns_.isEmpty() ? QStringLiteral(" ROWS 1") : QString()));
  executeWrite(st, params);
}

void Dataset::readBack(Row& row) {
  Statement st(requireConnection(), &transaction());
  QVariantList params;
  if (!update_.refresh.isEmpty()) {
    st.prepare(update_.refresh);
    for (const QString& p : st.parameterNames()) {
      QString name = p.toUpper();
      // After the write there is a single version of the row, so both prefixes lead to the same
      // values.
      if (name.startsWith(QLatin1String("OLD_")) || name.startsWith(QLatin1String("NEW_"))) name = name.mid(4);
      const auto it = columnByName_.constFind(name);
      if (it == columnByName_.constEnd()) throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(name_, p));
      params << row[size_t(*it)];
    }
  } else if (!table_.isEmpty() && !keyColumns_.isEmpty()) {
    QString where;
    params = whereKey(row, where);
    st.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table_, where));
  } else {
    // With neither a refresh statement nor a key there is no way to find the row, and it keeps the
    // values that were posted.
    return;
  }
  st.open(params);
  Row fresh;
  // A row that cannot be found again is left as posted, without an error.
  if (!st.fetch(fresh)) return;
  st.closeCursor();
  const auto& cols = st.columns();
  for (size_t i = 0; i < cols.size(); ++i) {
    // Matched by name, since a refresh statement may return fewer columns or another order; those
    // unknown to the dataset are skipped.
    const auto it = columnByName_.constFind(key(cols[i].name));
    if (it != columnByName_.constEnd()) row[size_t(*it)] = fresh[i];
  }
}

}  // namespace platform
