/*
 * Runs a count on a pool thread through a twin connection and reports it by signal on the object's
 * own thread. A counter numbers the starts, and a result is passed on only if its number is still
 * the current one.
 */
#include "platform/firebird/BackgroundCount.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace platform {

BackgroundCount::BackgroundCount(QObject* parent) : QObject(parent) {}

BackgroundCount::~BackgroundCount() = default;

void BackgroundCount::start(const Connection& like, const QString& countSql, const QVariantList& params) {
  // Three starts get the numbers 1, 2 and 3, and only the handler holding 3 emits; forget() then
  // makes the counter 4 and silences that one too.
  const int generation = ++started_;
  // The worker owns everything it uses: a window closed meanwhile only drops the result.
  std::shared_ptr<Connection> connection = like.twin();
  auto* watcher = new QFutureWatcher<int>(this);
  connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher, generation] {
    const int rows = watcher->result();
    watcher->deleteLater();
    if (generation == started_) emit counted(rows);
  });
  watcher->setFuture(QtConcurrent::run([connection, countSql, params]() -> int {
    try {
      connection->open();
      int rows = -1;
      {
        // The inner block destroys the statement before its connection is closed.
        Statement statement(*connection);
        statement.prepare(countSql);
        statement.open(params);
        Row row;
        if (statement.fetch(row)) rows = int(row.at(0).toLongLong());
        statement.closeCursor();
      }
      connection->close(false);
      return rows;
    } catch (const std::exception&) {
      return -1;
    }
  }));
}

void BackgroundCount::forget() { ++started_; }

}  // namespace platform
