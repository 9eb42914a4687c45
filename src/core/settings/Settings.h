#pragma once

#include "core/memory/Releasable.h"
#include "core/settings/XmlParser.h"

#include <QString>

#include <utility>

// The key to (flag, text) store of the few texts windows keep from one run to the next
// ("TaxExemption", "WzNotes"). Changes stay in memory until save.
class ISettings {
 public:
  virtual void release() = 0;
  // The first record of the key; (false, "") when there is none.
  virtual std::pair<bool, QString> get(const QString& key) const = 0;
  // Changes the first record of the key, or appends a new one.
  virtual void set(const QString& key, bool flag, const QString& text) = 0;
  // Writes the records; an empty store writes nothing and succeeds.
  virtual bool save() = 0;

 protected:
  virtual ~ISettings() = default;
};

class Settings final : public ISettings {
 public:
  explicit Settings(QString path);

  void release() override;
  std::pair<bool, QString> get(const QString& key) const override;
  void set(const QString& key, bool flag, const QString& text) override;
  bool save() override;
  bool load();

 private:
  QString path_;
  XmlParser::records records_;
};

// A store on the file at path, read at once; a missing or unusable file leaves it empty.
ReleasePtr<ISettings> newSettings(const QString& path);
