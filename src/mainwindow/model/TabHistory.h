#pragma once

#include <optional>
#include <vector>

// The back and forward history of the shown pages: at most ten entries, newest first, each
// the main page and the archive sub-page that were shown, and a current position. It starts
// empty with no position and is never stored.
class TabHistory {
 public:
  struct Entry {
    int page = 0;
    int subPage = 0;
    bool operator==(const Entry&) const = default;
  };

  static constexpr int kCapacity = 10;

  // A page was shown: entries newer than the current one are dropped (when there are at
  // least two entries), the entry is added as the newest, the oldest goes when more than
  // ten are held, and the new entry becomes the current one. Equal entries are not merged.
  void record(int page, int subPage);
  // Moves to the next older entry and returns it; nothing at the oldest or without a position.
  std::optional<Entry> back();
  // Moves to the next newer entry and returns it; nothing at the newest or without a position.
  std::optional<Entry> next();

  // Newest first.
  const std::vector<Entry>& entries() const { return entries_; }
  // The index of the current entry in entries(), or nothing.
  std::optional<int> currentIndex() const { return current_; }

 private:
  std::vector<Entry> entries_;
  std::optional<int> current_;
};
