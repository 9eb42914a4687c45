#pragma once

#include "core/memory/Releasable.h"
#include "database/DatasetKind.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class QImage;

namespace platform {
class Dataset;
}

// A short-lived view of one dataset of the data module, chosen by its dataset kind: two
// cursors of one kind share its current row. Navigation, reads and writes log their errors
// and go on with a neutral value; append, edit and post let errors through.
//
// The free operations (static members) open tables and queries by kind, run statements,
// test and count rows, locate rows, commit and reach the data module's connection. Every
// value from a user or from stored data travels as a parameter of the statement.
class DataAccessI {
 public:
  virtual void release() = 0;
  virtual void append() = 0;
  virtual void edit() = 0;
  virtual void post() = 0;
  virtual void first() = 0;
  virtual void next() = 0;
  virtual void prior() = 0;
  virtual void last() = 0;
  // Rows read from the server so far; 0 on error.
  virtual int count() = 0;
  virtual bool hasRecords() = 0;
  virtual void emptyTable() = 0;
  virtual QString getString(const QString& column) = 0;
  virtual int getInt(const QString& column) = 0;
  virtual double getDouble(const QString& column) = 0;
  // On error 31 December 1899, midnight.
  virtual QDateTime getDate(const QString& column) = 0;
  // Writes the text without its leading and trailing characters below code 33.
  virtual void setString(const QString& column, const QString& text) = 0;
  virtual void setInt(const QString& column, int value) = 0;
  virtual void setDouble(const QString& column, double value) = 0;
  virtual void setDate(const QString& column, const QDateTime& value) = 0;
  // Writes the picture as a binary BLOB in its own graphic format (the image's "format"
  // text, PNG when it has none); nothing without a picture.
  virtual void setImage(const QString& column, const QImage* image) = 0;
  virtual ~DataAccessI() = default;

  static ReleasePtr<DataAccessI> newTable(DatasetKind kind);
  static ReleasePtr<DataAccessI> newQuery(DatasetKind kind, const QString& sql, const QVariantList& params = {});
  static bool openQuery(DatasetKind kind, const QString& sql, const QVariantList& params = {});
  static bool useDynamic(const QString& sql, bool reconnectAfter, bool logAsError, const QVariantList& params = {});
  static bool exists(const QString& sql, const QVariantList& params = {});
  static int countRecords(const QString& sql, const QVariantList& params = {});
  static bool locateInTable(DatasetKind kind, const QString& column, const QVariant& value, int options);
  static bool locateInQuery(DatasetKind kind, const QString& column, const QVariant& value, int options);
  // Commit retaining of the business (0) or working (1) database; when it fails, its work
  // is rolled back (retaining) and the result is false, so the caller learns of it.
  static bool commitDatabase(int database);
  static void reconnectDatabase();
  static bool isConnected();
  static bool connectDatabase(const QString& server, const QString& path);
  static void disconnectDatabase(bool commitFirst);
  static QString getServerName();
  static QString getDatabasePath();
  static int getDatabaseVersion();
};

class DataAccess final : public DataAccessI {
 public:
  DataAccess(platform::Dataset* dataset, bool closeOnRelease);
  ~DataAccess() override;

  void release() override;
  void append() override;
  void edit() override;
  void post() override;
  void first() override;
  void next() override;
  void prior() override;
  void last() override;
  int count() override;
  bool hasRecords() override;
  void emptyTable() override;
  QString getString(const QString& column) override;
  int getInt(const QString& column) override;
  double getDouble(const QString& column) override;
  QDateTime getDate(const QString& column) override;
  void setString(const QString& column, const QString& text) override;
  void setInt(const QString& column, int value) override;
  void setDouble(const QString& column, double value) override;
  void setDate(const QString& column, const QDateTime& value) override;
  void setImage(const QString& column, const QImage* image) override;

 private:
  template <class F>
  void guarded(const char* operation, F&& f);

  platform::Dataset* dataset_;
  bool closeOnRelease_;
};

// Makes current the first row of the dataset, as the server holds it now, whose column
// equals the value: options 1 without regard to case, 2 also accepting a row that begins
// with the value, any other number exactly. The server finds the row (a windowed list or
// table reads it alone, by its key when the key is searched; Dataset::locateOnServer).
// False at once for an empty value or no dataset.
bool locate(platform::Dataset* dataset, const QString& column, const QVariant& value, int options);
