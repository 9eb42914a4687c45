/*
 * Reads how the register is reached from the INI file and picks the user key for the login, a
 * configured key going before a downloaded one.
 */
#include "online/register/GusSettings.h"

#include "core/ini/IniFile.h"
#include "core/validators/NetworkChecks.h"

namespace {

const QString kSection = QStringLiteral("GUS");

}  // namespace

GusSettings GusSettings::read(IIniFile& iniFile) {
  GusSettings settings;
  settings.host = iniFile.getString(kSection, QStringLiteral("Serwer"), settings.host).trimmed();
  settings.userKey = iniFile.getString(kSection, QStringLiteral("Klucz"), QString()).trimmed();
  settings.keyAddress = iniFile.getString(kSection, QStringLiteral("AdresKlucza"), QString()).trimmed();
  const int timeout = iniFile.getInt(kSection, QStringLiteral("CzasOczekiwania"), settings.timeoutMs);
  // Zero or a negative number keeps the default of 30000 ms, while 5000 is taken as it is.
  if (timeout > 0) settings.timeoutMs = timeout;
  return settings;
}

QString gusUserKey(const GusSettings& settings, const QString& keyFileAddress) {
  // read() trims the key, so a setting of blanks alone counts as none and leads to the download.
  if (!settings.userKey.isEmpty()) return settings.userKey;
  // The key is used as the server delivers it; it never travels without TLS.
  return downloadUnicodeText(keyFileAddress, true);
}
