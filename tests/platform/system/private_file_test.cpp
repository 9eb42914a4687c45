/*
 * Writes a file through writePrivateFile and checks the exact bytes, the narrowed permissions and
 * the names left in the folder, both after a success and after a refused write.
 */
#include "platform/system/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PrivateFile, ReplacesTheFileForTheOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("secret");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  // The old file is readable by others, so the permission check below fails if the new content
  // merely inherits these bits.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

  // The explicit length of 9 carries the embedded zero byte; read as a C string the array would
  // end after "new".
  ASSERT_TRUE(platform::writePrivateFile(path, QByteArray("new\0bytes", 9)));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("new\0bytes", 9));
  EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup));
  // A temporary file left behind would appear here as a second name.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"secret"}));
}

TEST(PrivateFile, AFailureLeavesNoTrace) {
  QTemporaryDir dir;
  EXPECT_FALSE(platform::writePrivateFile(dir.filePath("missing/secret"), "x"));
  ASSERT_TRUE(QDir().mkdir(dir.filePath("folder")));
  // A folder already holds the target name; the write must fail and leave that folder standing.
  EXPECT_FALSE(platform::writePrivateFile(dir.filePath("folder"), "x"));
  EXPECT_TRUE(QDir(dir.filePath("folder")).exists());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

}  // namespace
