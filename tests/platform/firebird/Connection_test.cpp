#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/text/Cp1250.h"

#include "platform/system/TerminationSignals.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <firebird/Interface.h>
#include <ibase.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ „cytat” – €");
}

class CharsetTest : public ::testing::TestWithParam<DatabaseCharset> {};

// Texts travel as Windows-1250 bytes: both a WIN1250 database and one of character set
// NONE made by the Windows program must give back exactly what was written.
TEST_P(CharsetTest, PolishTextRoundTripsThroughParametersAndStoresWindows1250Bytes) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("text.fdb"), GetParam());
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(60), OPIS BLOB SUB_TYPE TEXT)"));
  db->defaultTransaction().commit();
  db->execute(QStringLiteral("INSERT INTO T (ID, NAZWA, OPIS) VALUES (?, ?, ?)"), {1, kPolish, kPolish});
  db->defaultTransaction().commit();
  db->close();

  auto again = home.openDatabase(QStringLiteral("text.fdb"));
  EXPECT_EQ(again->selectValue(QStringLiteral("SELECT NAZWA FROM T WHERE ID = 1")).toString(), kPolish);
  EXPECT_EQ(again->selectValue(QStringLiteral("SELECT OPIS FROM T WHERE ID = 1")).toString(), kPolish);
  // One byte a letter, as the Windows program stores it.
  EXPECT_EQ(again->selectValue(QStringLiteral("SELECT OCTET_LENGTH(NAZWA) FROM T")).toLongLong(),
            toCp1250(kPolish).size());
  // A parameter compares against the stored bytes.
  EXPECT_EQ(again->selectValue(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAZWA = ?"), {kPolish}).toLongLong(), 1);
}

INSTANTIATE_TEST_SUITE_P(Databases, CharsetTest, ::testing::Values(DatabaseCharset::Win1250, DatabaseCharset::None));

TEST(Connection, Win1250DatabaseUppercasesPolishLetters) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("upper.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (NAZWA VARCHAR(20))"));
  db->defaultTransaction().commit();
  db->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {QStringLiteral("zażółć")});
  EXPECT_EQ(db->selectValue(QStringLiteral("SELECT UPPER(NAZWA) FROM T")).toString(), QStringLiteral("ZAŻÓŁĆ"));
}

TEST(Connection, ValuesOfEveryTypeRoundTrip) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("types.fdb"));
  db->execute(QStringLiteral(
      "CREATE TABLE T (S SMALLINT, I INTEGER, B BIGINT, N NUMERIC(18,4), D DOUBLE PRECISION, "
      "DT DATE, TS TIMESTAMP, C CHAR(3), PIC BLOB)"));
  db->defaultTransaction().commit();
  QByteArray picture;
  for (int i = 0; i < 70000; ++i) picture.append(char(i % 256));
  const QDateTime ts(QDate(2017, 12, 18), QTime(13, 45, 7, 250));
  db->execute(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {-5, 123456, Q_INT64_C(9000000000), 1234.5678, 0.1, QDate(1899, 12, 31), ts, QStringLiteral("ab"), picture});
  Statement st(*db);
  st.prepare(QStringLiteral("SELECT * FROM T"));
  st.open();
  Row row;
  ASSERT_TRUE(st.fetch(row));
  EXPECT_EQ(row[0].toInt(), -5);
  EXPECT_EQ(row[1].toInt(), 123456);
  EXPECT_EQ(row[2].toLongLong(), Q_INT64_C(9000000000));
  EXPECT_DOUBLE_EQ(row[3].toDouble(), 1234.5678);
  EXPECT_DOUBLE_EQ(row[4].toDouble(), 0.1);
  EXPECT_EQ(row[5].toDate(), QDate(1899, 12, 31));
  EXPECT_EQ(row[6].toDateTime(), ts);
  EXPECT_EQ(row[7].toString(), QStringLiteral("ab "));
  EXPECT_EQ(row[8].toByteArray(), picture);
}

TEST(Connection, NullParameterAndTooLongTextAreHandled) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("null.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (A VARCHAR(3))"));
  db->defaultTransaction().commit();
  db->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {QVariant()});
  EXPECT_FALSE(db->selectValue(QStringLiteral("SELECT A FROM T")).isValid());
  EXPECT_THROW(db->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {QStringLiteral("abcd")}), DatabaseError);
  EXPECT_THROW(db->execute(QStringLiteral("INSERT INTO T VALUES (?)"), {}), DatabaseError);
}

TEST(Connection, CommitRetainingKeepsRowsAndRollbackRetainingUndoesOnlyLaterOnes) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("retain.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
  db->defaultTransaction().commit();
  Transaction& t = db->defaultTransaction();
  db->execute(QStringLiteral("INSERT INTO T VALUES (10)"));
  t.commitRetaining();
  EXPECT_TRUE(t.isActive());
  db->execute(QStringLiteral("INSERT INTO T VALUES (20)"));
  t.rollbackRetaining();
  EXPECT_TRUE(t.isActive());
  db->execute(QStringLiteral("INSERT INTO T VALUES (30)"));
  t.rollback();
  EXPECT_EQ(db->selectValue(QStringLiteral("SELECT LIST(ID) FROM T")).toString(), QStringLiteral("10"));
}

TEST(Connection, ExplicitTransactionRollsBackWhenDroppedAndCommitsOnRequest) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("explicit.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
  db->defaultTransaction().commit();
  {
    auto unit = db->newTransaction();
    db->execute(QStringLiteral("INSERT INTO T VALUES (1)"), {}, unit.get());
  }
  {
    auto unit = db->newTransaction();
    db->execute(QStringLiteral("INSERT INTO T VALUES (2)"), {}, unit.get());
    unit->commit();
  }
  EXPECT_EQ(db->selectValue(QStringLiteral("SELECT LIST(ID) FROM T")).toString(), QStringLiteral("2"));
}

TEST(Connection, MissingFileAndUnknownServerFailWithAnError) {
  TestDatabaseHome home;
  Connection c;
  c.setDatabaseName(QStringLiteral("localhost:") + home.filePath(QStringLiteral("missing.fdb")));
  EXPECT_THROW(c.open(), DatabaseError);
  EXPECT_FALSE(c.isOpen());
  Connection remote;
  remote.setDatabaseName(QStringLiteral("127.0.0.1/1:") + home.filePath(QStringLiteral("x.fdb")));
  EXPECT_THROW(remote.open(), DatabaseError);
}

TEST(Connection, LocalhostInAnyCaseMeansTheEmbeddedEngine) {
  EXPECT_TRUE(Connection::isEmbeddedName(QStringLiteral("LocalHost:/a/b.fdb")));
  EXPECT_TRUE(Connection::isEmbeddedName(QStringLiteral("/a/b.fdb")));
  EXPECT_FALSE(Connection::isEmbeddedName(QStringLiteral("serwer:/a/b.fdb")));
  EXPECT_EQ(Connection::attachTarget(QStringLiteral("localhost:/a/b.fdb")), QStringLiteral("/a/b.fdb"));
  EXPECT_EQ(Connection::attachTarget(QStringLiteral("host/3051:/a/b.fdb")), QStringLiteral("host/3051:/a/b.fdb"));
}

namespace {

// Runs work on a thread of its own and waits for it. The engine fault it guards against is
// an endless loop, which no test can interrupt: past the deadline the test process ends.
void mustFinishWithin(int seconds, const std::function<void()>& work, const char* what) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([work, done] {
    try {
      work();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  }).detach();
  if (finished.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
    std::fprintf(stderr, "%s did not return within %d s\n", what, seconds);
    std::_Exit(1);
  }
  finished.get();
}

}  // namespace

// A signal that interrupted the event loop leaves errno at EINTR; the embedded engine
// loops on that value while it opens its shared files. Attach and detach must not care.
TEST(Connection, AttachAndDetachReturnThoughAnInterruptedCallLeftEintrBehind) {
  TestDatabaseHome home;
  home.createDatabase(QStringLiteral("eintr.fdb"))->close();
  mustFinishWithin(120, [&] {
    Connection c;
    c.setDatabaseName(home.databaseName(QStringLiteral("eintr.fdb")));
    c.setPassword(TestDatabaseHome::serverPassword());
    errno = EINTR;
    c.open();
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).toInt(), 1);
    errno = EINTR;
    c.close();
    EXPECT_FALSE(c.isOpen());
  }, "attach or detach");
}

namespace {

// A shut-down callback that only counts the library's requests for consent to a shut-down
// on a signal; it consents, so any refusal comes from the program's own callback.
std::atomic<int> signalShutdownRequests{0};

int countSignalShutdownRequests(const int reason, const int mask, void*) {
  if (reason == fb_shutrsn_signal && mask == fb_shut_confirmation) ++signalShutdownRequests;
  return 0;
}

sighandler_t terminationHandler() {
  struct sigaction current = {};
  sigaction(SIGTERM, nullptr, &current);
  return current.sa_handler;
}

}  // namespace

// The client library has a SIGTERM handler of its own whose thread runs fb_shutdown for
// the signal, which would shut every connection down. A process that ends on the signal
// by itself refuses that shut-down: its own then finds the connection working and commits.
TEST(Connection, TheLibrarysSignalShutdownIsRefusedWhenTheProcessEndsOnSignalsByItself) {
  // The program's order: its own handling first, then the library, which puts its handler
  // in front of it at its first use. A library set up earlier in this process (all tests in
  // one process) keeps its handler behind the program's and never sees the signal.
  if (terminationHandler() != SIG_DFL) GTEST_SKIP() << "the client library was set up earlier in this process";
  TestDatabaseHome home;
  TerminationSignals terminationSignals;
  const sighandler_t ownHandler = terminationHandler();
  auto db = home.createDatabase(QStringLiteral("signal.fdb"));
  ASSERT_NE(terminationHandler(), ownHandler) << "the library has no handler of its own on SIGTERM";
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
  db->defaultTransaction().commit();

  ISC_STATUS_ARRAY status{};
  fb_shutdown_callback(status, countSignalShutdownRequests, fb_shut_confirmation, nullptr);
  // What the library's thread does on the signal, called here so the answer can be seen.
  EXPECT_NE(fb_shutdown(0, fb_shutrsn_signal), 0);  // 0: shut down
  signalShutdownRequests = 0;

  // A real signal reaches the process's own handling: waited for with a generous deadline,
  // a loaded machine may take its time.
  int requested = 0;
  QObject::connect(&terminationSignals, &TerminationSignals::requested, [&](int s) { requested = s; });
  ::kill(::getpid(), SIGTERM);
  QDeadlineTimer deadline(60000);
  while (requested == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(requested, SIGTERM);
  // The library's handler ran with the process's: its thread now asks for the shut-down.
  // That thread can also be gone: the library starts it before it publishes the semaphore
  // the thread waits on, and a thread that runs first ends at once (the library then never
  // acts on a signal). So its question is waited for, not required. When it asks, the
  // program's answer follows at once on the same thread: a consent would shut the library
  // down under the checks below.
  QDeadlineTimer asked(10000);
  while (signalShutdownRequests == 0 && !asked.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_LE(signalShutdownRequests, 1);
  std::fprintf(stderr, "the library's thread %s\n", signalShutdownRequests == 1 ? "asked to shut down" : "did not ask");

  // Nothing shut down: the connection commits and detaches, and a new one opens.
  db->execute(QStringLiteral("INSERT INTO T VALUES (7)"));
  mustFinishWithin(120, [&] { db->close(); }, "the commit and detach after the signal");
  EXPECT_EQ(home.openDatabase(QStringLiteral("signal.fdb"))->selectValue(QStringLiteral("SELECT ID FROM T")).toInt(), 7);
}
