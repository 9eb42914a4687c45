#pragma once

#include "platform/firebird/Connection.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class Dataset;
}

// One unit of work on the business database whose parts hold together: statements run on
// the dynamic query and a row written through a data-module table (whose post commits the
// whole transaction) last. When the unit ends without commit() or committedByPost(), its
// work is undone: the table leaves its edit state, the transaction is rolled back to its
// last commit and the table reads its rows again.
//
// Everything of the business database runs in the data module's one transaction, and the
// tables commit after every post, so the statements run first and the table's post last.
class BusinessWork {
 public:
  // The table whose row the unit writes, or null.
  explicit BusinessWork(platform::Dataset* table = nullptr);
  ~BusinessWork();
  BusinessWork(const BusinessWork&) = delete;
  BusinessWork& operator=(const BusinessWork&) = delete;

  // Runs one statement with its values as parameters; false when it failed (logged with the
  // statement). A failed statement leaves the unit to be undone. A statement that met
  // another program's change of the same row is run again (it failed whole, and the server
  // gives the row as the other program committed it), a few times at most.
  bool run(const QString& sql, const QVariantList& params = {});
  // Runs one statement that gives back one row, the row it changed (UPDATE ... RETURNING) or
  // the row it locked for the unit (SELECT ... WITH LOCK), into row, which stays empty when
  // no row matched. False when it failed (logged); the unit is then to be undone.
  bool runForRow(const QString& sql, const QVariantList& params, std::vector<QVariant>& row);
  // Commits the unit's statements; false when the commit failed (the unit is undone).
  bool commit();
  // The table's post committed the unit.
  void committedByPost();
  // Undoes the unit now.
  void undo();
  // Runs once the unit is committed, when its rows are no longer locked (a message that waits
  // for the user must not hold other programs back); forgotten when the unit is undone.
  void afterCommit(std::function<void()> step) { afterCommit_.push_back(std::move(step)); }
  // The unit's statements are taken from, and given back to, those the business connection
  // keeps prepared: for a unit that the program runs again and again with the same few
  // statements (a counter's step-back after every deletion).
  void useKeptStatements() { useKept_ = true; }

 private:
  bool execute(const QString& sql, const QVariantList& params, std::vector<QVariant>* row);
  // The unit's statement of that text, prepared on its first use.
  platform::Statement& prepared(const QString& sql);
  void finished();

  platform::Dataset* table_;
  bool open_ = true;
  std::vector<std::function<void()>> afterCommit_;
  // The unit's statements, each prepared once (a document moves the stock of every item by
  // the same statement).
  std::map<QString, std::unique_ptr<platform::Statement>> statements_;
  bool useKept_ = false;
  std::map<QString, std::unique_ptr<platform::Connection::KeptStatement>> kept_;
};
