/*
 * Makes two key pairs with the openssl command and signs files with them. Every command runs in
 * the temporary folder, so keys go by bare file names. A failed step shows as a false flag or an
 * empty result, so tests should check ok() first.
 */
#include "SigningKeys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

// The chain stops at the first failure, as each public key is derived from the private key file
// made just before it.
SigningKeys::SigningKeys() {
  ok_ = run({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", "maker.key"}) &&
        run({"pkey", "-in", "maker.key", "-pubout", "-out", "maker.pub"}) &&
        run({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-out", "other.key"}) &&
        run({"pkey", "-in", "other.key", "-pubout", "-out", "other.pub"});
}

// A command that cannot start, runs over 30 seconds, crashes or exits with a nonzero code counts
// as failed. The output is handed over even then, so callers must look at the result.
bool SigningKeys::run(const QStringList& arguments, QByteArray* output) const {
  QProcess openssl;
  openssl.setWorkingDirectory(dir_.path());
  openssl.start(QStringLiteral("openssl"), arguments);
  const bool done =
      openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
  if (output != nullptr) *output = openssl.readAllStandardOutput();
  return done;
}

QByteArray SigningKeys::read(const QString& name) const {
  QFile file(dir_.filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SigningKeys::makerPublicKey() const { return read(QStringLiteral("maker.pub")); }

QByteArray SigningKeys::otherPublicKey() const { return read(QStringLiteral("other.pub")); }

QString SigningKeys::makerFingerprint() const {
  QByteArray der;
  if (!run({"pkey", "-pubin", "-in", "maker.pub", "-outform", "DER"}, &der) || der.isEmpty()) return {};
  return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex());
}

// The signature is written beside the file and read back. Pass an absolute path, such as one from
// path(): openssl resolves a relative one in the key folder, but QFile in the test's working
// directory.
QByteArray SigningKeys::sign(const QString& key, const QString& file) const {
  const QString signature = file + QStringLiteral(".signature");
  if (!run({"dgst", "-sha256", "-sign", key, "-out", signature, file})) return {};
  QFile bytes(signature);
  return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
}
