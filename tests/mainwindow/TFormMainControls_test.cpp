// The started main window over the shipped database: every button and menu entry is
// enabled as the window starts, and pressing it runs its handler. Buttons and entries run
// their operations by name; a handler renamed or registered under a typo would leave its
// control disabled or doing nothing while every other test passes.

#include "MainWindowRecordsFixture.h"
#include "RecordingBackup.h"

#include "core/config/Editions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <set>

namespace {

// The service edition whose version file lies on this machine, on a port nobody listens on.
class LocalConfiguration final : public ConfigurationTocarra {
 public:
  explicit LocalConfiguration(const QString& programPath)
      : ConfigurationTocarra(2, QStringLiteral("2017.2"), programPath) {}
  QString getVersionFileAddress() const override { return QStringLiteral("https://127.0.0.1:1/Tocarra.ver"); }
};

// Takes the desktop's place: the web pages, mail addresses and files it is asked to open
// are counted, none is opened.
class DesktopStandIn : public QObject {
  Q_OBJECT

 public:
  DesktopStandIn() {
    for (const QString& scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  ~DesktopStandIn() override {
    for (const QString& scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  int opened = 0;

 public slots:
  void open(const QUrl&) { ++opened; }

 private:
  inline static const QStringList kSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                           QStringLiteral("file")};
};

// Closes every modal window and popup menu that opens while it lives (a timer of its own
// looks every 10 ms), and names what it closed.
class WindowCloser : public QObject {
 public:
  WindowCloser() {
    connect(&timer_, &QTimer::timeout, this, [this] { closeOpen(); });
    timer_.start(10);
  }
  QStringList closed;

  void closeOpen() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      closed << popup->objectName();
      popup->close();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      closed << modal->objectName();
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    }
  }

 private:
  QTimer timer_;
};

// What a control of the window is pressed through.
struct Pressable {
  QString name;
  QWidget* page = nullptr;  // the main page that holds it; null on the toolbar
  QPointer<QAbstractButton> button;
  QPointer<QAction> entry;
  bool enabled() const { return button ? button->isEnabled() : entry && entry->isEnabled(); }
};

class TFormMainControlsTest : public MainWindowRecordsFixture {
 protected:
  void SetUp() override {
    MainWindowRecordsFixture::SetUp();
    // The rates are asked of this machine, where nobody answers.
    ini->setString(QStringLiteral("Kursy"), QStringLiteral("StronaNBP"), QStringLiteral("https://127.0.0.1:1"));
    ini->setString(QStringLiteral("Kursy"), QStringLiteral("StronaECB"), QStringLiteral("https://127.0.0.1:1"));
    // Every question is answered no: nothing is deleted, replaced or sent.
    answer = MessageBoxRequest::Answer::No;
    local.reset(new LocalConfiguration(home.home().root() + QStringLiteral("/program/tocarra")));
  }

  // The window started as the program starts it, with the backup service.
  TFormMain& startWindow() {
    window = std::make_unique<TFormMain>();
    window->init(local.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), nullptr, &print, &backup);
    window->initializeProgram();
    return *window;
  }

  // The buttons and the list menus' entries of the window, by name; the page controls' own
  // scroll buttons are no controls of the window.
  std::vector<Pressable> pressables() const {
    std::vector<Pressable> all;
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("ZakladkaMain"));
    const auto pageOf = [pages](QObject* object) -> QWidget* {
      for (; object; object = object->parent())
        for (int page = 0; page < pages->count(); ++page)
          if (object == pages->widget(page)) return pages->widget(page);
      return nullptr;
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) continue;
      if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")) ||
          qobject_cast<QTabBar*>(button->parent()))
        continue;
      all.push_back({button->objectName(), pageOf(button), button, nullptr});
    }
    for (QMenu* menu : window->findChildren<QMenu*>())
      for (QAction* entry : menu->actions())
        if (!entry->isSeparator() && !entry->objectName().isEmpty())
          all.push_back({entry->objectName(), pageOf(menu), nullptr, entry});
    return all;
  }

  // Shows the page as the user picks it, presses the control and closes what it opened.
  void press(const Pressable& control) {
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("ZakladkaMain"));
    if (control.page && pages->currentWidget() != control.page) pages->setCurrentWidget(control.page);
    QApplication::processEvents();
    const QWidgetList before = QApplication::topLevelWidgets();
    if (control.button)
      control.button->click();
    else if (control.entry)
      control.entry->trigger();
    QApplication::processEvents();
    closer.closeOpen();
    // Windows that stay open beside the main window (the calculator) are closed too.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != window.get() && top->isVisible() && !before.contains(top)) top->close();
  }

  // The log's lines that tell of a name run without its handler.
  QStringList namesWithoutHandler() const {
    QStringList names;
    const QString mark = QStringLiteral("no handler for ");
    for (const QString& line : logLines())
      if (const qsizetype at = line.indexOf(mark); at >= 0) names << line.mid(at + mark.size());
    return names;
  }

  ReleasePtr<IConfiguration> local;
  RecordingBackup backup;
  DesktopStandIn desktop;
  WindowCloser closer;
};

// Disabled at start, as their window keeps them: the version test's buttons have no
// operation; the cloud folders are chosen only while their archive is ticked.
const std::set<QString> kDisabledAtStart{"btnStartVersionTest", "btnStopVersionTest", "btnPathArchiwizacjaDropbox",
                                         "btnPathArchiwizacjaGoogle"};

// Not pressed here: they end the run (the exit, the repair and the reset of the settings
// page, each tested with its page).
const std::set<QString> kEndTheRun{"btnWyjscie", "btnRepairDatabase", "btnClearProgram"};

TEST_F(TFormMainControlsTest, EveryButtonAndMenuEntryIsEnabledAtStartAndRunsItsHandler) {
  startWindow();
  std::vector<Pressable> controls = pressables();
  ASSERT_FALSE(controls.empty());
  for (const Pressable& control : controls)
    EXPECT_EQ(control.enabled(), !kDisabledAtStart.count(control.name)) << control.name.toStdString();
  EXPECT_EQ(namesWithoutHandler(), QStringList()) << "after the start";

  // A menu made when its button is pressed (the accounting notes') is pressed in its turn.
  std::set<QString> pressed;
  while (!controls.empty()) {
    for (const Pressable& control : controls) {
      pressed.insert(control.name);
      if (kDisabledAtStart.count(control.name) || kEndTheRun.count(control.name)) continue;
      if (!control.button && !control.entry) continue;  // a window the press closed took it with it
      clearLog();
      press(control);
      EXPECT_EQ(namesWithoutHandler(), QStringList()) << control.name.toStdString();
    }
    std::vector<Pressable> later;
    for (const Pressable& control : pressables())
      if (!pressed.count(control.name)) later.push_back(control);
    controls = later;
  }
  // The toolbar, a page's button, a list menu's entry and the accounting notes' menu were among them.
  for (const char* name : {"btnMainNotes", "btnLumenoPDelete", "PopupBasicDuplikat", "nowa1"})
    EXPECT_TRUE(pressed.count(QLatin1String(name))) << name;
  // The web links went to the desktop, which opened nothing.
  EXPECT_GE(desktop.opened, 2);
}

}  // namespace

#include "TFormMainControls_test.moc"
