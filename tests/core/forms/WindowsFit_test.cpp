// The program's small windows as the user meets them, from the toolbar (INFO, KALKULACJE,
// BAZA DANYCH), at the start (greeting, cloud notice, announcements) and from the pages'
// buttons (a new document's question, the folder chooser): on each screen the program is
// looked at on, inside the screen and with no text cut. With TOCARRA_SCREENSHOTS set, each
// is saved there.

#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/forms/IDatabaseLogin.h"
#include "core/forms/TFormAbout.h"
#include "core/forms/TFormAnnouncement.h"
#include "core/forms/TFormCalculate.h"
#include "core/forms/TFormCloadInfo.h"
#include "core/forms/TFormDatabaseLogin.h"
#include "core/forms/TFormGreetings.h"
#include "core/forms/TFormNewDocument.h"
#include "core/forms/TFormSelectDirectory.h"
#include "core/log/Logging.h"

#include "TempHome.h"
#include "WindowFit.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// Gives the login window fixed texts to lay out. The test only shows the window and presses
// nothing, so the answers to the host check and the connect have no bearing on the result.
class StandInLogin final : public IDatabaseLogin {
 public:
  void release() override {}
  QString getServerName() const override { return QStringLiteral("localhost"); }
  // A long path with a blank in it, so the window is measured with more text than a short path
  // would give.
  QString getDatabasePath() const override { return QStringLiteral("/home/jan/.local/share/Brenvik/Tocarra Zevra/db/Lumeno.fdb"); }
  QString getDefaultDatabasePath() const override { return getDatabasePath(); }
  QString getDatabaseFileName() const override { return QStringLiteral("Lumeno.fdb"); }
  bool isHostReachable(const QString&) const override { return true; }
  bool connectDatabase(const QString&, const QString&) override { return false; }
};

}  // namespace

class WindowsFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { initLogging(home.root() + QStringLiteral("/logs"), 1, 0); }

  // Builds, shows and examines the windows one after another. The table holds factories and not
  // finished windows, so each window exists only during its own turn and is destroyed before the
  // next is made.
  void everySmallWindowFitsEachScreen() {
    auto configuration = newConfiguration(2, QStringLiteral("2017.02"), home.root() + QStringLiteral("/bin/tocarra"));
    // The login, the configuration, the answer and the folder are captured by reference in the
    // factories below. They have to be declared before the table and outlive each window made from
    // it.
    StandInLogin login;
    int answer = 0;
    QString folder;
    // The name identifies the window for lookOnScreens. The announcement form is listed twice,
    // with 0 and 1, and so needs two names to stay apart.
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
        {"TFormAbout",
         [&] { return std::make_unique<TFormAbout>(nullptr, *configuration, getLogging(), QStringLiteral("jan@example.pl")); }},
        {"TFormCalculate", [] { return std::make_unique<TFormCalculate>(); }},
        {"TFormDatabaseLogin", [&] { return std::make_unique<TFormDatabaseLogin>(nullptr, login); }},
        {"TFormGreetings", [&] { return std::make_unique<TFormGreetings>(nullptr, *configuration); }},
        {"TFormCloadInfo", [] { return std::make_unique<TFormCloadInfo>(nullptr, QStringLiteral("Tocarra Zevra")); }},
        {"TFormAnnouncement-0", [] { return std::make_unique<TFormAnnouncement>(nullptr, 0); }},
        {"TFormAnnouncement-1", [] { return std::make_unique<TFormAnnouncement>(nullptr, 1); }},
        {"TFormNewDocument", [&] { return std::make_unique<TFormNewDocument>(nullptr, 3, false, answer); }},
        {"TFormSelectDirectory",
         [&] { return std::make_unique<TFormSelectDirectory>(nullptr, home.root(), home.root(), folder); }},
    };
    for (const auto& [name, make] : windows) {
      std::unique_ptr<QWidget> window = make();
      // Shown with show() and not run as a modal dialog, so control comes straight back and the
      // window can be examined without anyone answering it.
      window->show();
      const QStringList faults = lookOnScreens(window.get(), QString::fromLatin1(name));
      // The faults of one window are reported together, one to a line. QVERIFY2 leaves the test on
      // failure, so windows later in the table are not looked at in that run.
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
  }

 private:
  TempHome home;
};

QTEST_MAIN(WindowsFitTest)
#include "WindowsFit_test.moc"
