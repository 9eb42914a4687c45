#pragma once

#include "core/ini/IniFile.h"

#include <QHash>
#include <QString>

#include <optional>

class ILogging;

namespace options {

// The INI file as the window's options read and write it. A stored value outside what its
// control allows (an archive choice of 99, a margin of 1e308 cm) is refused: it reads as
// a missing key, so the option takes its default, and it is logged once. Closing writes
// every option back; a refused key keeps its stored text as long as what is written is that
// default, so nothing the user did not touch is changed (the archive choice 99 is not
// turned into "none"); a value the user chose replaces it.
class RangedIni final : public IIniFile {
 public:
  // The file the options are kept in, and where a refused value is logged.
  void attach(IIniFile& file, ILogging* log);

  // The stored text of the key; nothing when it is missing.
  std::optional<QString> stored(const QString& section, const QString& key);
  // The key's stored text is not taken; defaultText is what the option shows instead.
  void refuse(const QString& section, const QString& key, const QString& storedText, const QString& defaultText);

  void release() override {}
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
  bool isRefused(const QString& section, const QString& key) const;
  // False when the write would put the refused key's default over its stored text.
  bool writes(const QString& section, const QString& key, const QString& text);

  IIniFile* file_ = nullptr;
  ILogging* log_ = nullptr;
  QHash<QString, QString> refused_;  // "section/key" (lower case) -> the default shown
};

}  // namespace options
