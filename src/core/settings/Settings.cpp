/*
 * Holds the records in memory in file order, finds keys by a linear scan, and leaves the file
 * format and all file access to XmlParser. Callers get a store from newSettings, change it with
 * set, and must call save themselves, because release deletes the object without writing.
 */
#include "core/settings/Settings.h"

#include <algorithm>

Settings::Settings(QString path) : path_(std::move(path)) {}

void Settings::release() { delete this; }

bool Settings::load() { return XmlParser::loadFromFile(path_, records_); }

std::pair<bool, QString> Settings::get(const QString& key) const {
  const auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.key == key; });
  if (it == records_.end()) return {false, QString()};
  return {it->flag, it->text};
}

void Settings::set(const QString& key, bool flag, const QString& text) {
  const auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.key == key; });
  if (it == records_.end()) {
    records_.emplace_back(key, flag, text);
    return;
  }
  it->flag = flag;
  it->text = text;
}

bool Settings::save() {
  if (records_.empty()) return true;
  return XmlParser::saveToFile(path_, records_);
}

ReleasePtr<ISettings> newSettings(const QString& path) {
  auto settings = ReleasePtr<Settings>(new Settings(path));
  settings->load();
  // This release is the smart pointer's own: it gives up the object so that the interface pointer
  // can take it over. Settings::release would delete it.
  return ReleasePtr<ISettings>(settings.release());
}
