// Prints how long the issue tab takes to resolve a typed purchaser among 50,000 and, on 200
// working items, to add a ware and to take a quantity edit:
//   issue_parties_benchmark [rounds]      (default 20)
// Each figure stands beside its raw floor in the same run, with the ratio: the bare SELECT of
// the purchaser by NIP and by ident in any letter case, and the item list's own calculation
// of one row with the sums by VAT rate. It works on a copy of the template database in a
// temporary folder with the embedded engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"
#include "IssueBenchmark.h"

#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/issue/IssuePage.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QApplication>
#include <QComboBox>

#include <cstdio>

namespace {

constexpr int kPurchasers = 50000;
constexpr int kItems = 200;

// A valid NIP for a number: nine digits and their check digit (numbers whose check would be
// 10 take the next one).
QString nipOf(int n) {
  static const int weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  for (int candidate = n;; ++candidate) {
    const QString digits = QStringLiteral("%1").arg(100000000 + candidate, 9, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += digits.at(i).digitValue() * weights[i];
    if (sum % 11 < 10) return digits + QString::number(sum % 11);
  }
}

QString dashed(const QString& nip) {
  const QChar dash(u'-');
  return nip.left(3) + dash + nip.mid(3, 3) + dash + nip.mid(6, 2) + dash + nip.mid(8);
}

// Every third purchaser keeps its NIP with dashes, as the editor may have stored it.
QString storedNip(int n) {
  const QString nip = nipOf(n * 7);
  return n % 3 ? nip : dashed(nip);
}

void addPurchasers(platform::Connection& db) {
  const std::unique_ptr<platform::Transaction> unit = db.newTransaction();
  platform::Statement insert(db, unit.get());
  insert.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NAZWISKO, NIP, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                                "VALUES (?, ?, ?, ?, 'Kraków', 1, 0)"));
  for (int n = 0; n < kPurchasers; ++n)
    insert.execute({QStringLiteral("Nabywca%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("Firma %1").arg(n),
                     QStringLiteral("Osoba %1").arg(n), storedNip(n)});
  unit->commit();
}




}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  BenchmarkProgram program;
  {
    const std::unique_ptr<platform::Connection> db = program.openBusiness();
    addPurchasers(*db);
  }
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "issue_parties_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);
  module.MainDatabase.execute(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, BRUTTO, VAT, JM, ZESTAW, IDENT2) "
                                             "VALUES ('KABEL', 'Kabel', 10, 12.3, '23', 'szt.', 1, 'KABEL')"));
  DataAccessI::commitDatabase(0);
  BenchmarkWindow started(program);
  TFormMain& window = started.window;
  IssuePage& page = *window.findChild<IssuePage*>();
  auto* purchaserBox = window.findChild<QComboBox*>(QStringLiteral("cbbWystawNabywca"));
  std::printf("issue tab: %d purchasers, %d rounds\n", kPurchasers, rounds);

  // A purchaser typed as its NIP without dashes, found among the plain and the dashed ones.
  const auto typedNip = [](int round) { return nipOf((round * 2477 % kPurchasers) * 7); };
  const qint64 nipFloor = timedRounds(rounds, nullptr, [&](int round) {
    const QString nip = typedNip(round);
    for (const QString& form : {nip, dashed(nip)})
      if (!module.MainDatabase
               .selectValue(QStringLiteral("SELECT FIRST 1 IDENT FROM KONTRAHENCI WHERE NIP = ? AND WIDOCZNY = 1"), {form})
               .isNull())
        break;
  });
  printFigure("floor: SELECT of the purchaser by NIP, plain then dashed", rounds, nipFloor);
  printRatio("a NIP typed into the purchaser box is resolved", rounds,
             timedRounds(
                 rounds, [&](int round) { purchaserBox->setEditText(typedNip(round)); },
                 [&](int) { page.cbbWystawNabywcaExit(); }),
             nipFloor);
  const auto typedIdent = [](int round) { return QStringLiteral("nabywca%1").arg(round * 1931 % kPurchasers, 5, 10, QLatin1Char('0')); };
  const qint64 identFloor = timedRounds(rounds, nullptr, [&](int round) {
    module.MainDatabase.selectValue(QStringLiteral("SELECT FIRST 1 IDENT FROM KONTRAHENCI WHERE UPPER(IDENT) = ?"),
                                    {typedIdent(round).toUpper()});
  });
  printFigure("floor: SELECT of the purchaser by ident in any case", rounds, identFloor);
  printRatio("an ident typed in another letter case is resolved", rounds,
             timedRounds(
                 rounds, [&](int round) { purchaserBox->setEditText(typedIdent(round)); },
                 [&](int) { page.cbbWystawNabywcaExit(); }),
             identFloor);

  IDocumentItems& items = *window.model().wystawItems;
  platform::Dataset& rows = *items.getDataSet();
  fillIssueItems(items, kItems);
  std::printf("issue tab: %d working items\n", items.getCount());
  const qint64 rowFloor = timedRounds(rounds, nullptr, [&](int round) {
    rows.moveTo(round % kItems);
    items.setChangeEventsEnabled(false);
    rows.edit();
    items.calculateCurrent();
    if (rows.state() != platform::DatasetState::Browse) rows.post();
    items.sumVatRates(false);
    items.setChangeEventsEnabled(true);
  });
  printFigure("floor: one item calculated and the sums by VAT rate", rounds, rowFloor);
  printRatio("a quantity typed into an item", rounds,
             timedRounds(
                 rounds, [&](int round) { rows.moveTo(round % kItems); },
                 [&](int round) {
                   // As the grid types it: the change event recalculates the item and the
                   // totals (and so posts the row).
                   rows.edit();
                   rows.setValue(QStringLiteral("ILOSC"), double(2 + round % 5));
                   if (rows.state() != platform::DatasetState::Browse) rows.post();
                 }),
             rowFloor);
  auto* wareBox = window.findChild<QComboBox*>(QStringLiteral("cbbWystawTowary"));
  wareBox->setEditText(QStringLiteral("KABEL"));
  printRatio("a ware added to the 200 items", rounds,
             timedRounds(
                 rounds,
                 [&](int) {
                   // Back to 200 items: the ware added in the round before goes.
                   while (items.getCount() > kItems) {
                     rows.last();
                     rows.remove();
                   }
                   rows.moveTo(0);
                 },
                 [&](int) { page.btnDodajTowarClick(); }),
             rowFloor);
  window.close();
  return 0;
}
