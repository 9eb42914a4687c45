// Prints how long the search windows and the purchaser editor take on larger data:
//   editors_benchmark [records]   (default 50 000 purchasers and 50 000 wares)
// Each key typed into the purchaser and ware searches (the window's own list, its status
// and its grid), beside the raw client reading the rows a grid shows and counting the rows
// the text finds as the floor; and
// opening the purchaser editor with every purchaser offered as its default receiver, beside
// reading those idents raw. It works on a copy of the template database in a temporary
// folder with the embedded engine. The figures are for reading; nothing here passes or fails.

#include "BenchmarkProgram.h"
#include "RawSearchFloor.h"

#include "dialogs/purchasers/PurchaserEditor.h"
#include "dialogs/purchasers/PurchaserSearch.h"
#include "dialogs/purchasers/TFormFindPurchaser.h"
#include "dialogs/purchasers/TFormPurchaser.h"
#include "dialogs/wares/TFormFindTowary.h"
#include "dialogs/wares/WareSearch.h"
#include "platform/firebird/Statement.h"
#include "records/purchasers/Purchaser.h"
#include "records/wares/Ware.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double msSince(QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Reads every row of the statement with the raw client: the least any list can take.
double rawMs(platform::Connection& db, const QString& sql, const QVariantList& params, int* rows) {
  QElapsedTimer timer;
  timer.start();
  platform::Statement statement(db);
  statement.prepare(sql);
  statement.open(params);
  platform::Row row;
  int read = 0;
  while (statement.fetch(row)) ++read;
  statement.closeCursor();
  if (rows) *rows = read;
  return msSince(timer);
}

// The rows a search window's grid shows at most.
constexpr int kShownRows = 100;

struct Typed {
  double window = 0;
  double raw = 0;
};

// Types the text into the search field letter by letter and prints each key's time in the
// window beside the raw statement of the same text.
// The columns the dialog's list reads, and its FROM and WHERE part for a text.
struct SearchStatement {
  QString columns;
  QString fromWhere;
  QVariantList params;
};

void typeInto(const char* what, QLineEdit* field, const QString& text,
              const std::function<SearchStatement(const QString&)>& statementOf, platform::Connection& db) {
  std::printf("%s, typed \"%s\":\n", what, text.toUtf8().constData());
  std::printf("  %-14s %10s %10s %7s %8s\n", "text", "window ms", "raw ms", "ratio", "rows");
  field->clear();
  field->setFocus();
  Typed worst;
  QElapsedTimer timer;
  for (int length = 1; length <= text.size(); ++length) {
    timer.start();
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(text.at(length - 1)), Qt::NoModifier);
    QApplication::processEvents();
    const double window = msSince(timer);
    const SearchStatement statement = statementOf(text.left(length));
    int rows = 0;
    const double raw = rawShownRowsAndCount(db, statement.columns, statement.fromWhere, QStringLiteral("IDENT"),
                                            statement.params, kShownRows, &rows);
    std::printf("  %-14s %10.1f %10.1f %7.1f %8d\n", text.left(length).toUtf8().constData(), window, raw,
                raw > 0 ? window / raw : 0.0, rows);
    worst.window = std::max(worst.window, window);
    worst.raw = std::max(worst.raw, raw);
  }
  std::printf("  %-14s %10.1f %10.1f %7.1f\n", "slowest key", worst.window, worst.raw,
              worst.raw > 0 ? worst.window / worst.raw : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;

  BenchmarkProgram program;
  {
    const auto business = program.openBusiness();
    fillSearchedRecords(*business, records);
    business->close();
  }
  std::printf("%d purchasers, %d wares\n", records, records);
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "editors_benchmark: the database cannot be opened\n");
    return 1;
  }
  const auto raw = program.openBusiness();

  {
    PurchaserSearch search(program.configuration.get(), nullptr);
    TFormFindPurchaser form(nullptr, search, {});
    form.resize(880, 480);
    QElapsedTimer timer;
    timer.start();
    form.show();
    QApplication::processEvents();
    const double window = msSince(timer);
    // A long list's number comes from a count on another thread: the time until the status
    // names it.
    while (form.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage().isEmpty())
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double named = msSince(timer);
    int rows = 0;
    const double floor = rawShownRowsAndCount(
        *raw, QStringLiteral("IDENT, NAZWISKO, FIRMA, MIEJSCOWOSC, ULICA, TELEFON, NIP, NOTATKA, USUNIETY"),
        QStringLiteral("FROM Kontrahenci WHERE USUNIETY = 0 AND WIDOCZNY = 1"), QStringLiteral("IDENT"), {}, kShownRows, &rows);
    std::printf("%-40s %8.1f ms   raw %8.1f ms   ratio %5.1f   %d rows\n", "purchaser search opened (every row)", window,
                floor, floor > 0 ? window / floor : 0.0, rows);
    std::printf("%-40s %8.1f ms   (%s)\n", "... its number named", named,
                form.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage().toUtf8().constData());
    const auto purchasers = [](const QString& text) {
      return SearchStatement{
          QStringLiteral("IDENT, NAZWISKO, FIRMA, MIEJSCOWOSC, ULICA, TELEFON, NIP, NOTATKA, USUNIETY"),
          QStringLiteral("FROM Kontrahenci WHERE ") + Purchaser::filterCondition(text) + QStringLiteral(" AND USUNIETY = 0"),
          Purchaser::filterParameters(text)};
    };
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("edtFind"));
    typeInto("purchaser search", field, QStringLiteral("kowalski i syn 4"), purchasers, *raw);
    typeInto("purchaser search by NIP digits", field, QStringLiteral("1000007919"), purchasers, *raw);
  }
  {
    WareSearch search(nullptr, 0, program.configuration.get(), nullptr);
    TFormFindTowary form(nullptr, search);
    form.resize(900, 480);
    form.show();
    QApplication::processEvents();
    const auto wares = [](const QString& text) {
      return SearchStatement{QStringLiteral("IDENT,NAZWA,JM,NETTO,VAT,BRUTTO,PKWIU,OPIS,KLASA,MAGAZYN,MINIMUM,NOTATKA,USUNIETY"),
                             QStringLiteral("FROM Towary WHERE USUNIETY = 0 AND ") + Ware::filterCondition(text),
                             Ware::filterParameters(text)};
    };
    typeInto("ware search", form.findChild<QLineEdit*>(QStringLiteral("edtSzukanyText")), QStringLiteral("klucz 42"),
             wares, *raw);
  }
  {
    QElapsedTimer timer;
    timer.start();
    PurchaserEditor editor(program.configuration.get(), nullptr);
    QString ident;
    TFormPurchaser form(nullptr, editor, ident, false);
    form.show();
    QApplication::processEvents();
    const double window = msSince(timer);
    int rows = 0;
    const double floor = rawMs(
        *raw, QStringLiteral("SELECT IDENT FROM Kontrahenci WHERE Usuniety = 0 AND WIDOCZNY = 1 ORDER BY LOWER(Ident)"), {},
        &rows);
    std::printf("%-40s %8.1f ms   raw %8.1f ms   ratio %5.1f   %d receivers offered\n",
                "purchaser editor opened", window, floor, floor > 0 ? window / floor : 0.0,
                form.findChild<QComboBox*>(QStringLiteral("cbbDefaultReceiver"))->count());
  }
  raw->close();
  return 0;
}
