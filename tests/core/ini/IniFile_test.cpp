/*
 * Exercises reading and writing of settings in an INI file on disk, with a log that keeps its
 * lines in memory. Values go in through the typed setters and come back through the typed getters,
 * and the raw bytes of the file are compared where the stored form matters. Reading and writing
 * treat trouble differently: a getter falls back to the caller's default and at most logs a line,
 * while a setter that cannot store its value throws platform::IniError and leaves the file as it
 * was.
 */
#include "core/ini/IniFile.h"

#include "core/log/Logging.h"
#include "platform/text/IniDocument.h"
#include "LockedFolder.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Errors and debug lines go into one list, so an empty list means that nothing was logged at
// either level.
class RecordingLog : public ILogging {
 public:
  void error(const QString& text) override { lines << text; }
  void debug(const QString& text) override { lines << text; }
  QStringList lines;
};

class IniFileTest : public ::testing::Test {
 protected:
  QString path() const { return home.root() + QStringLiteral("/Lumeno.ini"); }
  // The object is created on first use, so a test can prepare what lies at path() beforehand.
  // Later calls return the same object.
  IniFile& ini() {
    if (!ini_) ini_ = newIniFile(path(), log);
    return static_cast<IniFile&>(*ini_);
  }

  TempHome home;
  RecordingLog log;
  // Declared last and so destroyed first, while the log it was given still exists.
  ReleasePtr<IIniFile> ini_;
};

TEST_F(IniFileTest, EveryTypeRoundTripsWithPolishText) {
  const QString s = QStringLiteral("Sekcja");
  ini().setString(s, QStringLiteral("Nazwa"), QStringLiteral("Zakład Usługowy „Łódź”"));
  ini().setInt(s, QStringLiteral("Liczba"), -42);
  ini().setBool(s, QStringLiteral("Flaga"), true);
  ini().setDate(s, QStringLiteral("Data"), QDate(2017, 12, 18));
  ini().setDouble(s, QStringLiteral("Kwota"), 1234.56);

  EXPECT_EQ(ini().getString(s, QStringLiteral("Nazwa"), {}), QStringLiteral("Zakład Usługowy „Łódź”"));
  EXPECT_EQ(ini().getInt(s, QStringLiteral("Liczba"), 0), -42);
  EXPECT_TRUE(ini().getBool(s, QStringLiteral("Flaga"), false));
  EXPECT_EQ(ini().getDate(s, QStringLiteral("Data"), QDate()), QDate(2017, 12, 18));
  EXPECT_DOUBLE_EQ(ini().getDouble(s, QStringLiteral("Kwota"), 0), 1234.56);

  // The stored forms other programs and older versions read.
  EXPECT_EQ(ini().getString(s, QStringLiteral("Flaga"), {}), QStringLiteral("1"));
  // Dates are stored year first and numbers with a decimal comma, whatever the types look like in
  // code. Changing either form would make existing files unreadable to their other readers.
  EXPECT_EQ(ini().getString(s, QStringLiteral("Data"), {}), QStringLiteral("2017-12-18"));
  EXPECT_EQ(ini().getString(s, QStringLiteral("Kwota"), {}), QStringLiteral("1234,56"));
  // The file holds Windows-1250, one byte for each letter. The literal is broken after \xB3 and
  // \xF3 because the letters "a" and "d" that follow would otherwise be read as further hex
  // digits.
  EXPECT_TRUE(readFile(path()).contains("Zak\xB3""ad Us\xB3ugowy \x84\xA3\xF3""d\x9F\x94"));
  EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(IniFileTest, MissingFileOrKeyGivesTheDefaultWithoutALogLine) {
  const QString s = QStringLiteral("Brak");
  EXPECT_EQ(ini().getString(s, QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_EQ(ini().getInt(s, QStringLiteral("k"), 7), 7);
  EXPECT_TRUE(ini().getBool(s, QStringLiteral("k"), true));
  EXPECT_EQ(ini().getDate(s, QStringLiteral("k"), QDate(2000, 1, 1)), QDate(2000, 1, 1));
  EXPECT_EQ(ini().getDouble(s, QStringLiteral("k"), 2.5), 2.5);
  // Up to here there was no file at all. This write creates one with another section, so the next
  // read covers a file that exists but lacks the key.
  ini().setString(QStringLiteral("Inna"), QStringLiteral("x"), QStringLiteral("1"));
  EXPECT_EQ(ini().getInt(s, QStringLiteral("k"), 7), 7);
  EXPECT_TRUE(log.lines.isEmpty());
}

// What cannot be read as the wanted type gives the caller's default. Only the date that is filled
// in but impossible leaves a log line; a bad number and an empty date pass silently.
TEST_F(IniFileTest, MalformedValuesGiveTheDefault) {
  const QString s = QStringLiteral("S");
  ini().setString(s, QStringLiteral("int"), QStringLiteral("abc"));
  ini().setString(s, QStringLiteral("dot"), QStringLiteral("1.5"));
  ini().setString(s, QStringLiteral("comma"), QStringLiteral("1,5"));
  ini().setString(s, QStringLiteral("empty"), QString());
  ini().setString(s, QStringLiteral("date"), QStringLiteral("2017-13-45"));

  EXPECT_EQ(ini().getInt(s, QStringLiteral("int"), 3), 3);
  EXPECT_FALSE(ini().getBool(s, QStringLiteral("int"), false));
  // Only the comma is a decimal separator: "1.5" is refused and gives 9.0, while "1,5" gives 1.5.
  EXPECT_EQ(ini().getDouble(s, QStringLiteral("dot"), 9.0), 9.0);
  EXPECT_EQ(ini().getDouble(s, QStringLiteral("comma"), 9.0), 1.5);
  EXPECT_EQ(ini().getDate(s, QStringLiteral("empty"), QDate(2001, 2, 3)), QDate(2001, 2, 3));
  // Checked before the bad date is read, so that the single line counted afterwards can only come
  // from that date.
  EXPECT_TRUE(log.lines.isEmpty());

  EXPECT_EQ(ini().getDate(s, QStringLiteral("date"), QDate(2001, 2, 3)), QDate(2001, 2, 3));
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(log.lines.first().startsWith(
      QStringLiteral("CommonCode\\class\\IniFile IniFile::getDate block: S record: date")));
}

// Writing 3000 characters raises no error, but a read returns no more than 2047, so a longer value
// does not survive the round trip.
TEST_F(IniFileTest, LongTextsAreReadBackCut) {
  ini().setString(QStringLiteral("S"), QStringLiteral("long"), QString(3000, QLatin1Char('a')));
  EXPECT_EQ(ini().getString(QStringLiteral("S"), QStringLiteral("long"), {}).size(), 2047);
}

TEST_F(IniFileTest, AnUnreadableFileIsLoggedAndGivesTheDefault) {
  // Opening a folder as a file fails whatever rights the user running the test has.
  QDir().mkpath(path());  // a folder where the file should be
  EXPECT_EQ(ini().getInt(QStringLiteral("Debug"), QStringLiteral("ErrorLogin"), 1), 1);
  ASSERT_EQ(log.lines.size(), 1);
  EXPECT_TRUE(log.lines.first().startsWith(
      QStringLiteral("CommonCode\\class\\IniFile IniFile::getInt block: Debug record: ErrorLogin")));
  // The same obstacle stops a write with an exception, since a lost setting must not pass for a
  // stored one.
  EXPECT_THROW(ini().setInt(QStringLiteral("Debug"), QStringLiteral("ErrorLogin"), 1), platform::IniError);
}

// An INI file in a folder one may not write, as an installation folder: the file itself is
// writable, so a set writes it; a file that is read-only too is refused and kept.
TEST_F(IniFileTest, AnIniInAFolderThatTakesNoNewFileIsWrittenAndAFailedWriteIsReported) {
  LockedFolder folder(home.root());
  const QString path = folder.filePath(QStringLiteral("Lumeno.ini"));
  writeFile(path, "[Connection]\r\nServer=localhost\r\n");
  // Everyone may write the file itself, so the only obstacle in the first half is the folder,
  // which takes no new file beside it.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                  QFile::ReadOther | QFile::WriteOther);
  // The file lies in the locked folder and not at the fixture's path(), so ini() cannot be used
  // here.
  auto file = newIniFile(path, log);
  folder.locked(
      [&] { file->setString(QStringLiteral("Connection"), QStringLiteral("Database"), QStringLiteral("/x.fdb")); });
  // The new key goes to the end of its section, and the lines already there stay byte for byte.
  EXPECT_EQ(readFile(path), QByteArray("[Connection]\r\nServer=localhost\r\nDatabase=/x.fdb\r\n"));
  // No temporary file or copy may be left next to the INI file.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Lumeno.ini")});

  QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_THROW(folder.locked([&] { file->setInt(QStringLiteral("Debug"), QStringLiteral("ErrorLogin"), 1); }),
               platform::IniError);
  EXPECT_EQ(readFile(path), QByteArray("[Connection]\r\nServer=localhost\r\nDatabase=/x.fdb\r\n"));
}

// Windows-1250 has no byte for Cyrillic letters or "ø": such a value would come back as
// another text (another path). It is refused with the characters named, and the file stays.
TEST_F(IniFileTest, AValueTheFilesCodePageCannotHoldIsRefusedAndNothingIsWritten) {
  // Polish letters do have a place in the code page, so this value is stored. It is the state that
  // each refused write has to leave untouched.
  ini().setString(QStringLiteral("Connection"), QStringLiteral("Database"), QStringLiteral("/dane/Łódź/Lumeno.fdb"));
  const QByteArray before = readFile(path());
  // Neighbouring characters that do not fit are named together, as in „Иван”. The last value has a
  // character that QString keeps as two units, and it must be named whole and not as two halves.
  const struct {
    QString value;
    QString named;
  } cases[] = {{QStringLiteral("/home/Søren/Lumeno.fdb"), QStringLiteral("„ø”")},
               {QStringLiteral("/home/Иван/Lumeno.fdb"), QStringLiteral("„Иван”")},
               {QStringLiteral("/dane/\U0001F4BE/Lumeno.fdb"), QStringLiteral("„\U0001F4BE”")}};
  for (const auto& c : cases) {
    try {
      ini().setString(QStringLiteral("Connection"), QStringLiteral("Database"), c.value);
      // Reached only if the set did not throw. The failure is noted without leaving the loop, so
      // the other values are still tried.
      ADD_FAILURE() << "written: " << c.value.toStdString();
    } catch (const platform::IniError& e) {
      const QString text = QString::fromUtf8(e.what());
      EXPECT_TRUE(text.contains(c.named)) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("Database"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("Windows-1250"))) << text.toStdString();
    }
    EXPECT_EQ(readFile(path()), before);
  }
  // The same object still gives the old value, so a refused one does not linger in memory either.
  EXPECT_EQ(ini().getString(QStringLiteral("Connection"), QStringLiteral("Database"), {}),
            QStringLiteral("/dane/Łódź/Lumeno.fdb"));
}

}  // namespace
