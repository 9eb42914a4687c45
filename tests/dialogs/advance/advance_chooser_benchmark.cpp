// Prints how long the advance-invoice chooser takes to list the open advance invoices:
//   advance_chooser_benchmark [invoices]   (TOCARRA_BENCH_ADVANCES, default 10 000 open
//                                           advance invoices beside 2 000 final ones)
// The archive is a copy of the template business database of the build in a temporary
// folder, filled by one block of inserts on the server, opened by the data module. The
// chooser's fillList (through fakturaZal::fillOpenAdvances) is printed beside its raw floor,
// the bare SELECT of the same rows in the same order, read in the same run, with their ratio.
// The figures are for reading; nothing here passes or fails.
#include "BenchmarkFigures.h"
#include "BenchmarkModule.h"
#include "RawSearchFloor.h"

#include "dialogs/advance/IAdvanceChooserModel.h"
#include "dialogs/advance/TFormZaliczkowa.h"
#include "documents/advance/AdvanceTakeOver.h"
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>

#include <cstdio>

namespace {

// Advance invoices 1 .. count, open (KONCOWA 0), a day each round the year 2016, and a fifth
// as many final ones, which the chooser leaves out.
QString advancesBlock(int count) {
  return QStringLiteral(
      "EXECUTE BLOCK AS DECLARE n INTEGER = 1; DECLARE d DATE; "
      "BEGIN WHILE (n <= %1) DO BEGIN "
      "d = DATEADD(MOD(n, 365) DAY TO DATE '2016-01-01'); "
      "INSERT INTO LUMENO_ZAL (NR_F_ZAL, ID_SPRZEDAWCY, ID_KONTRAHENTA, BRUTTO, DATA_WYST, DATA_PL, KONCOWA, NR_POD) "
      "VALUES ('FZ ' || :n || '/' || EXTRACT(MONTH FROM :d) || '/2016', 'Sprzedawca', 'Kontrahent ' || MOD(:n, 500), "
      "1230, :d, :d, IIF(MOD(:n, 6) = 0, 1, 0), ''); "
      "n = n + 1; END END")
      .arg(count + count / 5);
}

// The issue tab stands in for nothing here: the chooser only lists.
class NoTarget final : public IAdvanceTakeOverTarget {
 public:
  void setPaidBefore(double) override {}
  void applySeller(const QString&) override {}
  void applyPurchaser(const QString&) override {}
  void setHeader(const AdvanceHeaderFields&) override {}
  void setCurrency(const QString&, const QString&) override {}
  void setExemption(int, const QString&) override {}
  void replaceItems(const QVector<AdvanceItemRow>&) override {}
  void setPaid(double) override {}
  void confirmItems() override {}
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int count =
      argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : benchmarkSize("TOCARRA_BENCH_ADVANCES", 10000);
  BenchmarkDatabase folders(QStringLiteral(TOCARRA_BENCHMARK_SOURCE_DIR),
                            QStringLiteral(TOCARRA_BENCHMARK_PROGRAM_DIR) + QStringLiteral("/db/Lumeno.fdb"));
  if (!hasBenchmarkDatabase(folders)) return 1;
  std::printf("making %d open advance invoices: %.0f ms\n", count, folders.fill(advancesBlock(count)));
  TFormDatabase module;
  if (!connectBenchmarkModule(module, folders)) return 1;
  platform::Connection& db = module.MainDatabase;
  NoTarget target;
  AdvanceChooserModel model(target);
  QString chosen;
  TFormZaliczkowa chooser(nullptr, model, chosen, false);
  auto* list = chooser.findChild<QListWidget*>(QStringLiteral("lstListaFaktur"));
  constexpr int kBest = 5;
  const QString order = QStringLiteral(
      " ORDER BY EXTRACT(YEAR FROM DATA_WYST) DESC, EXTRACT(MONTH FROM DATA_WYST) DESC, "
      "CHAR_LENGTH(TRIM(NR_F_ZAL)) DESC, NR_F_ZAL DESC");

  printFloorHeading("the advance-invoice chooser (best of 5)");
  printAgainstFloor("fillList: every open advance invoice", bestMilliseconds(kBest, [&] { chooser.fillList(); }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db, QStringLiteral("SELECT NR_F_ZAL FROM LUMENO_ZAL WHERE KONCOWA = 0") + order, {});
                    }));
  std::printf("  %d entries, first %s\n", list->count(), qPrintable(list->item(0)->text()));

  chooser.findChild<QCheckBox*>(QStringLiteral("chkFiltruj"))->setChecked(true);
  chooser.findChild<QDateEdit*>(QStringLiteral("dtpOd"))->setDate(QDate(2016, 3, 1));
  chooser.findChild<QDateEdit*>(QStringLiteral("dtpDo"))->setDate(QDate(2016, 3, 31));
  printAgainstFloor("fillList: a month's open advance invoices", bestMilliseconds(kBest, [&] { chooser.fillList(); }),
                    bestMilliseconds(kBest, [&] {
                      bareRead(db,
                               QStringLiteral("SELECT NR_F_ZAL FROM LUMENO_ZAL WHERE KONCOWA = 0 AND DATA_WYST "
                                              "BETWEEN ? AND ?") + order,
                               {QDate(2016, 3, 1), QDate(2016, 3, 31)});
                    }));
  std::printf("  %d entries\n", list->count());
  return 0;
}
