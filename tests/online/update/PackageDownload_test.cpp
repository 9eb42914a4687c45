// The package of a new version: fetched over HTTPS with its detached signature, kept only
// when the maker's key signed it, and then moved to the user's download folder.

#include "HttpsStandIn.h"
#include "SigningKeys.h"
#include "TempHome.h"
#include "TlsFixture.h"

#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "online/update/PackageDownload.h"
#include "online/update/UpdateSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Status = PackageDownload::Status;

// These tests run whole package downloads against a scripted HTTPS server and look at what is left
// afterwards. A test maps request lines to answers, builds an UpdateSource from the server's
// address, lets fetch run the download, then checks the status, the files in the temp and download
// folders and the requests the server saw. The signing keys are made once and shared by the suite,
// while the files and folders are new for each test. The last two tests need no server: they check
// the file name taken from an address and the reading of the source from the INI file.
class PackageDownloadTest : public TlsFixture {
 protected:
  // GoogleTest calls just this static function, which hides the one of TlsFixture, so the base
  // set-up has to be called by hand, and first.
  static void SetUpTestSuite() {
    TlsFixture::SetUpTestSuite();
    keys = new SigningKeys();
  }
  static void TearDownTestSuite() {
    // Taken down in the reverse order of the set-up: the keys go before the TLS fixture's own
    // state.
    delete keys;
    keys = nullptr;
    TlsFixture::TearDownTestSuite();
  }
  void SetUp() override {
    TlsFixture::SetUp();
    // A fatal failure here keeps the test body from running, so no test signs with keys that were
    // not made.
    ASSERT_TRUE(keys->ok()) << "openssl could not make the test keys";
    QByteArray content;
    // Numbered lines give 248890 bytes: 8 fixed bytes in each of 20000 lines and 88890 digits.
    // That leaves room to cut the content at a half or a third.
    for (int i = 0; i < 20000; ++i) content += "pakiet " + QByteArray::number(i) + '\n';
    package = write(QStringLiteral("tocarra_2017.03_amd64.deb"), content);
    truncated = write(QStringLiteral("obciety.deb"), content.left(content.size() / 2));
    // Both signatures cover the same whole package, so the signing key is the one thing that tells
    // them apart.
    makerSignature = write(QStringLiteral("maker.sig"), keys->signByMaker(package));
    otherSignature = write(QStringLiteral("other.sig"), keys->signByOther(package));
  }

  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = files.filePath(name);
    writeFile(path, bytes);
    return path;
  }

  // The paths must match the "GET ..." keys of the scenarios letter for letter. The result is a
  // source that can succeed, so a test spoils one field and knows what caused the refusal.
  UpdateSource source(const HttpsStandIn& server) const {
    UpdateSource s;
    s.packageAddress = server.url(QStringLiteral("/pakiety/tocarra_2017.03_amd64.deb"));
    s.signatureAddress = server.url(QStringLiteral("/pakiety/tocarra_2017.03_amd64.deb.sig"));
    s.expectedSigner = keys->makerFingerprint();
    return s;
  }

  // Each call makes a new PackageDownload on the same two folders, so a second call in a test
  // meets the files the first one left. The progress list may be null; otherwise it gets the
  // received byte counts in the order they are reported.
  PackageDownload::Outcome fetch(const UpdateSource& s, QList<qint64>* progress = nullptr) {
    PackageDownload download(s, keys->makerPublicKey(), temp.path(), downloads.path(), QStringLiteral("Tocarra-2017.03"));
    // Only the time-outs are replaced. The size caps stay at their defaults, which the test
    // package has to fit.
    PackageDownload::Limits limits = PackageDownload::defaultLimits();
    limits.package.timeoutMs = 5000;
    limits.signature.timeoutMs = 5000;
    download.setLimits(limits);
    return download.run([progress](qint64 received, qint64) {
      if (progress) progress->append(received);
    });
  }

  // Subfolders are not listed, so an untouched folder gives an empty list.
  static QStringList filesIn(const QTemporaryDir& dir) { return QDir(dir.path()).entryList(QDir::Files); }

  static SigningKeys* keys;
  // Three separate folders: the test's own inputs lie in the first, so they never count as
  // leftovers in the other two. Each folder is deleted with the fixture object.
  QTemporaryDir files, temp, downloads;
  QString package, truncated, makerSignature, otherSignature;
};

SigningKeys* PackageDownloadTest::keys = nullptr;

// The answer carries the path of the file and not its bytes, so binary content such as a signature
// need not fit into a JSON string.
QJsonObject fileAnswer(const QString& path, int status = 200) {
  return {{"status", status}, {"body_file", path}, {"content_type", "application/octet-stream"}};
}

TEST_F(PackageDownloadTest, APackageSignedByTheMakerLandsInTheDownloadFolder) {
  HttpsStandIn server(certificates(), {{"GET /pakiety/tocarra_2017.03_amd64.deb", fileAnswer(package)},
                                       {"GET /pakiety/tocarra_2017.03_amd64.deb.sig", fileAnswer(makerSignature)}});
  ASSERT_TRUE(server.ready()) << server.errors().toStdString();
  QList<qint64> progress;
  const PackageDownload::Outcome outcome = fetch(source(server), &progress);
  ASSERT_EQ(outcome.status, Status::Saved) << outcome.error.toStdString();
  EXPECT_EQ(outcome.path, downloads.filePath(QStringLiteral("tocarra_2017.03_amd64.deb")));
  QFile saved(outcome.path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  QFile original(package);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), original.readAll());
  EXPECT_TRUE(filesIn(temp).isEmpty()) << filesIn(temp).join(' ').toStdString();
  // The progress told the bytes as they came, up to the whole package.
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_EQ(progress.last(), QFileInfo(package).size());

  // A second download of the same version keeps the first file.
  const PackageDownload::Outcome again = fetch(source(server));
  ASSERT_EQ(again.status, Status::Saved);
  // The number goes before the last dot, the one of the extension, and not before the dot in
  // 2017.03.
  EXPECT_EQ(again.path, downloads.filePath(QStringLiteral("tocarra_2017.03_amd64 (2).deb")));
  EXPECT_EQ(filesIn(downloads).size(), 2);
}

TEST_F(PackageDownloadTest, APackageThatFailsLeavesNoFileBehind) {
  const QString sig = QStringLiteral("GET /pakiety/tocarra_2017.03_amd64.deb.sig");
  const QString pkg = QStringLiteral("GET /pakiety/tocarra_2017.03_amd64.deb");
  const qint64 size = QFileInfo(package).size();
  struct Case {
    const char* what;
    QJsonObject scenario;
    Status status;
  };
  // NotDownloaded is expected when either transfer fails, the signature's included; NotVerified
  // when both arrived but do not belong together. A missing file is a request the scenario has no
  // answer for. The two short packages differ: the truncated one is a complete answer of 124445
  // bytes that only the signature exposes, while the cut one stops after 82963 of 248890 bytes and
  // must fail as a transfer.
  const Case cases[] = {
      {"another signer's signature", {{pkg, fileAnswer(package)}, {sig, fileAnswer(otherSignature)}}, Status::NotVerified},
      {"a signature that is no signature",
       {{pkg, fileAnswer(package)}, {sig, QJsonObject{{"body", "podpis"}}}},
       Status::NotVerified},
      {"an empty signature", {{pkg, fileAnswer(package)}, {sig, QJsonObject{{"body", ""}}}}, Status::NotVerified},
      {"a missing signature", {{pkg, fileAnswer(package)}}, Status::NotDownloaded},
      {"a missing package", {{sig, fileAnswer(makerSignature)}}, Status::NotDownloaded},
      {"a truncated package", {{pkg, fileAnswer(truncated)}, {sig, fileAnswer(makerSignature)}}, Status::NotVerified},
      {"a transfer cut short",
       {{pkg, QJsonObject{{"body_file", package}, {"cut_after", int(size / 3)}}}, {sig, fileAnswer(makerSignature)}},
       Status::NotDownloaded},
  };
  // The server is new for each case but the folders are shared, so a file left by one case also
  // fails the checks of the later ones.
  for (const Case& c : cases) {
    HttpsStandIn server(certificates(), c.scenario);
    ASSERT_TRUE(server.ready()) << server.errors().toStdString();
    const PackageDownload::Outcome outcome = fetch(source(server));
    EXPECT_EQ(outcome.status, c.status) << c.what << ": " << outcome.error.toStdString();
    EXPECT_FALSE(outcome.error.isEmpty()) << c.what;
    EXPECT_TRUE(filesIn(temp).isEmpty()) << c.what << ": " << filesIn(temp).join(' ').toStdString();
    EXPECT_TRUE(filesIn(downloads).isEmpty()) << c.what;
  }
}

TEST_F(PackageDownloadTest, NothingIsFetchedUnlessTheSourceIsHttpsAndTheKeyIsTheExpectedSigner) {
  HttpsStandIn server(certificates(), {{"GET /pakiety/tocarra_2017.03_amd64.deb", fileAnswer(package)},
                                       {"GET /pakiety/tocarra_2017.03_amd64.deb.sig", fileAnswer(makerSignature)}});
  ASSERT_TRUE(server.ready());
  UpdateSource otherSigner = source(server);
  otherSigner.expectedSigner = QString(64, QLatin1Char('0'));
  EXPECT_EQ(fetch(otherSigner).status, Status::NotVerified);
  UpdateSource plain = source(server);
  // The signature address stays HTTPS: one plain address is enough to stop both requests.
  plain.packageAddress.replace(QStringLiteral("https://"), QStringLiteral("http://"));
  EXPECT_EQ(fetch(plain).status, Status::NotDownloaded);
  // Has to come before the last fetch of this test, which succeeds and does send requests.
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_TRUE(filesIn(downloads).isEmpty());

  // The expected signer may be written with colons and capitals.
  UpdateSource written = source(server);
  QString spaced;
  // Takes two digits at a time: "ab12cd" becomes "AB:12:CD:", and chopped(1) then drops the last
  // colon.
  for (int i = 0; i < written.expectedSigner.size(); i += 2) spaced += written.expectedSigner.mid(i, 2).toUpper() + ':';
  written.expectedSigner = spaced.chopped(1);
  EXPECT_EQ(fetch(written).status, Status::Saved);
}

// The expected signer is the whole fingerprint: its beginning, or an empty "Podpisujacy" in
// the INI file, is nobody's, and nothing is fetched.
TEST_F(PackageDownloadTest, OnlyTheWholeFingerprintNamesTheSigner) {
  HttpsStandIn server(certificates(), {{"GET /pakiety/tocarra_2017.03_amd64.deb", fileAnswer(package)},
                                       {"GET /pakiety/tocarra_2017.03_amd64.deb.sig", fileAnswer(makerSignature)}});
  ASSERT_TRUE(server.ready());
  QTemporaryDir iniFolder;
  ReleasePtr<IIniFile> ini = newIniFile(iniFolder.filePath(QStringLiteral("Lumeno.ini")), getLogging());
  // The value is present but empty. That differs from a missing one, for which read gives the
  // built-in fingerprint.
  ini->setString(QStringLiteral("Aktualizacja"), QStringLiteral("Podpisujacy"), QString());
  struct Case {
    const char* what;
    QString expectedSigner;
  };
  const Case cases[] = {
      {"its first 16 hex digits", keys->makerFingerprint().left(16)},
      {"an empty text", QString()},
      {"an empty value in the INI file", UpdateSource::read(*ini).expectedSigner},
  };
  for (const Case& c : cases) {
    UpdateSource s = source(server);
    s.expectedSigner = c.expectedSigner;
    const PackageDownload::Outcome outcome = fetch(s);
    EXPECT_EQ(outcome.status, Status::NotVerified) << c.what;
    // The status alone would not do, as a bad signature gives NotVerified too; the text shows that
    // the signer was the reason.
    EXPECT_TRUE(outcome.error.contains(QLatin1String("not the expected signer"))) << c.what << ": "
                                                                                 << outcome.error.toStdString();
  }
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_TRUE(filesIn(temp).isEmpty());
  EXPECT_TRUE(filesIn(downloads).isEmpty());
}

TEST_F(PackageDownloadTest, APackageOverTheCapIsRefused) {
  HttpsStandIn server(certificates(), {{"GET /pakiety/tocarra_2017.03_amd64.deb", fileAnswer(package)},
                                       {"GET /pakiety/tocarra_2017.03_amd64.deb.sig", fileAnswer(makerSignature)}});
  ASSERT_TRUE(server.ready());
  // Built by hand because fetch sets its own limits.
  PackageDownload download(source(server), keys->makerPublicKey(), temp.path(), downloads.path(), QStringLiteral("x"));
  PackageDownload::Limits limits = PackageDownload::defaultLimits();
  // One byte below the package, 248889 against 248890, so the cap is tested right at its edge.
  limits.package.maxBytes = QFileInfo(package).size() - 1;
  download.setLimits(limits);
  EXPECT_EQ(download.run().status, Status::NotDownloaded);
  EXPECT_TRUE(filesIn(temp).isEmpty());
}

TEST(PackageNames, TheAddressNamesThePackageWhenItIsAPlainFileName) {
  struct Case {
    const char* address;
    const char* name;
  };
  // The last part of the path is the name, without the query, and the scheme may be missing. The
  // second argument is returned when that part is empty, begins with a dot, or holds a space or
  // control character once decoded: %2e%2e is "..", %0A a line break.
  const Case cases[] = {{"https://pakiety.example/tocarra_2017.03_amd64.deb", "tocarra_2017.03_amd64.deb"},
                        {"pakiety.example/tocarra-2017.03.x86_64.rpm?wersja=3", "tocarra-2017.03.x86_64.rpm"},
                        {"https://pakiety.example/pobierz/", "zapas"},
                        {"https://pakiety.example/..", "zapas"},
                        {"https://pakiety.example/.ukryty", "zapas"},
                        {"https://pakiety.example/%2e%2e", "zapas"},
                        {"https://pakiety.example/pakiet.deb%0A", "zapas"},
                        {"https://pakiety.example/pakiet%20nowy.deb", "zapas"}};
  for (const Case& c : cases)
    EXPECT_EQ(PackageDownload::packageFileName(QLatin1String(c.address), QStringLiteral("zapas")), QLatin1String(c.name))
        << c.address;
}

TEST(UpdateSources, APackageIsOfferedOnlyWithBothAddresses) {
  QTemporaryDir dir;
  ReleasePtr<IIniFile> ini = newIniFile(dir.filePath(QStringLiteral("Lumeno.ini")), getLogging());
  UpdateSource none = UpdateSource::read(*ini);
  EXPECT_FALSE(none.isConfigured());
  EXPECT_EQ(none.expectedSigner, QLatin1String(kMakerKeyFingerprint));
  // The built-in key is the one the built-in fingerprint names.
  EXPECT_TRUE(isExpectedSigner(pinnedMakerKey(), none.expectedSigner));
  // One address alone does not configure the source; the second one below completes it.
  ini->setString(QStringLiteral("Aktualizacja"), QStringLiteral("AdresPakietu"), QStringLiteral("pakiety.example/a.deb"));
  EXPECT_FALSE(UpdateSource::read(*ini).isConfigured());
  ini->setString(QStringLiteral("Aktualizacja"), QStringLiteral("AdresPodpisu"), QStringLiteral("pakiety.example/a.deb.sig"));
  EXPECT_TRUE(UpdateSource::read(*ini).isConfigured());
}

}  // namespace
