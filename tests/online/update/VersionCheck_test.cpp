// The newest version from the maker's version file: only HTTPS, only a version text.

#include "HttpsStandIn.h"
#include "TlsFixture.h"

#include "online/update/UpdateSource.h"
#include "online/update/VersionCheck.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The version check is tested in layers: the functions that judge and compare version texts, the
// function that turns a configured address into an HTTPS one, and whole fetches from a scripted
// HTTPS server. The fetches use short time-outs and check the returned version, its error text and
// the requests the server counted. A failed check must give an empty version and an error, never a
// guess from a doubtful answer. The fixture adds nothing to TlsFixture but a suite name.
class VersionCheckTest : public TlsFixture {};

// Starts from the real limits, so the size cap under test is the program's own; only the waiting
// is shortened to one second.
platform::DownloadLimits quick() {
  platform::DownloadLimits limits = versionFileLimits();
  limits.timeoutMs = 1000;
  limits.connectTimeoutMs = 1000;
  return limits;
}

TEST(VersionTexts, OnlyYearDotReleaseIsAVersionAndTheyCompareAsTexts) {
  // Only the shape counts, four digits, a dot and two digits, so "0000.99" passes although no such
  // year is meant.
  for (const char* text : {"2017.02", "2018.00", "0000.99"}) EXPECT_TRUE(isVersionText(QLatin1String(text))) << text;
  // The last text is written in full-width digits, which Unicode also classes as digits; only
  // ASCII ones may pass. It is why the loop decodes UTF-8 and not Latin-1.
  for (const char* text : {"", "2017", "2017.2", "2017.020", "2017,02", " 2017.02", "2017.02\n", "v2017.02",
                           "<html>2017.02</html>", "２０１７.02"})
    EXPECT_FALSE(isVersionText(QString::fromUtf8(text))) << text;

  struct Case {
    const char* current;
    const char* newest;
    bool older;
  };
  // The comparison goes character by character and does not check the shape. "2017.12" is older
  // than "2018.00" because 7 is below 8 in the fourth place, and a text that is the beginning of
  // another is the older one, so a line break left on "2017.02" would make it look newer.
  const Case cases[] = {{"2017.02", "2017.03", true},  {"2017.02", "2017.02", false}, {"2017.03", "2017.02", false},
                        {"2017.12", "2018.00", true},  {"2017.02", "2017.02\n", true}, {"2017.0", "2017.02", true}};
  for (const Case& c : cases)
    EXPECT_EQ(isOlderVersion(QLatin1String(c.current), QLatin1String(c.newest)), c.older) << c.current << " " << c.newest;
}

TEST_F(VersionCheckTest, TheAnswerMustBeAVersionText) {
  struct Case {
    const char* what;
    QJsonObject answer;
    const char* version;  // empty: a failed check
  };
  // Statuses 404 and 500 come with a valid version as their body, so the status itself has to
  // cause the refusal. A trailing line break is removed before the text is judged, since
  // isVersionText refuses it.
  const Case cases[] = {
      {"a newer version", {{"body", "2017.03"}, {"content_type", "text/plain"}}, "2017.03"},
      {"the same version", {{"body", "2017.02"}, {"content_type", "text/plain"}}, "2017.02"},
      {"a line break after it", {{"body", "2017.02\r\n"}, {"content_type", "text/plain"}}, "2017.02"},
      {"an HTML page with status 200", {{"body", "<html><body>2017.03</body></html>"}, {"content_type", "text/html"}}, ""},
      {"an empty file", {{"body", ""}, {"content_type", "text/plain"}}, ""},
      {"status 404", {{"status", 404}, {"body", "2017.03"}}, ""},
      {"status 500", {{"status", 500}, {"body", "2017.03"}}, ""},
      {"more than the cap", {{"body", QString(4000, QLatin1Char('2'))}}, ""},
  };
  for (const Case& c : cases) {
    HttpsStandIn server(certificates(), {{"GET /Wersje/Tocarra.ver", c.answer}});
    ASSERT_TRUE(server.ready()) << server.errors().toStdString();
    const NewestVersion newest = fetchNewestVersion(server.host() + QStringLiteral("/Wersje/Tocarra.ver"), quick());
    EXPECT_EQ(newest.version, QLatin1String(c.version)) << c.what;
    EXPECT_EQ(newest.ok(), *c.version != '\0') << c.what;
    EXPECT_EQ(newest.error.isEmpty(), newest.ok()) << c.what;
    // One request even after a failure: the check does not try again.
    EXPECT_EQ(server.requests().size(), 1) << c.what;
  }
}

TEST_F(VersionCheckTest, NoAnswerInTimeNoTrustedCertificateAndNoHttpsAreFailures) {
  // Nothing listens.
  const QString closed = QStringLiteral("127.0.0.1:%1/Wersje/Tocarra.ver").arg(StandInServer::freePort());
  EXPECT_FALSE(fetchNewestVersion(closed, quick()).ok());

  // A server that keeps silent past the time-out.
  {
    HttpsStandIn silent(certificates(), {{"GET /Wersje/Tocarra.ver", QJsonObject{{"body", "2017.03"}, {"delay", 5}}}});
    ASSERT_TRUE(silent.ready());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(fetchNewestVersion(silent.host() + QStringLiteral("/Wersje/Tocarra.ver"), quick()).ok());
    // Well above the one-second limits, to allow for a slow machine, yet short enough to show that
    // the check did not wait for the late answer.
    EXPECT_LT(clock.elapsed(), 4000);
  }
  // A certificate no trusted authority signed.
  {
    HttpsStandIn untrusted(certificates(), {{"GET /Wersje/Tocarra.ver", QJsonObject{{"body", "2017.03"}}}}, true);
    ASSERT_TRUE(untrusted.ready());
    EXPECT_FALSE(fetchNewestVersion(untrusted.host() + QStringLiteral("/Wersje/Tocarra.ver"), quick()).ok());
  }
  // Plain HTTP is never asked: the address is refused before anything is sent.
  HttpsStandIn server(certificates(), {{"GET /Wersje/Tocarra.ver", QJsonObject{{"body", "2017.03"}}}});
  ASSERT_TRUE(server.ready());
  // The server would answer with a good version, so the scheme is what makes this fail.
  const NewestVersion plain = fetchNewestVersion(QStringLiteral("http://") + server.host() + QStringLiteral("/Wersje/Tocarra.ver"), quick());
  EXPECT_FALSE(plain.ok());
  EXPECT_TRUE(server.requests().isEmpty());
  // Without a scheme the address is reached over HTTPS.
  EXPECT_EQ(fetchNewestVersion(server.host() + QStringLiteral("/Wersje/Tocarra.ver"), quick()).version,
            QStringLiteral("2017.03"));
}

TEST(UpdateAddresses, OnlyHttpsAddressesAreUsed) {
  struct Case {
    const char* address;
    const char* url;
  };
  const Case cases[] = {{"www.brenvik.example/Wersje/Tocarra.ver", "https://www.brenvik.example/Wersje/Tocarra.ver"},
                        {"https://pakiety.example/a.deb", "https://pakiety.example/a.deb"},
                        {"HTTPS://pakiety.example/a.deb", "HTTPS://pakiety.example/a.deb"},
                        {" https://pakiety.example/a.deb ", "https://pakiety.example/a.deb"},
                        {"http://pakiety.example/a.deb", ""},
                        {"ftp://pakiety.example/a.deb", ""},
                        {"file:///etc/passwd", ""},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(httpsAddress(QLatin1String(c.address)), QLatin1String(c.url)) << c.address;
}

}  // namespace
