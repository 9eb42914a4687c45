// The splash, About, what's-new and cloud-instructions windows.

#include "core/config/Editions.h"
#include "core/forms/TFormAbout.h"
#include "core/forms/TFormCloadInfo.h"
#include "core/forms/TFormGreetings.h"
#include "core/forms/TFormSplashScreen.h"
#include "core/log/Logging.h"

#include "Controls.h"
#include "ModalAnswerer.h"
#include "TempHome.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrl>

// Takes the place of the desktop's browser: records the addresses it is asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // QDesktopServices keeps one handler per scheme for the whole process, so while a recorder lives
  // every http address opened through it lands here and no browser starts. Qt finds the slot by
  // the name given as text, which is why openUrl must stay a slot that takes a single QUrl.
  UrlRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
  }
  // Gives the http scheme back to the desktop. Two recorders alive at once would share the one
  // registration, so each test keeps just one, in its own scope.
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
  QStringList urls;

 public slots:
  // Keeps the order of arrival and any repeats, so a test can compare the whole list with the
  // clicks it made.
  void openUrl(const QUrl& url) { urls << url.toString(); }
};

// Builds each window directly or through its show function and reaches the controls by name, so
// renaming a control breaks these tests. The first number given to a window or to newConfiguration
// picks the edition, which decides titles, pictures and sizes.
class ProductWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before the other slots; the windows below are handed getLogging(), so
  // logging has to be set up first.
  void initTestCase() { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }

  void splashShowsTheEditionsPictureAndFillsTheGaugeInFiveSteps() {
    TFormSplashScreen splash(nullptr, 2);
    // A child counts as visible only once its window is shown, so the picture checks below need
    // this call.
    splash.show();
    QCOMPARE(splash.windowTitle(), QStringLiteral("Tocarra Zevra"));
    const char* pictures[] = {"imgVindelZevra", "imgTocarraZevra", "imgMarquell", "imgPelindor", "SplashImage"};
    // Exactly one of the five pictures may show. The name is wrapped in QByteArray so that the
    // characters are compared and not the pointers.
    for (const char* name : pictures)
      QCOMPARE(child<QLabel>(&splash, name)->isVisible(), QByteArray(name) == "imgTocarraZevra");
    auto* gauge = child<QProgressBar>(&splash, "ProgressBar");
    QCOMPARE(splash.size(), QSize(480, 514));
    QCOMPARE(gauge->geometry(), QRect(410, 0, 70, 70));
    QCOMPARE(gauge->value(), 0);
    // Each step adds one, from 0 to 5, and the fifth has to reach the maximum. Adding a start-up
    // step therefore means raising the gauge's range too.
    for (int step = 1; step <= 5; ++step) {
      splash.stepProgress();
      QCOMPARE(gauge->value(), step);
    }
    QCOMPARE(gauge->value(), gauge->maximum());
  }

  void splashOfThePremiumEditionIsLarger() {
    // Never shown: the size, the gauge's position and the title must already be right when the
    // constructor returns.
    TFormSplashScreen splash(nullptr, 3);
    QCOMPARE(splash.size(), QSize(640, 480));
    QCOMPARE(child<QProgressBar>(&splash, "ProgressBar")->pos(), QPoint(500, 5));
    QCOMPARE(splash.windowTitle(), QStringLiteral("Marquell"));
    TFormSplashScreen other(nullptr, 0);
    // Edition 0 is shown because its check asks for visibility, which the premium one above does
    // without.
    other.show();
    QCOMPARE(other.windowTitle(), QStringLiteral("Lumeno Zevra"));
    QVERIFY(child<QLabel>(&other, "SplashImage")->isVisible());
  }

  void aboutShowsTheProductAndOpensItsPages() {
    auto configuration = newConfiguration(2, QStringLiteral("2017.02"), QStringLiteral("/opt/tocarra/tocarra"));
    // Has to be registered before the first click, or the address would go to the real browser.
    UrlRecorder browser;
    TFormAbout form(nullptr, *configuration, getLogging(), QStringLiteral("jan@example.pl"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(child<QLabel>(&form, "lblName")->text(), QStringLiteral("Tocarra Zevra"));
    QCOMPARE(child<QLabel>(&form, "lblWersja")->text(), QStringLiteral("wer. 2017.02"));
    QCOMPARE(child<QLabel>(&form, "lblPage")->text(), configuration->getWebSite());
    QCOMPARE(child<QLabel>(&form, "lblZgloszenie")->text(), QStringLiteral("wyślij zgłoszenie błedu"));
    // The shipped postal codes are credited as their licence asks.
    const QString credits = child<QLabel>(&form, "lblCredits")->text();
    QVERIFY(credits.contains(QStringLiteral("GeoNames (www.geonames.org)")));
    QVERIFY(credits.contains(QStringLiteral("CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/)")));
    form.show();
    // With the variable set, the run leaves a picture of the window in that folder for a person to
    // look at; no check depends on it.
    if (!qEnvironmentVariableIsEmpty("TOCARRA_GRAB_DIR"))
      form.grab().save(qEnvironmentVariable("TOCARRA_GRAB_DIR") + QStringLiteral("/about.png"));
    // The page label and the logo both lead to the web site, so its address is expected twice,
    // followed by the contact page.
    QTest::mouseClick(child<QLabel>(&form, "lblPage"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(&form, "logo"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(&form, "lblContactPage"), Qt::LeftButton);
    QCOMPARE(browser.urls, QStringList({"http://" + configuration->getWebSite(), "http://" + configuration->getWebSite(),
                                        "http://" + configuration->getContactPage()}));
  }

  void aboutReportEntryIsDisabledUntilTheReportDialogExists() {
    auto configuration = newConfiguration(2, QStringLiteral("2017.02"), QStringLiteral("/opt/tocarra/tocarra"));
    {
      // With no opener registered, both the report label and its picture are disabled. This half
      // relies on no earlier test leaving an opener behind.
      TFormAbout form(nullptr, *configuration, getLogging(), QString());
      QVERIFY(!child<QLabel>(&form, "lblZgloszenie")->isEnabled());
      QVERIFY(!child<QLabel>(&form, "imgZgloszenie")->isEnabled());
    }
    // A starting value that no call would pass, so that an opener never called can be told from
    // one called with an empty address.
    QString replyAddress = QStringLiteral("unset");
    // The opener is static and so holds for every About window; it is set before the next form is
    // built.
    TFormAbout::setSuggestionsOpener(
        [&](QWidget*, IConfiguration&, ILogging&, const QString& email) { replyAddress = email; });
    {
      TFormAbout form(nullptr, *configuration, getLogging(), QStringLiteral("jan@example.pl"));
      form.show();
      QTest::mouseClick(child<QLabel>(&form, "lblZgloszenie"), Qt::LeftButton);
    }
    // The lambda refers to a local of this test, so it must be removed before the test returns.
    TFormAbout::setSuggestionsOpener({});
    QCOMPARE(replyAddress, QStringLiteral("jan@example.pl"));
  }

  void aboutClosesWithOkAndEscape() {
    auto configuration = newConfiguration(2, QStringLiteral("2017.02"), QStringLiteral("/opt/tocarra/tocarra"));
    for (bool escape : {false, true}) {
      // Created before the window is shown, because showFormAbout blocks and the answerer's timer
      // ticks inside that wait. Each round needs a new one, since an answerer handles one dialog
      // by default.
      ModalAnswerer<TFormAbout> answer([escape](TFormAbout* form) {
        if (escape)
          QTest::keyClick(form, Qt::Key_Escape);
        else
          QTest::mouseClick(child<QPushButton>(form, "btnOK"), Qt::LeftButton);
      });
      showFormAbout(nullptr, *configuration, getLogging(), QString());
      // Tells a window closed by the key or button from one the answerer closed after its two
      // seconds, which would leave the count at 0.
      QCOMPARE(answer.answered(), 1);
    }
  }

  void greetingsCaptionAndText() {
    auto configuration = newConfiguration(0, QStringLiteral("2017.02"), QStringLiteral("/opt/lumeno/lumeno"));
    // Built without the show function, so the test can inspect and click it without blocking.
    TFormGreetings form(nullptr, *configuration);
    QCOMPARE(form.windowTitle(), QStringLiteral("Lumeno Zevra wer. 2017.02 -  co nowego w programie:"));
    QCOMPARE(child<QLabel>(&form, "lblCoNowego")->text(), configuration->getWhatsNewText());
    QCOMPARE(child<QLabel>(&form, "Image1")->toolTip(), QStringLiteral("Nasza strona w internecie"));
    UrlRecorder browser;
    form.show();
    QTest::mouseClick(child<QLabel>(&form, "Image1"), Qt::LeftButton);
    QCOMPARE(browser.urls, QStringList({"http://" + configuration->getWebSite()}));

    // Edition 2 has no news text, yet its window still opens, with an empty label.
    auto service = newConfiguration(2, QStringLiteral("2017.02"), QStringLiteral("/opt/tocarra/tocarra"));
    // A failed QCOMPARE returns from the lambda only, before the click; the answerer then closes
    // the window so that the show call can return.
    ModalAnswerer<TFormGreetings> answer([](TFormGreetings* window) {
      QCOMPARE(child<QLabel>(window, "lblCoNowego")->text(), QString());
      QTest::mouseClick(child<QPushButton>(window, "btnOK"), Qt::LeftButton);
    });
    showFormGreetings(nullptr, *service);
    QCOMPARE(answer.answered(), 1);
  }

  void cloudInstructionsNameTheProductAndOpenTheProvidersPages() {
    UrlRecorder browser;
    TFormCloadInfo form(nullptr, QStringLiteral("Tocarra Zevra"));
    QCOMPARE(child<QLabel>(&form, "lblName")->text(), QStringLiteral("Tocarra Zevra"));
    QCOMPARE(child<QLabel>(&form, "lblWersja")->text(), QStringLiteral("Konfiguracja danych w chumurze"));
    QCOMPARE(child<QLabel>(&form, "lblDropbox3")->text(), QStringLiteral("3. W programie Tocarra Zevra zaznacz opcję Dropbox"));
    QCOMPARE(child<QLabel>(&form, "lblGoogle4")->text(),
             QStringLiteral("4. W programie Tocarra Zevra zaznacz opcję Google Drive"));
    form.show();
    // The order of these names must match the order of the addresses expected below.
    for (const char* link : {"lblMainDropbox", "lblInstalDropbox", "lblCreateGoogleAccount", "lblOpenGoogleDrive"})
      QTest::mouseClick(child<QLabel>(&form, link), Qt::LeftButton);
    // The expected addresses come from CloudPages itself, so this checks which label opens which
    // page, not the addresses.
    const CloudPages pages;
    QCOMPARE(browser.urls, QStringList({"http://" + pages.dropboxHome, "http://" + pages.dropboxInstall,
                                        "http://" + pages.googleSignUp, "http://" + pages.googleDrive}));
  }

 private:
  // A member, so the folder exists before initTestCase puts the logs in it and lasts until the
  // last test is done.
  TempHome home;
};

QTEST_MAIN(ProductWindowsTest)
#include "ProductWindows_test.moc"
