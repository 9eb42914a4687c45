#pragma once

#include "platform/firebird/Dataset.h"

// While it lives, a data-module table's own commit after a post is held back, so that a
// unit of work that posts the table's row commits once, itself, and learns whether the
// commit held. The table's handler comes back when it ends.
class HeldCommit {
 public:
  explicit HeldCommit(platform::Dataset& table) : table_(table), handler_(table.afterPost) { table.afterPost = nullptr; }
  ~HeldCommit() { table_.afterPost = handler_; }
  HeldCommit(const HeldCommit&) = delete;
  HeldCommit& operator=(const HeldCommit&) = delete;

 private:
  platform::Dataset& table_;
  platform::Dataset::Handler handler_;
};
