#include "TestArchives.h"

#include <QFile>

#include <zip.h>

QByteArray fakeDatabase(int pages, char fill) {
  QByteArray bytes(pages * 8192, fill);
  for (int i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(i % 251);
  const char header[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0x0C, static_cast<char>(0x80)};
  bytes.replace(0, sizeof header, QByteArray(header, sizeof header));
  return bytes;
}

bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const auto& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), static_cast<zip_uint64_t>(entry.second.size()), 0);
    if (source == nullptr || zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

QList<QPair<QString, QByteArray>> readZip(const QString& path) {
  QList<QPair<QString, QByteArray>> entries;
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (archive == nullptr) return entries;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    QByteArray data(static_cast<qsizetype>(stat.size), '\0');
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file != nullptr) {
      zip_fread(file, data.data(), stat.size);
      zip_fclose(file);
    }
    entries.append({QString::fromUtf8(stat.name), data});
  }
  zip_discard(archive);
  return entries;
}

int compressionOf(const QString& path, const QString& entryName) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (archive == nullptr) return -1;
  zip_stat_t stat;
  const int method = zip_stat(archive, entryName.toUtf8().constData(), 0, &stat) == 0 ? stat.comp_method : -1;
  zip_discard(archive);
  return method;
}
