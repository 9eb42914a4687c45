#include "core/utils/Methods.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Cp1250.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The one shift of the old scrambled form, the same for every installation.
constexpr unsigned char kScrambleShift = 0x2D;

// A secret file in the current form starts with this line; the rest is the secret in UTF-8.
constexpr char kSecretHeader[] = "TZSECRET1\n";

QByteArray shiftReversed(const QByteArray& text, int shift) {
  QByteArray result = text;
  std::reverse(result.begin(), result.end());
  for (char& byte : result) byte = static_cast<char>(static_cast<unsigned char>(byte) + shift);
  return result;
}

}  // namespace

QByteArray scrambleText(const QByteArray& text) { return shiftReversed(text, -kScrambleShift); }

QByteArray unscrambleText(const QByteArray& text) { return shiftReversed(text, kScrambleShift); }

bool writeSecretFile(const QString& path, const QString& secret) {
  return platform::writeFileAtomically(path, QByteArray(kSecretHeader) + secret.toUtf8(),
                                       platform::FileAccess::OwnerOnly);
}

QString readSecretFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = file.readAll();
  file.close();
  if (bytes.startsWith(kSecretHeader)) {
    // Tighten a file whose mode was widened by hand or by a copy.
    if (QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                         QFileDevice::WriteOther)) {
      platform::restrictToOwner(path);
    }
    return QString::fromUtf8(bytes.mid(static_cast<qsizetype>(sizeof kSecretHeader - 1)));
  }
  // The old form: at most 30 scrambled bytes up to a zero byte. Rewritten once in the new form.
  const QString secret = platform::fromCp1250(unscrambleText(readSmallFile(path)));
  writeSecretFile(path, secret);
  return secret;
}
