/*
 * Carries a termination signal from its handler to the event loop through a pipe. onSignal records
 * the first signal and writes its number as one byte; the notifier then wakes the loop, and
 * readPipe emits requested outside the handler. The pipe and the first signal are shared at file
 * level because a handler has no object to reach. TerminationSignalsHeld works apart from this,
 * through the calling thread's signal mask.
 */
#include "platform/system/TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe between the handler and the event loop; -1 while no object is installed.
std::atomic<int> writeEnd{-1};
int readEnd = -1;
std::atomic<int> firstSignal{0};

sigset_t terminationSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kSignals) sigaddset(&set, s);
  return set;
}

// Async-signal-safe only: sigaction, write and errno.
void onSignal(int signalNumber) {
  const int savedErrno = errno;
  int expected = 0;
  // Only the change from 0 succeeds, so when two threads get signals at the same moment, one goes
  // on and the other does nothing.
  if (firstSignal.compare_exchange_strong(expected, signalNumber)) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int s : kSignals) sigaction(s, &ignore, nullptr);
    const int fd = writeEnd.load();
    if (fd >= 0) {
      const unsigned char number = static_cast<unsigned char>(signalNumber);
      [[maybe_unused]] const ssize_t written = write(fd, &number, 1);
    }
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (writeEnd.load() >= 0) throw std::logic_error("TerminationSignals is installed already");
  int fds[2];
  // Non-blocking ends let the loop in readPipe stop at an empty pipe and keep the handler from
  // ever waiting.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("TerminationSignals: no pipe");
  readEnd = fds[0];
  writeEnd.store(fds[1]);
  firstSignal.store(0);
  notifier_ = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

  struct sigaction action = {};
  action.sa_handler = onSignal;
  // Calls that can be restarted are; the rest (poll, waits) see EINTR as always.
  action.sa_flags = SA_RESTART;
  // Keeps the other two signals from interrupting the handler on its own thread.
  action.sa_mask = terminationSet();
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
  // The old handling returns before the pipe goes, and the notifier goes before the descriptor it
  // watches is closed.
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  notifier_.reset();
  const int fd = writeEnd.exchange(-1);
  close(fd);
  close(readEnd);
  readEnd = -1;
  firstSignal.store(0);  // nothing asks the process to end any longer
}

bool TerminationSignals::isInstalled() { return writeEnd.load() >= 0; }

int TerminationSignals::received() { return firstSignal.load(); }

void TerminationSignals::readPipe() {
  unsigned char number = 0;
  while (read(readEnd, &number, 1) == 1) emit requested(number);
}

TerminationSignalsHeld::TerminationSignalsHeld() {
  const sigset_t set = terminationSet();
  pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

// Restores the saved mask instead of unblocking the three, so an inner hold does not end an outer
// one.
TerminationSignalsHeld::~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace platform
