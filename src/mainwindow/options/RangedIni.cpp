/*
 * Stands between the options and the INI file. refuse() records a key with its default text in
 * refused_; from then on the getters answer the caller's default without reading the file, and the
 * setters ask writes() whether the new text differs from the recorded one. attach() has to come
 * first, since reads of keys not refused and writes let through go straight to file_.
 */
#include "mainwindow/options/RangedIni.h"

#include "core/log/Logging.h"
#include "platform/text/Formats.h"


namespace options {

namespace {

// Lower case on both sides makes the lookup ignore case: a key refused as "Page/Left" is also
// found as "page/left".
QString keyOf(const QString& section, const QString& key) { return (section + QLatin1Char('/') + key).toLower(); }

// A text no INI line can hold, so a read answering it found no key.
const QString& missing() {
  static const QString text(QChar(0));
  return text;
}

}  // namespace

void RangedIni::attach(IIniFile& file, ILogging* log) {
  file_ = &file;
  log_ = log;
}

std::optional<QString> RangedIni::stored(const QString& section, const QString& key) {
  const QString text = file_->getString(section, key, missing());
  // An empty text differs from the one-character marker, so it counts as stored.
  if (text == missing()) return std::nullopt;
  return text;
}

void RangedIni::refuse(const QString& section, const QString& key, const QString& storedText, const QString& defaultText) {
  const QString name = keyOf(section, key);
  // The first refusal stands: a repeated one neither logs again nor replaces the recorded default.
  if (refused_.contains(name)) return;
  refused_.insert(name, defaultText);
  if (log_)
    log_->error(QStringLiteral("LumenoCode\\Unit1 TFormMain::loadIni [%1] %2=%3 jest poza zakresem ustawienia; "
                               "użyto wartości domyślnej %4")
                    .arg(section, key, storedText, defaultText));
}

bool RangedIni::isRefused(const QString& section, const QString& key) const {
  return refused_.contains(keyOf(section, key));
}

bool RangedIni::writes(const QString& section, const QString& key, const QString& text) {
  const auto found = refused_.constFind(keyOf(section, key));
  if (found == refused_.constEnd()) return true;
  // With "0" recorded as the default, setInt(0) stops here and the file keeps its text; setInt(2)
  // drops the refusal and is written, so later reads go to the file again.
  if (*found == text) return false;
  refused_.erase(found);
  return true;
}

QString RangedIni::getString(const QString& section, const QString& key, const QString& defaultValue) {
  return isRefused(section, key) ? defaultValue : file_->getString(section, key, defaultValue);
}

int RangedIni::getInt(const QString& section, const QString& key, int defaultValue) {
  return isRefused(section, key) ? defaultValue : file_->getInt(section, key, defaultValue);
}

bool RangedIni::getBool(const QString& section, const QString& key, bool defaultValue) {
  return isRefused(section, key) ? defaultValue : file_->getBool(section, key, defaultValue);
}

QDate RangedIni::getDate(const QString& section, const QString& key, const QDate& defaultValue) {
  return isRefused(section, key) ? defaultValue : file_->getDate(section, key, defaultValue);
}

double RangedIni::getDouble(const QString& section, const QString& key, double defaultValue) {
  return isRefused(section, key) ? defaultValue : file_->getDouble(section, key, defaultValue);
}

void RangedIni::setString(const QString& section, const QString& key, const QString& value) {
  if (writes(section, key, value)) file_->setString(section, key, value);
}

void RangedIni::setInt(const QString& section, const QString& key, int value) {
  // The comparison is by text, so the default given to refuse() must be spelled as the setters
  // spell it: plain digits here, "1" or "0" for a bool, an ISO date, formatFloat for a double.
  // Spelled otherwise, the unchanged default would pass for a new value and replace the stored
  // text.
  if (writes(section, key, QString::number(value))) file_->setInt(section, key, value);
}

void RangedIni::setBool(const QString& section, const QString& key, bool value) {
  if (writes(section, key, value ? QStringLiteral("1") : QStringLiteral("0"))) file_->setBool(section, key, value);
}

void RangedIni::setDate(const QString& section, const QString& key, const QDate& value) {
  if (writes(section, key, value.toString(Qt::ISODate))) file_->setDate(section, key, value);
}

void RangedIni::setDouble(const QString& section, const QString& key, double value) {
  if (writes(section, key, platform::formatFloat(value))) file_->setDouble(section, key, value);
}

}  // namespace options
