// Storing an entry: the archive holds the bytes as one deflated entry that the restore's
// reader gives back whole; a source that fails leaves no archive, or the old one as it was.

#include "online/zip/ZipArchive.h"

#include "TempHome.h"
#include "TestArchives.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// The reader holds a reference, so data must outlive the source. A read fails as soon as its end
// passes unreadableFrom: with 2 MiB, one ending exactly there still succeeds. The default -1 turns
// the limit off.
ziparchive::EntrySource sourceOf(const QByteArray& data, qint64 unreadableFrom = -1) {
  return {data.size(), [&data, unreadableFrom](qint64 offset, char* target, qint64 size) {
            if (unreadableFrom >= 0 && offset + size > unreadableFrom) return false;
            std::memcpy(target, data.constData() + offset, static_cast<size_t>(size));
            return true;
          }};
}

QByteArray readBack(const QString& archive, const QString& entry) {
  ziparchive::Reader reader(archive);
  QByteArray data;
  const int index = reader.entryNames().indexOf(entry);
  // A failed read returns a marker text, so it cannot pass for an entry that is truly empty.
  if (!reader.read(index, [&data](const char* bytes, qint64 size) {
        data.append(bytes, size);
        return true;
      }))
    return QByteArray("unreadable");
  return data;
}

TEST(ZipArchiveTest, AStoredEntryReadsBackWhole) {
  TempHome home;
  for (const qsizetype size : {qsizetype(0), qsizetype(5 * 1024 * 1024 / 2)}) {
    SCOPED_TRACE(size);
    // Half noise and half one repeated letter, 1310720 bytes each for the larger size, so deflate
    // meets data it cannot shrink and data it shrinks greatly.
    const QByteArray data = noise(size / 2) + QByteArray(size - size / 2, 'x');
    const QString archive = home.root() + QStringLiteral("/kopia%1.zip").arg(size);
    QString error;
    ASSERT_TRUE(ziparchive::storeEntry(archive, QStringLiteral("Lumeno.fdb"), sourceOf(data), &error))
        << error.toStdString();
    EXPECT_EQ(compressionOf(archive, QStringLiteral("Lumeno.fdb")), 8);
    EXPECT_TRUE(readBack(archive, QStringLiteral("Lumeno.fdb")) == data);
  }
}

TEST(ZipArchiveTest, AFailingSourceLeavesNoArchiveOrTheOldOne) {
  TempHome home;
  const QByteArray data = noise(3 * 1024 * 1024);
  const QString fresh = home.root() + QStringLiteral("/nowe.zip");
  QString error;
  // The first 2 of the 3 MiB can be read, so the failure may come when part of the entry is
  // already deflated.
  EXPECT_FALSE(ziparchive::storeEntry(fresh, QStringLiteral("Lumeno.fdb"), sourceOf(data, 2 * 1024 * 1024), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("cannot be read"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(fresh));

  const QString old = home.root() + QStringLiteral("/stare.zip");
  ASSERT_TRUE(writeZip(old, {{QStringLiteral("Lumeno.fdb"), "stara baza"}}));
  const QByteArray before = readFile(old);
  EXPECT_FALSE(ziparchive::storeEntry(old, QStringLiteral("Lumeno.fdb"), sourceOf(data, 2 * 1024 * 1024), &error));
  EXPECT_TRUE(readFile(old) == before);
  // The listing also shows a partial file left beside the archive under another name, which
  // comparing the old bytes would miss.
  EXPECT_EQ(QDir(home.root()).entryList(QDir::Files), QStringList{QStringLiteral("stare.zip")});
}

}  // namespace
