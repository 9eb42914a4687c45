#pragma once

#include "mainwindow/commands/Command.h"

#include <cstddef>

namespace commands {

// True when the bindings hold every row of the owner once and nothing else: each row of the
// owner has one binding whose key is the row's key, and there are as many bindings as such
// rows. The checks of the pages' binding tables (commands, option controls) are made of it.
template <class Row, std::size_t R, class Binding, std::size_t N, class Key>
constexpr bool bindsEveryRowOf(CommandOwner owner, const Row (&rows)[R], Key Row::*rowKey,
                               const Binding (&bindings)[N], Key Binding::*bindingKey) {
  std::size_t owned = 0;
  for (const Row& row : rows) {
    if (row.owner != owner) continue;
    ++owned;
    std::size_t bound = 0;
    for (const Binding& binding : bindings)
      if (binding.*bindingKey == row.*rowKey) ++bound;
    if (bound != 1) return false;
  }
  return owned == N;
}

}  // namespace commands
