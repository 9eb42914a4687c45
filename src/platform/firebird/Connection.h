#pragma once

#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace platform {

class Dataset;

// Default character set of a database made by createDatabase.
enum class DatabaseCharset { Win1250, None };

// One connection to a Firebird database, on the Firebird 3 OO API.
//
// The database name is "server:path". A server "localhost" (any letter case) or an empty
// one opens the file directly through the embedded engine; any other server goes through
// that server (a "host/port" server names the port). The connection names no character
// set: texts cross it as Windows-1250 bytes, and the layer converts them to and from
// QString, so WIN1250 databases and databases of character set NONE read the same.
class Connection {
 public:
  explicit Connection(QString name = {});
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const QString& name() const { return name_; }
  void setDatabaseName(const QString& databaseName);
  QString databaseName() const { return databaseName_; }
  void setUser(const QString& user) { user_ = user; }
  // The password is kept for the attach only; it is never logged.
  void setPassword(const QString& password) { password_ = password; }
  void setDefaultTransactionKind(TransactionKind kind);
  // A connection, not yet open, to the same database with the same log-in: work done on
  // another thread attaches through one of its own.
  std::unique_ptr<Connection> twin() const;

  void open();
  // Closes every dataset of the connection, ends the default transaction (commit when
  // commitFirst, else rollback) and detaches. Nothing happens when it is not open.
  void close(bool commitFirst = true);
  bool isOpen() const;

  // Makes a new database file at the database name and leaves the connection open on it.
  // Without forced writes the file is written faster and less safely (throw-away files).
  void createDatabase(DatabaseCharset charset = DatabaseCharset::Win1250, bool forcedWrites = true);

  Transaction& defaultTransaction() { return *defaultTransaction_; }
  // A transaction of its own for one unit of work; it rolls back when destroyed running.
  std::unique_ptr<Transaction> newTransaction(TransactionKind kind = TransactionKind::ReadCommittedNoRecVersion);

  // Runs one statement that returns no rows in the default transaction (or the given one).
  void execute(const QString& sql, const QVariantList& params = {}, Transaction* transaction = nullptr);
  // Runs a statement and gives the first column of its first row (null without a row).
  QVariant selectValue(const QString& sql, const QVariantList& params = {}, Transaction* transaction = nullptr);

  Firebird::IAttachment* handle() const;

  // The lock folder of the embedded engine (FIREBIRD_LOCK), set for this process on first
  // use. Other programs that open the same files embedded (gbak) must be given the same.
  static QString embeddedLockFolder();

  // The file part of a "server:path" name and whether it is opened embedded.
  static bool isEmbeddedName(const QString& databaseName);
  static QString attachTarget(const QString& databaseName);

  // A statement of the default transaction prepared once and kept by the connection for
  // the next use of the same text, until the connection closes: statements that a program
  // runs again and again (a few each time a document is deleted or saved) are not prepared
  // each time. The lease holds the statement alone; a second lease of the same text while
  // the first is out gets a statement of its own.
  class KeptStatement {
   public:
    KeptStatement(Connection& connection, const QString& sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    Statement& operator*() const { return *statement_; }
    Statement* operator->() const { return statement_.get(); }

   private:
    Connection& connection_;
    QString sql_;
    std::unique_ptr<Statement> statement_;
    int exceptions_;
    // The attachment the statement was prepared on (the connection's count of closings).
    quint64 attachment_;
  };

  // Datasets register so that closing the connection closes them first.
  void registerDataset(Dataset* dataset);
  void unregisterDataset(Dataset* dataset);
  // Called before a hard commit or rollback ends the cursors of the default transaction.
  void closeCursorsOf(Transaction& transaction);

 private:
  QByteArray buildDpb(bool create, DatabaseCharset charset, bool forcedWrites = true) const;

  QString name_;
  QString databaseName_;
  QString user_ = QStringLiteral("SYSDBA");
  QString password_;
  struct State;
  std::unique_ptr<State> state_;
  std::unique_ptr<Transaction> defaultTransaction_;
  std::vector<Dataset*> datasets_;
  // The kept statements not lent out, by their text (dropped before the connection detaches).
  std::map<QString, std::unique_ptr<Statement>> kept_;
  quint64 closings_ = 0;
};

}  // namespace platform
