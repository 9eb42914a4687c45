#pragma once

#include <QApplication>

#include <memory>

namespace platform {
class ScreenFitter;
class TerminationSignals;
}

// The program's Qt application object, with Qt's own texts in Polish. An exception that escapes an event handler is
// logged and shown in the error box, and the program goes on with the next event.
// SIGTERM, SIGINT and SIGHUP close the windows and end the message loop, so the program
// ends through its ordinary shut-down with exit code 0. Every window opens inside the room
// its screen leaves it, whatever the screen's size and the desktop's font.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  ~Application() override;
  bool notify(QObject* receiver, QEvent* event) override;

  // Whether a termination signal asked the program to end; the start routine then does
  // not enter the message loop at all.
  static bool isTerminating();

 private:
  void terminate(int signalNumber);

  std::unique_ptr<platform::TerminationSignals> terminationSignals_;
  std::unique_ptr<platform::ScreenFitter> screenFitter_;
};
