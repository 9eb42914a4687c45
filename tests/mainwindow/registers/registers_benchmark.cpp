// Prints how long the register pages take on larger data:
//   registers_benchmark   (TOCARRA_BENCH_PURCHASERS, default 50 000 purchasers and as many
//                          wares; TOCARRA_BENCH_DOCUMENTS, default 100 000 invoices of five
//                          sellers over four years, and 10 000 ledger entries)
// Each key typed into the purchasers' and the wares' search (the key's release, the list
// reopened, the label and the grid painted), beside the raw floor: the bare statements
// that give what the page shows, the first rows of the list in its order and the number
// of rows found. Then a text typed faster than the list can follow (the keys merged), the
// type-ahead on the grid, and one seller's ledger year. It works on a copy of the template
// database in a temporary folder with the embedded engine. The figures are for reading;
// nothing here passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"
#include "RawSearchFloor.h"
#include "RecordingIssueTab.h"

#include "core/app/Weakmethods.h"
#include "core/print/PrintSettings.h"
#include "mainwindow/ledger/LedgerPage.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/registers/PurchasersPage.h"
#include "mainwindow/registers/WaresPage.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"
#include "platform/widgets/DataGrid.h"
#include "records/ledger/LedgerRecord.h"
#include "records/purchasers/Purchaser.h"
#include "records/wares/Ware.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// Times what the user does on the purchasers', wares' and ledger pages and sets beside it the time
// of bare SQL that fetches comparable rows. main fills the database over one connection and closes
// it, then connects the module that serves the pages and opens a second connection for the floors.
// Each page lives in a block of its own, so it is gone before the next is built, while the model
// and the command table are shared. Typed searches go through typeInto, which takes the floor as a
// function of the text typed so far.
constexpr int kShownRows = 100;

// Invoices of five sellers spread over 2014 to 2017, and hand-made ledger entries.
void fillLedger(platform::Connection& db, int invoices) {
  // The three statements share this transaction, so the rows become visible to other connections
  // together, at the commit on the last line.
  auto unit = db.newTransaction();
  platform::Statement seller(db, unit.get());
  seller.prepare(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, WIDOCZNY, USUNIETY) VALUES (?, 1, 0)"));
  for (int s = 0; s < 5; ++s) seller.execute({QStringLiteral("S%1").arg(s)});
  platform::Statement invoice(db, unit.get());
  invoice.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NETTO, DATA_WYST, "
                                 "ZDARZENIE, KOL) VALUES (?, ?, 'K000001', 100, ?, 'sprzedaż', '07')"));
  const QDate first(2014, 1, 1);
  // i % 5 picks the seller and i / 5 the day, so five invoices in a row fall on one day, one for
  // each seller. Invoice 7 is "FV 7/2" of S2 on 2 January 2014. 1461 is the number of days from
  // 2014 to 2017, with the leap day of 2016: invoice 7300 falls on 31 December 2017 and invoice
  // 7305 is back on 1 January 2014.
  for (int i = 0; i < invoices; ++i)
    invoice.execute({QStringLiteral("FV %1/%2").arg(i).arg(i % 5), QStringLiteral("S%1").arg(i % 5),
                     first.addDays((i / 5) % 1461)});
  platform::Statement entry(db, unit.get());
  entry.prepare(QStringLiteral("INSERT INTO KSIEGA (NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_DOKUMENTU, KWOTA, "
                               "DATA_WYST, ZDARZENIE, KOL) VALUES (?, ?, 'K000001', 'D', 10, ?, 'zakup', '10')"));
  // The entries are spread by the same rule as the invoices. With 100 000 invoices there are 10
  // 000 entries, 2000 for each seller, on day numbers 0 to 1999 before the wrap at 1461.
  for (int i = 0; i < invoices / 10; ++i)
    entry.execute({QStringLiteral("%1/K").arg(i), QStringLiteral("S%1").arg(i % 5), first.addDays((i / 5) % 1461)});
  unit->commit();
}

// Gives the milliseconds taken to prepare the statement, open it, fetch to the last row and close
// the cursor. The rows are counted but their values are not looked at. The count goes to read,
// which may be null.
double rawAll(platform::Connection& db, const QString& sql, const QVariantList& params, int* read) {
  return milliseconds([&] {
    platform::Statement rows(db);
    rows.prepare(sql);
    rows.open(params);
    platform::Row row;
    int n = 0;
    while (rows.fetch(row)) ++n;
    rows.closeCursor();
    if (read) *read = n;
  });
}

// Types the text into the field key by key, each key handled as the user's (its release
// runs the search, then the window repaints), and prints each key beside the floor.
void typeInto(const char* what, QLineEdit* field, QLabel* label, const QString& text,
              const std::function<double(const QString&, int*)>& floorOf) {
  std::printf("\n%s, typed \"%s\":\n", what, text.toUtf8().constData());
  std::printf("  %-18s %10s %10s %7s %8s  %s\n", "text", "page ms", "floor ms", "ratio", "found", "label");
  // Whatever the clearing sets off is handled here, outside the time of the first key.
  field->clear();
  QApplication::processEvents();
  double worstPage = 0;
  double worstFloor = 0;
  // Each round types one character more and gives the floor the same text: for "klucz 42" the
  // first round has "k" and the eighth the whole text.
  for (int length = 1; length <= text.size(); ++length) {
    const double page = milliseconds([&] {
      // The character travels as the event's text with an unknown key code, so letters, digits and
      // spaces all take one path. Click sends the press and the release, and the search that the
      // release asks for runs in processEvents.
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(text.at(length - 1)), Qt::NoModifier);
      QApplication::processEvents();
      // repaint paints at once, where update would leave the painting to a later turn of the event
      // loop and outside the measured time.
      field->window()->repaint();
    });
    int found = 0;
    // The number found comes from the bare statement, so the printed line lets a reader compare it
    // with the page's own label.
    const double floor = floorOf(text.left(length), &found);
    std::printf("  %-18s %10.1f %10.1f %7.2f %8d  %s\n", text.left(length).toUtf8().constData(), page, floor,
                floor > 0 ? page / floor : 0.0, found, label->text().toUtf8().constData());
    // The two maxima are kept apart, so the ratio on the last line may join two different keys: a
    // page at 40 ms on "k" and a floor at 20 ms on "ko" give 2.00.
    worstPage = std::max(worstPage, page);
    worstFloor = std::max(worstFloor, floor);
  }
  std::printf("  %-18s %10.1f %10.1f %7.2f\n", "slowest key", worstPage, worstFloor,
              worstFloor > 0 ? worstPage / worstFloor : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the QApplication, which picks its platform plugin as it is constructed. With
  // "offscreen" no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int records = benchmarkSize("TOCARRA_BENCH_PURCHASERS", 50000);
  const int invoices = benchmarkSize("TOCARRA_BENCH_DOCUMENTS", 100000);

  BenchmarkProgram program;
  {
    // This connection serves the filling alone and is closed before the module connects.
    const auto business = program.openBusiness();
    fillSearchedRecords(*business, records);
    fillLedger(*business, invoices);
    business->close();
  }
  std::printf("%d purchasers, %d wares, %d invoices of 5 sellers over 4 years, %d ledger entries\n", records, records,
              invoices, invoices / 10);
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "registers_benchmark: the database cannot be opened\n");
    return 1;
  }
  // The floors run over a connection of their own, beside the one the pages use.
  const auto raw = program.openBusiness();

  MainWindowModel model;
  CommandTable commands;
  LumenoPrintSettings print;
  RecordingIssueTab issueTab;
  RecordingRegisterDialogs dialogs;
  // The model is given plain pointers here. The objects behind them belong to main or to program
  // and have to stay until freeRunObjects at the end.
  model.configuration = program.configuration.get();
  model.iniFile = program.ini.get();
  model.logging = &getLogging();
  model.documentPrintSettings = &print;
  model.issueTab = &issueTab;
  model.createRunObjects();

  {
    PurchasersPage page(model, commands);
    page.setDialogs(&dialogs);
    // A fixed size keeps the number of painted rows, and so the figures, comparable from run to
    // run.
    page.resize(1150, 720);
    page.bindData();
    page.show();
    const double shown = milliseconds([&] {
      page.refreshShown();
      QApplication::processEvents();
      page.repaint();
    });
    printFloorHeading("purchasers page");
    printAgainstFloor("page shown (refresh, grid painted)", shown,
                      rawShownRowsAndCount(*raw, QStringLiteral("IDENT, NAZWISKO, FIRMA, NIP, MIEJSCOWOSC, TELEFON, NOTATKA, USUNIETY"),
                                        QStringLiteral("FROM KONTRAHENCI Kontrahenci WHERE Kontrahenci.WIDOCZNY = 1"),
                                        QStringLiteral("IDENT"), {}, kShownRows, nullptr));
    // The condition and its parameters come from Purchaser itself, so the floor follows when the
    // rule of the search changes. The two must stay in step, since the parameters fill the
    // condition's placeholders in order.
    const auto floor = [&](const QString& text, int* found) {
      return rawShownRowsAndCount(*raw, QStringLiteral("IDENT, NAZWISKO, FIRMA, NIP, MIEJSCOWOSC, TELEFON, NOTATKA, USUNIETY"),
                               QStringLiteral("FROM KONTRAHENCI Kontrahenci WHERE ") + Purchaser::filterCondition(text),
                               QStringLiteral("IDENT"), Purchaser::filterParameters(text), kShownRows, found);
    };
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("edtWantedPurchaser"));
    auto* label = page.findChild<QLabel*>(QStringLiteral("lblFoundPurchasers"));
    typeInto("purchasers' search", field, label, QStringLiteral("kowalski i syn 4"), floor);
    typeInto("purchasers' search by NIP digits", field, label, QStringLiteral("1000007919"), floor);

    // Keys that come faster than the list: all of them typed before the event loop turns.
    field->clear();
    platform::Dataset* list = module.getQuery(DatasetKind::Kontrahenci);
    // The counter runs on through the whole program, so the count for these keys is the difference
    // from this value.
    const qint64 statementsBefore = list->statistics().readStatements;
    const double merged = milliseconds([&] {
      for (const QChar character : QStringLiteral("lewandowski"))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
      QApplication::processEvents();
    });
    // The 11 in both texts is the length of "lewandowski" and has to change with it.
    std::printf("\n%-58s %9.1f ms  %lld reading statements for 11 keys, label \"%s\"\n",
                "11 keys typed before the list could follow", merged,
                list->statistics().readStatements - statementsBefore, label->text().toUtf8().constData());

    // Type-ahead on the grid: each key finds the first ident of the prefix on the server.
    field->clear();
    // With the field empty, this brings the whole list back after the merged search, so the
    // type-ahead does not start from the rows of "lewandowski".
    page.refreshClick();
    auto* grid = page.findChild<QTableView*>(QStringLiteral("DBGrid_Kontrahenci"));
    grid->setFocus();
    // The clock stands still for the five keys. They then count as typed within two seconds
    // however slow the machine is, and form the one prefix that typed builds for the floor.
    setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(12, 0)));
    printFloorHeading("type-ahead on the purchasers' grid");
    QString typed;
    for (const char key : {'k', '0', '4', '9', '9'}) {
      typed += QLatin1Char(key);
      // This program is a time in milliseconds and hides the BenchmarkProgram of the same name
      // inside the loop.
      const double program = milliseconds([&] {
        QTest::keyClick(grid, key);
        QApplication::processEvents();
      });
      const double floorMs = milliseconds([&] {
        platform::Statement first(*raw);
        // Finds the first ident that is not less than the prefix. When none begins with it, the
        // next one in order is read instead.
        first.prepare(QStringLiteral("SELECT FIRST 1 IDENT FROM KONTRAHENCI WHERE WIDOCZNY = 1 AND IDENT >= ? ORDER BY IDENT"));
        first.open({typed.toUpper()});
        platform::Row row;
        first.fetch(row);
        first.closeCursor();
      });
      printAgainstFloor(qPrintable(QStringLiteral("\"%1\" -> %2").arg(typed, list->asString(QStringLiteral("IDENT")))),
                        program, floorMs);
    }
    // Gives the real clock back before the other pages are measured.
    setCurrentDateTime(std::nullopt);
  }

  {
    WaresPage page(model, commands);
    page.setDialogs(&dialogs);
    page.resize(1150, 720);
    page.bindData();
    page.show();
    page.refreshShown();
    QApplication::processEvents();
    const auto floor = [&](const QString& text, int* found) {
      // An empty condition leaves out the word WHERE as well, since WHERE with nothing after it is
      // not valid SQL.
      const QString condition = Ware::filterCondition(text);
      return rawShownRowsAndCount(*raw, QStringLiteral("IDENT,NAZWA,MAGAZYN,JM,NETTO,VAT,BRUTTO,KLASA,PKWIU,OPIS,MINIMUM,NOTATKA,USUNIETY"),
                               QStringLiteral("FROM TOWARY") + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition),
                               QStringLiteral("IDENT"), Ware::filterParameters(text), kShownRows, found);
    };
    typeInto("wares' search", page.findChild<QLineEdit*>(QStringLiteral("edtWantedItem")),
             page.findChild<QLabel*>(QStringLiteral("lblFoundItems")), QStringLiteral("klucz 42"), floor);
  }

  {
    LedgerPage page(model, commands);
    page.setDialogs(&dialogs);
    page.resize(1150, 720);
    page.bindData();
    page.show();
    // The dates are set before the measured part, which then changes the seller alone.
    page.findChild<QDateEdit*>(QStringLiteral("dtpEndingPKPiR"))->setDate(QDate(2016, 12, 31));
    page.findChild<QDateEdit*>(QStringLiteral("dtpBeginningPKPiR"))->setDate(QDate(2016, 1, 1));
    auto* sellers = page.findChild<QComboBox*>(QStringLiteral("cbbFiltrationVendorPKPiR"));
    page.refreshShown();
    const double year = milliseconds([&] {
      // The handler is called directly on the next line, because an index set by code does not
      // send the activated signal that a user's choice does. Going to the last row then matches
      // the floor, which reads to the end.
      sellers->setCurrentIndex(sellers->findText(QStringLiteral("S2")));
      page.cbbFiltrationVendorPKPiRChange();
      platform::DataGrid::of(page.findChild<QTableView*>(QStringLiteral("dbgrdPKPiR")))->selectLastRow();
      QApplication::processEvents();
      page.repaint();
    });
    platform::Dataset* ledger = module.getQuery(DatasetKind::Ksiega);
    int rows = 0;
    // Runs the page's own statement again. The parameters must keep the order of its placeholders:
    // first day, last day, seller. With the default size the filling gives S2 one entry for each
    // of the 366 days of 2016.
    const double floor = rawAll(*raw, ledger->sql(), {QDate(2016, 1, 1), QDate(2016, 12, 31), QStringLiteral("S2")}, &rows);
    printFloorHeading("tax ledger");
    printAgainstFloor(qPrintable(QStringLiteral("one seller's year (%1 rows) shown on its last row").arg(rows)), year, floor);
  }
  // The pages' blocks have ended by now, so no page is left that could still use the run objects.
  model.freeRunObjects();
  raw->close();
  return 0;
}
