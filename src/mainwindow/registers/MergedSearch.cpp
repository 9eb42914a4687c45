/*
 * Folds repeated requests into one queued call; a call that finds the flag already cleared does
 * nothing.
 */
#include "mainwindow/registers/MergedSearch.h"

MergedSearch::MergedSearch(QObject* parent, std::function<void()> search) : QObject(parent), search_(std::move(search)) {}

void MergedSearch::request() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(this, &MergedSearch::runPending, Qt::QueuedConnection);
}

void MergedSearch::runPending() {
  if (!pending_) return;
  // Cleared before the search, so a request made during it queues another.
  pending_ = false;
  search_();
}
