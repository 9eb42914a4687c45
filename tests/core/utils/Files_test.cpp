/*
 * Checks the file helpers on real files in a temporary folder: small reads and writes, sizes,
 * deletion, copying, moving, text reading and picture loading. Each fixture object has its own
 * folder, which QTemporaryDir removes at the end, so tests share no files. Failures are reported
 * through return values, and for copy and move the tests also check that existing data is still
 * there afterwards.
 */
#include "TempHome.h"
#include "core/utils/Methods.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FilesTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(FilesTest, SmallFilesKeepAtMostThirtyBytesUpToAZero) {
  writeFile(path("long"), QByteArray(40, 'x'));
  // Of the 40 bytes written, the first 30 are returned.
  EXPECT_EQ(readSmallFile(path("long")), QByteArray(30, 'x'));
  // The length is given because a plain C string would end at the embedded zero and lose cd.
  writeFile(path("zero"), QByteArray("ab\0cd", 5));
  EXPECT_EQ(readSmallFile(path("zero")), QByteArray("ab"));
  EXPECT_EQ(readSmallFile(path("missing")), QByteArray());

  EXPECT_TRUE(writeSmallFile(path("empty"), QByteArray()));
  EXPECT_TRUE(QFile::exists(path("empty")));
  EXPECT_EQ(getFileSize(path("empty")), 0);
  EXPECT_TRUE(writeSmallFile(path("long"), "new"));
  // The 40 old bytes are gone: writing truncates the file and does not just overwrite its start.
  EXPECT_EQ(readFile(path("long")), QByteArray("new"));
  EXPECT_FALSE(writeSmallFile(path("no-folder/x"), "x"));
}

TEST_F(FilesTest, FileSizesAreSixtyFourBit) {
  EXPECT_EQ(getFileSize(path("missing")), -1);
  // A folder gives -1 just like a missing file, while an empty file gives 0.
  EXPECT_EQ(getFileSize(dir_.path()), -1);
  QFile big(path("big"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // 3 GiB is 3221225472 bytes, more than the 2147483647 a signed 32-bit number can hold.
  ASSERT_TRUE(big.resize(3LL * 1024 * 1024 * 1024));  // sparse: no disk space used
  big.close();
  EXPECT_EQ(getFileSize(path("big")), 3LL * 1024 * 1024 * 1024);
}

TEST_F(FilesTest, DeleteAndDirectories) {
  EXPECT_FALSE(deleteFileIfExists(path("missing")));
  writeFile(path("f"), "x");
  EXPECT_TRUE(deleteFileIfExists(path("f")));
  EXPECT_FALSE(QFile::exists(path("f")));

  // A folder that is already absent counts as removed, whereas deleteFileIfExists returns false
  // for an absent file.
  EXPECT_TRUE(removeDirTree(path("none")));
  ensureDirectory(path("empty"));
  EXPECT_TRUE(QDir(path("empty")).exists());
  EXPECT_TRUE(removeDirTree(path("empty")));
  EXPECT_FALSE(QDir(path("empty")).exists());
  ASSERT_TRUE(QDir().mkpath(path("tree/a/b")));
  writeFile(path("tree/a/b/c.txt"), "x");
  EXPECT_TRUE(removeDirTree(path("tree")));
  EXPECT_FALSE(QDir(path("tree")).exists());
}

TEST_F(FilesTest, CopyReplacesTheTargetOnlyWhenComplete) {
  writeFile(path("source"), "new content");
  writeFile(path("target"), "old content");
  // The target already exists and is replaced.
  EXPECT_TRUE(copyFileWithRetry(path("source"), path("target"), 0));
  EXPECT_EQ(readFile(path("target")), QByteArray("new content"));

  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(copyFileWithRetry(path("missing"), path("target"), 20));
  // Ten attempts with a pause of 20 ms each take at least 200 ms, so the last failure is followed
  // by a pause too.
  EXPECT_GE(clock.elapsed(), 10 * 20);  // ten attempts, each followed by its pause
  EXPECT_EQ(readFile(path("target")), QByteArray("new content"));
  // Only source and target may remain.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

TEST_F(FilesTest, MoveKeepsTheSourceWhenItCannotBeWritten) {
  writeFile(path("source"), "data");
  writeFile(path("old"), "old");
  // An existing target is replaced, and the source is gone after a successful move.
  EXPECT_TRUE(moveFile(path("source"), path("old")));
  EXPECT_FALSE(QFile::exists(path("source")));
  EXPECT_EQ(readFile(path("old")), QByteArray("data"));

  // A folder in the target's place can be neither renamed over nor written.
  writeFile(path("source"), "data");
  ASSERT_TRUE(QDir().mkdir(path("folder")));
  EXPECT_FALSE(moveFile(path("source"), path("folder"), 1));
  // The source may be removed only once the target is in place, so a failed move leaves it whole.
  EXPECT_EQ(readFile(path("source")), QByteArray("data"));
  EXPECT_TRUE(QDir(path("folder")).exists());
}

TEST_F(FilesTest, ReadTextFileEndsEveryLineWithALineFeed) {
  // Each piece between line breaks gets a line feed, including the empty piece after a final
  // break; so "a\nb\n" ends with two and an empty file gives one. The last case holds one byte for
  // each Polish letter, which would not be valid UTF-8. A missing file gives an empty string and
  // so differs from an empty file.
  const struct {
    QByteArray content;
    QString expected;
  } cases[] = {
      {"", "\n"},
      {"a", "a\n"},
      {"a\r\nb", "a\nb\n"},
      {"a\nb\n", "a\nb\n\n"},
      {"Za\xbf\xf3\xb3\xe6", QStringLiteral("Zażółć\n")},
  };
  for (const auto& c : cases) {
    writeFile(path("t.txt"), c.content);
    EXPECT_EQ(readTextFile(path("t.txt")), c.expected) << c.content.constData();
  }
  EXPECT_EQ(readTextFile(path("missing")), QString());
}

TEST_F(FilesTest, PicturesLoadByExtension) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(path("logo.bmp"), "BMP"));
  ASSERT_TRUE(image.save(path("LOGO.JPG"), "JPEG"));
  ASSERT_TRUE(image.save(path("logo.png"), "PNG"));
  ASSERT_TRUE(image.save(path("logo.jpeg"), "JPEG"));
  writeFile(path("broken.jpg"), "not a picture");

  QImage loaded;
  EXPECT_TRUE(LoadPicture(path("logo.bmp"), loaded));
  EXPECT_EQ(loaded.size(), QSize(4, 3));
  // Cleared so that the size check below cannot pass on the bitmap loaded before.
  loaded = QImage();
  EXPECT_TRUE(LoadPicture(path("LOGO.JPG"), loaded));
  EXPECT_EQ(loaded.size(), QSize(4, 3));
  EXPECT_EQ(loaded.format(), QImage::Format_RGB888);
  // The png and jpeg files are valid pictures and are refused by extension alone; bmp and jpg are
  // accepted, the latter in capitals too. The broken jpg has the right extension but fails to
  // decode.
  EXPECT_FALSE(LoadPicture(path("logo.png"), loaded));
  EXPECT_FALSE(LoadPicture(path("logo.jpeg"), loaded));
  EXPECT_FALSE(LoadPicture(path("broken.jpg"), loaded));
  EXPECT_FALSE(LoadPicture(path("missing.bmp"), loaded));
}

TEST(SmallTexts, SeparatorYearAndContains) {
  EXPECT_EQ(getDecimalSeparator(), QStringLiteral(","));
  EXPECT_EQ(getYearPart(QStringLiteral("2017.02")), QStringLiteral("2017"));
  EXPECT_TRUE(containsText(QStringLiteral("Tocarra"), QStringLiteral("car")));
  // The search respects case.
  EXPECT_FALSE(containsText(QStringLiteral("Tocarra"), QStringLiteral("CAR")));
}

}  // namespace
