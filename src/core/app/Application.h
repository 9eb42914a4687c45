#pragma once

#include <QApplication>

// The program's Qt application object. An exception that escapes an event handler is
// logged and shown in the error box, and the program goes on with the next event.
class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
