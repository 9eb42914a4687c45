#pragma once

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

// A set of rows read from the database with a current row, the stand-in for the
// original's table and query components.
//
// It holds either a SQL text (a query; setSql replaces the text while the update
// statements, field definitions and handlers stay) or a table name (a table: every column
// of the table, written back through statements made from its primary key). Rows are read
// lazily in blocks: recordCount() is the number of rows read so far. Every holder of the
// dataset shares its current row. Rows are changed by append/insert/edit, post, cancel
// and remove, through the update statements; with cached updates the changes stay in
// memory until applyUpdates or cancelUpdates.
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
  void setTableName(const QString& table);
  const QString& tableName() const { return table_; }
  void setUpdateSql(const UpdateSql& update) { update_ = update; }
  const UpdateSql& updateSql() const { return update_; }
  void setFetchBlockSize(int rows) { blockSize_ = rows > 0 ? rows : 1; }
  int fetchBlockSize() const { return blockSize_; }
  void setRefreshAfterPost(bool on) { refreshAfterPost_ = on; }
  void setCachedUpdates(bool on);
  bool cachedUpdates() const { return cached_; }
  // The columns the dataset offers; an opened SQL must return each of them. Empty: all.
  void setExposedColumns(const QStringList& columns) { exposed_ = columns; }
  FieldDef& fieldDef(const QString& field);
  const FieldDef* findFieldDef(const QString& field) const;

  Handler afterOpen, afterScroll, beforePost, afterPost, beforeDelete, afterDelete;
  FieldHandler onFieldChange;

  void open();
  void close();
  bool isOpen() const { return state_ != DatasetState::Inactive; }
  DatasetState state() const { return state_; }
  // Reads the rows again from the server and keeps the current position.
  void refresh();
  // Runs the SQL text as a statement that returns no rows.
  void execSql();

  void first();
  void next();
  void prior();
  void last();
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  int recNo() const { return current_; }
  int recordCount() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  // Makes a row read so far the current row (it fires the after-scroll handler).
  void moveTo(int row);
  // Reads the next block of rows; false when there were none left.
  bool fetchMore();
  bool allFetched() const { return allFetched_; }
  void fetchAll();

  int fieldCount() const { return int(fieldColumns_.size()); }
  QString fieldName(int field) const;
  int fieldIndex(const QString& name) const;
  bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
  const ColumnInfo& fieldInfo(int field) const;

  // The value of a column of the current row; DatabaseError for an unknown column or
  // when there is no current row.
  QVariant value(const QString& field) const;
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

  // Searches the rows (reading them all when needed) from the first for a row whose column
  // matches; the row found becomes the current row.
  bool locate(const QString& field, const QVariant& value, int options = 0);
  // The same search against the rows as the server holds them now. The server says
  // whether a row matches and, when the dataset is ordered by plain columns, how many rows
  // come before it; the rows held are read again only when they disagree with that, and
  // the row found is read again. Where the server cannot answer (a comparison or a
  // statement it cannot express), the rows are read again and searched as locate does.
  bool locateOnServer(const QString& field, const QVariant& value, int options = 0);

  Bookmark bookmark() const { return current_; }
  bool bookmarkValid(Bookmark b) const { return b >= 0 && b < recordCount(); }
  void gotoBookmark(Bookmark b);
  void setSelected(int row, bool selected);
  bool isSelected(int row) const { return selected_.contains(row); }
  QList<int> selectedRows() const;
  void clearSelection() { selected_.clear(); }

  // Called by a connection that is being destroyed.
  void connectionGone();

 signals:
  // The rows were replaced as a whole (open, close, refresh).
  void rowsReset();
  void rowsFetched(int first, int last);
  void rowChanged(int row);
  void rowInserted(int row);
  void rowRemoved(int row);
  void currentRowChanged(int row);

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

  DatasetState state_ = DatasetState::Inactive;
  std::unique_ptr<Statement> statement_;
  std::vector<ColumnInfo> columns_;
  std::vector<int> fieldColumns_;
  QHash<QString, int> columnByName_;
  QStringList keyColumns_;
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
  QSet<int> selected_;
};

}  // namespace platform
