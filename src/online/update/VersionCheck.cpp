/*
 * Fetches the maker's version file and compares version texts. The address, the fetch and the form
 * of the answer can each fail, leaving an error and an empty version, so a filled version has
 * passed isVersionText.
 */
#include "online/update/VersionCheck.h"

#include "online/update/UpdateSource.h"

#include <QRegularExpression>

bool isVersionText(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}\\.[0-9]{2}\\z"));
  return pattern.match(text).hasMatch();
}

bool isOlderVersion(const QString& current, const QString& newest) {
  // The fixed width makes text order match release order: "2024.09" sorts before "2024.10", while
  // an unpadded "2024.9" would sort after it.
  return QString::compare(current, newest, Qt::CaseSensitive) < 0;
}

platform::DownloadLimits versionFileLimits() {
  platform::DownloadLimits limits;
  limits.maxBytes = 1024;
  limits.connectTimeoutMs = 10000;
  limits.timeoutMs = 20000;
  limits.stallTimeoutMs = 0;
  return limits;
}

NewestVersion fetchNewestVersion(const QString& versionFileAddress, const platform::DownloadLimits& limits) {
  NewestVersion result;
  const QString url = httpsAddress(versionFileAddress);
  if (url.isEmpty()) {
    result.error = QStringLiteral("the version file's address is not an HTTPS address: ") + versionFileAddress;
    return result;
  }
  const platform::HttpResponse response = platform::httpsFetch(url, limits);
  if (!response.ok) {
    result.error = url + QStringLiteral(": ") + response.error;
    return result;
  }
  const QString text = QString::fromUtf8(response.body).trimmed();
  if (!isVersionText(text)) {
    // The answer may be a whole error page; 40 characters with line breaks folded into blanks keep
    // the error to one short line.
    result.error = url + QStringLiteral(": the answer is no version text: ") + text.left(40).simplified();
    return result;
  }
  result.version = text;
  return result;
}
