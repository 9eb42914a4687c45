/*
 * Loads, changes and saves INI files and compares the saved file byte for byte, so that lines
 * nobody changed are proved to stay as they were, and checks how values are limited and how
 * failures are reported.
 */
#include "platform/text/IniDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::IniDocument;

QByteArray readAll(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(IniDocument, KeepsOtherLinesAndMatchesNamesWithoutCase) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.ini"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The input mixes blanks around the equals sign, a trailing blank, a quoted value and an empty
  // line; reading strips the blanks and quotes, while saving must keep them on untouched lines.
  f.write("; comment\r\n[Connection]\r\nServer = localhost \r\n\r\n[Debug]\r\nErrorLogin=\"2\"\r\n");
  f.close();

  IniDocument doc = IniDocument::load(path);
  EXPECT_EQ(doc.value(QStringLiteral("connection"), QStringLiteral("SERVER")), QStringLiteral("localhost"));
  EXPECT_EQ(doc.value(QStringLiteral("Debug"), QStringLiteral("ErrorLogin")), QStringLiteral("2"));
  EXPECT_FALSE(doc.value(QStringLiteral("Debug"), QStringLiteral("Server")));

  // A new key goes behind the last key of its section, before the empty line that separates the
  // next one.
  doc.setValue(QStringLiteral("Connection"), QStringLiteral("Database"), QStringLiteral("/x.fdb"));
  // The found line is replaced whole: it takes the caller's spelling of the key and loses its
  // quotes, while the section header keeps its own spelling.
  doc.setValue(QStringLiteral("DEBUG"), QStringLiteral("errorlogin"), QStringLiteral("0"));
  // A section that does not exist yet is added at the end. In the saved bytes ś is 9C and ć is E6,
  // as in Windows-1250.
  doc.setValue(QStringLiteral("Nowa"), QStringLiteral("Klucz"), QStringLiteral("Wartość"));
  doc.save(path);
  EXPECT_EQ(readAll(path), QByteArray("; comment\r\n[Connection]\r\nServer = localhost \r\nDatabase=/x.fdb\r\n\r\n"
                                      "[Debug]\r\nerrorlogin=0\r\n[Nowa]\r\nKlucz=Warto\x9C\xE6\r\n"));
}

TEST(IniDocument, LongValuesAreCutAndLineBreaksFlattened) {
  IniDocument doc;
  // The value is cut when it is set, so reading it back gives the short one without a save in
  // between.
  doc.setValue(QStringLiteral("S"), QStringLiteral("K"), QString(3000, QLatin1Char('x')));
  EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("K"))->size(), IniDocument::kMaxValueLength);
  // Kept as it is, the line break would put "b=c" on a line of its own, to be read later as
  // another key.
  doc.setValue(QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("a\nb=c"));
  EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("L")), QStringLiteral("a b=c"));
  EXPECT_FALSE(doc.value(QStringLiteral("S"), QStringLiteral("b")));
}

TEST(IniDocument, AFailedSaveThrowsAndLeavesNoFile) {
  QTemporaryDir dir;
  // Saving does not create the missing parent folder.
  const QString path = dir.filePath(QStringLiteral("missing-folder/a.ini"));
  IniDocument doc;
  doc.setValue(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1"));
  EXPECT_THROW(doc.save(path), platform::IniError);
  EXPECT_FALSE(QFile::exists(path));
}

TEST(IniDocument, AnUnreadableFileThrows) {
  QTemporaryDir dir;
  // A folder in the file's place cannot be read as a file, whoever runs the test.
  EXPECT_THROW(IniDocument::load(dir.path()), platform::IniError);
}

}  // namespace
