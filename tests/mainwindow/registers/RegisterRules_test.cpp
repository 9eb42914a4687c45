// The rules the register pages show by: the found-records label, the type-ahead's two
// seconds and the merging of the keys typed while a search runs.
#include "mainwindow/model/TypeAhead.h"
#include "mainwindow/registers/FoundRecords.h"
#include "mainwindow/registers/MergedSearch.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(FoundRecordsText, CountsInPolishGrammarAndNothingWithoutASearch) {
  struct Case {
    int count;
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {0, "kow", "Brak rekordów z szukanym hasłem: kow\""},
      {1, "kow", "Znaleziono 1 rekord"},
      {2, "kow", "Znaleziono 2 rekordy"},
      {4, "kow", "Znaleziono 4 rekordy"},
      {5, "kow", "Znaleziono 5 rekordów"},
      {12, "kow", "Znaleziono 12 rekordów"},
      {22, "kow", "Znaleziono 22 rekordów"},
      {1000, "k", "Znaleziono 1000 rekordów"},
      {7, "", ""},
      {0, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(foundRecordsText(c.count, QString::fromUtf8(c.text)), QString::fromUtf8(c.label)) << c.count;
}

TEST(TypeAhead, KeysWithinTwoSecondsOfTheFirstFormOnePrefix) {
  const QDateTime start(QDate(2017, 3, 15), QTime(12, 0), Qt::UTC);
  struct Key {
    int atMs;
    char character;
    const char* prefix;
  };
  const std::vector<Key> typed = {
      {0, 'k', "k"},
      {900, 'o', "ko"},
      // Counted from the first key, not the last: the timer is not restarted.
      {1999, 'w', "kow"},
      {2000, 'a', "a"},
      {4100, 'b', "b"},
  };
  TypeAhead typeAhead;
  for (const Key& key : typed)
    EXPECT_EQ(typeAhead.type(QLatin1Char(key.character), start.addMSecs(key.atMs)), QLatin1String(key.prefix)) << key.atMs;
  // The timer's end empties the text: the next key starts anew at once.
  typeAhead.clear();
  EXPECT_EQ(typeAhead.type(QLatin1Char('z'), start.addMSecs(4200)), QStringLiteral("z"));
}

TEST(MergedSearch, KeysThatArriveBeforeTheSearchRunsMakeOneSearch) {
  int searches = 0;
  QObject owner;
  MergedSearch search(&owner, [&searches] { ++searches; });
  search.request();
  search.request();
  search.request();
  EXPECT_EQ(searches, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(searches, 1);
  // A later key searches again; a search run early (before a command reads the list) is
  // not run twice.
  search.request();
  search.runPending();
  QCoreApplication::processEvents();
  EXPECT_EQ(searches, 2);
  search.runPending();
  EXPECT_EQ(searches, 2);
}

}  // namespace
