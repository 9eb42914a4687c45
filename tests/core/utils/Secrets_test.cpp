/*
 * Checks the byte scrambling and the secret file that holds a text for its owner only.
 * writeSecretFile and readSecretFile are tested as a pair, on content and on file mode. Reading
 * can also change the file: it narrows a mode that is too wide and rewrites the older scrambled
 * form, so the tests look at the file again after a read.
 */
#include "TempHome.h"
#include "core/utils/Methods.h"
#include "platform/text/Cp1250.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Mode 0600: the owner reads and writes, nobody else anything.
bool isPrivate(const QString& path) {
  const QFile::Permissions mode = QFile::permissions(path);
  // Execute permission for the owner is in the list too, so mode 0700 does not pass either.
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther | QFile::ExeOwner;
  return mode.testFlag(QFile::ReadOwner) && mode.testFlag(QFile::WriteOwner) && !(mode & others);
}

TEST(Scramble, IsReversibleAndKeepsTheLength) {
  QByteArray all;
  // Each byte value occurs once, so the round trip below covers the whole range.
  for (int i = 0; i < 256; ++i) all.append(static_cast<char>(i));
  EXPECT_EQ(scrambleText(all).size(), 256);
  EXPECT_EQ(unscrambleText(scrambleText(all)), all);
  EXPECT_NE(scrambleText("abc"), QByteArray("abc"));
  // Some byte scrambles to zero, where the small-file reader stops.
  EXPECT_EQ(scrambleText(all).count('\0'), 1);
}

TEST(SecretFile, KeepsTheWholeSecretForTheOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("mail.dat");
  // Longer than 30 bytes and with a zero character inside: readSmallFile would cut it at either
  // point, so the whole text must come back by another way.
  const QString secret = QStringLiteral("Zażółć gęślą jaźń – a password far longer than thirty bytes ") +
                         QChar(0) + QStringLiteral("€");
  ASSERT_TRUE(writeSecretFile(path, secret));
  EXPECT_TRUE(isPrivate(path));
  EXPECT_EQ(readSecretFile(path), secret);

  ASSERT_TRUE(writeSecretFile(path, QStringLiteral("second")));
  EXPECT_EQ(readSecretFile(path), QStringLiteral("second"));
  EXPECT_EQ(readSecretFile(dir.filePath("missing")), QString());
  EXPECT_FALSE(writeSecretFile(dir.filePath("no-folder/mail.dat"), QStringLiteral("x")));
}

TEST(SecretFile, TightensAWidenedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("mail.dat");
  ASSERT_TRUE(writeSecretFile(path, QStringLiteral("s")));
  // Lets others read the file; the next read must return the secret and also restore the mode.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  EXPECT_EQ(readSecretFile(path), QStringLiteral("s"));
  EXPECT_TRUE(isPrivate(path));
}

TEST(SecretFile, ReadsTheOldScrambledFormOnceAndRewritesIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("mail.dat");
  // Builds the older form by hand: Windows-1250 text, scrambled, with no header.
  ASSERT_TRUE(writeSmallFile(path, scrambleText(platform::toCp1250(QStringLiteral("hasło")))));
  EXPECT_EQ(readSecretFile(path), QStringLiteral("hasło"));
  EXPECT_TRUE(readFile(path).startsWith("TZSECRET1\n"));
  EXPECT_TRUE(isPrivate(path));
  // This second read goes through the rewritten form, which starts with the header, and must give
  // the same text.
  EXPECT_EQ(readSecretFile(path), QStringLiteral("hasło"));
}

}  // namespace
