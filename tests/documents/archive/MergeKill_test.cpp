// The invoice of merged goods-release notes and the notes' deletion are one unit of work:
// a process killed (SIGKILL) at any moment of the save leaves either the invoice with the
// notes gone, or the notes with no invoice, never both and never half of either.

#include "DocumentsFixture.h"
#include "MergeScenario.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <random>

namespace {

constexpr int kNotes = 30;
constexpr int kLines = 20;
constexpr int kRounds = 20;
const QString kInvoice = QStringLiteral("1/03/2017");

class MergeKillTest : public DatedDocumentsFixture {
 protected:
  // The notes stored again, and no invoice, in one commit.
  void freshNotes() {
    const auto run = [this](const QString& sql, const QVariantList& params) { module->MainDatabase.execute(sql, params); };
    for (const char* table : {"WYST_POZYCJE", "LUMENO", "POZYCJE_ZBIORCZE", "ZBIORCZE"})
      run(QStringLiteral("DELETE FROM ") + QLatin1String(table), {});
    merge_scenario::storeNotes(run, kNotes, kLines, 1);
    ASSERT_TRUE(DataAccessI::commitDatabase(0));
  }
  // Waits for the child's next line, at most until the deadline.
  static QString lineOf(QProcess& child, const QDeadlineTimer& deadline) {
    while (!child.canReadLine() && !deadline.hasExpired() && child.state() == QProcess::Running)
      child.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    return QString::fromLatin1(child.readLine()).trimmed();
  }
};

TEST_F(MergeKillTest, AKillDuringTheMergeLeavesTheInvoiceWithoutItsNotesOrTheNotesWithoutTheInvoice) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  SCOPED_TRACE(testing::Message() << "random seed " << seed);
  const QString programFolder = home.home().root() + QStringLiteral("/program/");
  qint64 saveMs = 0;
  int merged = 0;
  int untouched = 0;
  for (int round = 0; round <= kRounds; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    freshNotes();
    // The embedded engine lets one process at a time hold the database file.
    module.reset();
    QProcess child;
    child.start(QStringLiteral(MERGE_KILL_CHILD), {programFolder, QString::number(kNotes), QString::number(kLines)});
    ASSERT_TRUE(child.waitForStarted(30000));
    const QDeadlineTimer deadline(60000);
    ASSERT_EQ(lineOf(child, deadline), QStringLiteral("ready")) << child.readAllStandardError().toStdString();
    if (round == 0) {
      // The first save goes to its end and tells how long a save takes; the kills that
      // follow fall at a random moment of such a save (or just after it).
      const QString done = lineOf(child, deadline);
      ASSERT_TRUE(done.startsWith(QStringLiteral("saved "))) << done.toStdString();
      saveMs = std::max<qint64>(1, done.mid(6).toLongLong());
      child.waitForFinished(int(deadline.remainingTime()));
    } else {
      QThread::msleep(std::uniform_int_distribution<qint64>(0, saveMs * 3 / 2)(random));
      ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
      ASSERT_TRUE(child.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime()))));
    }
    makeModule();
    ASSERT_TRUE(connectDatabaseFromIni());
    const int invoice = count(QStringLiteral("LUMENO WHERE NR_LUMENO = ?"), {kInvoice});
    const int invoiceItems = count(QStringLiteral("WYST_POZYCJE WHERE NR_LUMENO = ?"), {kInvoice});
    const int notes = count(QStringLiteral("ZBIORCZE"));
    const int noteItems = count(QStringLiteral("POZYCJE_ZBIORCZE"));
    const bool whole = invoice == 1 && invoiceItems == kLines && notes == 0 && noteItems == 0;
    const bool before = invoice == 0 && invoiceItems == 0 && notes == kNotes && noteItems == kNotes * kLines;
    EXPECT_TRUE(whole || before) << "invoice " << invoice << " with " << invoiceItems << " items, " << notes
                                 << " notes with " << noteItems << " items";
    if (round > 0) (whole ? merged : untouched) += 1;
  }
  // How the kills fell, for the reader of the log.
  std::printf("a save took %lld ms; after %d kills: %d invoices whole, %d sets of notes untouched\n",
              static_cast<long long>(saveMs), kRounds, merged, untouched);
}

}  // namespace
