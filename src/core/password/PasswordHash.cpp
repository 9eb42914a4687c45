/*
 * Turns a password into a self-describing text line and checks typed text against such a line.
 * Both directions share derive: make feeds it a fresh salt and the current iteration count, while
 * matches feeds it the salt and count read from the line. Raising the count therefore affects new
 * lines only, and older ones still verify.
 */
#include "core/password/PasswordHash.h"

#include <QList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace password_hash {
namespace {

const QByteArray kTag = QByteArrayLiteral("pbkdf2-sha512");
constexpr int kIterations = 210000;  // the current recommendation for PBKDF2-HMAC-SHA512
constexpr int kSaltBytes = 16;
// The full output size of SHA-512. matches insists on this length, so changing it would reject
// every line already stored.
constexpr int kHashBytes = 64;
constexpr int kMaxIterations = 10000000;  // bounds the work a tampered file can cause

std::optional<QByteArray> derive(const QString& text, const QByteArray& salt, int iterations) {
  const QByteArray secret = text.toUtf8();
  QByteArray hash(kHashBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                        int(salt.size()), iterations, EVP_sha512(), int(hash.size()),
                        reinterpret_cast<unsigned char*>(hash.data())) != 1)
    return std::nullopt;
  return hash;
}

}  // namespace

std::optional<QByteArray> make(const QString& text) {
  QByteArray salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), int(salt.size())) != 1) return std::nullopt;
  const auto hash = derive(text, salt, kIterations);
  if (!hash) return std::nullopt;
  // Base64 never contains '$', so splitting gives exactly four parts. The line is 13+1+6+1+24+1+88
  // = 134 bytes long.
  return kTag + '$' + QByteArray::number(kIterations) + '$' + salt.toBase64() + '$' + hash->toBase64();
}

// Looks at the prefix only; a damaged line still counts as this form and is then refused by
// matches.
bool isStoredForm(const QByteArray& stored) { return stored.startsWith(kTag + '$'); }

bool matches(const QByteArray& stored, const QString& text) {
  const QList<QByteArray> parts = stored.trimmed().split('$');
  if (parts.size() != 4 || parts[0] != kTag) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  // Checked before derive, since the count from the file decides how long the derivation runs.
  if (!ok || iterations < 1 || iterations > kMaxIterations) return false;
  const QByteArray salt = QByteArray::fromBase64(parts[2]);
  const QByteArray expected = QByteArray::fromBase64(parts[3]);
  if (salt.isEmpty() || expected.size() != kHashBytes) return false;
  const auto hash = derive(text, salt, iterations);
  // CRYPTO_memcmp takes the same time wherever the bytes differ, unlike an ordinary comparison. A
  // failed derivation counts as no match.
  return hash && CRYPTO_memcmp(hash->constData(), expected.constData(), size_t(kHashBytes)) == 0;
}

}  // namespace password_hash
