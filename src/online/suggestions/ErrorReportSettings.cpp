/*
 * Reads from the INI file where error reports go, and decodes the mailbox password.
 */
#include "online/suggestions/ErrorReportSettings.h"

#include "core/ini/IniFile.h"

namespace {

const QString kSection = QStringLiteral("Zgloszenie");

}  // namespace

ErrorReportSettings ErrorReportSettings::read(IIniFile& iniFile) {
  ErrorReportSettings settings;
  settings.credentialAddress = iniFile.getString(kSection, QStringLiteral("AdresHasla"), QString()).trimmed();
  settings.server = iniFile.getString(kSection, QStringLiteral("Serwer"), QString()).trimmed();
  const int port = iniFile.getInt(kSection, QStringLiteral("Port"), 587);
  // The range is checked while the number is still an int: cast directly, 70000 would wrap to port
  // 4464 instead of falling back to 587.
  settings.port = port > 0 && port <= 65535 ? static_cast<quint16>(port) : 587;
  settings.feedbackMailbox = iniFile.getString(kSection, QStringLiteral("Nadawca"), QString()).trimmed();
  settings.officeMailbox = iniFile.getString(kSection, QStringLiteral("Odbiorca"), QString()).trimmed();
  return settings;
}

QString unscrambleMailCredential(const QString& text) {
  // Strict decoding refuses any foreign character, even a final line break, hence the trimming
  // first. Without the flag Qt would skip such characters and return a wrong password.
  const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return QString();
  return QString::fromUtf8(*decoded);
}
