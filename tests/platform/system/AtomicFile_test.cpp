/*
 * Writes files in temporary folders through writeFileAtomically, AtomicFile and
 * writeFileReplacing, then reads them back with plain Qt calls. Besides the contents, the tests
 * compare permissions and list the folder to find temporary files left behind. writePlain prepares
 * the old file with a known mode and contents reads the result. LockedFolder supplies the case
 * where no temporary file can be made and writeFileReplacing has to write in place.
 */
#include "LockedFolder.h"

#include "platform/system/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
// array.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writePlain(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(bytes);
  old.close();
  // The mode is set last: a read-only mode set earlier would stop the file from being opened for
  // writing.
  QFile::setPermissions(path, permissions);
}

TEST(AtomicFile, OwnerOnlyReplacesTheFileForTheOwnerOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("secret");
  writePlain(path, "old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

  // The length is given because of the zero byte: 3 + 1 + 5 = 9 bytes. Without it the array would
  // end after "new" and the test would not show that binary data survives.
  ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray("new\0bytes", 9), platform::FileAccess::OwnerOnly));
  EXPECT_EQ(contents(path), QByteArray("new\0bytes", 9));
  EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"secret"}));
}

TEST(AtomicFile, KeepLeavesThePermissionsOfTheReplacedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("shared");
  writePlain(path, "old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  // The mode is read back instead of reusing the flags passed above, because Qt also reports the
  // current user's rights, which were not among them.
  const QFile::Permissions before = QFile::permissions(path);

  ASSERT_TRUE(platform::writeFileAtomically(path, "new"));
  EXPECT_EQ(contents(path), QByteArray("new"));
  EXPECT_EQ(QFile::permissions(path), before);
  // Empty contents for a new name must still create the file.
  ASSERT_TRUE(platform::writeFileAtomically(dir.filePath("fresh"), QByteArray()));
  EXPECT_EQ(contents(dir.filePath("fresh")), QByteArray());
}

TEST(AtomicFile, ALinkIsFollowedAndStaysALink) {
  QTemporaryDir dir;
  const QString real = dir.filePath("real");
  writePlain(real, "old", QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(QFile::link(real, dir.filePath("link")));

  // Moving a new file over the link itself would turn the link into a plain file and leave "old"
  // in the real one, so both ends are checked.
  ASSERT_TRUE(platform::writeFileAtomically(dir.filePath("link"), "new"));
  EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
  EXPECT_EQ(contents(real), QByteArray("new"));
}

TEST(AtomicFile, AFailureLeavesNoTraceAndSaysWhy) {
  QTemporaryDir dir;
  QString error;
  // The parent folder does not exist, so there is no place for a temporary file either.
  EXPECT_FALSE(platform::writeFileAtomically(dir.filePath("missing/secret"), "x", platform::FileAccess::OwnerOnly,
                                             &error));
  EXPECT_FALSE(error.isEmpty());
  ASSERT_TRUE(QDir().mkdir(dir.filePath("folder")));
  // The target is a folder, which must survive the attempt. The list at the end is empty because
  // it counts files only.
  EXPECT_FALSE(platform::writeFileAtomically(dir.filePath("folder"), "x"));
  EXPECT_TRUE(QDir(dir.filePath("folder")).exists());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST(AtomicFile, NothingChangesBeforeTheCommit) {
  QTemporaryDir dir;
  const QString path = dir.filePath("data");
  writePlain(path, "old", QFile::ReadOwner | QFile::WriteOwner);
  {
    // The inner block ends the object's life before the folder is checked; its destructor is what
    // removes the temporary file.
    platform::AtomicFile file(path);
    ASSERT_TRUE(file.isOpen());
    ASSERT_TRUE(file.write("first part, "));
    EXPECT_EQ(contents(path), QByteArray("old"));
    // Dropped without a commit: the old contents stay and the temporary file goes.
  }
  EXPECT_EQ(contents(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"data"}));

  platform::AtomicFile file(path);
  // Successive writes append to the same pending file, and only the commit puts the whole of it
  // under the real name.
  ASSERT_TRUE(file.write("first part, ") && file.write("second part"));
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(contents(path), QByteArray("first part, second part"));
}

// A settings file in a folder that takes no new file: the temporary file cannot be made,
// so the file is written in place when it is writable, and the failure is reported when
// it is not.
TEST(AtomicFile, AFolderThatTakesNoNewFileHasItsWritableFileWrittenInPlace) {
  QTemporaryDir dir;
  LockedFolder folder(dir.path());
  struct Case {
    const char* name;
    bool exists;
    QFile::Permissions mode;
    bool written;
  };
  // Also serves as the mask when modes are compared below, since Qt adds the current user's rights
  // to what it reports.
  const QFile::Permissions everybody = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ReadOther | QFile::WriteOther;
  const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  const Case cases[] = {{"writable.ini", true, everybody, true},
                        {"readonly.ini", true, readOnly, false},
                        {"missing.ini", false, everybody, false}};
  for (const Case& c : cases) {
    const QString path = folder.filePath(QLatin1String(c.name));
    // The old text has 37 bytes and the new one 12, so writing in place without cutting the file
    // would leave a visible tail. The file is made before the folder is locked, as it could not be
    // created afterwards.
    if (c.exists) writePlain(path, "the old contents, longer than the new", c.mode);
    QString error;
    const bool written =
        folder.locked([&] { return platform::writeFileReplacing(path, "new contents", &error); });
    EXPECT_EQ(written, c.written) << c.name;
    if (c.written) {
      EXPECT_EQ(contents(path), QByteArray("new contents")) << c.name;
      EXPECT_EQ(QFile::permissions(path) & everybody, c.mode) << c.name;  // the file keeps its mode
    } else {
      EXPECT_FALSE(error.isEmpty()) << c.name;
      EXPECT_EQ(contents(path), c.exists ? QByteArray("the old contents, longer than the new") : "<missing>") << c.name;
    }
  }
  // missing.ini is not in the list: a failed write may not leave an empty file behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"readonly.ini", "writable.ini"}));
  // Where the folder takes new files, the file is replaced in one step as before.
  const QString path = folder.filePath(QStringLiteral("writable.ini"));
  EXPECT_TRUE(platform::writeFileReplacing(path, "replaced"));
  EXPECT_EQ(contents(path), QByteArray("replaced"));
}

}  // namespace
