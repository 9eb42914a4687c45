// Detached package signatures as openssl makes them, checked against the signer's key.

#include "SigningKeys.h"
#include "TempHome.h"

#include "platform/crypto/DetachedSignature.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The keys are made once and shared by the tests, which only read them, while each test gets a
// temporary folder of its own for its packages.
class DetachedSignatureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { keys = new SigningKeys(); }
  static void TearDownTestSuite() {
    delete keys;
    keys = nullptr;
  }
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with missing
  // keys.
  void SetUp() override { ASSERT_TRUE(keys->ok()) << "openssl could not make the test keys"; }

  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = dir.filePath(name);
    writeFile(path, bytes);
    return path;
  }

  static SigningKeys* keys;
  QTemporaryDir dir;
};

// Stays null until SetUpTestSuite runs, so openssl is not started while the program's statics are
// being initialised.
SigningKeys* DetachedSignatureTest::keys = nullptr;

TEST_F(DetachedSignatureTest, TheFingerprintIsTheDigestOfTheKeyAsOpensslWritesIt) {
  const QString fingerprint = platform::publicKeyFingerprint(keys->makerPublicKey());
  EXPECT_EQ(fingerprint, keys->makerFingerprint());
  EXPECT_EQ(fingerprint.size(), 64);
  EXPECT_NE(platform::publicKeyFingerprint(keys->otherPublicKey()), fingerprint);
  // Nothing at all, a PEM frame around a body that is no key, and plain text must each give an
  // empty fingerprint rather than a digest of the input.
  for (const QByteArray& noKey : {QByteArray(), QByteArray("-----BEGIN PUBLIC KEY-----\nxyz\n-----END PUBLIC KEY-----\n"),
                                  QByteArray("2017.03")})
    EXPECT_EQ(platform::publicKeyFingerprint(noKey), QString()) << noKey.constData();
}

TEST_F(DetachedSignatureTest, OnlyTheSignersSignatureOfTheWholeFileIsValid) {
  // A package large enough to be read in several pieces.
  QByteArray content;
  // Gives 238890 digits and 50000 spaces, 288890 bytes in all.
  for (int i = 0; i < 50000; ++i) content += QByteArray::number(i) + ' ';
  const QString package = write(QStringLiteral("pakiet.deb"), content);
  const QByteArray byMaker = keys->signByMaker(package);
  const QByteArray byOther = keys->signByOther(package);
  // With an empty signature the refusals below would pass for the wrong reason.
  ASSERT_FALSE(byMaker.isEmpty());
  ASSERT_FALSE(byOther.isEmpty());
  const QString truncated = write(QStringLiteral("obciety.deb"), content.left(content.size() - 1));
  QByteArray changed = content;
  // The content holds only digits and spaces, so an X is sure to differ from the byte it replaces.
  changed[1000] = 'X';
  const QString altered = write(QStringLiteral("zmieniony.deb"), changed);
  QByteArray damaged = byMaker;
  // Flipping one bit always changes the byte and keeps the signature's length, so the refusal
  // cannot come from a wrong size.
  damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x01);

  struct Case {
    const char* what;
    QString file;
    QByteArray signature;
    QByteArray key;
    bool valid;
  };
  // The rows work in pairs: the other signer's signature passes with its own key, so its refusal
  // under the maker's key is due to the key and not to a bad signature.
  const Case cases[] = {
      {"the maker's signature", package, byMaker, keys->makerPublicKey(), true},
      {"another signer's signature", package, byOther, keys->makerPublicKey(), false},
      {"the other signer checks its own", package, byOther, keys->otherPublicKey(), true},
      {"checked with another key", package, byMaker, keys->otherPublicKey(), false},
      {"a truncated file", truncated, byMaker, keys->makerPublicKey(), false},
      {"a changed byte", altered, byMaker, keys->makerPublicKey(), false},
      {"a damaged signature", package, damaged, keys->makerPublicKey(), false},
      {"half a signature", package, byMaker.left(byMaker.size() / 2), keys->makerPublicKey(), false},
      {"no signature", package, QByteArray(), keys->makerPublicKey(), false},
      {"no key", package, byMaker, QByteArray(), false},
      {"a missing file", dir.filePath(QStringLiteral("brak.deb")), byMaker, keys->makerPublicKey(), false},
  };
  for (const Case& c : cases) {
    // A fresh string for each row, so a message from an earlier refusal cannot linger.
    QString error;
    EXPECT_EQ(platform::verifyDetachedSignature(c.file, c.signature, c.key, &error), c.valid) << c.what;
    // The reason must be there exactly when the check refuses: a valid signature leaves it empty,
    // and a refusal without a text fails the test.
    EXPECT_EQ(error.isEmpty(), c.valid) << c.what << ": " << error.toStdString();
  }
}

}  // namespace
