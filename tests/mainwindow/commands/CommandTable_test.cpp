// The command table: a page's binding table is checked whole at compile time, and buttons,
// menu entries and lists run the handlers bound to their commands.
#include "mainwindow/commands/CommandTable.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A page that owns the ledger's commands, as LedgerPage does.
struct LedgerStandIn {
  void newEntry() { ran << QStringLiteral("new entry"); }
  void period() { ran << QStringLiteral("period"); }
  QStringList ran;
};

using Binding = CommandBinding<LedgerStandIn>;

constexpr Binding kWhole[] = {{Command::btnNewEntryPKPiR, &LedgerStandIn::newEntry},
                              {Command::cbbFiltrationPeriodPKPiR, &LedgerStandIn::period}};
constexpr Binding kMissing[] = {{Command::btnNewEntryPKPiR, &LedgerStandIn::newEntry}};
constexpr Binding kTwice[] = {{Command::btnNewEntryPKPiR, &LedgerStandIn::newEntry},
                              {Command::btnNewEntryPKPiR, &LedgerStandIn::period}};
constexpr Binding kForeign[] = {{Command::btnNewEntryPKPiR, &LedgerStandIn::newEntry},
                                {Command::cbbFiltrationPeriodPKPiR, &LedgerStandIn::period},
                                {Command::pnlAktualizuj, &LedgerStandIn::period}};

// What a page's static_assert sees: only the whole table of the owner's commands passes.
static_assert(commands::bindsEveryCommandOf(CommandOwner::Ledger, kWhole));
static_assert(!commands::bindsEveryCommandOf(CommandOwner::Ledger, kMissing));
static_assert(!commands::bindsEveryCommandOf(CommandOwner::Ledger, kTwice));
static_assert(!commands::bindsEveryCommandOf(CommandOwner::Ledger, kForeign));
static_assert(!commands::bindsEveryCommandOf(CommandOwner::Settings, kWhole));

TEST(CommandTable, EveryCommandIsNamedAsItsControlForTheLog) {
  EXPECT_STREQ(commands::nameOf(Command::btnWczytajFakture), "btnWczytajFakture");
  EXPECT_STREQ(commands::nameOf(Command::cbbColorPicker), "cbbColorPicker");
}

TEST(CommandTable, ButtonsAndMenuEntriesRunTheHandlersBoundToTheirCommands) {
  LedgerStandIn ledger;
  CommandTable table;
  EXPECT_FALSE(table.has(Command::btnNewEntryPKPiR));
  table.bind(&ledger, kWhole);
  QPushButton button;
  QAction entry(nullptr);
  table.connect(&button, Command::btnNewEntryPKPiR);
  table.connect(&entry, Command::cbbFiltrationPeriodPKPiR);
  button.click();
  entry.trigger();
  EXPECT_EQ(ledger.ran, QStringList({QStringLiteral("new entry"), QStringLiteral("period")}));
  // A stand-in takes the place of the bound handler; the button runs it from then on.
  int standIn = 0;
  table.set(Command::btnNewEntryPKPiR, [&standIn] { ++standIn; });
  button.click();
  EXPECT_EQ(standIn, 1);
  EXPECT_EQ(ledger.ran.size(), 2);
  // A command no page bound runs nothing (it is logged).
  table.run(Command::pnlAktualizuj);
}

TEST(CommandTable, ListCommandsRunTheHandlerOfTheirOwnList) {
  CommandTable table;
  QStringList ran;
  for (int list : {0, 5})
    for (ListCommand command : {ListCommand::Reload, ListCommand::Delete})
      table.set(command, list, [&ran, list, command] { ran << QStringLiteral("%1/%2").arg(int(command)).arg(list); });
  table.run(ListCommand::Delete, 5);
  table.run(ListCommand::Reload, 0);
  table.run(ListCommand::Refresh, 0);  // not bound: nothing runs
  EXPECT_EQ(ran, QStringList({QStringLiteral("2/5"), QStringLiteral("0/0")}));
  EXPECT_TRUE(table.has(ListCommand::Reload, 5));
  EXPECT_FALSE(table.has(ListCommand::Refresh, 5));
}

}  // namespace
