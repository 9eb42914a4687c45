/*
 * Checks a file against a detached signature and derives a fingerprint from a public key, both
 * with OpenSSL. Each entry point first parses the PEM text into a key; one then hashes the key's
 * DER form, the other streams the file through a verification context. Keys, BIOs and contexts sit
 * in owning pointers, so an early return frees them. Failures come back as an empty string or
 * false, and OpenSSL's error queue is emptied on the way.
 */
#include "platform/crypto/DetachedSignature.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace platform {

namespace {

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioDeleter {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct DigestDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

Key readPublicKey(const QByteArray& pem) {
  // The BIO reads the caller's bytes in place without copying them, so pem has to outlive it; both
  // are used only within this call.
  const std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
  if (!bio) return nullptr;
  // A null result becomes an empty Key, which both callers test; OpenSSL's reason is still queued
  // for them to read or clear.
  return Key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

// OpenSSL's last error as text, emptying its queue so that no later check reads it.
QString lastOpenSslError() {
  // The code must be taken before the queue is cleared; with several errors queued, this takes the
  // oldest.
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return QStringLiteral("unknown OpenSSL error");
  char text[256] = {};
  ERR_error_string_n(code, text, sizeof text);
  return QString::fromLatin1(text);
}

bool fail(QString* error, const QString& reason) {
  if (error != nullptr) *error = reason;
  return false;
}

}  // namespace

QString publicKeyFingerprint(const QByteArray& publicKeyPem) {
  const Key key = readPublicKey(publicKeyPem);
  if (!key) {
    ERR_clear_error();
    return {};
  }
  unsigned char* der = nullptr;
  // With der null, OpenSSL allocates the buffer itself and stores its address there, hence the
  // OPENSSL_free below.
  const int length = i2d_PUBKEY(key.get(), &der);
  if (length <= 0) {
    ERR_clear_error();
    return {};
  }
  // This constructor copies the bytes, so the OpenSSL buffer can be freed at once.
  const QByteArray bytes(reinterpret_cast<const char*>(der), length);
  OPENSSL_free(der);
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool verifyDetachedSignature(const QString& file, const QByteArray& signature, const QByteArray& publicKeyPem,
                             QString* error) {
  const Key key = readPublicKey(publicKeyPem);
  if (!key) return fail(error, QStringLiteral("the public key cannot be read: ") + lastOpenSslError());
  if (signature.isEmpty()) return fail(error, QStringLiteral("the signature is empty"));
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return fail(error, file + QStringLiteral(": ") + input.errorString());

  const std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
    return fail(error, QStringLiteral("the signature check cannot start: ") + lastOpenSslError());
  QByteArray piece(1 << 16, Qt::Uninitialized);
  for (;;) {
    // A file of 150000 bytes can arrive as 65536, 65536 and 18928 bytes; the next read gives 0 and
    // ends the loop.
    const qint64 read = input.read(piece.data(), piece.size());
    if (read < 0) return fail(error, file + QStringLiteral(": ") + input.errorString());
    if (read == 0) break;
    if (EVP_DigestVerifyUpdate(context.get(), piece.constData(), size_t(read)) != 1)
      return fail(error, QStringLiteral("the signature check failed: ") + lastOpenSslError());
  }
  const int verdict = EVP_DigestVerifyFinal(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                            size_t(signature.size()));
  // Compared with 1 exactly, because a negative error result would also pass as true in a plain
  // condition.
  if (verdict == 1) return true;
  // 0 is a signature that does not match; anything else a signature that is not one.
  ERR_clear_error();
  return fail(error, verdict == 0 ? QStringLiteral("the signature does not match the file")
                                  : QStringLiteral("the signature is malformed"));
}

}  // namespace platform
