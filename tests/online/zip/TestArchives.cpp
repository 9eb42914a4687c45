#include "TestArchives.h"

#include "TestDatabase.h"

#include "platform/firebird/Connection.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

QByteArray fakeDatabase(int pages, char fill) {
  QByteArray bytes(pages * 8192, fill);
  for (int i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(i % 251);
  const char header[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0x0C, static_cast<char>(0x80)};
  bytes.replace(0, sizeof header, QByteArray(header, sizeof header));
  return bytes;
}

QByteArray noise(qsizetype size) {
  QRandomGenerator random(2017);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  return bytes;
}

QByteArray businessDatabase(const QString& tag) {
  static QMap<QString, QByteArray> made;
  if (!made.contains(tag)) {
    TestDatabaseHome home;
    {
      std::unique_ptr<platform::Connection> database = home.createDatabase(QStringLiteral("business.fdb"));
      database->execute(QStringLiteral("CREATE TABLE VERSION (VERSION INTEGER)"));
      database->execute(QStringLiteral("CREATE TABLE SPRZEDAWCY (IDENT VARCHAR(20))"));
      database->defaultTransaction().commit();
      database->execute(QStringLiteral("INSERT INTO VERSION (VERSION) VALUES (0)"));
      database->execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT) VALUES (?)"), {tag});
      database->close(true);
    }
    QFile file(home.filePath(QStringLiteral("business.fdb")));
    if (file.open(QIODevice::ReadOnly)) made.insert(tag, file.readAll());
  }
  return made.value(tag);
}

QString tagOf(const QString& databaseFile) {
  try {
    platform::Connection database;
    database.setDatabaseName(QStringLiteral("localhost:") + databaseFile);
    database.open();
    const QString tag = database.selectValue(QStringLiteral("SELECT IDENT FROM SPRZEDAWCY")).toString();
    database.close(false);
    return tag;
  } catch (const std::exception&) {
    return QString();
  }
}

QString tagOfBytes(const QByteArray& database) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("read.fdb"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(database) != database.size()) return QString();
  file.close();
  return tagOf(path);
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
