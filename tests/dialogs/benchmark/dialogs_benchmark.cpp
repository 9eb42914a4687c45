// Prints how long the document dialogs' heavier work takes, each beside its raw floor (the
// same rows through a bare dataset or plain statements) and the ratio:
//   dialogs_benchmark [rounds]      (default 5; TOCARRA_BENCH_NOTES, default 10 000 notes)
// - the notes archive: ordering by each column (the rows a screen shows, the list then
//   closed), and deleting one note with the counter's roll-back;
// - a payment demand over 200 invoices: loading them, and one recalculation of the
//   interest (what every key typed into the rate costs);
// - 500 envelopes laid out for one preview;
// - an order file of 1 000 lines imported into the working items.
// It works on a copy of the template database in a temporary folder with the embedded
// engine. Nothing here passes or fails.

#include "BenchmarkFigures.h"
#include "BenchmarkProgram.h"

#include "core/app/Weakmethods.h"
#include "dialogs/notes/NotesArchiveModel.h"
#include "documents/demand/DemandInvoices.h"
#include "documents/envelopes/EnvelopePrintout.h"
#include "documents/notes/AccountingNote.h"
#include "documents/reportform/TFormReports.h"
#include "online/orderimport/IOrderImportTarget.h"
#include "online/orderimport/OrderFile.h"
#include "online/orderimport/OrderImport.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "platform/text/Cp1250.h"
#include "records/classification/DocumentTypes.h"
#include "records/numbering/Numeration.h"

#include <firebird/Interface.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

double timedMs(int rounds, const std::function<void(int)>& work) {
  QElapsedTimer timer;
  timer.start();
  for (int n = 0; n < rounds; ++n) work(n);
  return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

void line(const char* what, double ms, double floorMs) {
  std::printf("%-52s %10.2f ms   floor %10.2f ms   ratio %6.1f\n", what, ms, floorMs, floorMs > 0 ? ms / floorMs : 0.0);
}

// The first rows of a statement on a bare dataset: what a grid reads for its first screen.
void readFirstRows(platform::Connection& db, const QString& sql) {
  platform::Dataset rows(QStringLiteral("floor"), &db);
  rows.setSql(sql);
  rows.open();
  rows.close();
}

class WorkingItemsTab final : public IOrderImportTarget {
 public:
  void newDocument() override {}
  void setNetPrices() override {}
  void selectSeller(const QString&) override {}
  void selectPurchaser(const QString&) override {}
  void setOrderNumber(const QString&) override {}
  void appendItem(const OrderLine& item) override { appendWorkingItem(item); }
  void confirmItems() override {}
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
  const int noteCount = benchmarkSize("TOCARRA_BENCH_NOTES", 10000);

  BenchmarkProgram program;
  // The notes of this month, numbered 1 to `notes`, spread over its days up to today.
  const QDate today = QDate::currentDate();
  const QString month = today.toString(QStringLiteral("MM/yyyy"));
  const QString notesBlock = QStringLiteral(
                               "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN "
                               "INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC, NR_NK) VALUES ('N', "
                               "'#N/#MM/#YYYY', 1, %1 + 1); "
                               "INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, NIP, WIDOCZNY, USUNIETY) VALUES "
                               "('S', 'N', 'Serwis Żółw', '5250001234', 1, 0); "
                               "INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, WIDOCZNY, USUNIETY) VALUES ('K', 'Łódzka "
                               "Spółdzielnia', '7250009876', 1, 0); "
                               "WHILE (i <= %1) DO BEGIN "
                               "INSERT INTO NOTYKSG (NR_NK, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC, DATA_WY) VALUES "
                               "(:i || '/%2', 'S', IIF(MOD(:i, 3) = 0, 'k', 'K'), 0, :i * 1.5, 'Treść noty ' || "
                               "MOD(:i, 50), DATEADD(-MOD(:i, %3) DAY TO DATE '%4')); "
                               "i = i + 1; END END")
                               .arg(noteCount)
                               .arg(month)
                               .arg(today.day())
                               .arg(today.toString(Qt::ISODate));
  try {
    std::printf("making %d notes: %.0f ms\n", noteCount, program.fill(notesBlock));
  } catch (const Firebird::FbException& e) {
    char text[1024];
    Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    std::fprintf(stderr, "the notes cannot be made: %s\n", text);
    return 1;
  }
  {
    auto db = program.openBusiness();
    for (int i = 1; i <= 200; ++i)
      db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, DATA_PL, "
                                 "WALUTA, NETTO, BRUTTO, WPLACONO, POZOSTALO, ZAPLACONA, WPLACONO_KP) "
                                 "VALUES (?, 'S', 'K', 0, ?, ?, 'PLN', 100, 123, 0, 123, 1, 0)"),
                  {QStringLiteral("FV/%1/2016").arg(i), QDate(2016, 1, 1).addDays(i), QDate(2016, 1, 15).addDays(i)});
    db->close(true);
  }
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "dialogs_benchmark: the database cannot be opened\n");
    return 1;
  }
  LumenoPrintSettings options;
  TFormReports form;
  form.init(&options, program.configuration.get());

  // ---- the notes archive
  NotesArchiveModel archive(&options);
  archive.openTables();
  platform::Dataset* list = module.getQuery(DatasetKind::NotyKsiegowe);
  for (const char* column : {"NR_NK", "ODBIORCA", "DATA_WY", "OBCIAZA"}) {
    // Each round ends with the list closed, as the floor's bare cursor is: an ordering pays
    // for closing its own cursor (a sort of every row costs 10-16 ms to let go of at 100 000
    // notes), not for the one before it.
    const double ms = timedMs(rounds, [&](int) {
      archive.orderBy(QLatin1String(column));
      list->first();
      list->close();
    });
    const QString sql = QStringLiteral("SELECT NR_NK, WYSTAWCA, ODBIORCA, UZNAJE, OBCIAZA, TRESC, DATA_WY FROM NOTYKSG "
                                       "ORDER BY ") +
                        NotesArchiveModel::orderClause(QLatin1String(column));
    const double floor = timedMs(rounds, [&](int) { readFirstRows(module.MainDatabase, sql); });
    line(qPrintable(QStringLiteral("archive of %1 notes ordered by %2").arg(noteCount).arg(QLatin1String(column))), ms, floor);
  }
  {
    DocumentTypes notes;
    notes.kind = 17;
    int next = noteCount;
    const auto deleteLast = [&] {
      module.MainDatabase.execute(QStringLiteral("DELETE FROM NOTYKSG WHERE NR_NK = ?"),
                                  {QStringLiteral("%1/%2").arg(next--).arg(QDate::currentDate().toString(QStringLiteral("MM/yyyy")))});
      DataAccessI::commitDatabase(0);
    };
    // The session's first deletion also prepares the statements the step-back keeps (and
    // the engine reads the tables' descriptions): shown apart, once, beside one bare deletion.
    const double first = timedMs(1, [&](int) {
      deleteLast();
      Numeration().rollBackCounters({notes});
    });
    const double firstFloor = timedMs(1, [&](int) { deleteLast(); });
    line("the session's first note deleted, counter rolled back", first, firstFloor);
    const double ms = timedMs(rounds, [&](int) {
      deleteLast();
      Numeration().rollBackCounters({notes});
    });
    const double floor = timedMs(rounds, [&](int) { deleteLast(); });
    line("one note deleted, the note counter rolled back", ms, floor);
  }
  archive.closeTables();

  // ---- the payment demand over 200 invoices
  QStringList numbers;
  for (int i = 1; i <= 200; ++i) numbers << QStringLiteral("FV/%1/2016").arg(i);
  {
    const double ms = timedMs(rounds, [&](int) {
      DemandTable::clear();
      for (const QString& number : numbers) DemandTable::append(*readDemandInvoice(number), currentDate());
    });
    const double floor = timedMs(rounds, [&](int) {
      module.TempDatabase.execute(QStringLiteral("DELETE FROM WZ"));
      for (const QString& number : numbers)
        module.TempDatabase.execute(QStringLiteral("INSERT INTO WZ (NR_LUMENO, POZOSTALO) VALUES (?, 123)"), {number});
    });
    line("demand: 200 invoices loaded into WZ", ms, floor);
    DemandTable::clear();
    for (const QString& number : numbers) DemandTable::append(*readDemandInvoice(number), currentDate());
    const double key = timedMs(rounds * 4, [&](int n) { DemandTable::recalculate(10 + n, currentDate(), true); });
    const double keyFloor = timedMs(rounds * 4, [&](int n) {
      for (const QString& number : numbers)
        module.TempDatabase.execute(QStringLiteral("UPDATE WZ SET KWOTA = ?, DATA_DO = ? WHERE NR_LUMENO = ?"),
                                    {1.5 * n, currentDate(), number});
    });
    line("demand: interest of 200 invoices per key typed", key, keyFloor);
    DemandTable::clear();
  }

  // ---- 500 envelopes in one preview
  {
    Envelope::PersonsList envelopes;
    for (int i = 0; i < 500; ++i) {
      Envelope::Pair pair;
      pair.sender = {{QStringLiteral("Serwis Żółw"), QStringLiteral("Grzegorz Brzęczyszczykiewicz"),
                      QStringLiteral("Źródlana 7/3"), QStringLiteral("30-001"), QStringLiteral("Kraków"),
                      QStringLiteral("Polska")},
                     QByteArray()};
      pair.receiver = {QStringLiteral("Odbiorca %1").arg(i), QStringLiteral("Anna Kowalska"),
                       QStringLiteral("Piotrkowska 100"), QStringLiteral("90-006"), QStringLiteral("Łódź"),
                       QStringLiteral("Polska")};
      envelopes.push_back(pair);
    }
    Envelope::Data data;
    data.list = &envelopes;
    data.format = Envelope::DL;
    data.fromTray = true;
    int pages = 0;
    const double ms = timedMs(rounds, [&](int) {
      EnvelopePrintout printout;
      if (printout.prepare(data)) pages = printout.prepared()->pageCount();
    });
    const auto bare = platform::Report::fromXml(
        "<report name=\"Koperta\"><page size=\"DL\" orientation=\"landscape\"/><variables><variable name=\"sO\" "
        "type=\"text\"/></variables><title height=\"50\"><text x=\"116\" y=\"42\" width=\"84\" height=\"46\">[sO]"
        "</text></title></report>",
        QStringLiteral("floor"));
    const double floor = timedMs(rounds, [&](int) {
      for (int i = 0; i < 500; ++i) {
        bare->setVariable(QStringLiteral("sO"), Envelope::composeAddressBlock(envelopes[size_t(i)].receiver, false));
        bare->prepare(i > 0);
      }
    });
    line(qPrintable(QStringLiteral("%1 envelopes laid out for one preview").arg(pages)), ms, floor);
  }

  // ---- an order file of 1 000 lines
  {
    QTemporaryDir dir;
    QString text = QStringLiteral("5250001234\n7250009876\nZAM/1\n");
    for (int i = 1; i <= 1000; ++i) text += QStringLiteral("Przewód YDY 3x2,5 odcinek %1#%2#m#2.35#23\n").arg(i).arg(i % 7 + 1);
    const QString path = dir.filePath(QStringLiteral("zamowienie.txt"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(platform::toCp1250(text));
    out.close();
    WorkingItemsTab tab;
    platform::Dataset& items = *module.dataset(QStringLiteral("pozycje"));
    const double ms = timedMs(rounds, [&](int) {
      items.close();
      module.TempDatabase.execute(QStringLiteral("DELETE FROM POZYCJE"));
      importOrderFile(path, *program.ini, tab);
    });
    const double floor = timedMs(rounds, [&](int) {
      items.close();
      module.TempDatabase.execute(QStringLiteral("DELETE FROM POZYCJE"));
      for (int i = 1; i <= 1000; ++i)
        module.TempDatabase.execute(QStringLiteral("INSERT INTO POZYCJE (LP, NAZWA, ILOSC, JM, NETTO_JEDN, VAT) "
                                                   "VALUES (?, ?, ?, 'm', 2.35, '23')"),
                                    {i, QStringLiteral("Przewód YDY 3x2,5 odcinek %1").arg(i), i % 7 + 1});
    });
    line("order file of 1 000 lines imported", ms, floor);
  }
  return 0;
}
