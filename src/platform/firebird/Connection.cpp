/*
 * Owns one Firebird attachment together with its default transaction, its registered datasets and
 * a store of prepared statements. Opening builds a parameter block from the log-in and attaches
 * either to a plain path or to a server name. Closing runs in a fixed order: datasets, kept
 * statements, transaction, then the attachment, since each depends on the ones after it.
 * Statements are lent out through KeptStatement, which takes them from the store and puts them
 * back when its scope ends.
 */
#include "platform/firebird/Connection.h"

#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbApi.h"
#include "platform/firebird/ServerName.h"
#include "platform/firebird/Statement.h"
#include "platform/system/TerminationSignals.h"
#include "platform/text/Cp1250.h"

#include <QFile>

#include <algorithm>
#include <exception>

namespace platform {

using namespace Firebird;

// An empty handle is what isOpen() reports as closed.
struct Connection::State {
  fb::Handle<IAttachment> attachment;
};

Connection::Connection(QString name)
    : name_(std::move(name)),
      state_(std::make_unique<State>()),
      defaultTransaction_(std::make_unique<Transaction>(*this, TransactionKind::ServerDefault)) {}

Connection::~Connection() {
  try {
    close(false);
  } catch (...) {
    // A destructor must not throw; the server rolls back what was not committed.
  }
  // Datasets can outlive the connection; this makes them drop their pointers to it. It calls no
  // unregisterDataset, so the list can be walked directly.
  for (Dataset* d : datasets_) d->connectionGone();
}

// Only the name, the database and the log-in are carried over: the twin starts with the server's
// default transaction kind, whatever kind this connection was given.
std::unique_ptr<Connection> Connection::twin() const {
  auto other = std::make_unique<Connection>(name_);
  other->databaseName_ = databaseName_;
  other->user_ = user_;
  other->password_ = password_;
  return other;
}

void Connection::setDatabaseName(const QString& databaseName) {
  if (isOpen()) throw DatabaseError(QStringLiteral("Cannot change the database name of an open connection"));
  databaseName_ = databaseName;
}

void Connection::setDefaultTransactionKind(TransactionKind kind) {
  if (defaultTransaction_->isActive()) throw DatabaseError(QStringLiteral("Transaction is active"));
  // The kept statements run in the transaction that is replaced.
  kept_.clear();
  defaultTransaction_ = std::make_unique<Transaction>(*this, kind);
}

QString Connection::embeddedLockFolder() { return fb::ensureLockFolder(); }

bool Connection::isEmbeddedName(const QString& databaseName) {
  const qsizetype colon = databaseName.indexOf(QLatin1Char(':'));
  return colon < 0 || isEmbeddedServer(databaseName.left(colon));
}

// The name is split at its first colon: "localhost:/data/a.fdb" gives "/data/a.fdb", while
// "db1/3051:/data/a.fdb" is returned whole for the client library to resolve.
QString Connection::attachTarget(const QString& databaseName) {
  if (!isEmbeddedName(databaseName)) return databaseName;
  const qsizetype colon = databaseName.indexOf(QLatin1Char(':'));
  return colon < 0 ? databaseName : databaseName.mid(colon + 1);
}

QByteArray Connection::buildDpb(bool create, DatabaseCharset charset, bool forcedWrites) const {
  fb::Handle<IXpbBuilder> dpb(fb::call([&](auto* s) { return fb::util()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0); }));
  fb::call([&](auto* s) {
    dpb->insertString(s, isc_dpb_user_name, toCp1250(user_).constData());
    // The embedded engine ignores the password; a server needs it.
    if (!isEmbeddedName(databaseName_) && !password_.isEmpty())
      dpb->insertString(s, isc_dpb_password, toCp1250(password_).constData());
    if (create) {
      dpb->insertInt(s, isc_dpb_page_size, 8192);
      dpb->insertInt(s, isc_dpb_sql_dialect, 3);
      dpb->insertString(s, isc_dpb_set_db_charset, charset == DatabaseCharset::Win1250 ? "WIN1250" : "NONE");
      // Written only to switch forced writes off; otherwise the engine's own default holds.
      if (!forcedWrites) dpb->insertInt(s, isc_dpb_force_write, 0);
    }
    return 0;
  });
  const unsigned length = fb::call([&](auto* s) { return dpb->getBufferLength(s); });
  const unsigned char* buffer = fb::call([&](auto* s) { return dpb->getBuffer(s); });
  // The bytes are copied because the builder that owns the buffer is released on return.
  return QByteArray(reinterpret_cast<const char*>(buffer), int(length));
}

void Connection::open() {
  if (isOpen()) return;
  if (databaseName_.isEmpty()) throw DatabaseError(QStringLiteral("Database name is missing"));
  const QByteArray dpb = buildDpb(false, DatabaseCharset::Win1250);
  const QByteArray target = QFile::encodeName(attachTarget(databaseName_));
  IProvider* provider = fb::provider();
  const TerminationSignalsHeld held;
  state_->attachment = fb::Handle<IAttachment>(fb::call([&](auto* s) {
    return provider->attachDatabase(s, target.constData(), unsigned(dpb.size()),
                                    reinterpret_cast<const unsigned char*>(dpb.constData()));
  }));
}

void Connection::createDatabase(DatabaseCharset charset, bool forcedWrites) {
  if (isOpen()) throw DatabaseError(QStringLiteral("Connection is open"));
  const QByteArray dpb = buildDpb(true, charset, forcedWrites);
  const QByteArray target = QFile::encodeName(attachTarget(databaseName_));
  IProvider* provider = fb::provider();
  const TerminationSignalsHeld held;
  state_->attachment = fb::Handle<IAttachment>(fb::call([&](auto* s) {
    return provider->createDatabase(s, target.constData(), unsigned(dpb.size()),
                                    reinterpret_cast<const unsigned char*>(dpb.constData()));
  }));
}

void Connection::close(bool commitFirst) {
  if (!isOpen()) return;
  // Walks a copy, because closing a dataset emits signals whose handlers may register or
  // unregister datasets.
  for (Dataset* d : std::vector<Dataset*>(datasets_)) d->connectionClosing();
  kept_.clear();
  // A KeptStatement still lent out compares this number with its own when it ends, and so drops a
  // statement of the ended attachment even if the connection has been opened again.
  ++closings_;
  // A failing commit leaves the connection open, so the caller can still roll back.
  defaultTransaction_->endOnClose(commitFirst);
  const TerminationSignalsHeld held;
  fb::call([&](auto* s) { state_->attachment->detach(s); });
  // Reached only after a successful detach; from here isOpen() is false.
  state_->attachment.release();
}

bool Connection::isOpen() const { return bool(state_->attachment); }

IAttachment* Connection::handle() const { return state_->attachment.get(); }

// The transaction is already started when the caller receives it.
std::unique_ptr<Transaction> Connection::newTransaction(TransactionKind kind) {
  auto t = std::make_unique<Transaction>(*this, kind);
  t->start();
  return t;
}

void Connection::execute(const QString& sql, const QVariantList& params, Transaction* transaction) {
  Statement st(*this, transaction);
  st.prepare(sql);
  st.execute(params);
}

QVariant Connection::selectValue(const QString& sql, const QVariantList& params, Transaction* transaction) {
  Statement st(*this, transaction);
  st.prepare(sql);
  st.open(params);
  Row row;
  // Without a row the result is an invalid QVariant, the same as for a null in the first column.
  if (!st.fetch(row) || row.empty()) return {};
  st.closeCursor();
  return row.front();
}

void Connection::registerDataset(Dataset* dataset) { datasets_.push_back(dataset); }

void Connection::unregisterDataset(Dataset* dataset) {
  datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

namespace {
// Kept statements at most: the texts kept are a program's few repeated ones.
constexpr size_t kKeptStatements = 64;
}  // namespace

Connection::KeptStatement::KeptStatement(Connection& connection, const QString& sql)
    : connection_(connection), sql_(sql), exceptions_(std::uncaught_exceptions()), attachment_(connection.closings_) {
  const auto it = connection.kept_.find(sql);
  if (it != connection.kept_.end()) {
    // Taken out of the map rather than shared, so a second lease of the same text finds nothing
    // there and prepares its own.
    statement_ = std::move(it->second);
    connection.kept_.erase(it);
    return;
  }
  // Prepared in the connection's default transaction (whichever it is when it runs).
  auto made = std::make_unique<Statement>(connection);
  made->prepare(sql);
  statement_ = std::move(made);
}

// The exception count is compared with the one at construction, not with zero: a lease made and
// ended inside a cleanup during unwinding sees the same count and can still be returned. When the
// store already holds 64 statements, this one is dropped.
Connection::KeptStatement::~KeptStatement() {
  // Back to the connection only while it is still attached, the cursor closed; one whose
  // use ended in an error, or whose cursor cannot be closed, is dropped.
  if (std::uncaught_exceptions() > exceptions_ || !connection_.isOpen() || connection_.closings_ != attachment_ ||
      connection_.kept_.size() >= kKeptStatements)
    return;
  try {
    if (statement_->isCursorOpen()) statement_->closeCursor();
  } catch (...) {
    return;
  }
  // When another lease of the same text was returned first, emplace leaves that one in place and
  // this statement is destroyed.
  connection_.kept_.emplace(sql_, std::move(statement_));
}

// Transactions are matched by address, so datasets reading through another transaction stay open.
// The list is copied because closing emits signals.
void Connection::closeCursorsOf(Transaction& transaction) {
  for (Dataset* d : std::vector<Dataset*>(datasets_))
    if (&d->transaction() == &transaction) d->close();
}

}  // namespace platform
