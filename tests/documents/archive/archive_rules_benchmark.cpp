// Prints how long the archive's rules take on a large archive:
//   archive_rules_benchmark      (ARCHIVE_DOCUMENTS, default 100000; ARCHIVE_PAID_ROWS, default 1000)
// - one sales invoice of 2 items deleted (refusal checks, items, header, one unit) with the
//   counter stepped back, among that many stored invoices of which the current month holds
//   2000; its raw floor is the bare statements of the same work: the three refusal look-ups,
//   the two deletes, the month's numbers read for the counter, the counter written, commit;
// - the paid mark written on that many invoices (every mark changes), beside the bare
//   updates of the same rows in one transaction.
// The figure, the floor measured in the same run and their ratio are printed; nothing here
// passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"

#include "core/app/Weakmethods.h"
#include "documents/archive/ArchivePaidFlags.h"
#include "documents/archive/ArchiveDeletion.h"
#include "documents/archive/ArchiveTabs.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "records/numbering/Numeration.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int kCurrentMonth = 2000;

QString number(int n, const QDate& date) {
  return QStringLiteral("%1/%2/%3").arg(n).arg(date.month(), 2, 10, QLatin1Char('0')).arg(date.year());
}

// The invoices: the last kCurrentMonth of them in the current month, the others a hundred a
// day before it; each with two item rows.
QStringList fillInvoices(platform::Connection& db, int count, const QDate& today) {
  auto unit = db.newTransaction();
  platform::Statement head(db, unit.get());
  head.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, "
                              "BRUTTO, POZOSTALO, WPLACONO_KP, ZAPLACONA) VALUES (?, 'S', 'K', 0, ?, 100, 100, 0, 1)"));
  platform::Statement item(db, unit.get());
  item.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC) VALUES (?, ?, 'Śruba', 2)"));
  QStringList current;
  const QDate monthStart(today.year(), today.month(), 1);
  for (int i = 0; i < count; ++i) {
    const bool inMonth = i >= count - kCurrentMonth;
    const int n = inMonth ? i - (count - kCurrentMonth) + 1 : i + 1;
    const QDate date = inMonth ? monthStart : monthStart.addDays(-1 - (count - kCurrentMonth - i) / 100);
    // Earlier months carry a numbering of their own; the prefix keeps them apart.
    const QString nr = inMonth ? number(n, date) : QStringLiteral("A") + number(n, date);
    head.execute({nr, date});
    item.execute({nr, 1});
    item.execute({nr, 2});
    if (inMonth) current << nr;
  }
  unit->commit();
  db.execute(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = ? WHERE ID_NUMERACJI = 'N'"),
             {current.size() + 1});
  return current;
}

// The bare work of one deletion with its counter.
void rawDeletion(platform::Connection& db, const QString& nr, const QDate& today) {
  auto unit = db.newTransaction();
  auto exists = [&](const char* sql) {
    platform::Statement st(db, unit.get());
    st.prepare(QString::fromLatin1(sql));
    st.open({nr});
    platform::Row row;
    return st.fetch(row);
  };
  exists("SELECT 1 FROM LUMENO_KORYG WHERE NR_LUMENO = ?");
  exists("SELECT 1 FROM KP WHERE FAKTURA = ?");
  exists("SELECT 1 FROM LUMENO_NOTY WHERE NR_LUMENO = ?");
  db.execute(QStringLiteral("DELETE FROM WYST_POZYCJE WHERE NR_LUMENO = ?"), {nr}, unit.get());
  db.execute(QStringLiteral("DELETE FROM LUMENO WHERE NR_LUMENO = ?"), {nr}, unit.get());
  platform::Statement used(db, unit.get());
  used.prepare(QStringLiteral("SELECT NR_LUMENO FROM LUMENO WHERE DATA_WYST >= ? AND DATA_WYST < ? AND ID_SPRZEDAWCY "
                              "IN (SELECT IDENT FROM SPRZEDAWCY WHERE ID_NUMERACJI = 'N')"));
  const QDate monthStart(today.year(), today.month(), 1);
  used.open({monthStart, monthStart.addMonths(1)});
  int highest = 0;
  for (platform::Row row; used.fetch(row);) highest = std::max(highest, row.at(0).toString().section(u'/', 0, 0).toInt());
  used.closeCursor();
  db.execute(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = ? WHERE ID_NUMERACJI = 'N'"), {highest + 1}, unit.get());
  unit->commit();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int documents = benchmarkSize("ARCHIVE_DOCUMENTS", 100000);
  const int paidRows = std::min(benchmarkSize("ARCHIVE_PAID_ROWS", 1000), kCurrentMonth / 2);
  const QDate today(2017, 3, 20);
  setCurrentDateTime(QDateTime(today, QTime(10, 0)));

  BenchmarkProgram program;
  QStringList current;
  {
    const auto business = program.openBusiness();
    business->execute(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('N', '#N/#MM/#YYYY', 1)"));
    business->execute(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, WIDOCZNY, USUNIETY) "
                                     "VALUES ('S', 'N', 'Serwis', 1, 0)"));
    business->execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('K', 'Klient', 1, 0)"));
    current = fillInvoices(*business, documents, today);
    business->close();
  }
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "archive_rules_benchmark: the database cannot be opened\n");
    return 1;
  }
  std::printf("%d stored invoices, %d in the current month\n", documents, int(current.size()));
  printFloorHeading("archive rules");

  // Deletions from the end of the month: each frees the last number, so the counter steps back.
  const int rounds = 5;
  double program_ = std::numeric_limits<double>::max();
  double floor = std::numeric_limits<double>::max();
  for (int r = 0; r < rounds; ++r) {
    const QString mine = current.takeLast();
    program_ = std::min(program_, milliseconds([&] { deleteArchivedDocuments(archivetab::Basic, {mine}); }));
    const QString raw = current.takeLast();
    floor = std::min(floor, milliseconds([&] { rawDeletion(module.MainDatabase, raw, today); }));
  }
  printAgainstFloor("invoice deleted, counter stepped back", program_, floor);
  // Its parts: the refusal checks and the counter alone.
  const QString kept = current.last();
  std::printf("%-58s %9.2f ms\n", "  of which the refusal checks",
              bestMilliseconds(rounds, [&] { deletionRefusal(archivetab::Basic, kept); }));
  std::printf("%-58s %9.2f ms\n", "  of which the counter stepped back (nothing freed)",
              bestMilliseconds(rounds, [&] { Numeration().rollBackCounters({DocumentTypes{}}); }));

  // Paid marks: alternately paid and unpaid, so every round changes every mark.
  const QStringList marked = current.mid(0, paidRows);
  double paidProgram = std::numeric_limits<double>::max();
  double paidFloor = std::numeric_limits<double>::max();
  for (int r = 0; r < rounds; ++r) {
    const bool paid = r % 2 == 0;
    paidProgram = std::min(paidProgram, milliseconds([&] { writePaidMarks(archivetab::Basic, marked, paid); }));
    paidFloor = std::min(paidFloor, milliseconds([&] {
      auto unit = module.MainDatabase.newTransaction();
      platform::Statement st(module.MainDatabase, unit.get());
      st.prepare(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = ? WHERE NR_LUMENO = ?"));
      for (const QString& nr : marked) st.execute({paid ? 0 : 1, nr});
      unit->commit();
    }));
  }
  char what[80];
  std::snprintf(what, sizeof what, "paid mark written on %d invoices", int(marked.size()));
  printAgainstFloor(what, paidProgram, paidFloor);
  return 0;
}
