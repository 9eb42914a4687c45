/*
 * Gives typed access to an INI file by loading the whole document on every call. Getters go
 * through read(), which turns an exception into an empty optional, so a failed load, a missing key
 * and unparsable text all end in the caller's default. Setters format their value and pass it to
 * setString(), the one place that saves.
 */
#include "core/ini/IniFile.h"

#include "core/log/Logging.h"
#include "platform/text/ErrorText.h"
#include "platform/text/Formats.h"
#include "platform/text/IniDocument.h"

IniFile::IniFile(QString path, ILogging& log) : path_(std::move(path)), log_(log) {}

void IniFile::release() { delete this; }

void IniFile::logFailure(const char* method, const QString& section, const QString& key, const QString& reason) {
  log_.error(QStringLiteral("CommonCode\\class\\IniFile IniFile::") + QLatin1String(method) +
             QStringLiteral(" block: ") + section + QStringLiteral(" record: ") + key + reason);
}

// The getter's name is passed in only for the log line, which then shows which typed call failed.
std::optional<QString> IniFile::read(const char* getter, const QString& section, const QString& key) {
  try {
    return platform::IniDocument::load(path_).value(section, key);
  } catch (const std::exception& e) {
    logFailure(getter, section, key, platform::errorText(e));
    return std::nullopt;
  }
}

QString IniFile::getString(const QString& section, const QString& key, const QString& defaultValue) {
  return read("getString", section, key).value_or(defaultValue);
}

int IniFile::getInt(const QString& section, const QString& key, int defaultValue) {
  const auto text = read("getInt", section, key);
  if (!text) return defaultValue;
  return platform::parseInt(*text).value_or(defaultValue);
}

bool IniFile::getBool(const QString& section, const QString& key, bool defaultValue) {
  const auto text = read("getBool", section, key);
  if (!text) return defaultValue;
  const auto number = platform::parseInt(*text);
  // Any non-zero number is true: "1" and "2" give true, "0" gives false, and text that parseInt
  // rejects gives the default.
  return number ? *number != 0 : defaultValue;
}

QDate IniFile::getDate(const QString& section, const QString& key, const QDate& defaultValue) {
  // An empty default makes a missing key, a failed read and a stored empty value look alike; all
  // three return the caller's date without a complaint about its format. A failed read is logged
  // under getString.
  const QString text = getString(section, key, QString());
  if (text.isEmpty()) return defaultValue;
  const auto date = platform::parseShortDate(text);
  if (!date) {
    logFailure("getDate", section, key, QStringLiteral("'") + text + QStringLiteral("' is not a valid date"));
    return defaultValue;
  }
  return *date;
}

double IniFile::getDouble(const QString& section, const QString& key, double defaultValue) {
  const auto text = read("getDouble", section, key);
  if (!text) return defaultValue;
  return platform::parseFloat(*text).value_or(defaultValue);
}

void IniFile::setString(const QString& section, const QString& key, const QString& value) {
  // Loading again just before the change carries over the other sections and keys as they now
  // stand in the file.
  platform::IniDocument doc = platform::IniDocument::load(path_);
  doc.setValue(section, key, value);
  // The file holds the database server's password ([Connection] AdminPassword).
  doc.save(path_, platform::FileAccess::OwnerOnly);
}

void IniFile::setInt(const QString& section, const QString& key, int value) {
  setString(section, key, QString::number(value));
}

void IniFile::setBool(const QString& section, const QString& key, bool value) {
  setString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::setDate(const QString& section, const QString& key, const QDate& value) {
  try {
    // Thrown for the handler below, so an invalid date is logged like a failed save and the stored
    // value stays untouched.
    if (!value.isValid()) throw std::invalid_argument("invalid date");
    setString(section, key, value.toString(QStringLiteral("yyyy-MM-dd")));
  } catch (const std::exception& e) {
    logFailure("setDate", section, key, platform::errorText(e));
  }
}

void IniFile::setDouble(const QString& section, const QString& key, double value) {
  setString(section, key, platform::formatFloat(value));
}

ReleasePtr<IIniFile> newIniFile(const QString& path, ILogging& log) {
  return ReleasePtr<IIniFile>(new IniFile(path, log));
}
