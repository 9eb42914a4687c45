#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// Files for the backup tests: database files that look like Firebird's, and zip archives
// with entries of any name (as other programs and older versions wrote them).

// A file of pages of 8 KiB whose first page is a Firebird header page (ODS 12); the fill
// byte tells databases apart.
QByteArray fakeDatabase(int pages, char fill);

// Bytes of noise, the same on every run.
QByteArray noise(qsizetype size);

// Makes a real business database (the schema version and the sellers' table) whose one
// seller's ident is the tag, through the embedded engine, with a table of rows of text
// besides (by default 8,000 random letters a row; at most 8,000 characters).
void makeBusinessDatabase(const QString& path, const QString& tag, qint64 rows = 0,
                          const std::function<QString()>& rowText = {});
// The bytes of a small real business database whose one seller's ident is the tag; made
// once per tag.
QByteArray businessDatabase(const QString& tag);
// The seller's ident of a database file or of database bytes, read through the engine;
// empty when it does not open.
QString tagOf(const QString& databaseFile);
QString tagOfBytes(const QByteArray& database);
// The first value of the statement run on database bytes; null when they do not open.
QVariant valueInBytes(const QByteArray& database, const QString& sql);

// Writes a zip archive holding the entries, names stored exactly as given.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);

// The names and contents of a zip archive's entries; empty when it cannot be read.
QList<QPair<QString, QByteArray>> readZip(const QString& path);

// The compression method of an entry (8 is deflate), -1 when missing.
int compressionOf(const QString& path, const QString& entryName);
// The Unix permissions an entry records for an unzip to give its file, -1 when none.
int permissionsOf(const QString& path, const QString& entryName);
