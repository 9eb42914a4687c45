/*
 * Fetches a package and its detached signature over HTTPS, checks one against the other and moves
 * an accepted package into the download folder. run() passes through fixed gates: both addresses,
 * the key's fingerprint, the two downloads, the signature, the move. The first gate that fails
 * sets the error and ends the run. Both working files get their names from the package address, so
 * runs sharing a temporary folder and name must not overlap. freeFilePath and installHint stand on
 * their own and need no PackageDownload.
 */
#include "online/update/PackageDownload.h"

#include "core/utils/Methods.h"
#include "platform/crypto/DetachedSignature.h"
#include "platform/system/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The cast before the shift keeps the arithmetic in 64 bits; the value is 1073741824 bytes, 1 GiB.
constexpr qint64 kMaxPackageBytes = qint64(1) << 30;
constexpr qint64 kMaxSignatureBytes = 64 * 1024;

}  // namespace

PackageDownload::PackageDownload(UpdateSource source, QByteArray makerKey, QString tempFolder, QString downloadFolder,
                                 QString fallbackName)
    : source_(std::move(source)),
      makerKey_(std::move(makerKey)),
      tempFolder_(platform::withTrailingSlash(tempFolder)),
      downloadFolder_(platform::withTrailingSlash(downloadFolder)),
      fallbackName_(std::move(fallbackName)) {}

PackageDownload::Limits PackageDownload::defaultLimits() {
  Limits limits;
  limits.package.maxBytes = kMaxPackageBytes;
  limits.package.connectTimeoutMs = 15000;
  limits.package.timeoutMs = 60 * 60 * 1000;
  limits.package.stallTimeoutMs = 60000;
  limits.signature.maxBytes = kMaxSignatureBytes;
  limits.signature.connectTimeoutMs = 15000;
  limits.signature.timeoutMs = 60000;
  limits.signature.stallTimeoutMs = 30000;
  return limits;
}

QString PackageDownload::packageFileName(const QString& packageAddress, const QString& fallbackName) {
  // For an address ending in /files/app-2.1.deb?id=7, path() drops the query and fileName() leaves
  // app-2.1.deb. A refused address is empty here, gives an empty name and so ends in the fallback.
  const QString name = QFileInfo(QUrl(httpsAddress(packageAddress)).path()).fileName();
  // The first character may not be a dot, which rules out ".." and hidden files; up to 199 more
  // may follow, 200 in all. \z is stricter than $, which would also accept a line break at the
  // end.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+-][A-Za-z0-9._+-]{0,199}\\z"));
  return plain.match(name).hasMatch() ? name : fallbackName;
}

PackageDownload::Outcome PackageDownload::run(const platform::DownloadProgress& progress) {
  Outcome outcome;
  const QString packageUrl = httpsAddress(source_.packageAddress);
  const QString signatureUrl = httpsAddress(source_.signatureAddress);
  if (packageUrl.isEmpty() || signatureUrl.isEmpty()) {
    outcome.error = QStringLiteral("the package and its signature must be HTTPS addresses");
    return outcome;
  }
  // A key that is not the expected signer's is no reason to fetch anything.
  if (!isExpectedSigner(makerKey_, source_.expectedSigner)) {
    outcome.status = Status::NotVerified;
    outcome.error = QStringLiteral("the built-in key is not the expected signer ") + source_.expectedSigner;
    return outcome;
  }

  const QString name = packageFileName(source_.packageAddress, fallbackName_);
  const QString package = tempFolder_ + name;
  const QString signature = package + QStringLiteral(".sig");
  const auto dropBoth = [&] {
    deleteFileIfExists(package);
    deleteFileIfExists(signature);
  };
  dropBoth();
  platform::makeFolder(tempFolder_);

  platform::HttpResponse fetched = platform::httpsDownloadToFile(packageUrl, package, limits_.package, progress);
  // The signature is asked for only after the package has arrived, so fetched holds the failure of
  // whichever download broke off and one test covers both. The status then keeps its default,
  // NotDownloaded.
  if (fetched.ok) fetched = platform::httpsDownloadToFile(signatureUrl, signature, limits_.signature);
  if (!fetched.ok) {
    dropBoth();
    outcome.error = fetched.error;
    return outcome;
  }

  QFile signatureFile(signature);
  // A signature file that cannot be opened gives empty bytes and is left to the verification below
  // to judge.
  const QByteArray signatureBytes = signatureFile.open(QIODevice::ReadOnly) ? signatureFile.readAll() : QByteArray();
  signatureFile.close();
  QString why;
  if (!platform::verifyDetachedSignature(package, signatureBytes, makerKey_, &why)) {
    dropBoth();
    outcome.status = Status::NotVerified;
    outcome.error = why;
    return outcome;
  }

  platform::makeFolder(downloadFolder_);
  // The free name is looked for only after the signature has passed, so a refused package takes no
  // name in the download folder.
  const QString target = freeFilePath(downloadFolder_, name);
  if (!moveFile(package, target, 100)) {
    dropBoth();
    outcome.status = Status::NotSaved;
    outcome.error = QStringLiteral("the package could not be moved to ") + target;
    return outcome;
  }
  // The move has already taken the package out of the temporary folder; only the signature is left
  // to delete.
  deleteFileIfExists(signature);
  outcome.status = Status::Saved;
  outcome.path = target;
  return outcome;
}

QString freeFilePath(const QString& folder, const QString& fileName) {
  const QString base = platform::withTrailingSlash(folder);
  if (!QFileInfo::exists(base + fileName)) return base + fileName;
  const QFileInfo info(fileName);
  // The split is at the last dot: a taken app-2.1.deb becomes "app-2.1 (2).deb". A name without an
  // extension gets no dot after the number.
  const QString stem = info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  for (int n = 2;; ++n) {
    const QString path = base + stem + QStringLiteral(" (%1)").arg(n) + suffix;
    if (!QFileInfo::exists(path)) return path;
  }
}

QString installHint(const QString& packagePath) {
  // Lower-casing lets "DEB" match as well. The commands quote the path because a name from
  // freeFilePath can hold a blank and brackets, which a shell would take apart.
  const QString suffix = QFileInfo(packagePath).suffix().toLower();
  if (suffix == QLatin1String("deb"))
    return QStringLiteral("Aby zainstalować nową wersję, zamknij program i zainstaluj pakiet poleceniem:\n"
                          "sudo apt install \"%1\"").arg(packagePath);
  if (suffix == QLatin1String("rpm"))
    return QStringLiteral("Aby zainstalować nową wersję, zamknij program i zainstaluj pakiet poleceniem:\n"
                          "sudo dnf install \"%1\"").arg(packagePath);
  return QStringLiteral("Aby zainstalować nową wersję, zamknij program i zainstaluj pakiet menedżerem pakietów "
                        "swojego systemu.");
}
