#pragma once

#include <QObject>

#include <functional>

// A search typed into a field: every key asks for it, and it runs once when the event loop
// next turns, with the field's text as it is then. Keys that arrive while a search runs
// are thus merged into the one search after it, instead of each reading the list again.
class MergedSearch : public QObject {
  Q_OBJECT
 public:
  MergedSearch(QObject* parent, std::function<void()> search);

  // The search is due; it runs once the keys waiting now have been handled.
  void request();
  // Runs a search that is due now (before something else reads the list); nothing
  // otherwise.
  void runPending();
  // Forgets a search that is due (the field was emptied and the list reopened).
  void drop() { pending_ = false; }
  bool isPending() const { return pending_; }

 private:
  std::function<void()> search_;
  bool pending_ = false;
};
