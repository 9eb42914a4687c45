// An exception that escapes an event handler is logged and shown, and the program goes on.
#include "core/app/Application.h"
#include "core/log/Logging.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

class ThrowingObject : public QObject {
 public:
  int handled = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++handled;
    throw std::runtime_error("nie znaleziono pliku");
  }
};

class ApplicationEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void exceptionInAHandlerIsLoggedShownAndTheLoopGoesOn() {
    TempHome home;
    const QString logPath = home.root() + QStringLiteral("/logs");
    initLogging(logPath, 1, 0);
    MessageBoxRecorder boxes;
    ThrowingObject target;

    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    bool loopWentOn = false;
    QTimer::singleShot(0, [&] { loopWentOn = true; });
    QTRY_VERIFY(loopWentOn);

    QCOMPARE(target.handled, 2);
    QCOMPARE(boxes.boxes().size(), size_t(2));
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("nie znaleziono pliku"));
    QCOMPARE(boxes.boxes()[0].caption, QStringLiteral("Błąd aplikacji!"));
    QVERIFY(readFile(logPath).contains("Application::notify nie znaleziono pliku"));
    initLogging(QString(), 0, 0);
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  ApplicationEventsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Application_test.moc"
