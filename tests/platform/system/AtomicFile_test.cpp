#include "platform/system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writePlain(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(bytes);
  old.close();
  QFile::setPermissions(path, permissions);
}

TEST(AtomicFile, OwnerOnlyReplacesTheFileForTheOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("secret");
  writePlain(path, "old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

  ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray("new\0bytes", 9), platform::FileAccess::OwnerOnly));
  EXPECT_EQ(contents(path), QByteArray("new\0bytes", 9));
  EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"secret"}));
}

TEST(AtomicFile, KeepLeavesThePermissionsOfTheReplacedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("shared");
  writePlain(path, "old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  const QFile::Permissions before = QFile::permissions(path);

  ASSERT_TRUE(platform::writeFileAtomically(path, "new"));
  EXPECT_EQ(contents(path), QByteArray("new"));
  EXPECT_EQ(QFile::permissions(path), before);
  ASSERT_TRUE(platform::writeFileAtomically(dir.filePath("fresh"), QByteArray()));
  EXPECT_EQ(contents(dir.filePath("fresh")), QByteArray());
}

TEST(AtomicFile, ALinkIsFollowedAndStaysALink) {
  QTemporaryDir dir;
  const QString real = dir.filePath("real");
  writePlain(real, "old", QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(QFile::link(real, dir.filePath("link")));

  ASSERT_TRUE(platform::writeFileAtomically(dir.filePath("link"), "new"));
  EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
  EXPECT_EQ(contents(real), QByteArray("new"));
}

TEST(AtomicFile, AFailureLeavesNoTraceAndSaysWhy) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(platform::writeFileAtomically(dir.filePath("missing/secret"), "x", platform::FileAccess::OwnerOnly,
                                             &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(QDir().mkdir(dir.filePath("folder")));
  EXPECT_FALSE(platform::writeFileAtomically(dir.filePath("folder"), "x"));
  EXPECT_TRUE(QDir(dir.filePath("folder")).exists());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST(AtomicFile, NothingChangesBeforeTheCommit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("data");
  writePlain(path, "old", QFile::ReadOwner | QFile::WriteOwner);
  {
    platform::AtomicFile file(path);
    ASSERT_TRUE(file.isOpen());
    ASSERT_TRUE(file.write("first part, "));
    EXPECT_EQ(contents(path), QByteArray("old"));
    // Dropped without a commit: the old contents stay and the temporary file goes.
  }
  EXPECT_EQ(contents(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"data"}));

  platform::AtomicFile file(path);
  ASSERT_TRUE(file.write("first part, ") && file.write("second part"));
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(contents(path), QByteArray("first part, second part"));
}

}  // namespace
