#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace platform {

class Connection;
class Transaction;
struct ParsedSql;

// One column of a result: its name as the statement gives it (the alias), the table
// column it comes from, and its SQL type.
struct ColumnInfo {
  QString name;
  QString relation;
  QString field;
  unsigned type = 0;
  int subType = 0;
  unsigned length = 0;
  int scale = 0;
  unsigned charset = 0;
  bool nullable = true;
  bool isText() const;
  // Text of character set OCTETS: bytes, not characters.
  bool isOctets() const;
  bool isNumeric() const;
  // A whole number: SMALLINT, INTEGER or BIGINT without decimals.
  bool isInteger() const;
  bool isBlob() const;
  bool isDate() const;
  // A DATE: whole days, no time of day.
  bool isDay() const;
};

// A row of values: QString (texts, text BLOBs), qint64 (whole numbers), double
// (NUMERIC/DECIMAL with decimals, floating numbers), QDate, QTime, QDateTime, bool,
// QByteArray (binary BLOBs); a NULL is an invalid QVariant.
using Row = std::vector<QVariant>;

// A prepared statement with bound parameters. Every value reaches the server as a
// parameter; texts are sent as Windows-1250 bytes and BLOBs without conversion.
class Statement {
 public:
  // The statement runs in the given transaction, or the connection's default one.
  explicit Statement(Connection& connection, Transaction* transaction = nullptr);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Prepares the text; named parameters (":NAME") become markers whose names
  // parameterNames() gives in order.
  void prepare(const QString& sql);
  // Prepares the text as it is written, without parameters: a statement holding PSQL (a
  // procedure, a trigger, an EXECUTE BLOCK), whose ":NAME" are its own variables.
  void prepareAsWritten(const QString& sql);
  bool isPrepared() const;
  const QString& sql() const { return sql_; }
  const QStringList& parameterNames() const { return parameterNames_; }
  const std::vector<ColumnInfo>& columns() const { return columns_; }
  bool returnsRows() const;
  // An UPDATE or a DELETE (not an UPDATE OR INSERT, MERGE or a procedure).
  bool updatesOrDeletes() const;

  // Runs a statement; a singleton result (EXECUTE PROCEDURE, RETURNING) is kept for
  // lastRow().
  void execute(const QVariantList& params = {});
  const Row& lastRow() const { return lastRow_; }
  // The rows the last execute inserted, updated or deleted.
  quint64 affectedRows() const;

  // Opens the cursor of a selecting statement; fetch() reads one row at a time.
  void open(const QVariantList& params = {});
  bool fetch(Row& row);
  void closeCursor();
  bool isCursorOpen() const;

  Transaction& transaction() const { return *transaction_; }

 private:
  void prepareParsed(const QString& sql, const ParsedSql& parsed);
  void readParameterSlots();
  QByteArray encodeParams(const QVariantList& params);
  Row decodeRow(const unsigned char* buffer) const;

  Connection& connection_;
  Transaction* transaction_;
  QString sql_;
  QStringList parameterNames_;
  std::vector<ColumnInfo> columns_;
  Row lastRow_;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
