/*
 * Small file operations that report failure through their return value, apart from
 * ensureDirectory, which reports nothing. Copies and whole-file writes go through the platform's
 * atomic helpers, and moveFile falls back on the retrying copy when a plain rename fails. The
 * readers open the file themselves and return an empty value if that fails.
 */
#include "core/convert/Converter.h"
#include "core/utils/Methods.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Formats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

constexpr int kCopyAttempts = 10;
constexpr qsizetype kSmallFileLimit = 30;

}  // namespace

bool deleteFileIfExists(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  return QFile::remove(path);
}

void ensureDirectory(const QString& path) {
  if (!QFileInfo(path).isDir()) QDir().mkdir(path);
}

bool removeDirTree(const QString& path) {
  const QFileInfo info(path);
  // exists() follows symbolic links and is false for a dangling one, so isSymLink() is asked as
  // well; such a link is then removed rather than taken for a missing folder.
  if (!info.exists() && !info.isSymLink()) return true;
  const std::filesystem::path folder(QFile::encodeName(path).toStdString());
  std::error_code error;
  const std::uintmax_t removed = std::filesystem::remove_all(folder, error);
  // With an error code passed in, remove_all reports failure through it and through the largest
  // uintmax_t value, which would otherwise pass as a huge count.
  return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

bool copyFileWithRetry(const QString& source, const QString& target, int pauseMs) {
  for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
    const bool copied = platform::copyFileAtomically(source, target);
    // The pause comes before the result is looked at, so it delays success too. With a pause of
    // 1000 ms, ten failed attempts keep the calling thread asleep for at least 10 seconds.
    if (pauseMs > 0) QThread::msleep(static_cast<unsigned long>(pauseMs));
    if (copied) return true;
  }
  return false;
}

bool moveFile(const QString& source, const QString& target, int pauseMs) {
  // A rename replaces the target in one step when both lie on one file system.
  if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0) return true;
  if (!copyFileWithRetry(source, target, pauseMs)) return false;
  // The source goes only after a complete copy. False at this point means that the target is
  // already written but the source could not be deleted.
  return deleteFileIfExists(source);
}

bool writeSmallFile(const QString& path, const QByteArray& bytes) {
  // Replaced in one step, so a failed write keeps the old file instead of leaving none.
  return platform::writeFileAtomically(path, bytes);
}

QByteArray readSmallFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  QByteArray bytes = file.read(kSmallFileLimit);
  const qsizetype zero = bytes.indexOf('\0');
  if (zero >= 0) bytes.truncate(zero);
  return bytes;
}

QString readTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QByteArray bytes = file.readAll();
  // A read that breaks off midway gives the empty text, not the part read so far.
  if (file.error() != QFileDevice::NoError) return QString();
  bytes.replace("\r\n", "\n");
  QString result;
  // "a\r\nb\r\n" splits into "a", "b" and an empty piece, so the result is "a\nb\n\n". An empty
  // file still has one empty piece and reads as "\n", which tells it apart from an unreadable one.
  for (const QByteArray& line : bytes.split('\n')) {
    result += platform::fromCp1250(line);
    result += QLatin1Char('\n');
  }
  return result;
}

qint64 getFileSize(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return -1;
  return info.size();
}

// Takes the second character of the formatted number: "1.1" gives "." and "1,1" would give ",".
QString getDecimalSeparator() {
  // Taken from 1.1 written in the general format, like the process's own number writer.
  return platform::formatFloat(1.1).mid(1, 1);
}

bool containsText(const QString& text, const QString& part) { return text.contains(part, Qt::CaseSensitive); }

QString getYearPart(const QString& text) { return text.left(4); }
