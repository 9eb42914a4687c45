// The data module's list and item events, seen through a stand-in of the main window.

#include "DataModuleFixture.h"

#include "RecordingMainWindow.h"

#include "core/grids/DBGrid.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QCoreApplication>
#include <QTableView>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

using platform::Dataset;

namespace {

class DataEventsTest : public DataModuleFixture {
 protected:
  // The business database with the columns and item tables of the lists the tests move,
  // and the data module connected to it with the stand-in as its main window.
  TFormDatabase& connectedWithEvents(const QStringList& statements = {}) {
    makeBusinessDatabase();
    {
      auto db = openBusiness();
      for (const QString& sql : statements) db->execute(sql);
      db->close();
    }
    TFormDatabase& m = makeModule();
    EXPECT_TRUE(connectDatabaseFromIni());
    m.setEvents(&window);
    return m;
  }
  // A list moved by code runs its after-scroll handler once control is back in the event
  // loop: the tests let it run before they look.
  static void settled() { QCoreApplication::processEvents(); }
  // The paid and remaining amounts shown once the list stands on the invoice of that number
  // and its events ran; empty texts when the list has no such invoice.
  std::pair<QString, QString> amountsShownFor(Dataset& list, const char* number) {
    if (!list.locate(QStringLiteral("NR_LUMENO"), QString::fromLatin1(number))) return {};
    settled();
    return {window.paidText, window.remainingText};
  }
  // The names of the items that the list's current document shows.
  QStringList shownItems() const {
    QStringList names;
    Dataset* items = module->dataset(QStringLiteral("wystawionePozycje"));
    if (!items->isOpen()) return names;
    for (items->first(); !items->eof(); items->next()) names << items->asString(QStringLiteral("NAZWA"));
    return names;
  }

  RecordingMainWindow window;
};

}  // namespace

// What an invoice shows as paid and still owed counts every stored correction of it, in the
// invoice's currency, and no correction of an advance invoice that carries the same number.
TEST_F(DataEventsTest, ASalesInvoiceShowsWhatItOwesAfterItsCorrections) {
  struct Correction {
    double grossChange;
    const char* kind;  // RODZAJ_KOR: "T" corrects an advance invoice
    const char* currency;
    double rate;
    int units;
  };
  struct Case {
    const char* number;
    int paidFlag;
    double cash;  // WPLACONO_KP
    std::vector<Correction> corrections;
    const char* paidText;
    const char* remainingText;
  };
  // BRUTTO 327, nothing paid when issued, in złoty.
  const Case cases[] = {
      {"FV 1/2026", 1, 0, {}, "0,00", "327,00"},
      {"FV 2/2026", 1, 0, {{-30.75, "F", "zł", 1, 1}}, "0,00", "296,25"},
      {"FV 3/2026", 1, 0, {{-30.75, "F", "zł", 1, 1}, {-6.25, nullptr, "PLN", 1, 1}}, "0,00", "290,00"},
      {"FV 4/2026", 1, 0, {{10.0, "F", "zł", 1, 1}}, "0,00", "337,00"},
      {"FV 5/2026", 1, 0, {{-327.0, "F", "zł", 1, 1}}, "0,00", "0,00"},
      {"FV 6/2026", 1, 296.25, {{-30.75, "F", "zł", 1, 1}}, "296,25", "0,00"},
      {"FV 7/2026", 0, 0, {{-30.75, "F", "zł", 1, 1}}, "296,25", "0,00"},
      // The advance invoice of this number was corrected, not this invoice.
      {"FV 8/2026", 1, 0, {{-100.0, "T", "zł", 1, 1}}, "0,00", "327,00"},
      // Corrected in euro (10 EUR at 4,30) and in forints per 100 (1 000 HUF at 1,10).
      {"FV 9/2026", 1, 0, {{-10.0, "F", "EUR", 4.30, 1}, {1000.0, "F", "HUF", 1.10, 100}}, "0,00", "295,00"},
  };
  TFormDatabase& m = connectedWithEvents();
  {
    auto db = openBusiness();
    int correctionNumber = 0;
    for (const Case& c : cases) {
      db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA, BRUTTO, WPLACONO, POZOSTALO, WPLACONO_KP, "
                                 "WALUTA, KURS) VALUES (?, ?, 327, 0, 327, ?, 'zł', 1)"),
                  {QString::fromLatin1(c.number), c.paidFlag, c.cash});
      for (const Correction& k : c.corrections)
        db->execute(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, RODZAJ_KOR, BRUTTO, WALUTA, KURS, "
                                   "PRZELICZNIK) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("FK %1").arg(++correctionNumber), QString::fromLatin1(c.number),
                     k.kind ? QVariant(QString::fromLatin1(k.kind)) : QVariant(), k.grossChange,
                     QString::fromUtf8(k.currency), k.rate, k.units});
    }
    db->close();
  }
  Dataset* list = m.getQuery(DatasetKind::Lumeno);
  list->open();
  for (const Case& c : cases)
    EXPECT_EQ(amountsShownFor(*list, c.number),
              std::make_pair(QString::fromLatin1(c.paidText), QString::fromLatin1(c.remainingText)))
        << c.number;
}

TEST_F(DataEventsTest, ASalesInvoiceShowsItsPaidStateAmountsAndItems) {
  struct Case {
    const char* number;
    int paidFlag;
    std::optional<double> cash;  // WPLACONO_KP
    bool paid;
    const char* paidText;
    const char* remainingText;
  };
  // BRUTTO 150, WPLACONO 100, POZOSTALO 50 on every invoice.
  const Case cases[] = {
      {"FV 1/2017", 0, 20.0, true, "150,00", "0,00"},    // paid: the whole gross, whatever was booked
      {"FV 2/2017", 1, 20.0, false, "120,00", "30,00"},  // cash receipts below what is left
      {"FV 3/2017", 1, 80.0, false, "150,00", "0,00"},   // more than is left
      {"FV 4/2017", 1, 50.0, false, "150,00", "0,00"},   // exactly what is left
      {"FV 5/2017", 1, std::nullopt, false, "100,00", "50,00"},
      {"FV 6/2017", 2, 0.0, false, "100,00", "50,00"},
  };
  TFormDatabase& m = connectedWithEvents();
  {
    auto db = openBusiness();
    for (const Case& c : cases) {
      db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA, BRUTTO, WPLACONO, POZOSTALO, WPLACONO_KP) "
                                 "VALUES (?, ?, 150, 100, 50, ?)"),
                  {QString::fromLatin1(c.number), c.paidFlag, c.cash ? QVariant(*c.cash) : QVariant()});
      for (int lp = 1; lp <= 2; ++lp)
        db->execute(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, ?, ?)"),
                    {QString::fromLatin1(c.number), lp, QStringLiteral("%1 poz. %2").arg(QString::fromLatin1(c.number)).arg(lp)});
    }
    db->close();
  }
  Dataset* list = m.getQuery(DatasetKind::Lumeno);
  list->open();
  for (const Case& c : cases) {
    EXPECT_EQ(amountsShownFor(*list, c.number),
              std::make_pair(QString::fromLatin1(c.paidText), QString::fromLatin1(c.remainingText)))
        << c.number;
    EXPECT_EQ(window.paidBoxes[DatasetKind::Lumeno], c.paid) << c.number;
    const QString n = QString::fromLatin1(c.number);
    EXPECT_EQ(shownItems(), (QStringList{n + QStringLiteral(" poz. 1"), n + QStringLiteral(" poz. 2")})) << c.number;
  }
}

TEST_F(DataEventsTest, AnEmptyListShowsAPaidDocumentWithoutItems) {
  TFormDatabase& m = connectedWithEvents();
  window.paidText = window.remainingText = QStringLiteral("?");
  m.getQuery(DatasetKind::Lumeno)->open();
  settled();
  EXPECT_TRUE(window.paidBoxes[DatasetKind::Lumeno]);
  EXPECT_EQ(window.paidText, QStringLiteral("0,00"));
  EXPECT_EQ(window.remainingText, QStringLiteral("0,00"));
  EXPECT_TRUE(shownItems().isEmpty());
}

TEST_F(DataEventsTest, EachListShowsWhatItsTabNeeds) {
  TFormDatabase& m = connectedWithEvents(
      {QStringLiteral("ALTER TABLE ZAKUPOWE ADD ID_SPRZEDAWCY VARCHAR(100), ADD ID_KONTRAHENTA VARCHAR(100), "
                      "ADD NETTO NUMERIC(18,4), ADD WARTOSCVAT NUMERIC(18,4), ADD BRUTTO NUMERIC(18,4), ADD DATA_PL DATE, "
                      "ADD ZAMOWIENIE VARCHAR(40), ADD ZAPLACONA SMALLINT, ADD WPLACONO NUMERIC(18,4), "
                      "ADD POZOSTALO NUMERIC(18,4), ADD WALUTA VARCHAR(10), ADD KURS NUMERIC(18,4), "
                      "ADD NOTATKA VARCHAR(250), ADD RODZAJ INTEGER"),
       QStringLiteral("CREATE TABLE POZYCJE_ZAK (NR_LUMENO VARCHAR(25) NOT NULL, LP INTEGER NOT NULL, "
                      "NAZWA VARCHAR(1000), ILOSC NUMERIC(18,4), VAT VARCHAR(5), JM VARCHAR(10), NETTO NUMERIC(18,4), "
                      "NETTO_JEDN NUMERIC(18,4), KWOTAVAT NUMERIC(18,4), BRUTTO NUMERIC(18,4), PRIMARY KEY (NR_LUMENO, LP))")});
  {
    auto db = openBusiness();
    db->execute(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, RODZAJ, ZAPLACONA) VALUES ('Z 1', 11, 1)"));
    db->execute(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, RODZAJ, ZAPLACONA) VALUES ('RR 1', 32, 0)"));
    db->execute(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, NAZWA) VALUES ('RR 1', 1, 'pszenica')"));
    db->execute(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ZAPLACONA, INFOSPRZEDAWCA, DATA_WYST) "
                               "VALUES ('ZL 1', 1, 'wymiana matrycy', '2017-03-01')"));
    db->execute(QStringLiteral("INSERT INTO POZYCJE_ZLECENIA (NR_LUMENO, LP, NAZWA) VALUES ('ZL 1', 1, 'matryca')"));
    db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA) VALUES ('FV 9', 1)"));
    db->execute(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES ('FV 9', 1, 'laptop')"));
    db->execute(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA) VALUES ('KP 1', 'FV 9', 10)"));
    db->execute(QStringLiteral("INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO) VALUES ('NK 1', 'FV 9')"));
    db->execute(QStringLiteral("INSERT INTO TOCARRA (NR, NAZWA) VALUES ('D-7', 'drukarka')"));
    db->close();
  }

  Dataset* purchases = m.getQuery(DatasetKind::Zakupowe);
  purchases->open();
  ASSERT_TRUE(purchases->locate(QStringLiteral("NR_LUMENO"), QStringLiteral("Z 1")));
  settled();
  EXPECT_EQ(window.rrButtons, false);
  EXPECT_FALSE(window.paidBoxes[DatasetKind::Zakupowe]);
  EXPECT_TRUE(shownItems().isEmpty());
  ASSERT_TRUE(purchases->locate(QStringLiteral("NR_LUMENO"), QStringLiteral("RR 1")));
  settled();
  EXPECT_EQ(window.rrButtons, true);
  EXPECT_TRUE(window.paidBoxes[DatasetKind::Zakupowe]);
  EXPECT_EQ(shownItems(), QStringList{QStringLiteral("pszenica")});

  // The orders list is open from the start; a refresh runs its handler on its row.
  m.getQuery(DatasetKind::Zlecenia)->refresh();
  settled();
  EXPECT_EQ(window.sellerInfo, QStringLiteral("wymiana matrycy"));
  EXPECT_FALSE(window.paidBoxes[DatasetKind::Zlecenia]);
  EXPECT_EQ(shownItems(), QStringList{QStringLiteral("matryca")});

  // A cash receipt and a correcting note show the items of their invoice; they have no paid box.
  window.paidBoxes.clear();
  m.getQuery(DatasetKind::KP)->open();
  settled();
  EXPECT_EQ(shownItems(), QStringList{QStringLiteral("laptop")});
  m.getQuery(DatasetKind::Noty)->open();
  settled();
  EXPECT_EQ(shownItems(), QStringList{QStringLiteral("laptop")});
  EXPECT_TRUE(window.paidBoxes.empty());

  m.getQuery(DatasetKind::Tocarra)->open();
  settled();
  EXPECT_EQ(window.orders, QStringList{QStringLiteral("D-7")});

  // A detached list runs nothing; attaching it runs its handler once for the current row.
  window.orders.clear();
  m.detachList(DatasetKind::Tocarra);
  m.getQuery(DatasetKind::Tocarra)->refresh();
  settled();
  EXPECT_TRUE(window.orders.isEmpty());
  m.attachList(DatasetKind::Tocarra);
  EXPECT_EQ(window.orders, QStringList{QStringLiteral("D-7")});
}

TEST_F(DataEventsTest, AChangedItemColumnRecomputesWhatDependsOnIt) {
  TFormDatabase& m = connectedWithEvents();
  Dataset& items = *m.dataset(QStringLiteral("pozycje"));
  struct Case {
    const char* column;
    QVariant value;
    double quantity;
    const char* dependent;  // the column written by the event, or none
    double expected;
    int recalculations;
    int discounts;
  };
  const Case cases[] = {
      {"NETTO", 100.0, 4.0, "NETTO_JEDN", 25.0, 1, 0},
      {"NETTO", 80.0, 0.0, "NETTO_JEDN", 80.0, 1, 0},  // no quantity: the unit price is the net
      {"BRUTTO", 123.0, 2.0, "BRUTTO_JEDN", 61.5, 1, 0},
      {"VAT", QStringLiteral("8"), 1.0, nullptr, 0, 1, 0},
      {"NETTO_JEDN", 10.0, 1.0, nullptr, 0, 1, 0},
      {"BRUTTO_JEDN", 12.3, 1.0, nullptr, 0, 1, 0},
      {"RABATPR", 10.0, 1.0, nullptr, 0, 1, 1},
      {"ILOSC", 5.0, 1.0, nullptr, 0, 1, 0},
      {"NAZWA", QStringLiteral("kabel"), 1.0, nullptr, 0, 1, 0},
      {"JM", QStringLiteral("kg"), 1.0, nullptr, 0, 0, 0},  // a stored row: nothing
  };
  bool* itemChange = m.itemChangeSwitch();
  items.append();
  *itemChange = false;  // as the item list fills the row
  items.setValue(QStringLiteral("NAZWA"), QStringLiteral("pozycja"));
  *itemChange = true;
  items.post();
  for (const Case& c : cases) {
    items.edit();
    *itemChange = false;
    items.setValue(QStringLiteral("ILOSC"), c.quantity);
    *itemChange = true;
    window.recalculations = window.discounts = window.confirmations = 0;
    items.setValue(QString::fromLatin1(c.column), c.value);
    if (c.dependent) EXPECT_DOUBLE_EQ(items.asDouble(QString::fromLatin1(c.dependent)), c.expected) << c.column;
    EXPECT_EQ(window.recalculations, c.recalculations) << c.column;
    EXPECT_EQ(window.discounts, c.discounts) << c.column;
    EXPECT_EQ(window.confirmations, 0) << c.column;
    EXPECT_TRUE(*itemChange) << c.column;
    items.post();
  }

  // Any other column typed into a new row confirms the item.
  items.append();
  items.setValue(QStringLiteral("OPIS"), QStringLiteral("opis"));
  EXPECT_EQ(window.confirmations, 1);
  items.cancel();

  // While the item list has the switch off nothing is recomputed.
  items.edit();
  *itemChange = false;
  window.recalculations = 0;
  items.setValue(QStringLiteral("NETTO"), 999.0);
  EXPECT_EQ(window.recalculations, 0);
  EXPECT_NE(items.asDouble(QStringLiteral("NETTO_JEDN")), 999.0);
  *itemChange = true;
  items.cancel();
}

TEST_F(DataEventsTest, TheItemSwitchComesBackAfterAHandlerThatThrows) {
  TFormDatabase& m = connectedWithEvents();
  Dataset& items = *m.dataset(QStringLiteral("pozycje"));
  items.append();
  window.failRecalculation = true;
  EXPECT_THROW(items.setValue(QStringLiteral("VAT"), QStringLiteral("23")), std::runtime_error);
  EXPECT_TRUE(*m.itemChangeSwitch());
  // The next change is recomputed as before.
  window.failRecalculation = false;
  window.recalculations = 0;
  items.setValue(QStringLiteral("ILOSC"), 2.0);
  items.setValue(QStringLiteral("NETTO"), 50.0);
  EXPECT_EQ(window.recalculations, 2);
  EXPECT_DOUBLE_EQ(items.asDouble(QStringLiteral("NETTO_JEDN")), 25.0);
}

TEST_F(DataEventsTest, TheStockCheckLowersTheQuantityOnlyWhereTheItemsTakeStock) {
  TFormDatabase& m = connectedWithEvents();
  Dataset& items = *m.dataset(QStringLiteral("pozycje"));
  QStringList checked;
  std::optional<double> stock = 3.0;
  databaseHooks().checkItemStock = [&](const QString& ident, const QString& name, double quantity) {
    checked << ident + QLatin1Char('/') + name;
    return stock ? std::optional<double>(std::min(quantity, *stock)) : std::nullopt;
  };
  items.append();
  *m.itemChangeSwitch() = false;
  items.setValue(QStringLiteral("IDENT"), QStringLiteral("T-1"));
  items.setValue(QStringLiteral("NAZWA"), QStringLiteral("toner"));
  *m.itemChangeSwitch() = true;

  struct Case {
    const char* name;
    bool takeStock;
    std::optional<double> stock;
    double typed;
    double kept;
    int checks;
  };
  const Case cases[] = {
      {"above the stock of a stock-taking document", true, 3.0, 5.0, 3.0, 1},
      {"within the stock", true, 3.0, 2.0, 2.0, 1},
      {"a document that takes no stock (pro forma, stored items)", false, 3.0, 5.0, 5.0, 0},
      {"no ware found", true, std::nullopt, 5.0, 5.0, 1},
  };
  for (const Case& c : cases) {
    window.takeStock = c.takeStock;
    stock = c.stock;
    checked.clear();
    window.recalculations = 0;
    items.setValue(QStringLiteral("ILOSC"), c.typed);
    EXPECT_DOUBLE_EQ(items.asDouble(QStringLiteral("ILOSC")), c.kept) << c.name;
    EXPECT_EQ(checked.size(), c.checks) << c.name;
    if (c.checks) EXPECT_EQ(checked.first(), QStringLiteral("T-1/toner")) << c.name;
    EXPECT_EQ(window.recalculations, 1) << c.name;
  }
}

TEST_F(DataEventsTest, MarkingSelectedInvoicesPaidCommitsEachRowWithoutLoadingItsDocument) {
  TFormDatabase& m = connectedWithEvents();
  {
    auto db = openBusiness();
    for (int n = 1; n <= 5; ++n)
      db->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA) VALUES (?, 1)"), {QStringLiteral("FV %1").arg(n)});
    db->close();
  }
  platform::DatasetModel model;
  model.bindDataSource(m.dataSource(QStringLiteral("dsQ_Lumeno")));
  QTableView view;
  platform::DataGrid* grid = platform::DataGrid::attach(&view, &model);
  Dataset* list = m.getQuery(DatasetKind::Lumeno);
  list->open();
  grid->setRowSelected(1, true);
  grid->setRowSelected(3, true);
  const int number = list->fieldIndex(QStringLiteral("NR_LUMENO"));
  const QStringList marked = {list->valueAt(1, number).toString(), list->valueAt(3, number).toString()};
  settled();
  window.paidStatesShown = 0;
  setPaidOnSelectedRows(&view, true);
  settled();
  EXPECT_EQ(window.paidStatesShown, 0);
  for (int n = 1; n <= 5; ++n) {
    const QString nr = QStringLiteral("FV %1").arg(n);
    // Seen from another connection: each row was committed.
    EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = '%1'").arg(nr)).toInt(),
              marked.contains(nr) ? 0 : 1)
        << nr.toStdString();
  }
  EXPECT_EQ(grid->selectedRows(), (QList<int>{1, 3}));
  ASSERT_TRUE(list->afterScroll);
}
