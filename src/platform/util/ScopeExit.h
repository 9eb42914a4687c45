#pragma once

#include <utility>

namespace platform {

// Runs an action when the scope ends, however it ends (a return or an exception), so that
// a switch or a handler that is taken away for a while always comes back.
template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace platform
