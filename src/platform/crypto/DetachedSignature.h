#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The SHA-256 fingerprint of a public key given in PEM: the digest of its DER form
// (SubjectPublicKeyInfo) as 64 lower-case hexadecimal digits, as
// "openssl pkey -pubin -outform DER | sha256sum" prints it. Empty when the text holds no
// public key.
QString publicKeyFingerprint(const QByteArray& publicKeyPem);

// Whether the signature is a valid SHA-256 signature of the file's bytes by the private
// key of the public key (PEM, an RSA or EC key), as "openssl dgst -sha256 -sign" makes it.
// The file is read in pieces. False, with the reason in error, for a key that cannot be
// read, a file that cannot be read and a signature that does not match.
bool verifyDetachedSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKeyPem,
                             QString* error = nullptr);

}  // namespace platform
