/*
 * Runs the postal-code lookup on an editable combo box and checks what it leaves there. Each test
 * makes a lookup from a database path and the log, puts items or typed text in the box and calls
 * fill() with a code. The items, the shown text and the number of errors logged are then compared.
 */
#include "TestDatabase.h"

#include "core/log/Logging.h"
#include "records/postalcodes/PostCodes.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The postal-code database the build makes, opened as the program opens it.
class PostCodesTest : public ::testing::Test {
 protected:
  // The log has to be started first, because each test hands getLogging() to the lookup it makes.
  // The box must be editable to hold a text that is none of its items.
  void SetUp() override {
    logPath = home.filePath(QStringLiteral("test.log"));
    initLogging(logPath, 1, 0);
    combo.setEditable(true);
  }
  QStringList items() const {
    QStringList list;
    for (int i = 0; i < combo.count(); ++i) list << combo.itemText(i);
    return list;
  }
  // Counts occurrences of the word, and a log that can't be opened counts as none.
  int errorLines() const {
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) return 0;
    return int(log.readAll().count("ERROR"));
  }

  TestDatabaseHome home;
  QString logPath;
  QComboBox combo;
};

struct LookupCase {
  const char* code;
  const char* typed;
  QStringList places;
  const char* shown;
};

TEST_F(PostCodesTest, TheLookupOffersThePlacesAndKeepsWhatWasTyped) {
  auto postCodes = newPostCodes(QStringLiteral(TOCARRA_POSTCODES_DB), getLogging());
  const LookupCase cases[] = {
      {"02-495", "", {"Warszawa"}, "Warszawa"},
      {"02-495", "warszawa", {"Warszawa"}, "Warszawa"},
      {"80-180", "gdańsk", {"Borkowo", "Gdańsk", "Jankowo Gdańskie", "Kowale"}, "Gdańsk"},
      {"80-180", "Wola", {"Borkowo", "Gdańsk", "Jankowo Gdańskie", "Kowale"}, "Wola"},
      // A code the list does not hold keeps what was typed.
      {"00-950", "Warszawa", {}, "Warszawa"},
      {"00-950", "", {}, ""},
  };
  for (const LookupCase& c : cases) {
    combo.clear();
    combo.setEditText(QString::fromUtf8(c.typed));
    postCodes->fill(QString::fromUtf8(c.code), &combo);
    QStringList places = items();
    // Sorted, so the order in which the places are offered isn't checked.
    places.sort();
    EXPECT_EQ(places, c.places) << c.code << " " << c.typed;
    EXPECT_EQ(combo.currentText(), QString::fromUtf8(c.shown)) << c.code << " " << c.typed;
  }
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(PostCodesTest, OnlyACodeOfSixCharactersIsLookedUp) {
  auto postCodes = newPostCodes(QStringLiteral(TOCARRA_POSTCODES_DB), getLogging());
  combo.addItems({QStringLiteral("Kraków"), QStringLiteral("Wola")});
  combo.setCurrentIndex(1);
  // Lengths 0, 5 and 7: the items and the selection stay as they were.
  for (const char* code : {"", "02495", "02-4950"}) {
    postCodes->fill(QLatin1String(code), &combo);
    EXPECT_EQ(items(), QStringList({"Kraków", "Wola"})) << code;
    EXPECT_EQ(combo.currentText(), QStringLiteral("Wola")) << code;
  }
}

TEST_F(PostCodesTest, AMissingDatabaseOffersNothingAndLogsEachLookup) {
  auto postCodes = newPostCodes(home.filePath(QStringLiteral("brak.fdb")), getLogging());
  combo.addItem(QStringLiteral("Kraków"));
  combo.setEditText(QStringLiteral("Wola"));
  postCodes->fill(QStringLiteral("02-495"), &combo);
  postCodes->fill(QStringLiteral("02-495"), &combo);
  // The old item is gone although nothing could be read, while the typed text stays.
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentText(), QStringLiteral("Wola"));
  EXPECT_EQ(errorLines(), 2);
}

}  // namespace
