// Prints how long the records take on larger data:
//   records_benchmark [wares]      (default 50 000 wares)
// 10 000 numbers proposed and committed in one numbering scheme, ware lookups among the
// wares, a document's counter and stock of 200 items saved as one user saves them (the
// relative writes beside the former read-and-write-back), and postal-code lookups in the
// postal-code database the build makes. It works on
// a copy of the template database in a temporary folder with the embedded engine. The
// figures are for reading; nothing here passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"

#include "core/app/Weakmethods.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/Numeration.h"
#include "records/stock/IStockItems.h"
#include "records/postalcodes/PostCodes.h"
#include "records/wares/Ware.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void print(const char* what, int times, qint64 ns) {
  std::printf("%-58s %8d x %10.1f us\n", what, times, double(ns) / 1e3 / times);
}

void fillWares(platform::Connection& db, int count) {
  auto unit = db.newTransaction();
  platform::Statement insert(db, unit.get());
  insert.prepare(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, BRUTTO, VAT, JM, MAGAZYN, MINIMUM, ZESTAW, "
                                "IDENT2, USUNIETY) VALUES (?, ?, 10, 12.3, '23', 'szt.', 100, 0, 1, ?, 0)"));
  for (int i = 0; i < count; ++i) {
    const QString ident = QStringLiteral("TOWAR-%1").arg(i, 6, 10, QLatin1Char('0'));
    insert.execute({ident, QStringLiteral("Część zamienna numer %1").arg(i), ident});
  }
  unit->commit();
}

// The items of a document, one piece of each ware named.
class Pieces final : public IStockItems {
 public:
  explicit Pieces(QStringList idents) : idents_(std::move(idents)) {}
  int stockItemCount() const override { return int(idents_.size()); }
  QString stockItemIdent(int index) const override { return idents_[index]; }
  QString stockItemName(int) const override { return {}; }
  double stockItemQuantity(int) const override { return 1; }

 private:
  QStringList idents_;
};

// The counter and the stock of a new document as the save moved them before: the counter
// advanced and read back by a second statement, each card read whole and its stock written
// back as a value.
void formerSave(const IStockItems& items) {
  BusinessWork work;
  Numeration scheme;
  scheme.load(QStringLiteral("standard"));
  DataAccessI::useDynamic(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = COALESCE(AKTUALNY_NUMER, 1) + 1 "
                                         "WHERE ID_NUMERACJI = ?"),
                          false, true, {scheme.getName()});
  forEachRow(QStringLiteral("SELECT AKTUALNY_NUMER FROM NUMERACJE WHERE ID_NUMERACJI = ?"), {scheme.getName()},
             [](platform::Dataset&) {});
  for (int i = 0; i < items.stockItemCount(); ++i) {
    Ware ware;
    if (!ware.load(items.stockItemIdent(i), items.stockItemName(i), false) || ware.getMinQuantity() == -1) continue;
    ware.changeStock(items.stockItemQuantity(i), 1);
    DataAccessI::useDynamic(QStringLiteral("UPDATE TOWARY SET MAGAZYN = ? WHERE IDENT = ?"), false, true,
                            {ware.getStock(), ware.getIdent()});
  }
  work.commit();
}

// The same as the save moves them now: the scheme's row locked, the counter advanced by one
// statement, each card moved by one relative statement.
void relativeSave(const DocumentTypes& types, const IStockItems& items) {
  BusinessWork work;
  Numeration scheme;
  scheme.load(QStringLiteral("standard"));
  scheme.lockStored(work);
  scheme.incrementCounter(types, work);
  Ware::updateStock(items, 1, work);
  work.commit();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int wares = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;

  BenchmarkProgram program;

  {
    const auto business = program.openBusiness();
    platform::Connection& db = *business;
    fillWares(db, wares);
    business->close();
  }
  std::printf("%d wares\n", wares);

  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "records_benchmark: the database cannot be opened\n");
    return 1;
  }
  QElapsedTimer timer;

  // Numbers: the issue tab's proposal and the save's advance, 10 000 times in one scheme.
  Numeration scheme(QStringLiteral("standard"), Numeration::kDefaultFormat, QString());
  scheme.save();
  DocumentTypes invoice;
  const int numbers = 10000;
  const QDate today = currentDate();
  QString last;
  timer.start();
  for (int i = 0; i < numbers; ++i) {
    last = scheme.generateNumber(invoice, today, QStringLiteral("K"), QStringLiteral("S"), false);
    scheme.incrementCounterForDate(invoice, today);
  }
  print("number proposed and its counter committed", numbers, timer.nsecsElapsed());
  std::printf("%-58s %s\n", "last number", qPrintable(last));

  // Ware lookups: by exact ident, by ident in other letter case, by name.
  const int lookups = 200;
  struct Lookup {
    const char* what;
    std::function<bool(int)> find;
  } kinds[] = {
      {"ware lookup by ident", [&](int i) { Ware w; return w.load(QStringLiteral("TOWAR-%1").arg(i * 211 % wares, 6, 10, QLatin1Char('0')), false); }},
      {"ware lookup by ident in other letter case", [&](int i) { Ware w; return w.load(QStringLiteral("towar-%1").arg(i * 211 % wares, 6, 10, QLatin1Char('0')), false); }},
      {"ware lookup by name", [&](int i) { Ware w; return w.load(QStringLiteral("x"), QStringLiteral("część zamienna numer %1").arg(i * 211 % wares), false); }},
  };
  for (const Lookup& kind : kinds) {
    int found = 0;
    timer.start();
    for (int i = 0; i < lookups; ++i) found += kind.find(i) ? 1 : 0;
    print(kind.what, lookups, timer.nsecsElapsed());
    if (found != lookups) std::printf("  (%d of %d found)\n", found, lookups);
  }

  // A new document's counter and the stock of its 200 items, one unit per save, as one user
  // saves: the relative writes beside the former way, taken in turns so that both meet the
  // same machine; each card's stock stays far above zero.
  {
    QStringList idents;
    for (int i = 0; i < 200; ++i) idents << QStringLiteral("TOWAR-%1").arg(i * 241 % wares, 6, 10, QLatin1Char('0'));
    const Pieces items(idents);
    Ware::setWarehouseMode(true);
    const int saves = 30;
    std::vector<double> former, relative;
    for (int i = 0; i < saves; ++i) {
      former.push_back(milliseconds([&] { formerSave(items); }));
      relative.push_back(milliseconds([&] { relativeSave(invoice, items); }));
    }
    Ware::setWarehouseMode(false);
    std::sort(former.begin(), former.end());
    std::sort(relative.begin(), relative.end());
    std::printf("\n%-58s %12s %12s %8s\n", "a document's counter and stock of 200 items, 30 saves", "relative",
                "former", "ratio");
    std::printf("%-58s %9.2f ms %9.2f ms %8.2f\n", "  the fastest save", relative.front(), former.front(),
                relative.front() / former.front());
    std::printf("%-58s %9.2f ms %9.2f ms %8.2f\n", "  the median save", relative[saves / 2], former[saves / 2],
                relative[saves / 2] / former[saves / 2]);
  }

  // Postal codes: the place combo filled from the shipped database.
  auto postCodes = newPostCodes(QStringLiteral(TOCARRA_POSTCODES_DB), getLogging());
  QComboBox combo;
  combo.setEditable(true);
  const char* codes[] = {"02-495", "80-180", "30-001", "61-001", "00-950"};
  const int fills = 200;
  timer.start();
  for (int i = 0; i < fills; ++i) postCodes->fill(QLatin1String(codes[i % 5]), &combo);
  print("postal-code lookup", fills, timer.nsecsElapsed());
  return 0;
}
