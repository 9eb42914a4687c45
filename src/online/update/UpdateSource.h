#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class IIniFile;

// Where a new version's package comes from: INI section "Aktualizacja". Both addresses are
// empty by default, and then no package is offered: the user is pointed to the maker's
// web site instead.
struct UpdateSource {
  // "AdresPakietu": the HTTPS address of the package.
  QString packageAddress;
  // "AdresPodpisu": the HTTPS address of the package's detached signature.
  QString signatureAddress;
  // "Podpisujacy": the expected signer, the SHA-256 fingerprint of the maker's public key
  // (hexadecimal, colons and letter case do not count). The key itself is built in.
  QString expectedSigner;

  bool isConfigured() const { return !packageAddress.isEmpty() && !signatureAddress.isEmpty(); }

  static UpdateSource read(IIniFile& iniFile);
};

// The fingerprint of the maker's key built into the program.
extern const char kMakerKeyFingerprint[];

// The maker's public key (PEM) that signs the packages, built into the program.
QByteArray pinnedMakerKey();
// Puts another key in place of the built-in one (tests sign with a key of their own);
// nothing gives the built-in key back.
void setPinnedMakerKeyOverride(std::optional<QByteArray> publicKeyPem);

// Whether the key's fingerprint is the expected signer.
bool isExpectedSigner(const QByteArray& publicKeyPem, const QString& expectedSigner);

// The https:// address of an address given with or without its scheme; empty for any
// other scheme (a plain http:// address is refused).
QString httpsAddress(const QString& address);
