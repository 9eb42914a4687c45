// The update panel of the settings tab against an HTTPS stand-in with a test CA: the version
// check of the first press, the start-up check, and the package that a later press fetches,
// checks and saves. The page is grabbed before and after a check.

#include "HttpsStandIn.h"
#include "MainWindowFixture.h"
#include "SigningKeys.h"
#include "TestCertificates.h"

#include "core/config/Editions.h"
#include "core/messages/Messages.h"
#include "online/update/UpdateSource.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TlsTrust.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <deque>

namespace {

// The service edition whose version file lies on the stand-in.
class StandInConfiguration final : public ConfigurationTocarra {
 public:
  // "2017.02" is the version the tests treat as installed: an answer of "2017.03" is newer and
  // "2017.02" is the same.
  StandInConfiguration(const QString& programPath, QString versionFile)
      : ConfigurationTocarra(2, QStringLiteral("2017.02"), programPath), versionFile_(std::move(versionFile)) {}
  QString getVersionFileAddress() const override { return versionFile_; }

 private:
  QString versionFile_;
};

// Takes the place of the desktop's file manager and browser: records the folders and the
// web addresses it is asked to open.
class DesktopRecorder : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by the name given as a string, so the slot must stay a slot called open,
  // and the class needs Q_OBJECT. Just the schemes "file" and "http" are taken over; an address of
  // another scheme would still go to the desktop.
  DesktopRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
  }
  // The handlers are registered for the whole process and point to this object, so they have to go
  // with it.
  ~DesktopRecorder() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  }
  QStringList folders;
  QStringList addresses;

 public slots:
  void open(const QUrl& url) {
    if (url.isLocalFile())
      folders << url.toLocalFile();
    else
      addresses << url.toString();
  }
};

const QString kVersionPath = QStringLiteral("GET /Wersje/Tocarra.ver");
const QString kPackagePath = QStringLiteral("GET /pakiety/tocarra_2017.03_amd64.deb");
const QString kSignaturePath = QStringLiteral("GET /pakiety/tocarra_2017.03_amd64.deb.sig");

class SettingsPageUpdateTest : public MainWindowFixture {
 protected:
  // Made once and shared by all tests of the suite, as each set takes runs of openssl. The tests
  // use them without changing them.
  static void SetUpTestSuite() {
    certificates = new TestCertificates();
    keys = new SigningKeys();
  }
  static void TearDownTestSuite() {
    delete keys;
    delete certificates;
  }

  void SetUp() override {
    MainWindowFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test works with missing
    // certificates or keys.
    ASSERT_TRUE(certificates->ok() && keys->ok()) << "openssl could not make the certificates or keys";
    platform::setTrustedCaFile(certificates->caFile());
    // Makes the program believe it is online whatever the state of the machine's network.
    platform::setNetworkConnectionOverride(true);
    // The package is signed with a key made for the tests, so the key built into the program has
    // to give way to it.
    setPinnedMakerKeyOverride(keys->makerPublicKey());
    // The user's download folder lies in the test's home.
    oldHome_ = qgetenv("HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.root().toUtf8());
    // The configuration folder moves too, because Qt looks there for a user-dirs file that could
    // name another download folder. Without one the folder is Downloads under HOME, as downloads()
    // expects.
    qputenv("XDG_CONFIG_HOME", (home.root() + QStringLiteral("/config")).toUtf8());
    // Questions are answered from the list, then "yes"; every box is recorded.
    setMessageBoxPresenter([this](const MessageBoxRequest& request) {
      shown.push_back(request);
      // A box with a single OK button does not use up an answer, so answers lists the replies to
      // real questions alone.
      if (request.buttons == MessageBoxRequest::Buttons::Ok) return MessageBoxRequest::Answer::Ok;
      if (answers.empty()) return MessageBoxRequest::Answer::Yes;
      const MessageBoxRequest::Answer answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  void TearDown() override {
    // The windows go before the presenter, the key and the trusted CA are put back, since they
    // were built to work with those.
    windows.clear();
    setMessageBoxPresenter({});
    setPinnedMakerKeyOverride(std::nullopt);
    platform::setTrustedCaFile(QString());
    platform::setNetworkConnectionOverride(std::nullopt);
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    MainWindowFixture::TearDown();
  }

  // A window whose version file is the stand-in's (or an address nothing answers);
  // withSource gives the INI file the stand-in's package and the test maker's fingerprint.
  TFormMain& start(const HttpsStandIn* server, bool withSource = false, bool checkAtStart = false) {
    makeServices();
    const QString versionFile = server ? server->host() + QStringLiteral("/Wersje/Tocarra.ver")
                                       : QStringLiteral("127.0.0.1:%1/Wersje/Tocarra.ver").arg(StandInServer::freePort());
    // Set after makeServices and before init, so that this configuration is the one the window
    // receives. Earlier windows hold a plain pointer to the one replaced here, which is why the
    // tests clear windows before they start another.
    configuration.reset(new StandInConfiguration(home.root() + QStringLiteral("/bin/tocarra"), versionFile));
    if (withSource && server) {
      const QString section = QStringLiteral("Aktualizacja");
      ini->setString(section, QStringLiteral("AdresPakietu"), server->url(QStringLiteral("/pakiety/tocarra_2017.03_amd64.deb")));
      ini->setString(section, QStringLiteral("AdresPodpisu"),
                     server->url(QStringLiteral("/pakiety/tocarra_2017.03_amd64.deb.sig")));
      ini->setString(section, QStringLiteral("Podpisujacy"), keys->makerFingerprint());
    }
    // The window reads this while it starts, so it has to be in the INI file before
    // initializeProgram.
    ini->setBool(QStringLiteral("Admin"), QStringLiteral("Aktualizacja"), checkAtStart);
    windows.push_back(std::make_unique<TFormMain>());
    TFormMain& window = *windows.back();
    window.init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print,
                nullptr);
    window.initializeProgram();
    return window;
  }
  template <class T = QWidget>
  T* find(const char* name) {
    // Looks in the newest window and gives null, without a report, when the name or the type does
    // not match.
    return windows.back()->findChild<T*>(QLatin1String(name));
  }
  QPushButton* updateButton() { return find<QPushButton>("pnlAktualizuj"); }
  QString downloads() const { return home.root() + QStringLiteral("/Downloads/"); }
  // The sum binds tighter than the comparison, so each request adds 1 when its method and path
  // equal the text and 0 when they do not. The count covers the whole life of the server, across
  // several windows and presses.
  int requestsTo(const HttpsStandIn& server, const QString& methodAndPath) const {
    int count = 0;
    for (const QJsonObject& request : server.requests())
      count += request.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                       request.value(QStringLiteral("path")).toString() ==
                   methodAndPath;
    return count;
  }
  // The package and the maker's signature of it, as the stand-in serves them.
  QJsonObject packageScenario(const QByteArray& signature) {
    QByteArray content;
    // Gives about 600 KB in which no two lines are alike, so a lost, repeated or swapped piece
    // would show when the saved file is compared with this one.
    for (int i = 0; i < 30000; ++i) content += "wersja 2017.03 " + QByteArray::number(i) + '\n';
    package = home.root() + QStringLiteral("/serwer/tocarra_2017.03_amd64.deb");
    QDir().mkpath(home.root() + QStringLiteral("/serwer"));
    writeFile(package, content);
    const QString signatureFile = home.root() + QStringLiteral("/serwer/podpis.sig");
    // A null array, which is what {} makes, asks for the real signature; other bytes are served as
    // they are. The package must already be written, because the signature is made from the file.
    writeFile(signatureFile, signature.isNull() ? keys->signByMaker(package) : signature);
    return {{kVersionPath, QJsonObject{{"body", "2017.03"}, {"content_type", "text/plain"}}},
            {kPackagePath, QJsonObject{{"body_file", package}}},
            {kSignaturePath, QJsonObject{{"body_file", signatureFile}}}};
  }
  // The page grabbed when TOCARRA_SCREENSHOTS names a folder.
  void grab(const QString& name, const QSize& size) {
    TFormMain& window = *windows.back();
    window.resize(size);
    window.show();
    pages(window)->setCurrentIndex(TFormMain::PageUstawienia);
    QApplication::processEvents();
    QWidget* sheet = pages(window)->widget(TFormMain::PageUstawienia);
    // These checks run also when no picture is saved. A window whose contents need more room than
    // asked for would not keep the size, and the two below find a page that is larger than the
    // place it has.
    EXPECT_EQ(window.size(), size) << name.toStdString();
    EXPECT_LE(sheet->minimumSizeHint().width(), sheet->width()) << name.toStdString();
    EXPECT_LE(sheet->minimumSizeHint().height(), sheet->height()) << name.toStdString();
    const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
    if (!folder.isEmpty())
      window.grab().save(QStringLiteral("%1/%2_%3x%4.png").arg(folder, name).arg(size.width()).arg(size.height()));
  }

  static TestCertificates* certificates;
  static SigningKeys* keys;
  std::vector<MessageBoxRequest> shown;
  // Taken from the front, one for each question. Once the list is empty, the answer is "yes".
  std::deque<MessageBoxRequest::Answer> answers;
  QString package;

 private:
  QByteArray oldHome_, oldConfig_;
};

TestCertificates* SettingsPageUpdateTest::certificates = nullptr;
SigningKeys* SettingsPageUpdateTest::keys = nullptr;

TEST_F(SettingsPageUpdateTest, TheFirstPressComparesTheVersionFileWithThisVersion) {
  struct Case {
    const char* what;
    QJsonObject answer;
    const char* newest;   // empty: no answer, message 6
    const char* caption;
  };
  const Case cases[] = {
      {"a newer version", {{"body", "2017.03"}}, "2017.03", "Aktualizuj"},
      {"this version", {{"body", "2017.02"}}, "2017.02", "Przeinstaluj"},
      {"this version and a line break", {{"body", "2017.02\n"}}, "2017.02", "Przeinstaluj"},
      {"an HTML page", {{"body", "<html><body>Strona główna</body></html>"}, {"content_type", "text/html"}}, "",
       "Sprawdź wersję"},
      {"status 404", {{"status", 404}, {"body", "2017.03"}}, "", "Sprawdź wersję"},
  };
  for (const Case& c : cases) {
    // A new server for each case starts with no recorded requests, so the count further down
    // belongs to this case alone.
    HttpsStandIn server(*certificates, {{kVersionPath, c.answer}});
    ASSERT_TRUE(server.ready()) << server.errors().toStdString();
    start(&server);
    shown.clear();
    updateButton()->click();
    // The installed version is shown even when the server gave no usable answer.
    EXPECT_EQ(find<QLineEdit>("edtCurrentVersion")->text(), QStringLiteral("2017.02")) << c.what;
    EXPECT_EQ(find<QLineEdit>("edtNewestVersion")->text(), QLatin1String(c.newest)) << c.what;
    EXPECT_EQ(updateButton()->text(), QString::fromUtf8(c.caption)) << c.what;
    const bool answered = *c.newest != '\0';
    if (answered) {
      // Compared through std::string, since == on two char pointers would compare addresses and
      // not the text.
      if (c.caption == std::string("Aktualizuj")) grab(QStringLiteral("settings_no_source"), QSize(1024, 700));
      // No package source: the button rests and the label names the version on the site.
      EXPECT_TRUE(shown.empty()) << c.what;
      // There is a version to show but nothing to fetch, so a further press would have no use.
      EXPECT_FALSE(updateButton()->isEnabled()) << c.what;
      EXPECT_TRUE(find<QLabel>("lblInfoAktualizacja")->text().contains(QLatin1String(c.newest))) << c.what;
      EXPECT_FALSE(find("lblInfoLink")->isHidden()) << c.what;
    } else {
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].text, getMessage(6).text) << c.what;
      // Nothing changed, so the next press asks the server again.
      EXPECT_TRUE(updateButton()->isEnabled()) << c.what;
      updateButton()->click();
      // One request from each of the two presses.
      EXPECT_EQ(requestsTo(server, kVersionPath), 2) << c.what;
    }
    windows.clear();
    // Removes what this window stored, so that the next case does not start with its values.
    QFile::remove(configuration->getIniPath());
  }

  // A server that does not listen.
  start(nullptr);
  shown.clear();
  updateButton()->click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, getMessage(6).text);
  EXPECT_TRUE(find<QLineEdit>("edtNewestVersion")->text().isEmpty());
}

TEST_F(SettingsPageUpdateTest, TheStartUpCheckAsksOnlyWhenAPackageCanBeHad) {
  HttpsStandIn server(*certificates, packageScenario({}));
  ASSERT_TRUE(server.ready()) << server.errors().toStdString();
  // No package source: the newer version is shown and nothing is asked.
  start(&server, false, true);
  // No button was pressed: the check runs inside start and its answer is already there when start
  // returns.
  EXPECT_EQ(find<QLineEdit>("edtNewestVersion")->text(), QStringLiteral("2017.03"));
  EXPECT_EQ(updateButton()->text(), QStringLiteral("Aktualizuj"));
  EXPECT_TRUE(shown.empty());
  windows.clear();

  // With a source the newer version is offered at once; "no" fetches nothing.
  answers = {MessageBoxRequest::Answer::No};
  start(&server, true, true);
  // The question is the only box, so "no" is taken without a further message.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, QStringLiteral("Aktualizacja"));
  EXPECT_EQ(shown[0].buttons, MessageBoxRequest::Buttons::YesNo);
  // "zamknięty" means closed. The question must not say that the program will be closed, because
  // it stays open during the update.
  EXPECT_FALSE(shown[0].text.contains(QStringLiteral("zamknięty")));
  // The server is the one of the first window too, so neither start has fetched the package.
  EXPECT_EQ(requestsTo(server, kPackagePath), 0);
  EXPECT_TRUE(updateButton()->isEnabled());
  windows.clear();

  // Up to date: no question, also with a source.
  shown.clear();
  HttpsStandIn current(*certificates, {{kVersionPath, QJsonObject{{"body", "2017.02"}}}});
  ASSERT_TRUE(current.ready());
  start(&current, true, true);
  EXPECT_EQ(updateButton()->text(), QStringLiteral("Przeinstaluj"));
  EXPECT_TRUE(shown.empty());
}

TEST_F(SettingsPageUpdateTest, ASignedPackageIsSavedForTheUserToInstallAndTheProgramStaysOpen) {
  HttpsStandIn server(*certificates, packageScenario({}));
  ASSERT_TRUE(server.ready()) << server.errors().toStdString();
  DesktopRecorder desktop;
  start(&server, true);
  grab(QStringLiteral("settings_before_check"), QSize(1280, 800));
  grab(QStringLiteral("settings_before_check"), QSize(1024, 700));
  updateButton()->click();
  // The next press downloads only from this state, so the test stops here if the version check did
  // not get this far.
  ASSERT_EQ(updateButton()->text(), QStringLiteral("Aktualizuj"));
  grab(QStringLiteral("settings_after_check"), QSize(1280, 800));
  grab(QStringLiteral("settings_after_check"), QSize(1024, 700));

  // Yes to the download; the backup fails here (no backup service), and yes goes on.
  shown.clear();
  updateButton()->click();
  // The question, the warning about the backup and the closing message. answers is empty, so both
  // questions get "yes".
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, QStringLiteral("Czy chcesz pobrać najnowszą wersję programu?"));
  EXPECT_TRUE(shown[1].text.startsWith(QStringLiteral("Nie udało się wykonać kopii zapasowej danych.")));
  const QString saved = downloads() + QStringLiteral("tocarra_2017.03_amd64.deb");
  EXPECT_EQ(shown[2].icon, MessageBoxRequest::Icon::Information);
  EXPECT_TRUE(shown[2].text.contains(saved)) << shown[2].text.toStdString();
  EXPECT_TRUE(shown[2].text.contains(QStringLiteral("sudo apt install")));
  EXPECT_EQ(readFile(saved), readFile(package));
  // downloads() ends with a slash and the folder handed to the desktop does not, so the last
  // character is dropped.
  EXPECT_EQ(desktop.folders, QStringList{downloads().chopped(1)});
  // Neither the package nor its signature is left in the temporary folder.
  EXPECT_TRUE(QDir(configuration->getTempFolder()).entryList(QDir::Files).isEmpty());
  // The bar is gone, the labels back, and the window is still there.
  EXPECT_TRUE(find("ProgressBar1")->isHidden());
  EXPECT_FALSE(find("lblInfoAktualizacja")->isHidden());
  EXPECT_TRUE(windows.back()->isVisible());

  // "No" after the failed backup is honoured: nothing more is fetched.
  shown.clear();
  answers = {MessageBoxRequest::Answer::Yes, MessageBoxRequest::Answer::No};
  updateButton()->click();
  // The question and the backup warning; a third box would mean that the update went on.
  EXPECT_EQ(shown.size(), 2u);
  // Still the one request of the first download, as the server counts through the whole test.
  EXPECT_EQ(requestsTo(server, kPackagePath), 1);
}

TEST_F(SettingsPageUpdateTest, APackageSignedByAnotherKeyIsDeletedAndTheUserTold) {
  // The bytes served are plain text and no signature at all, so the check has to fail whichever
  // key is pinned.
  HttpsStandIn server(*certificates, packageScenario(QByteArray("nie podpis")));
  ASSERT_TRUE(server.ready()) << server.errors().toStdString();
  DesktopRecorder desktop;
  start(&server, true);
  updateButton()->click();
  // Drops what the version check may have shown, so that the last box belongs to the download.
  shown.clear();
  updateButton()->click();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().icon, MessageBoxRequest::Icon::Error);
  EXPECT_TRUE(shown.back().text.contains(QStringLiteral("weryfikacji podpisu")));
  // The package was fetched, so the refusal came from checking it and not from an earlier step.
  EXPECT_EQ(requestsTo(server, kPackagePath), 1);
  // Holds when the download folder was never made and also when it exists without files.
  EXPECT_FALSE(QDir(downloads()).exists() && !QDir(downloads()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(configuration->getTempFolder()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(desktop.folders.isEmpty());
  EXPECT_TRUE(logText().contains(QStringLiteral("TFormMain::pnlAktualizujClick")));
}

TEST_F(SettingsPageUpdateTest, TheLinkOpensTheMakersSite) {
  start(nullptr);
  // Takes over the desktop after the window has started, so the list holds what the click opened.
  DesktopRecorder desktop;
  QTest::mouseClick(find("lblInfoLink"), Qt::LeftButton);
  EXPECT_EQ(desktop.addresses, QStringList{QStringLiteral("http://www.brenvik.example")});
}

}  // namespace

#include "SettingsPageUpdate_test.moc"
