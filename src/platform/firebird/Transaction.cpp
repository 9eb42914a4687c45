/*
 * Wraps a Firebird transaction that starts on demand: handle() opens one when none is active, so
 * the first statement after a commit or rollback begins a new transaction. Whether the transaction
 * is active is told by the handle alone, which is why each way of ending it must empty that
 * handle, while the retaining variants leave it in place.
 */
#include "platform/firebird/Transaction.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/FbApi.h"

namespace platform {

using namespace Firebird;

struct Transaction::State {
  fb::Handle<ITransaction> handle;
};

namespace {

// Builds the parameter block for a start: the version byte has to come first, the options follow.
QByteArray tpbOf(TransactionKind kind) {
  QByteArray tpb;
  tpb.append(char(isc_tpb_version3));
  switch (kind) {
    case TransactionKind::ServerDefault:
      tpb.append(char(isc_tpb_write)).append(char(isc_tpb_concurrency)).append(char(isc_tpb_wait));
      break;
    // Without record versions, a read waits for another transaction's uncommitted change; the next
    // kind reads the last committed version instead.
    case TransactionKind::ReadCommittedNoRecVersion:
      tpb.append(char(isc_tpb_write)).append(char(isc_tpb_read_committed)).append(char(isc_tpb_no_rec_version))
          .append(char(isc_tpb_wait));
      break;
    case TransactionKind::ReadCommittedRecVersion:
      tpb.append(char(isc_tpb_write)).append(char(isc_tpb_read_committed)).append(char(isc_tpb_rec_version))
          .append(char(isc_tpb_wait));
      break;
  }
  return tpb;
}

}  // namespace

Transaction::Transaction(Connection& connection, TransactionKind kind)
    : connection_(connection), kind_(kind), state_(std::make_unique<State>()) {}

Transaction::~Transaction() = default;

bool Transaction::isActive() const { return bool(state_->handle); }

void Transaction::start() {
  // Starting over an active transaction would replace its handle and lose the work in it.
  if (isActive()) throw DatabaseError(QStringLiteral("Transaction is active"));
  IAttachment* attachment = connection_.handle();
  if (!attachment) throw DatabaseError(QStringLiteral("Database not assigned or not open"));
  const QByteArray tpb = tpbOf(kind_);
  state_->handle = fb::Handle<ITransaction>(fb::call([&](auto* s) {
    return attachment->startTransaction(s, unsigned(tpb.size()), reinterpret_cast<const unsigned char*>(tpb.constData()));
  }));
}

void Transaction::ensureActive() {
  if (!isActive()) start();
}

ITransaction* Transaction::handle() {
  ensureActive();
  return state_->handle.get();
}

void Transaction::commit() {
  if (!isActive()) return;
  // Cursors cannot outlive their transaction, so they are closed while it still exists.
  connection_.closeCursorsOf(*this);
  fb::call([&](auto* s) { state_->handle->commit(s); });
  // A successful commit has freed the interface, so the pointer is given up, not freed again. If
  // the commit throws, the handle stays and a rollback is still possible.
  state_->handle.release();
}

void Transaction::rollback() {
  if (!isActive()) return;
  connection_.closeCursorsOf(*this);
  fb::call([&](auto* s) { state_->handle->rollback(s); });
  state_->handle.release();
}

// Makes the changes permanent but keeps the transaction and its open cursors, so no cursor is
// closed here.
void Transaction::commitRetaining() {
  if (!isActive()) return;
  fb::call([&](auto* s) { state_->handle->commitRetaining(s); });
}

void Transaction::rollbackRetaining() {
  if (!isActive()) return;
  fb::call([&](auto* s) { state_->handle->rollbackRetaining(s); });
}

// Ends the transaction with the connection. Unlike commit() and rollback(), it does not ask the
// connection to close cursors, so that is left to the caller.
void Transaction::endOnClose(bool commitFirst) {
  if (!isActive()) return;
  if (commitFirst) {
    fb::call([&](auto* s) { state_->handle->commit(s); });
    state_->handle.release();
  } else {
    state_->handle.reset();
  }
}

}  // namespace platform
