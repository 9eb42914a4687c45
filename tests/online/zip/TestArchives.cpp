/*
 * Makes the databases and archives that the backup tests work on, and reads them back for the
 * checks. Databases come in two kinds: patterned bytes behind a plausible header, which need no
 * engine, and real ones created through Firebird. The engine attaches files by path, so database
 * bytes are written to a temporary file before a query runs on them. The archive helpers call
 * libzip directly; those that only look end with a discard, while the writer depends on the final
 * close, where libzip produces the file.
 */
#include "TestArchives.h"

#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

QByteArray fakeDatabase(int pages, char fill) {
  QByteArray bytes(pages * 8192, fill);
  // Stamps a byte that depends on its position every 97 bytes, so pages differ even with one fill:
  // offset 97 gets 97, offset 291 gets 291 - 251 = 40.
  for (int i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(i % 251);
  // Goes in after the stamps, because the one at offset 0 would leave a zero where the page type 1
  // belongs. Bytes 16 to 19 read as 0x2000, which is 8192, and 0x800C.
  const char header[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x20, 0x0C, static_cast<char>(0x80)};
  bytes.replace(0, sizeof header, QByteArray(header, sizeof header));
  return bytes;
}

QByteArray noise(qsizetype size) {
  // The fixed seed also makes a shorter run the beginning of a longer one.
  QRandomGenerator random(2017);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.bounded(256));
  return bytes;
}

void makeBusinessDatabase(const QString& path, const QString& tag, qint64 rows,
                          const std::function<QString()>& rowText) {
  platform::Connection database;
  database.setDatabaseName(QStringLiteral("localhost:") + path);
  database.createDatabase(platform::DatabaseCharset::Win1250, false);
  database.execute(QStringLiteral("CREATE TABLE VERSION (VERSION INTEGER)"));
  database.execute(QStringLiteral("CREATE TABLE SPRZEDAWCY (IDENT VARCHAR(20))"));
  database.execute(QStringLiteral("CREATE TABLE DANE (OPIS VARCHAR(8000))"));
  // Firebird lets rows into a new table only once the transaction that created it is committed.
  database.defaultTransaction().commit();
  database.execute(QStringLiteral("INSERT INTO VERSION (VERSION) VALUES (0)"));
  database.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT) VALUES (?)"), {tag});
  QRandomGenerator random(2017);
  const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ");
  const auto randomLetters = [&] {
    QString text(8000, QLatin1Char(' '));
    for (QChar& c : text) c = letters.at(random.bounded(letters.size()));
    return text;
  };
  platform::Statement insert(database);
  insert.prepare(QStringLiteral("INSERT INTO DANE (OPIS) VALUES (?)"));
  // An empty rowText counts as false and selects the random letters. Text over the 8000 characters
  // of the column makes the insert throw.
  for (qint64 n = 0; n < rows; ++n) insert.execute({rowText ? rowText() : randomLetters()});
  // Nothing has committed the inserts up to here, so this close has to keep them; valueIn, which
  // only reads, passes false.
  database.close(true);
}

QByteArray businessDatabase(const QString& tag) {
  static QMap<QString, QByteArray> made;
  if (!made.contains(tag)) {
    TestDatabaseHome home;
    makeBusinessDatabase(home.filePath(QStringLiteral("business.fdb")), tag);
    QFile file(home.filePath(QStringLiteral("business.fdb")));
    // Only a file that could be opened is remembered. Otherwise the caller gets empty bytes and
    // the next call for the tag builds the database again.
    if (file.open(QIODevice::ReadOnly)) made.insert(tag, file.readAll());
  }
  return made.value(tag);
}

namespace {

// A failure to attach or to run the statement becomes a null value, so callers cannot tell it from
// a NULL in the column.
QVariant valueIn(const QString& databaseFile, const QString& sql) {
  try {
    platform::Connection database;
    database.setDatabaseName(QStringLiteral("localhost:") + databaseFile);
    database.open();
    const QVariant value = database.selectValue(sql);
    database.close(false);
    return value;
  } catch (const std::exception&) {
    return QVariant();
  }
}

}  // namespace

QString tagOf(const QString& databaseFile) {
  return valueIn(databaseFile, QStringLiteral("SELECT IDENT FROM SPRZEDAWCY")).toString();
}

// The engine works on a copy in a folder that goes away on return, so whatever attaching changes
// in the file never reaches the caller's bytes.
QVariant valueInBytes(const QByteArray& database, const QString& sql) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("read.fdb"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(database) != database.size()) return QVariant();
  // Closing flushes the buffered bytes; without it the engine could find an incomplete file.
  file.close();
  return valueIn(path, sql);
}

QString tagOfBytes(const QByteArray& database) {
  return valueInBytes(database, QStringLiteral("SELECT IDENT FROM SPRZEDAWCY")).toString();
}

bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const auto& entry : entries) {
    // The last argument 0 leaves the buffer with the caller: libzip reads it only in zip_close, so
    // the entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.second.constData(), static_cast<zip_uint64_t>(entry.second.size()), 0);
    if (source == nullptr || zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // The archive owns a source only after a successful add, so a refused one is freed here. The
      // discard then drops the entries already added without writing a file.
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
    // A list in archive order keeps entries that share a name, which a map would merge.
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
  // The stat fields mean something only when zip_stat returns 0.
  const int method = zip_stat(archive, entryName.toUtf8().constData(), 0, &stat) == 0 ? stat.comp_method : -1;
  zip_discard(archive);
  return method;
}

int permissionsOf(const QString& path, const QString& entryName) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (archive == nullptr) return -1;
  const zip_int64_t index = zip_name_locate(archive, entryName.toUtf8().constData(), 0);
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // The index is tested first, because -1 for a missing name would turn into a huge unsigned index
  // in the cast.
  const bool found = index >= 0 && zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                                                     &system, &attributes) == 0;
  zip_discard(archive);
  // Unix archives keep the file mode in the upper 16 bits, and the mask drops the file type:
  // 0100644 gives 0644. Other systems use the attributes differently, hence the check.
  return found && system == ZIP_OPSYS_UNIX ? static_cast<int>((attributes >> 16) & 07777) : -1;
}
