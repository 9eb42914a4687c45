#pragma once

#include "mainwindow/commands/Command.h"
#include "mainwindow/commands/OwnedRows.h"

#include <array>
#include <functional>
#include <map>
#include <utility>

class QAbstractButton;
class QAction;

// A page's handler of one of its commands: a member function without arguments.
template <class Page>
struct CommandBinding {
  Command command;
  void (Page::*handler)();
};

namespace commands {

// True when the bindings hold every command of the owner once and nothing else. A page
// checks its table with it at compile time:
//   static constexpr CommandBinding<Page> kBindings[] = {...};
//   static_assert(commands::bindsEveryCommandOf(CommandOwner::X, kBindings), "...");
template <class Page, std::size_t N>
constexpr bool bindsEveryCommandOf(CommandOwner owner, const CommandBinding<Page> (&bindings)[N]) {
  return bindsEveryRowOf(owner, kCommandRows, &CommandRow::command, bindings, &CommandBinding<Page>::command);
}

}  // namespace commands

// The handlers of the window's commands, one per command, and of the document lists' own
// operations, one per list. The pages bind theirs as they are built; buttons, menu entries,
// the frame and other pages run them by their command. A command without a handler (a page
// not built, as in a test of one page) is logged at the error level when run.
class CommandTable {
 public:
  using Handler = std::function<void()>;

  template <class Page, std::size_t N>
  void bind(Page* page, const CommandBinding<Page> (&bindings)[N]) {
    for (const CommandBinding<Page>& binding : bindings)
      set(binding.command, [page, handler = binding.handler] { (page->*handler)(); });
  }
  // The handler of the command, in place of the one bound so far (a stand-in in a test).
  void set(Command command, Handler handler) { commands_[commands::indexOf(command)] = std::move(handler); }
  bool has(Command command) const { return bool(commands_[commands::indexOf(command)]); }
  void run(Command command) const;

  // The button's click and the menu entry's trigger run the command.
  void connect(QAbstractButton* button, Command command) const;
  void connect(QAction* entry, Command command) const;

  void set(ListCommand command, int list, Handler handler) { listHandlers_[{command, list}] = std::move(handler); }
  bool has(ListCommand command, int list) const { return listHandlers_.count({command, list}) > 0; }
  void run(ListCommand command, int list) const;

 private:
  std::array<Handler, kCommandCount> commands_;
  std::map<std::pair<ListCommand, int>, Handler> listHandlers_;
};
