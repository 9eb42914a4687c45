#pragma once

#include <QObject>

#include <memory>

#include <signal.h>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP (a log-out, a shut-down, `systemctl stop`, Ctrl+C or a
// closed terminal) into a request on the event loop of the thread that made the object,
// so that the program ends through its ordinary shut-down instead of dying where it
// stands. The handler itself only writes the signal's number into a pipe.
//
// After the first signal the three are ignored: a log-out sends SIGTERM and SIGHUP at
// once, and a second signal must neither start a second shut-down nor interrupt the one
// that runs (see TerminationSignalsHeld for why an interrupted call matters).
//
// One object at a time; destroying it gives the signals their previous handling back.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Whether an object is installed, i.e. the process ends on these signals by itself.
  static bool isInstalled();
  // The first termination signal received since the object was made; 0 when none, and
  // again once the object is gone.
  static int received();

 signals:
  void requested(int signalNumber);

 private:
  void readPipe();

  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previous_[3] = {};
};

// Holds the termination signals off the calling thread while it lives; one that arrives
// meanwhile is delivered to another thread or when the hold ends. The embedded Firebird
// engine retries a file check for as long as errno says EINTR, and a signal that
// interrupts one of its waits leaves EINTR behind: around an attach or a detach, which
// open the engine's shared files, a signal must not land on the calling thread.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld();
  ~TerminationSignalsHeld();
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace platform
