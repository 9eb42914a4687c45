#include "mainwindow/model/TabHistory.h"

void TabHistory::record(int page, int subPage) {
  // The newest entry is at index 0: the entries newer than the current one lie before it.
  if (entries_.size() >= 2 && current_) entries_.erase(entries_.begin(), entries_.begin() + *current_);
  entries_.insert(entries_.begin(), Entry{page, subPage});
  if (int(entries_.size()) > kCapacity) entries_.pop_back();
  current_ = 0;
}

std::optional<TabHistory::Entry> TabHistory::back() {
  if (!current_ || *current_ + 1 >= int(entries_.size())) return std::nullopt;
  current_ = *current_ + 1;
  return entries_[*current_];
}

std::optional<TabHistory::Entry> TabHistory::next() {
  if (!current_ || *current_ == 0) return std::nullopt;
  current_ = *current_ - 1;
  return entries_[*current_];
}
