#pragma once

#include "core/memory/Releasable.h"

#include <QDate>
#include <QString>

#include <optional>

class ILogging;

// Typed access to one INI file. Nothing is cached: every get reads the file and every set
// writes it at once. A get never fails: a file that cannot be read is logged and gives the
// caller's default. A set that cannot write the file throws platform::IniError; the old
// file then stays as it was.
class IIniFile {
 public:
  virtual void release() = 0;
  virtual QString getString(const QString& section, const QString& key, const QString& defaultValue) = 0;
  virtual int getInt(const QString& section, const QString& key, int defaultValue) = 0;
  virtual bool getBool(const QString& section, const QString& key, bool defaultValue) = 0;
  virtual QDate getDate(const QString& section, const QString& key, const QDate& defaultValue) = 0;
  virtual double getDouble(const QString& section, const QString& key, double defaultValue) = 0;
  virtual void setString(const QString& section, const QString& key, const QString& value) = 0;
  virtual void setInt(const QString& section, const QString& key, int value) = 0;
  virtual void setBool(const QString& section, const QString& key, bool value) = 0;
  // Writes "yyyy-mm-dd"; a failure is logged and not raised.
  virtual void setDate(const QString& section, const QString& key, const QDate& value) = 0;
  // Writes the number with ',' as its decimal separator.
  virtual void setDouble(const QString& section, const QString& key, double value) = 0;

 protected:
  virtual ~IIniFile() = default;
};

class IniFile final : public IIniFile {
 public:
  IniFile(QString path, ILogging& log);

  void release() override;
  QString getString(const QString& section, const QString& key, const QString& defaultValue) override;
  int getInt(const QString& section, const QString& key, int defaultValue) override;
  bool getBool(const QString& section, const QString& key, bool defaultValue) override;
  QDate getDate(const QString& section, const QString& key, const QDate& defaultValue) override;
  double getDouble(const QString& section, const QString& key, double defaultValue) override;
  void setString(const QString& section, const QString& key, const QString& value) override;
  void setInt(const QString& section, const QString& key, int value) override;
  void setBool(const QString& section, const QString& key, bool value) override;
  void setDate(const QString& section, const QString& key, const QDate& value) override;
  void setDouble(const QString& section, const QString& key, double value) override;

 private:
  // The stored text, or nothing when the key is missing; logs a read failure under the
  // getter's name and gives nothing.
  std::optional<QString> read(const char* getter, const QString& section, const QString& key);
  void logFailure(const char* method, const QString& section, const QString& key, const QString& reason);

  QString path_;
  ILogging& log_;
};

// An IniFile on the file at path; the file need not exist yet.
ReleasePtr<IIniFile> newIniFile(const QString& path, ILogging& log);
