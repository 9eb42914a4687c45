#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace Firebird {
class ITransaction;
}

namespace platform {

class Connection;

// Isolation and lock behaviour of a transaction.
enum class TransactionKind {
  // The server's default: snapshot (concurrency), read-write, wait.
  ServerDefault,
  // Read committed that waits for a row another transaction changed and has not yet
  // committed, instead of reading the older version ("no record version").
  ReadCommittedNoRecVersion,
  // Read committed reading the last committed version (for a second, reading transaction).
  ReadCommittedRecVersion,
};

// One transaction of a connection. The connection's default transaction is started on
// first use and restarted after a commit or rollback; an explicit transaction (made by
// Connection::newTransaction) carries one atomic unit of work and rolls back when it is
// destroyed still running.
class Transaction {
 public:
  Transaction(Connection& connection, TransactionKind kind);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  TransactionKind kind() const { return kind_; }
  bool isActive() const;
  void start();
  // Starts the transaction when it is not running.
  void ensureActive();
  void commit();
  void rollback();
  // Commits and keeps the transaction running with its cursors open.
  void commitRetaining();
  // Undoes the work since the last commit retaining and keeps the transaction running.
  void rollbackRetaining();

  Connection& connection() const { return connection_; }
  // The running handle; starts the transaction when needed.
  Firebird::ITransaction* handle();

 private:
  friend class Connection;
  // Ends the transaction without telling the connection (the connection is closing).
  void endOnClose(bool commitFirst);

  Connection& connection_;
  TransactionKind kind_;
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
