#pragma once

#include "platform/firebird/ListOrder.h"
#include "platform/firebird/Statement.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Connection;
class Transaction;

// The statements with which a query's rows are written back. Parameters named like a
// column (":NAME") take the row's current value, ":OLD_NAME" the value the row had when it
// was read. refresh reads a posted row back by its key.
struct UpdateSql {
  QString modify;
  QString insert;
  QString remove;
  QString refresh;
  bool isEmpty() const { return modify.isEmpty() && insert.isEmpty() && remove.isEmpty() && refresh.isEmpty(); }
};

class Dataset;

// What the owner fixes about one column, whatever SQL text the dataset holds.
struct FieldDef {
  // "#0.00" style: the count of zeros after the point gives the decimals.
  QString displayFormat;
  // A post refuses a row whose column is empty.
  bool required = false;
  // Neither a set nor a write-back touches the column.
  bool readOnly = false;
  // Written into the column of an inserted row that is still empty when it is posted.
  QVariant insertDefault;
  // Turns text typed for the column into its value (instead of the type's own parsing).
  std::function<void(Dataset&, const QString& field, const QString& text)> onSetText;
};

enum class DatasetState { Inactive, Browse, Edit, Insert };

// Options of locate: compare without regard to case, accept a value that begins with the
// text searched for.
enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };

// Which row a selection or a search means: the values of the dataset's key fields, or,
// for a dataset without key fields, the row's position. A key outlives a refresh and a
// move of the window; a position does not.
class RowKey {
 public:
  RowKey() = default;
  bool isValid() const { return !text_.isEmpty(); }
  // The key fields' values; empty for a position.
  const QVariantList& values() const { return values_; }
  // The position of a dataset without key fields; -1 for a key of values.
  int position() const { return position_; }
  bool operator==(const RowKey& other) const { return text_ == other.text_; }
  friend size_t qHash(const RowKey& key, size_t seed = 0) { return qHash(key.text_, seed); }

 private:
  friend class Dataset;
  QString text_;
  QVariantList values_;
  int position_ = -1;
};

// What a dataset asked of the server: the rows it received and the statements it ran
// to read them (cursors opened and counts). Benchmarks and tests read it.
struct DatasetStatistics {
  qint64 rowsFetched = 0;
  qint64 readStatements = 0;
  // Of the reading statements, those that counted rows without a limit (the server reads
  // every row it counts).
  qint64 counts = 0;
};

// A set of rows read from the database with a current row, the stand-in for the
// original's table and query components.
//
// It holds either a SQL text (a query; setSql replaces the text while the update
// statements, field definitions and handlers stay) or a table name (a table: every column
// of the table, written back through statements made from its primary key). Every holder
// of the dataset shares its current row. Rows are changed by append/insert/edit, post,
// cancel and remove, through the update statements; with cached updates the changes stay
// in memory until applyUpdates or cancelUpdates.
//
// Two ways of holding rows:
//
// - Sequential (the default): rows are read lazily in blocks from the first and all of them
//   are kept; recordCount() is the number of rows read so far and a position is a row's
//   number among them.
//
// - Windowed (setWindowRows, for the long lists and tables of the data module): the
//   dataset holds a window of consecutive rows around the current one and reads the others
//   again when it moves, by its ordering instead of by row numbers (the rows after or
//   before a row, "keyset" reading). A row found by its key (locateOnServer) is read by
//   one keyed statement and made current without reading the rows before it; its
//   neighbours are read when someone moves or looks at them. Positions are still the rows'
//   numbers in the whole list; a position the dataset does not know yet (after a jump to
//   a row found by its key) is counted on the server when someone asks for it (recNo(),
//   a grid), never for reading or writing rows. recordCount() is the whole list, counted
//   on the server once per opening (or given by setKnownRowCount). What a grid shows needs
//   no count (displayRowCount, displayRecNo): where the dataset has counted nothing it
//   estimates, from where its window stands (a list read again keeps the size and the
//   current row's place it had; a row found by its key is counted from the nearer end
//   when it is near one, else placed between the first and the last row as its ordering
//   value lies between theirs), and makes the estimate exact where a grid comes near an
//   end of the list, where it reads far away, and when recordCount or recNo is asked; a
//   grid hears of every such correction (renumbered). A statement is read
//   windowed when its ordering is plain columns of its result and the key fields are
//   columns of its result (a table: its primary key, in which it is then ordered); the key
//   ends the ordering when the ordering does not already name it, so that every row has
//   one place. Any other statement is read sequentially. Selection keeps keys.
//
// The after-scroll handler: a move made by code (next, locate, refresh, open…) does not run
// it at once; it runs once, on the row the dataset then stands on, when control returns to
// the event loop (or at runPendingScroll), so reading rows by code does no work per row. A
// move the user makes in a grid runs it at once (the grid calls runPendingScroll).
class Dataset : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(Dataset&)>;
  using FieldHandler = std::function<void(Dataset&, const QString& field)>;
  using Bookmark = int;

  explicit Dataset(QString name, Connection* connection = nullptr, QObject* parent = nullptr);
  ~Dataset() override;

  const QString& name() const { return name_; }
  void setConnection(Connection* connection);
  Connection* connection() const { return connection_; }
  // The transaction the dataset reads and writes in; the connection's default when none.
  void setTransaction(Transaction* transaction) { transaction_ = transaction; }
  Transaction& transaction() const;

  void setSql(const QString& sql);
  const QString& sql() const { return sql_; }
  void setParams(const QVariantList& params) { params_ = params; }
  const QVariantList& params() const { return params_; }
  void setTableName(const QString& table);
  const QString& tableName() const { return table_; }
  void setUpdateSql(const UpdateSql& update) { update_ = update; }
  const UpdateSql& updateSql() const { return update_; }
  void setFetchBlockSize(int rows) { blockSize_ = rows > 0 ? rows : 1; }
  int fetchBlockSize() const { return blockSize_; }
  // The fields whose values tell the rows of the result apart (a query's key; a table uses
  // its primary key when none is given). Selection and keyed search use them.
  void setKeyFields(const QStringList& fields) { keyFields_ = fields; }
  const QStringList& keyFields() const { return keyFields_; }
  // The caller vouches that the key fields are unique although they are no key of a table
  // (a column the statement computes from a table's key, such as a list's ordering key), so
  // that a list keyed by them may read windowed. Takes effect at the next open.
  void setKeyUnique(bool unique) { keyUnique_ = unique; }
  // Windowed reading with at most this many rows held (at least three fetch blocks); 0
  // reads sequentially. Takes effect at the next open.
  void setWindowRows(int rows) { windowRows_ = rows > 0 ? rows : 0; }
  int windowRows() const { return windowRows_; }
  // Whether the open dataset reads its rows windowed.
  bool isWindowed() const { return windowed_; }
  // The number of rows of the whole list when whoever opened it has counted them already,
  // so the dataset need not count them again (windowed datasets; until the next open).
  void setKnownRowCount(int rows);
  // The number of rows of the whole list is being counted elsewhere (on another thread):
  // until setKnownRowCount gives it, a grid shows at least `rows` rows, and the dataset does
  // not count the list itself near the end of that estimate (windowed datasets; until the
  // next open).
  void setRowCountComing(int rows);
  const DatasetStatistics& statistics() const { return statistics_; }
  void setRefreshAfterPost(bool on) { refreshAfterPost_ = on; }
  void setCachedUpdates(bool on);
  bool cachedUpdates() const { return cached_; }
  // The columns the dataset offers; an opened SQL must return each of them. Empty: all.
  void setExposedColumns(const QStringList& columns) { exposed_ = columns; }
  FieldDef& fieldDef(const QString& field);
  const FieldDef* findFieldDef(const QString& field) const;

  Handler afterOpen, afterScroll, beforePost, afterPost, beforeDelete, afterDelete;
  FieldHandler onFieldChange;
  // Runs the after-scroll handler now when a move is waiting for it; the grid calls it when
  // the user lands on a row.
  void runPendingScroll();
  // Runs the after-scroll handler now for the current row (and drops a waiting one).
  void runAfterScroll();
  bool scrollPending() const { return scrollPending_; }

  void open();
  void close();
  // Reads the rows of this statement in place of those held (a list read again, or with
  // other filters): its holders hear of it once, when the new rows are there, so that a
  // grid keeps its columns as they are when the statement gives the same fields. With
  // atLast it stands on the last row, which a windowed list reads without its first rows.
  void reopen(const QString& sql, const QVariantList& params, bool atLast = false);
  bool isOpen() const { return state_ != DatasetState::Inactive; }
  DatasetState state() const { return state_; }
  // Reads the rows again from the server. Sequential: the current position stays. Windowed:
  // the current row stays (read again by its key; when it is gone, the row that followed it
  // takes its place).
  void refresh();
  // Runs the SQL text as a statement that returns no rows.
  void execSql();

  void first();
  void next();
  void prior();
  void last();
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  // The current row's position; -1 without one. A windowed dataset may count it on the
  // server (see above).
  int recNo() const;
  // Whether there is a current row to read.
  bool hasCurrentRow() const { return current_ >= 0 && current_ < int(rows_.size()); }
  // Sequential: the rows read so far. Windowed: the rows of the whole list.
  int recordCount() const;
  // What a grid shows: the number of rows and the current row's position, as recordCount
  // and recNo give them, except that a windowed dataset gives its estimates instead of
  // counting (see above; renumbered tells of a correction). -1 without a current row.
  int displayRowCount() const;
  int displayRecNo() const;
  bool isEmpty() const { return rows_.empty(); }
  // The rows the dataset holds in memory now (windowed: its window).
  int heldRows() const { return int(rows_.size()); }
  // Makes the row at a position the current row (it fires the after-scroll handler).
  void moveTo(int row);
  // Reads the next block of rows; false when there were none left.
  bool fetchMore();
  bool allFetched() const;
  // Sequential: reads every row. Windowed: counts the rows, so recordCount() is the whole.
  void fetchAll();

  int fieldCount() const { return int(fieldColumns_.size()); }
  QString fieldName(int field) const;
  int fieldIndex(const QString& name) const;
  bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
  const ColumnInfo& fieldInfo(int field) const;

  // The value of a column of the current row; DatabaseError for an unknown column or
  // when there is no current row.
  QVariant value(const QString& field) const;
  // A field of the row at a position (windowed: read from the server when not held).
  QVariant valueAt(int row, int field) const;
  bool isNull(const QString& field) const { return !value(field).isValid(); }
  QString asString(const QString& field) const;
  qint64 asInteger(const QString& field) const;
  double asDouble(const QString& field) const;
  QDateTime asDateTime(const QString& field) const;
  QByteArray asBytes(const QString& field) const;
  QString displayText(const QString& field) const;
  QString displayTextAt(int row, int field) const;

  // Sets a column of the current row; the dataset must be in edit or insert state.
  void setValue(const QString& field, const QVariant& value);
  // Sets a column from typed text (through the column's set-text handler when it has one).
  void setText(const QString& field, const QString& text);

  void append();
  void insert();
  void edit();
  void post();
  void cancel();
  void remove();
  // Writes the cached changes in the dataset's transaction, all or none: when one fails
  // (an error, or a row changed or deleted since it was read) the ones written before it
  // are taken back, the error is thrown and every change stays cached.
  void applyUpdates();
  void cancelUpdates();
  bool hasPendingUpdates() const;

  // Searches the rows (reading them when needed; windowed: the window moving along) from
  // the first for a row whose column matches; the row found becomes the current row.
  bool locate(const QString& field, const QVariant& value, int options = 0);
  // The same search against the rows as the server holds them now. Windowed: the server
  // gives the first matching row in the list's order (the key compared exactly: the row of
  // that key, through the key's index), which becomes current in a window of its own,
  // without the rows before it. Sequential: the server says whether a row matches and, when
  // the dataset is ordered by plain columns, how many rows come before it; the rows held
  // are read again only when they disagree with that, and the row found is read again.
  // Where the server cannot answer (a comparison or a statement it cannot express), the
  // rows are searched from the first as locate does.
  bool locateOnServer(const QString& field, const QVariant& value, int options = 0);

  // A bookmark is a position as a grid shows it (see RowKey for what outlives a refresh).
  Bookmark bookmark() const { return displayRecNo(); }
  bool bookmarkValid(Bookmark b) const { return b >= 0 && b < displayRowCount(); }
  void gotoBookmark(Bookmark b);

  // ---- keys and selection

  // The key of the current row, and of the row at a position (invalid when there is none).
  RowKey currentKey() const;
  RowKey keyAt(int row) const;
  // Makes the row of that key the current one: a held row, else (windowed) the row read by
  // its key; false when no such row exists any more.
  bool gotoKey(const RowKey& key);
  // The selection is a set of keys: it stays with its rows when the window moves and
  // through a refresh.
  void setSelected(int row, bool selected);
  void setKeySelected(const RowKey& key, bool selected, int position = -1);
  bool isSelected(int row) const;
  // Selects every row from one position to another (both included).
  void selectRange(int from, int to);
  int selectedCount() const { return int(selected_.size()); }
  // The selected rows' keys, by the positions they had when they were selected.
  QList<RowKey> selectedKeys() const;
  // The positions the selected rows had when they were selected, in order.
  QList<int> selectedRows() const;
  void clearSelection() { selected_.clear(); }

  // ---- display

  // The row at a position for a grid: held, or read with its page (windowed); null when
  // the position is outside the list.
  const Row* rowForDisplay(int row) const;

  // Called by a connection that is being destroyed.
  void connectionGone();
  // Called by a connection that closes: the dataset closes and lets go of the statements
  // it keeps prepared for a reopening.
  void connectionClosing();

 signals:
  // The rows were replaced as a whole (open, close, refresh, a windowed jump).
  void rowsReset();
  void rowsFetched(int first, int last);
  // Positions; -1 where a windowed dataset does not know the position yet (a grid asks
  // recNo()).
  void rowChanged(int row);
  void rowInserted(int row);
  void rowRemoved(int row);
  void currentRowChanged(int row);
  // A windowed dataset corrected its estimates: the rows a grid showed moved by `shift`
  // positions (0 where the grid read them in the corrected positions already, or only the
  // number of rows changed). Sent through the event loop, since the correction may come
  // while a grid paints.
  void renumbered(int shift);

 private:
  enum class RowStatus { Unchanged, Inserted, Modified };
  struct RowMeta {
    RowStatus status = RowStatus::Unchanged;
    Row original;
  };

  Connection& requireConnection() const;
  int columnOf(const QString& field) const;
  int requireColumn(const QString& field) const;
  const Row& currentRow() const;
  void checkBrowse();
  void openCursor();
  void readTableKeys();
  void scrolled();
  void beginInsert(int at);
  void writeInsert(const Row& row);
  void writeModify(const Row& oldRow, const Row& newRow);
  void writeDelete(const Row& oldRow);
  void readBack(Row& row);
  void runUpdate(const QString& sql, const Row& oldRow, const Row& newRow);
  // Runs a write-back; an UPDATE or DELETE that touches no row is an error.
  void executeWrite(Statement& st, const QVariantList& params);
  QVariantList whereKey(const Row& row, QString& where) const;
  QString formatValue(const QVariant& v, int column) const;
  bool matches(const QVariant& have, int column, const QVariant& wanted, int options) const;
  int findRow(int column, const QVariant& wanted, int options, int from, int end);
  void makeCurrent(int row);
  bool moveToFirstMatch(int column, const QVariant& value, int options);
  // Where the server puts the first matching row: nowhere, or among the rows [first, end)
  // of the dataset's order (end -1: the ordering is none the server can count by).
  struct ServerPlace {
    bool found = false;
    int first = 0;
    int end = -1;
  };
  std::optional<ServerPlace> serverPlace(int column, const QVariant& value, int options);
  bool locateSequentialOnServer(int column, const QVariant& value, int options);

  // ---- keys
  void findKeyColumns();
  RowKey keyOfRow(const Row& row, int position) const;
  int heldRowOfKey(const RowKey& key) const;

  // ---- the after-scroll handler
  void queueScroll();

  // ---- windowed reading (DatasetWindow.cpp)
  // The local index of a held row and the position of a local index (-1: not known).
  int positionOf(int local) const;
  // Whether a held row is the list's first (an estimated position 0 is not known to be).
  bool isFirstRow(int local) const { return positionOf(local) == 0 && !placeGuessed_; }
  bool openWindowed();
  // Whether the key fields tell the rows apart: a table's primary key, or columns of one
  // table that hold its primary key or a unique key (a key that repeats would make rows of
  // equal ordering values one row to windowed reading).
  bool keyIsUnique();
  // Whether these result columns are columns of one table that hold its primary key or a
  // unique key.
  bool columnsAreUnique(const std::vector<int>& columns);
  void resetWindow();
  // How far from a row of known place a grid's page is still read by the ordering (in
  // rows); farther pages are read by row numbers. Also how near an end of the list a grid's
  // page has an estimated place or size counted.
  static constexpr int kNearRows = 2000;
  // Opens the forward cursor on the parts after the last held row (or from the first row).
  void openForward(bool fromStart);
  // Reads the next row of the forward cursor through its parts; false at the list's end.
  bool fetchForwardRow(Row& row);
  bool fetchForwardBlock();
  bool fetchBackwardBlock();
  // Keeps the window within its size, dropping the rows farthest from the current one on
  // the side away from where it grew.
  void trimWindow(bool grewAtEnd);
  // Reads up to `count` rows after (or before, nearest first) a row, skipping `skip`.
  std::vector<Row> readNear(const QVariantList& anchor, bool backward, int skip, int count) const;
  // Reads `count` rows from a position counted from the first (or, backward, from the
  // last) row, the server skipping the rows before.
  std::vector<Row> readAtOffset(int offset, bool fromEnd, int count) const;
  // How a window's first position was found: counted (or at the list's start), guessed
  // apart from the positions known before, or in the positions known before.
  enum class Place { Exact, Guessed, Known };
  // Replaces the window by rows at a position (none: not known yet).
  void placeWindow(std::vector<Row> rows, std::optional<int> base, Place place, bool atStart, bool atEnd);
  // ---- estimates of a windowed list's size and place (DatasetPlace.cpp)
  // Whether total_ is the list's size in exact positions.
  bool totalExact() const;
  // Gives the window a position when it has none: counted near an end, else estimated.
  void ensurePlace() const;
  // The list's first row stands at this position: every position moves so that it is 0.
  // Whether the positions moved.
  bool settleStart(int firstPosition) const;
  // The list ends after this position (its size in the current positions). Whether the
  // positions moved (an exact size places estimated positions).
  bool settleEnd(int size) const;
  // Counts the rows before the window, so that its position is exact.
  void countPlace() const;
  // The list's size as the server counted it.
  void takeCount(int counted) const;
  // Every position moves by `shift`; the grids hear of it.
  void renumber(int shift) const;
  void announceRenumbered(int shift) const;
  // The rows before (or after) the row of these ordering values, counted up to `limit`;
  // none when there are at least that many.
  std::optional<int> countNear(const QVariantList& values, bool backward, int limit) const;
  // The rows before (or after) the row of these ordering values, where an end of the list is
  // expected near.
  int countBeside(const QVariantList& values, bool backward) const;
  // Where between the list's first (0) and last row (1) its ordering puts these values.
  double fractionOf(const QVariantList& values) const;
  // Keeps what a reopening of the same statement may start from, and takes it up.
  void keepPlaceHints();
  void takePlaceHints();
  // Makes the row at a position current in the window, reading it when not held.
  void moveWindowTo(int row);
  const Row* pageRow(int row) const;
  std::vector<Row> readPage(int page) const;
  // The rows at the positions [from, to), read on from a row of known place before them or
  // back from one after them; none when the reading corrected the positions (read again).
  std::optional<std::vector<Row>> readSpan(const Row& anchorRow, int at, int from, int to) const;
  void forgetPages() const { pages_.clear(); pageUse_.clear(); }
  int countBefore(const QVariantList& values) const;
  int countRows(const QString& condition, const QVariantList& params) const;
  // The number a count statement of the list gives with these values after the list's own.
  int readCount(const QString& countSql, const QVariantList& params) const;
  // The rows inserted into the window and not yet written (they are in no count).
  int unwrittenRows() const;
  // A prepared statement of the dataset's own, kept until the dataset closes.
  Statement& cachedStatement(std::map<QString, std::unique_ptr<Statement>>& cache, const QString& sql) const;
  // The first row of the window as the server has it (not a row being inserted): its
  // local index, the window's size when every row is being inserted.
  int firstWrittenIndex() const;
  // The last row of the window as the server has it (not a row being inserted).
  const Row* lastWrittenRow() const;
  bool firstWindowed();
  bool lastWindowed();
  bool nextWindowed();
  bool priorWindowed();
  void refreshWindowed();
  bool locateWindowed(int column, const QVariant& value, int options);
  bool scanWindowed(int column, const QVariant& value, int options);
  // Reads the row of a key: the keyed statement; null when gone.
  std::optional<Row> readByKey(const QVariantList& keyValues) const;
  void jumpToRow(Row row);
  // Fills an empty window with the rows next to where a row stood (at that position when
  // known): those after it, else those before it.
  void refillAround(const QVariantList& orderValues, std::optional<int> position);
  void closeForward();

  QString name_;
  Connection* connection_ = nullptr;
  Transaction* transaction_ = nullptr;
  QString sql_;
  QVariantList params_;
  QString table_;
  UpdateSql update_;
  int blockSize_ = 100;
  bool refreshAfterPost_ = false;
  bool cached_ = false;
  QStringList exposed_;
  QHash<QString, FieldDef> defs_;
  QStringList keyFields_;
  bool keyUnique_ = false;
  int windowRows_ = 0;

  DatasetState state_ = DatasetState::Inactive;
  std::unique_ptr<Statement> statement_;
  std::vector<ColumnInfo> columns_;
  std::vector<int> fieldColumns_;
  QHash<QString, int> columnByName_;
  // The table's primary key, for writing rows back.
  QStringList keyColumns_;
  // The result's columns that make a row's key (empty: rows are known by position).
  std::vector<int> keyIndexes_;
  QSet<QString> computedColumns_;
  std::vector<Row> rows_;
  std::vector<RowMeta> meta_;
  std::vector<Row> deleted_;
  Row oldRow_;
  std::vector<bool> modified_;
  int current_ = -1;
  bool eof_ = true;
  bool bof_ = true;
  bool allFetched_ = true;
  struct Selected {
    RowKey key;
    int position = -1;
  };
  // Mutable: a correction of a windowed list's positions moves the positions kept here.
  mutable QHash<QString, Selected> selected_;
  bool scrollPending_ = false;
  bool scrollQueued_ = false;
  mutable DatasetStatistics statistics_;

  // Windowed: the ordering, the position of the first held row when known, whether rows
  // lie before and after the window, the forward cursor's remaining parts, the whole
  // list's size, and the pages read for a grid (by page number, the last used last).
  bool windowed_ = false;
  // The opening under way stands on the last row (reopen).
  bool openAtLast_ = false;
  // The statement of a sequential list that reopen reads again, prepared (taken by open).
  std::unique_ptr<Statement> keptStatement_;
  std::unique_ptr<ListOrder> order_;
  mutable std::optional<int> base_;
  bool windowAtStart_ = false;
  bool windowAtEnd_ = false;
  std::vector<KeysetPart> forwardParts_;
  Statement* forward_ = nullptr;
  bool forwardReady_ = false;
  mutable std::map<QString, std::unique_ptr<Statement>> readStatements_;
  std::map<QString, std::unique_ptr<Statement>> forwardStatements_;
  mutable std::optional<int> total_;
  std::optional<int> knownRows_;
  // The positions (base_) are an estimate; total_ is an estimate apart from them, or was
  // read at the list's end in estimated positions (and moves with them).
  mutable bool placeGuessed_ = false;
  mutable bool totalGuessed_ = false;
  mutable bool totalFollowsPlace_ = false;
  // The list's size is being counted elsewhere (setRowCountComing).
  mutable bool countComing_ = false;
  std::optional<int> comingRows_;
  // Corrections not yet announced to the grids.
  mutable int pendingShift_ = 0;
  // Inside rowForDisplay.
  mutable int displaying_ = 0;
  mutable bool renumberPending_ = false;
  // The ordering values of the list's first and last rows, for estimates.
  mutable std::optional<std::pair<QVariantList, QVariantList>> ends_;
  // What the last opening of a windowed list knew: its statement, size and the positions
  // of the rows it held; a reopening of the same statement starts from them as estimates.
  struct PlaceHints {
    QString sql;
    QVariantList params;
    int total = 0;
    QHash<QString, int> positions;
  };
  std::optional<PlaceHints> hints_;
  // The reading statements a windowed list prepared, kept when it closes for its reopening
  // with the same statement.
  struct PreparedReading {
    QString sql;
    const Transaction* transaction = nullptr;
    std::vector<ColumnInfo> columns;
    std::map<QString, std::unique_ptr<Statement>> forward;
    std::map<QString, std::unique_ptr<Statement>> read;
  };
  std::unique_ptr<PreparedReading> prepared_;
  // The primary and unique keys of the tables asked about, as sets of their columns.
  QHash<QString, QList<QSet<QString>>> uniqueKeys_;
  mutable std::map<int, std::vector<Row>> pages_;
  mutable std::list<int> pageUse_;
};

}  // namespace platform
