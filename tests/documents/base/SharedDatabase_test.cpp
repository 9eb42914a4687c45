// Two programs on one business database of the Firebird server, as two workstations of a
// shop: each saves invoices under the number its scheme proposes and deletes some of them,
// at the same time. Afterwards no number was offered for replacement, no save failed, the
// counter stands above every stored number and the stock is what the stored invoices leave.

#include "StoredScheme.h"
#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

constexpr int kRounds = 60;
constexpr double kStockAtStart = 1000;

// What one program's last line tells.
struct Outcome {
  int saved = -1, deleted = -1, failed = -1, asked = -1;
};

Outcome outcomeOf(const QByteArray& output) {
  const QRegularExpression line(QStringLiteral("saved (\\d+) deleted (\\d+) failed (\\d+) asked (\\d+)"));
  const QRegularExpressionMatch m = line.match(QString::fromUtf8(output));
  if (!m.hasMatch()) return {};
  return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
}

void prepare(platform::Connection& db) {
  const StoredScheme scheme = storedScheme(QStringLiteral("MIES"), QStringLiteral("#N/#MM/#YYYY"), true);
  db.execute(scheme.sql, scheme.values);
  db.execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, WIDOCZNY, USUNIETY) "
                            "VALUES ('SERWIS', 'MIES', 'Serwis', 1, 0)"));
  db.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('ZGODA', 'Zgoda', 1, 0)"));
  for (const char* ware : {"W1|Śruba M6", "W2|Kabel zasilający"}) {
    const QStringList parts = QString::fromUtf8(ware).split(QLatin1Char('|'));
    db.execute(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, MAGAZYN, MINIMUM, ZESTAW, NETTO, BRUTTO, VAT, JM) "
                              "VALUES (?, ?, ?, 0, 1, 10, 12.3, '23', 'szt.')"),
               {parts[0], parts[1], kStockAtStart});
  }
  db.defaultTransaction().commit();
}

TEST(SharedDatabase, TwoProgramsSavingAndDeletingAtOnceKeepTheNumbersAndTheStock) {
  if (platform::Connection::isEmbeddedName(TestDatabaseHome::server() + QStringLiteral(":x")))
    GTEST_SKIP() << "two programs share a database through a server only";
  TestDatabaseHome databases;
  const QString file = databases.filePath(QStringLiteral("Lumeno.fdb"));
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/db/Lumeno.fdb"), file));
  QFile::setPermissions(file, QFileDevice::Permissions(0x6666));
  {
    auto db = databases.openDatabase(QStringLiteral("Lumeno.fdb"));
    prepare(*db);
    db->close();
  }

  const auto start = [&file](QProcess& program, int rounds) {
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tocarra_shared_database_worker"),
                  {TestDatabaseHome::server(), file, QString::number(rounds)});
  };
  {
    // The program has opened the database once before (its first start makes the lists'
    // indexes), as in a shop that adds a second workstation.
    QProcess first;
    start(first, 0);
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
  }
  std::array<QProcess, 2> programs;
  for (QProcess& program : programs) start(program, kRounds);
  QDeadlineTimer deadline(240000);
  for (QProcess& program : programs) {
    ASSERT_TRUE(program.waitForStarted(10000));
    const bool ended = program.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())));
    if (!ended) program.kill();
    ASSERT_TRUE(ended);
  }

  int stored = 0;
  for (QProcess& program : programs) {
    const QByteArray errors = program.readAllStandardError();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    const Outcome o = outcomeOf(program.readAllStandardOutput());
    // Every save went through, and nobody was asked to replace the other's invoice.
    EXPECT_EQ(o.saved, kRounds) << errors.toStdString();
    EXPECT_EQ(o.failed, 0) << errors.toStdString();
    EXPECT_EQ(o.asked, 0) << errors.toStdString();
    EXPECT_EQ(o.deleted, kRounds / 3);
    stored += o.saved - o.deleted;
  }

  auto db = databases.openDatabase(QStringLiteral("Lumeno.fdb"));
  int highest = 0;
  int count = 0;
  {
    platform::Statement numbers(*db);
    numbers.prepare(QStringLiteral("SELECT NR_LUMENO FROM LUMENO"));
    numbers.open();
    platform::Row row;
    while (numbers.fetch(row)) {
      const QString number = row[0].toString();
      ++count;
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)/03/2017$")).match(number);
      ASSERT_TRUE(m.hasMatch()) << number.toStdString();
      highest = std::max(highest, m.captured(1).toInt());
    }
  }
  EXPECT_EQ(count, stored);
  // The next invoice gets a number no stored one has.
  EXPECT_GT(db->selectValue(QStringLiteral("SELECT AKTUALNY_NUMER FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(),
            highest);
  // Each ware's stock is what it started with less what the stored invoices hold.
  for (const char* ware : {"W1", "W2"}) {
    const double left =
        db->selectValue(QStringLiteral("SELECT MAGAZYN FROM TOWARY WHERE IDENT = ?"), {QString::fromLatin1(ware)}).toDouble();
    const double sold = db->selectValue(QStringLiteral("SELECT COALESCE(SUM(p.ILOSC), 0) FROM WYST_POZYCJE p "
                                                       "JOIN TOWARY t ON UPPER(t.NAZWA) = UPPER(p.NAZWA) WHERE t.IDENT = ?"),
                                        {QString::fromLatin1(ware)})
                            .toDouble();
    EXPECT_EQ(left, kStockAtStart - sold) << ware;
  }
  db->close();
}

}  // namespace
