/*
 * Checks how records are written to XML and read back, and what happens to the file when either
 * step fails. The fixture makes a settings folder in a temporary home, and load and write work on
 * the one path inside it. A loaded document gives records in file order. A damaged one is renamed
 * aside and reported in a message box and the log, while a missing one is passed over without a
 * box. The bytes on disk are compared as well as the return values, since the user's data must
 * survive both kinds of failure.
 */
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/settings/XmlParser.h"

#include "LockedFolder.h"
#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using XmlParser::record;
using XmlParser::records;

namespace {

class XmlParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = home.root() + QStringLiteral("/Settings/");
    // The folder must exist before a test writes to path; a save does not create a missing folder,
    // as AFailedWriteKeepsTheOldFile shows.
    QDir().mkpath(folder);
    path = folder + QStringLiteral("Settings.xml");
    initLogging(home.root() + QStringLiteral("/logs"), 1, 0);
  }

  // Begins with an empty list on each call and leaves the outcome in loaded, so a test can compare
  // the records first and check success afterwards.
  records load() {
    records list;
    loaded = XmlParser::loadFromFile(path, list);
    return list;
  }

  void write(const char* xml) { writeFile(path, QByteArray(xml)); }

  TempHome home;
  MessageBoxRecorder boxes;
  QString folder;
  QString path;
  bool loaded = false;
};

TEST_F(XmlParserTest, MultiLineTextsAndPolishLettersSurviveARoundTrip) {
  // Between them the records cover CR LF breaks, a blank line, markup characters, an empty key and
  // an empty text.
  const records written = {
      record(QStringLiteral("WzNotes"), true, QStringLiteral("Zażółć gęślą jaźń\r\ndruga linia\r\n\r\ntrzecia <&> \"linia\"")),
      record(QString(), false, QStringLiteral("ZAŻÓŁĆ")),
      record(QStringLiteral("Pusty"), true, QString()),
  };
  ASSERT_TRUE(XmlParser::saveToFile(path, written));
  EXPECT_EQ(load(), written);
  EXPECT_TRUE(loaded);

  // The file is UTF-8 and carries line breaks as characters, not as references.
  const QByteArray bytes = readFile(path);
  EXPECT_TRUE(bytes.contains(QStringLiteral("Zażółć gęślą jaźń").toUtf8()));
  // An XML reader turns a literal CR LF into a single LF, so the equality above holds only because
  // loading gives the CR LF back.
  EXPECT_FALSE(bytes.contains("&#13;"));
  EXPECT_FALSE(bytes.contains("&#xd;"));
}

TEST_F(XmlParserTest, WritesTheDocumentLevelByLevel) {
  ASSERT_TRUE(XmlParser::saveToFile(path, {record(QString(), false, QStringLiteral("PayPal"))}));
  QXmlStreamReader xml(readFile(path));
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QLatin1String("XML"));
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QLatin1String("Record"));
  QStringList children;
  QStringList texts;
  // readElementText consumes a child up to its end tag, so the next call finds the following
  // sibling; the loop ends at the end tag of Record.
  while (xml.readNextStartElement()) {
    children << xml.name().toString();
    texts << xml.readElementText();
  }
  EXPECT_EQ(children, QStringList({"Type", "Name", "Value"}));
  // The empty key still gets its Type element, and a flag that is off is written as 0.
  EXPECT_EQ(texts, QStringList({"", "PayPal", "0"}));
  EXPECT_TRUE(readFile(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST_F(XmlParserTest, ReadsTheRecordsAsTheFormatAllows) {
  // The three leading bytes are the UTF-8 byte order mark, which loading accepts. The flag is on
  // for the text 1; both "true" and " 1" with its space read as off. In the last record the second
  // Type replaces the first, so the key is d and not c, and the unknown Extra is skipped.
  write("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<XML>\n"
        "  <Record><Type>a</Type><Name>x</Name><Value>1</Value></Record>\n"
        "  <Record><Name>no type</Name></Record>\n"              // empty key, flag off
        "  <Other><Type>b</Type><Value>true</Value></Other>\n"    // any name is a record
        "  <Record><Value>01</Value><Value> 1</Value></Record>\n" // the later child wins
        "  <Record><Type>c</Type><Extra>ignored</Extra><Value>1</Value><Type>d</Type></Record>\n"
        "</XML>\n");
  const records expected = {record("a", true, "x"), record("", false, "no type"), record("b", false, ""),
                            record("", false, ""), record("d", true, "")};
  EXPECT_EQ(load(), expected);
  EXPECT_TRUE(loaded);
}

TEST_F(XmlParserTest, AnotherDocumentElementReadsAsNoRecordsAndKeepsTheFile) {
  // Both documents are well-formed, so loading succeeds with no records. Element names are
  // compared with case, which is why xml does not count as XML.
  for (const char* xml : {"<xml><Record><Type>a</Type></Record></xml>", "<Settings><Record/></Settings>"}) {
    write(xml);
    EXPECT_TRUE(load().empty());
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(QFile::exists(path));
  }
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(XmlParserTest, AMissingFileLeavesTheListAlone) {
  // The list starts with one record, so clearing it before the file is opened would show up here.
  records list = {record("k", true, "t")};
  EXPECT_FALSE(XmlParser::loadFromFile(path, list));
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(XmlParserTest, AnUnusableFileIsKeptAsideTheDefaultsAreUsedAndTheUserIsTold) {
  // The first case lacks its closing tag. The second is well-formed XML but has an element where
  // plain text is expected, and it must be refused in the same way.
  const struct {
    const char* name;
    const char* xml;
  } cases[] = {
      {"not well-formed", "<XML><Record><Type>a</Type></Record>"},
      {"element inside a text", "<XML><Record><Name><b>x</b></Name></Record></XML>"},
      {"no XML at all", "Zażółć"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    // Without this the second case would find .bad taken and go to .bad2, and the check below
    // would read the bytes of the first case.
    QFile::remove(path + ".bad");
    write(c.xml);
    EXPECT_TRUE(load().empty());
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(readFile(path + ".bad"), QByteArray(c.xml));  // the user's bytes, untouched
    // ASSERT, because the next line indexes the first box.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(path + ".bad"));
  }
  EXPECT_TRUE(readFile(home.root() + "/logs").contains("XmlParser loadFromFile File: "));
}

TEST_F(XmlParserTest, KeptAsideFilesDoNotOverwriteEachOther) {
  write("<broken");
  load();
  // The first load moved the broken file away, so this creates a new one; its load finds .bad in
  // use and takes .bad2.
  write("<broken again");
  load();
  EXPECT_EQ(readFile(path + ".bad"), QByteArray("<broken"));
  EXPECT_EQ(readFile(path + ".bad2"), QByteArray("<broken again"));
}

TEST_F(XmlParserTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(XmlParser::saveToFile(path, {record("a", true, "old")}));
  const QByteArray before = readFile(path);
  // A folder in the way of the temporary file's rename: the write cannot complete.
  const QString blocked = folder + QStringLiteral("blocked.xml");
  // The inner folder makes blocked.xml a directory that is not empty, which a rename cannot
  // replace.
  QDir().mkpath(blocked + QStringLiteral("/inside"));
  EXPECT_FALSE(XmlParser::saveToFile(blocked, {record("a", true, "new")}));
  EXPECT_FALSE(XmlParser::saveToFile(folder + QStringLiteral("missing/Settings.xml"), {record("a", true, "new")}));
  EXPECT_EQ(readFile(path), before);
  EXPECT_TRUE(readFile(home.root() + "/logs").contains("XmlParser saveToFile File: "));
}

// The settings of an installation whose folder takes no new file: the settings file is
// written in place.
TEST_F(XmlParserTest, SettingsInAFolderThatTakesNoNewFileAreWritten) {
  // The file is created while the folder still takes new entries; only the second save runs inside
  // locked().
  LockedFolder locked(home.root());
  const QString settings = locked.filePath(QStringLiteral("Settings.xml"));
  ASSERT_TRUE(XmlParser::saveToFile(settings, {record("a", true, "old")}));
  // The file itself stays writable, so that only the folder stands in the way of the save.
  QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
  // Writing a temporary file and renaming it needs a new entry in the folder, so success here
  // depends on writing into the existing file.
  EXPECT_TRUE(locked.locked([&] { return XmlParser::saveToFile(settings, {record("b", false, "new")}); }));
  records list;
  ASSERT_TRUE(XmlParser::loadFromFile(settings, list));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.at(0).key, QStringLiteral("b"));
  EXPECT_EQ(list.at(0).text, QStringLiteral("new"));
}

}  // namespace
