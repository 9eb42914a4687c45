// An exception that escapes an event handler is logged and shown, and the program goes on.
#include "core/app/Application.h"
#include "core/log/Logging.h"

#include "MessageBoxRecorder.h"
#include "TempHome.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <stdexcept>

class ThrowingObject : public QObject {
 public:
  int handled = 0;

 protected:
  bool event(QEvent* e) override {
    // Events of other types go the usual way; only a User event throws, so what Qt itself delivers
    // is not counted.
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

    // Two events, so that the second proves delivery goes on after the first exception.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    bool loopWentOn = false;
    // Posted events and the timer both need the event loop, which QTRY_VERIFY runs until the flag
    // is set.
    QTimer::singleShot(0, [&] { loopWentOn = true; });
    QTRY_VERIFY(loopWentOn);

    QCOMPARE(target.handled, 2);
    QCOMPARE(boxes.boxes().size(), size_t(2));
    QCOMPARE(boxes.boxes()[0].text, QStringLiteral("nie znaleziono pliku"));
    QCOMPARE(boxes.boxes()[0].caption, QStringLiteral("Błąd aplikacji!"));
    // The log line names the place that caught the exception and then its what() text, which is
    // also the text of the box.
    QVERIFY(readFile(logPath).contains("Application::notify nie znaleziono pliku"));
    // Logging is switched off while the home still exists.
    initLogging(QString(), 0, 0);
  }

  // Qt's own file dialog and question box speak Polish in the program's application.
  void qtsOwnDialogsSpeakPolish() {
    QFileDialog files(nullptr, QStringLiteral("Zapisz plik"));
    // A native dialog has no Qt child widgets to read the captions from.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.show();
    QVERIFY(QTest::qWaitForWindowExposed(&files));
    QStringList texts;
    for (const QLabel* label : files.findChildren<QLabel*>()) texts << plain(label->text());
    for (const QAbstractButton* button : files.findChildren<QAbstractButton*>()) texts << plain(button->text());
    for (const char* polish : {"Szukaj w:", "Nazwa pliku:", "Zachowaj", "Anuluj"})
      QVERIFY2(texts.contains(QString::fromUtf8(polish)), qPrintable(texts.join(QStringLiteral(" | "))));
    // Checked as well, so that a dialog with mixed languages fails.
    for (const char* english : {"Look in:", "File name:", "Save", "Cancel"})
      QVERIFY2(!texts.contains(QString::fromUtf8(english)), english);
    files.reject();

    QMessageBox question(QMessageBox::Question, QStringLiteral("Pytanie"), QStringLiteral("Usunąć?"),
                         QMessageBox::Yes | QMessageBox::No);
    question.show();
    QCOMPARE(plain(question.button(QMessageBox::Yes)->text()), QStringLiteral("Tak"));
    QCOMPARE(plain(question.button(QMessageBox::No)->text()), QStringLiteral("Nie"));
    question.reject();
  }

 private:
  // A caption without its shortcut mark.
  static QString plain(QString text) { return text.remove(QLatin1Char('&')); }
};

// Written out in place of QTEST_MAIN, because the test needs the program's own Application class,
// which catches the exceptions and provides the Polish texts. The offscreen platform has to be
// chosen before that object is made, since Qt reads the variable while constructing it.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  ApplicationEventsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "Application_test.moc"
