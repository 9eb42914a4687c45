#include "core/password/Password.h"

#include "core/messages/Messages.h"
#include "core/password/PasswordHash.h"
#include "platform/system/AtomicFile.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

// The key cycle of the older scrambled files: the shifts of the keyword's first five letters.
constexpr char kLegacyKeyword[] = "KORVANE";
constexpr int kLegacyCycle = 5;
constexpr int kMinLength = 7;
constexpr int kMaxLength = 30;
// An older file holds at most this many scrambled letters.
constexpr qint64 kLegacyFileLimit = 30;
// Nothing a valid password file holds comes near this size.
constexpr qint64 kFileLimit = 4096;

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// The file's bytes; nothing when it cannot be read (which then opens nothing).
std::optional<QByteArray> readPasswordFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kFileLimit);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

// The older format: 0 to 30 bytes, the scrambled password letters and nothing else.
bool isLegacyForm(const QByteArray& stored) {
  return stored.size() <= kLegacyFileLimit && isAsciiLetters(QString::fromLatin1(stored));
}

// Writes the stored form readable by its owner only.
bool writePasswordFile(const QString& path, const QByteArray& bytes) {
  return platform::writeFileAtomically(path, bytes, platform::FileAccess::OwnerOnly);
}

}  // namespace

bool isAsciiLetters(const QString& text) { return std::all_of(text.begin(), text.end(), isAsciiLetter); }

APassword::APassword(QString path, ILogging& log) : path_(std::move(path)), log_(log) {}

void APassword::release() { delete this; }

QString APassword::getCaption() const { return QStringLiteral("Hasło"); }

int APassword::getMaxLength() const { return kMaxLength; }

bool APassword::isMasked() const { return true; }

bool APassword::isSet() const { return QFile::exists(path_); }

bool APassword::clear() {
  if (QFile::exists(path_)) QFile::remove(path_);
  if (isSet()) {
    showMessageById(11);
    return false;
  }
  return true;
}

QString APassword::scramble(const QString& text) {
  QString result;
  int k = 0;
  for (const QChar c : text) {
    if (!isAsciiLetter(c)) break;
    const int shift = kLegacyKeyword[k % kLegacyCycle] - 'A';
    const char16_t base = c.isUpper() ? u'A' : u'a';
    result.append(QChar(char16_t(base + (c.unicode() - base + shift) % 26)));
    ++k;
  }
  return result;
}

bool APassword::store(const QString& text) {
  const auto stored = password_hash::make(text);
  if (stored && writePasswordFile(path_, *stored) && isSet()) return true;
  showMessageById(9);
  return false;
}

QString PasswordSet::getPrompt() const { return QStringLiteral("Wprowadź hasło (7 do 30 znaków):"); }

bool PasswordSet::accept(const QString& text) {
  if (text.size() < kMinLength || text.size() > kMaxLength) {
    showMessageById(7);
    return false;
  }
  if (!isAsciiLetters(text)) {
    showMessageById(8);
    return false;
  }
  return store(text);
}

QString PasswordValidate::getPrompt() const { return QStringLiteral("Wprowadź hasło:"); }

bool PasswordValidate::accept(const QString& text) {
  const std::optional<QByteArray> stored = readPasswordFile(path());
  bool accepted = false;
  if (stored && password_hash::isStoredForm(*stored)) {
    accepted = password_hash::matches(*stored, text);
  } else if (stored && isLegacyForm(*stored)) {
    // An older file: the whole typed text must be letters whose scrambled form is the
    // file. Once accepted, the file is rewritten as a salted hash; when that is not
    // possible the old file stays and still opens the program.
    accepted = isAsciiLetters(text) && scramble(text).toLatin1() == *stored;
    if (accepted) {
      if (const auto upgraded = password_hash::make(text)) writePasswordFile(path(), *upgraded);
    }
  }
  if (!accepted) showMessageById(10);
  return accepted;
}

ReleasePtr<IPassword> newPassword(int kind, const QString& path, ILogging& log) {
  switch (kind) {
    case 0: return ReleasePtr<IPassword>(new PasswordSet(path, log));
    case 1: return ReleasePtr<IPassword>(new PasswordValidate(path, log));
    default: return nullptr;
  }
}
