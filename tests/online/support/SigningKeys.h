#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Key pairs for the package signature tests, made by openssl in a temporary folder: the
// maker's (RSA) and another signer's (EC), with signatures made the way the maker makes
// them ("openssl dgst -sha256 -sign").
class SigningKeys {
 public:
  SigningKeys();
  bool ok() const { return ok_; }

  QByteArray makerPublicKey() const;
  QByteArray otherPublicKey() const;
  // The SHA-256 of the maker's public key in DER as openssl writes it, in hexadecimal.
  QString makerFingerprint() const;

  // Signs the file with the maker's or the other key; the signature's bytes (empty on failure).
  QByteArray signByMaker(const QString& file) const { return sign(QStringLiteral("maker.key"), file); }
  QByteArray signByOther(const QString& file) const { return sign(QStringLiteral("other.key"), file); }

  // A file of the folder of the keys.
  QString path(const QString& name) const { return dir_.filePath(name); }

 private:
  bool run(const QStringList& arguments, QByteArray* output = nullptr) const;
  QByteArray sign(const QString& key, const QString& file) const;
  QByteArray read(const QString& name) const;

  QTemporaryDir dir_;
  bool ok_ = false;
};
