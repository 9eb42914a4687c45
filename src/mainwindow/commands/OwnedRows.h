#pragma once

#include <cstddef>

// Checks of the tables of rows keyed by an enum, each row owned by one page (the commands,
// the option controls), and of the pages' binding tables over them.
namespace commands {

// True when the rows stand in the order of the enum, one per value: a value's number is its
// row's index, and last (the enum's last value) has the last row.
template <class Row, std::size_t R, class Key>
constexpr bool rowsFollowTheEnum(const Row (&rows)[R], Key Row::*key, Key last) {
  for (std::size_t i = 0; i < R; ++i)
    if (static_cast<std::size_t>(rows[i].*key) != i) return false;
  return static_cast<std::size_t>(last) + 1 == R;
}

// True when the bindings hold every row of the owner once and nothing else: each row of the
// owner has one binding whose key is the row's key, and there are as many bindings as such
// rows.
template <class Owner, class Row, std::size_t R, class Binding, std::size_t N, class Key>
constexpr bool bindsEveryRowOf(Owner owner, const Row (&rows)[R], Key Row::*rowKey, const Binding (&bindings)[N],
                               Key Binding::*bindingKey) {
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
