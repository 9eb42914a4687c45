#include "platform/system/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

using platform::TerminationSignals;
using platform::TerminationSignalsHeld;

namespace {

void processEventsFor(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the event loop until done() holds; a loaded machine may take its time.
template <class Condition>
bool processEventsUntil(Condition done) {
  QDeadlineTimer deadline(60000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

sighandler_t handlerOf(int signalNumber) {
  struct sigaction now = {};
  sigaction(signalNumber, nullptr, &now);
  return now.sa_handler;
}

bool isPending(int signalNumber) {
  sigset_t pending;
  sigpending(&pending);
  return sigismember(&pending, signalNumber) == 1;
}

struct Case {
  int first;
  int second;
};

class TerminationSignalsTest : public ::testing::TestWithParam<Case> {};

// Each signal reaches the event loop once; a second one (a log-out sends SIGTERM and
// SIGHUP together) neither ends the process nor asks again.
TEST_P(TerminationSignalsTest, TheFirstSignalIsOneRequestAndTheNextIsIgnored) {
  std::vector<int> requests;
  {
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::requested, [&](int s) { requests.push_back(s); });
    EXPECT_TRUE(TerminationSignals::isInstalled());
    EXPECT_EQ(TerminationSignals::received(), 0);
    ::kill(::getpid(), GetParam().first);
    ASSERT_TRUE(processEventsUntil([&] { return !requests.empty(); }));
    // From the first signal on the three are ignored, so the kernel drops the second at once.
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(handlerOf(s), SIG_IGN) << s;
    ::kill(::getpid(), GetParam().second);
    processEventsFor(200);  // a second request, were there one, would show by now
    EXPECT_EQ(requests, std::vector<int>{GetParam().first});
    EXPECT_EQ(TerminationSignals::received(), GetParam().first);
  }
  // Gone: the handling the signals had before is back.
  EXPECT_FALSE(TerminationSignals::isInstalled());
  for (const int s : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(handlerOf(s), SIG_DFL) << s;
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::Values(Case{SIGTERM, SIGHUP}, Case{SIGINT, SIGINT}, Case{SIGHUP, SIGTERM}));

// A signal for a thread that holds them waits until the hold ends, then arrives.
TEST(TerminationSignalsHeld, ASignalWaitsUntilTheHoldEnds) {
  TerminationSignals termination;
  int requested = 0;
  QObject::connect(&termination, &TerminationSignals::requested, [&](int s) { requested = s; });
  {
    const TerminationSignalsHeld held;
    pthread_kill(pthread_self(), SIGTERM);
    EXPECT_TRUE(isPending(SIGTERM));
    EXPECT_EQ(TerminationSignals::received(), 0);
  }
  EXPECT_FALSE(isPending(SIGTERM));
  EXPECT_TRUE(processEventsUntil([&] { return requested != 0; }));
  EXPECT_EQ(requested, SIGTERM);
}

}  // namespace
