/*
 * Drives the page history on its own, without tabs. Recording puts an entry at the front of a list
 * kept newest first; back and next move the current index along it and return the entry reached,
 * or nothing at either end.
 */
#include "mainwindow/model/TabHistory.h"

#include <gtest/gtest.h>

namespace {

using Entry = TabHistory::Entry;

std::vector<int> pagesOf(const TabHistory& history) {
  std::vector<int> pages;
  for (const Entry& e : history.entries()) pages.push_back(e.page);
  return pages;
}

TEST(TabHistory, BackAndNextWalkTwelvePageChangesKeepingTheLastTen) {
  TabHistory history;
  EXPECT_FALSE(history.back());
  EXPECT_FALSE(history.next());
  // Twelve changes over the pages 0, 2, 3, ..., the archive sub-page going along.
  const std::vector<int> shown = {0, 2, 3, 4, 5, 6, 8, 9, 2, 3, 4, 0};
  // The sub-page is the loop index modulo 11, so the twelfth change, index 11, gets 0.
  for (std::size_t i = 0; i < shown.size(); ++i) history.record(shown[i], int(i) % 11);
  ASSERT_EQ(history.entries().size(), 10u);
  EXPECT_EQ(pagesOf(history), (std::vector<int>{0, 4, 3, 2, 9, 8, 6, 5, 4, 3}));

  // Back nine times reaches the oldest kept entry, the tenth does nothing.
  std::vector<Entry> visited;
  while (const auto entry = history.back()) visited.push_back(*entry);
  ASSERT_EQ(visited.size(), 9u);
  // The first two of twelve changes were dropped; the oldest kept is index 2, page 3.
  EXPECT_EQ(visited.back(), (Entry{3, 2}));
  EXPECT_EQ(history.currentIndex(), 9);
  // Next walks back to the newest and stops there.
  int forward = 0;
  std::optional<Entry> last;
  while (const auto entry = history.next()) {
    last = entry;
    ++forward;
  }
  EXPECT_EQ(forward, 9);
  EXPECT_EQ(last, (Entry{0, 11 % 11}));
  EXPECT_EQ(history.currentIndex(), 0);
}

TEST(TabHistory, ANewPageAfterGoingBackDropsTheNewerEntries) {
  TabHistory history;
  for (int page : {2, 3, 4, 2}) history.record(page, 0);
  EXPECT_EQ(history.back()->page, 4);
  EXPECT_EQ(history.back()->page, 3);
  history.record(5, 0);
  // The list was 2, 4, 3, 2 with the index on 3; the two entries before it went.
  EXPECT_EQ(pagesOf(history), (std::vector<int>{5, 3, 2}));
  EXPECT_EQ(history.currentIndex(), 0);
  EXPECT_FALSE(history.next());
  EXPECT_EQ(history.back()->page, 3);
}

TEST(TabHistory, TheSamePageIsRecordedAgainAndTheSubPageComesBack) {
  TabHistory history;
  history.record(9, 10);
  history.record(9, 10);
  history.record(3, 4);
  EXPECT_EQ(pagesOf(history), (std::vector<int>{3, 9, 9}));
  EXPECT_EQ(history.back(), (Entry{9, 10}));
}

}  // namespace
