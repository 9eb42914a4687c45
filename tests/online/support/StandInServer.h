#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A stand-in server for a test: a script of this folder run by the system's Python on
// 127.0.0.1, on the port it is given (a free one by default). It is ready once it prints "READY"; it is stopped
// by its pid (SIGTERM, then SIGKILL) when the object goes.
class StandInServer {
 public:
  StandInServer(const QString& script, const QStringList& arguments, quint16 port = 0);
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  bool ready() const { return ready_; }
  quint16 port() const { return port_; }
  // What the server wrote to its error output (for a failing test's message).
  QString errors();
  void stop();

  // The full path of a script of this folder.
  static QString scriptPath(const QString& name);
  // A port nothing listens on at the moment of the call.
  static quint16 freePort();

 private:
  QProcess process_;
  quint16 port_ = 0;
  bool ready_ = false;
};
