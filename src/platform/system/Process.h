#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct ProcessResult {
  bool started = false;   // the program could be started
  bool finished = false;  // it ended by itself within the time-out
  bool crashed = false;   // it ended by a signal
  int exitCode = -1;      // valid when finished and not crashed
  QString error;          // why it did not start or did not finish
  QByteArray output;      // what it wrote to its standard output
  QByteArray errorOutput; // what it wrote to its standard error

  bool succeeded() const { return finished && !crashed && exitCode == 0; }
};

// Runs a program with an argument list (never through a shell) and waits for it at most
// timeoutMs (negative: without limit). A program still running at the time-out is killed
// so that it cannot go on writing files nobody waits for. Safe on any thread.
ProcessResult runProcess(const QString& program, const QStringList& arguments, int timeoutMs);

}  // namespace platform
