/*
 * Reads where a new package comes from and supplies the key that its signature is checked with.
 * The expected fingerprint comes from the INI file, the key from a built-in resource or an
 * override, and isExpectedSigner brings the two together. The override lives in one process-wide
 * slot behind one mutex and wins over the built-in key.
 */
#include "online/update/UpdateSource.h"

#include "core/ini/IniFile.h"
#include "platform/crypto/DetachedSignature.h"

#include <QFile>
#include <QRegularExpression>

#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace, hence this global function.
static void initUpdateResources() { Q_INIT_RESOURCE(update); }

const char kMakerKeyFingerprint[] = "20470ae07753c0ab87af1265d3c17a36e9e9ae377c32e17d715a26ea5f7f2caf";

namespace {

const QString kSection = QStringLiteral("Aktualizacja");

std::mutex& keyMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<QByteArray>& keyOverride() {
  static std::optional<QByteArray> key;
  return key;
}

QString normalisedFingerprint(QString text) {
  return text.remove(QLatin1Char(':')).trimmed().toLower();
}

}  // namespace

UpdateSource UpdateSource::read(IIniFile& iniFile) {
  UpdateSource source;
  source.packageAddress = iniFile.getString(kSection, QStringLiteral("AdresPakietu"), QString()).trimmed();
  source.signatureAddress = iniFile.getString(kSection, QStringLiteral("AdresPodpisu"), QString()).trimmed();
  source.expectedSigner =
      iniFile.getString(kSection, QStringLiteral("Podpisujacy"), QString::fromLatin1(kMakerKeyFingerprint)).trimmed();
  return source;
}

QByteArray pinnedMakerKey() {
  {
    // The lock ends with this block, so the resource below is read without holding it.
    const std::lock_guard<std::mutex> lock(keyMutex());
    if (keyOverride()) return *keyOverride();
  }
  // Read once, at the first call without an override; a resource that cannot be opened leaves the
  // key empty for the rest of the process.
  static const QByteArray builtIn = [] {
    initUpdateResources();
    QFile file(QStringLiteral(":/update/maker_public.pem"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return builtIn;
}

void setPinnedMakerKeyOverride(std::optional<QByteArray> publicKeyPem) {
  const std::lock_guard<std::mutex> lock(keyMutex());
  keyOverride() = std::move(publicKeyPem);
}

bool isExpectedSigner(const QByteArray& publicKeyPem, const QString& expectedSigner) {
  const QString fingerprint = platform::publicKeyFingerprint(publicKeyPem);
  // Without the first test, a key that yields no fingerprint would match an empty setting.
  return !fingerprint.isEmpty() && fingerprint == normalisedFingerprint(expectedSigner);
}

QString httpsAddress(const QString& address) {
  const QString trimmed = address.trimmed();
  if (trimmed.isEmpty()) return {};
  if (trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return trimmed;
  // Only a scheme followed by "://" is refused, so "host:8443/file" still counts as having none
  // and gets the prefix.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  if (scheme.match(trimmed).hasMatch()) return {};
  return QStringLiteral("https://") + trimmed;
}
