// The item list over the issue tab's working table "pozycje": items added, edited and
// recalculated as rows, the change-event switch, the grid detached during batch changes,
// wares taken from the register, and the printout's item table.

#include "DocumentsFixture.h"

#include "documents/items/DocumentItems.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

#include <vector>

namespace {

// A grid that records every model it is given.
class RecordingGrid final : public QTableView {
 public:
  void setModel(QAbstractItemModel* model) override {
    models.push_back(model);
    QTableView::setModel(model);
  }
  std::vector<QAbstractItemModel*> models;
};

class DocumentItemsDBTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    rows = module->dataset(QStringLiteral("pozycje"));
    ASSERT_NE(rows, nullptr);
    grid.setModel(&model);
    grid.models.clear();
    // The data module's own switch of its item change event, as the issue tab hands it over.
    changeEvents = module->itemChangeSwitch();
    list = held(newDocumentItemsDB(rows, changeEvents, &grid));
    list->getDocumentType().kind = 0;
    list->setDefaultVat(QStringLiteral("23"));
    list->clear();
  }
  void TearDown() override {
    list = SmartRef<IDocumentItems>();
    DocumentsFixture::TearDown();
  }
  // One column of every row of the working table, in position order, as the printout and
  // the save read it (the working table keeps its rows in the data module's dataset).
  QStringList column(const char* name) { return columnOf(*rows, name); }
  static QStringList columnOf(platform::Dataset& table, const char* name) {
    const int field = table.fieldIndex(QLatin1String(name));
    const int lp = table.fieldIndex(QStringLiteral("LP"));
    std::vector<std::pair<int, QString>> values;
    for (int row = 0; row < table.recordCount(); ++row) {
      const QVariant v = table.valueAt(row, field);
      values.emplace_back(table.valueAt(row, lp).toInt(), v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int
                                                             ? QString::number(v.toDouble())
                                                             : v.toString());
    }
    std::stable_sort(values.begin(), values.end(), [](auto& a, auto& b) { return a.first < b.first; });
    QStringList out;
    for (auto& [position, text] : values) out << text;
    return out;
  }

  platform::Dataset* rows = nullptr;
  bool* changeEvents = nullptr;
  QStandardItemModel model;
  RecordingGrid grid;
  SmartRef<IDocumentItems> list;
};

TEST_F(DocumentItemsDBTest, ItemsAddedAsRowsAreNumberedCalculatedAndTotalled) {
  add(*list, QStringLiteral("Naprawa"), 1, 30.00, "23");
  EXPECT_FALSE(*changeEvents) << "a new row suspends the change events";
  add(*list, QStringLiteral("Kabel"), 3, 10.00, "23");
  add(*list, QStringLiteral("Książka"), 1, 50.00, "8");
  EXPECT_EQ(rows->state(), platform::DatasetState::Browse);
  EXPECT_EQ(list->getCount(), 3);
  EXPECT_EQ(column("LP"), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(column("NAZWA"), (QStringList{"Naprawa", "Kabel", "Książka"}));
  EXPECT_EQ(column("NETTO"), (QStringList{"30", "30", "50"}));
  EXPECT_EQ(column("BRUTTO"), (QStringList{"36.9", "36.9", "54"}));

  list->sumVatRates(false);
  EXPECT_DOUBLE_EQ(list->getNet(false), 110.00);
  EXPECT_DOUBLE_EQ(list->getVat(false), 17.80);
  EXPECT_DOUBLE_EQ(list->getGross(false), 127.80);
}

TEST_F(DocumentItemsDBTest, AnEditedRowIsCalculatedThroughTheListAndARemovedOneRenumbered) {
  add(*list, QStringLiteral("A"), 1, 10, "23");
  add(*list, QStringLiteral("B"), 1, 20, "23");
  add(*list, QStringLiteral("C"), 1, 40, "8");
  // The grid edits the second row's quantity; the change event has the list calculate it.
  rows->first();
  rows->next();
  rows->edit();
  rows->setValue(QStringLiteral("ILOSC"), 4);
  list->calculateCurrent();
  EXPECT_DOUBLE_EQ(list->current()->getNetto(), 80);
  EXPECT_DOUBLE_EQ(list->current()->getBrutto(), 98.40);

  rows->first();
  rows->remove();
  *changeEvents = false;
  list->recalculate(false);
  EXPECT_EQ(column("LP"), (QStringList{"1", "2"}));
  EXPECT_EQ(column("NAZWA"), (QStringList{"B", "C"}));
  list->sumVatRates(false);
  EXPECT_DOUBLE_EQ(list->getGross(false), 98.40 + 43.20);
}

TEST_F(DocumentItemsDBTest, BatchChangesDetachTheGridKeepTheRowAndSetTheChangeEventSwitch) {
  add(*list, QStringLiteral("A"), 1, 10, "23");
  add(*list, QStringLiteral("B"), 2, 20, "23");
  add(*list, QStringLiteral("C"), 3, 30, "23");
  struct Case {
    const char* name;
    std::function<void(IDocumentItems&)> change;
    bool eventsAfter;  // where the operation leaves the switch; the caller's recalculation turns it on
  };
  for (const Case& c : {Case{"recalculate", [](IDocumentItems& l) { l.recalculate(true); }, false},
                        Case{"sums", [](IDocumentItems& l) { l.sumVatRates(false); }, false},
                        Case{"discount", [](IDocumentItems& l) { l.setDiscount(10); }, false},
                        Case{"zero VAT", [](IDocumentItems& l) { l.setZeroVat(); }, true},
                        Case{"VAT of the wares", [](IDocumentItems& l) { l.setVatFromWares(); }, true},
                        Case{"exempt rate", [](IDocumentItems& l) { l.hasExemptRate(); }, false}}) {
    SCOPED_TRACE(c.name);
    rows->first();
    rows->next();
    *changeEvents = false;
    grid.models.clear();
    c.change(*list);
    EXPECT_EQ(grid.models, (std::vector<QAbstractItemModel*>{nullptr, &model}));
    EXPECT_EQ(grid.model(), &model);
    EXPECT_EQ(rows->recNo(), 1) << "the current row is kept";
    EXPECT_EQ(*changeEvents, c.eventsAfter);
    EXPECT_EQ(rows->state(), platform::DatasetState::Browse);
  }
  // Every row went through the discount and the zero rate, then took the wares' rate
  // (no ware card: the default).
  EXPECT_EQ(column("RABATPR"), (QStringList{"10", "10", "10"}));
  EXPECT_EQ(column("NETTO_JEDN"), (QStringList{"9", "18", "27"}));
  EXPECT_EQ(column("VAT"), (QStringList{"23", "23", "23"}));
  EXPECT_EQ(column("BRUTTO"), (QStringList{"11.07", "44.28", "99.63"}));
}

TEST_F(DocumentItemsDBTest, AFailureInsideABatchStillGivesTheGridBack) {
  add(*list, QStringLiteral("A"), 1, 10, "23");
  add(*list, QStringLiteral("B"), 1, 10, "23");
  const auto keep = rows->beforePost;
  rows->beforePost = [](platform::Dataset&) { throw std::runtime_error("the row cannot be written"); };
  grid.models.clear();
  EXPECT_THROW(list->recalculate(false), std::runtime_error);
  rows->beforePost = keep;
  EXPECT_EQ(grid.models, (std::vector<QAbstractItemModel*>{nullptr, &model}));
  EXPECT_EQ(grid.model(), &model);
  rows->cancel();
}

// A batch inside a batch runs in the outer one: the grid is detached and given back once,
// and it keeps the order, widths and hidden columns the user gave it.
TEST_F(DocumentItemsDBTest, ANestedBatchGivesTheGridBackOnceWithItsColumns) {
  add(*list, QStringLiteral("A"), 1, 10, "23");
  model.setColumnCount(5);
  QHeaderView* header = grid.horizontalHeader();
  ASSERT_EQ(header->count(), 5);
  header->moveSection(3, 0);
  header->resizeSection(1, 177);
  header->setSectionHidden(2, true);
  const QByteArray arranged = header->saveState();
  grid.models.clear();
  list->beginUpdate();
  list->recalculate(false);
  list->sumVatRates(false);
  EXPECT_EQ(grid.model(), nullptr);
  list->endUpdate();
  EXPECT_EQ(grid.models, (std::vector<QAbstractItemModel*>{nullptr, &model}));
  EXPECT_EQ(header->saveState(), arranged);
  EXPECT_EQ(header->logicalIndex(0), 3);
  EXPECT_EQ(header->sectionSize(1), 177);
  EXPECT_TRUE(header->isSectionHidden(2));
}

// Each model a view is given makes it (and its headers) a new selection model; the old ones
// stay alive listening to every row the model inserts, so batch after batch made each new
// row slower, and whoever followed the grid's current row lost it after the first batch.
TEST_F(DocumentItemsDBTest, BatchesLeaveTheGridItsOwnSelectionModelAndNoneBehind) {
  add(*list, QStringLiteral("A"), 1, 10, "23");
  model.setRowCount(2);
  model.setColumnCount(2);
  QItemSelectionModel* own = grid.selectionModel();
  ASSERT_NE(own, nullptr);
  for (int round = 0; round < 5; ++round) {
    list->recalculate(false);
    list->beginUpdate();
    list->sumVatRates(false);
    list->endUpdate();
  }
  EXPECT_EQ(grid.selectionModel(), own);
  EXPECT_EQ(grid.horizontalHeader()->selectionModel(), own);
  EXPECT_EQ(grid.verticalHeader()->selectionModel(), own);
  EXPECT_EQ(grid.findChildren<QItemSelectionModel*>().size(), 1);
  grid.setCurrentIndex(model.index(1, 0));
  EXPECT_EQ(own->currentIndex(), model.index(1, 0)) << "the kept selection model follows the grid";
}

// A grid over the rows themselves: a batch passes every row without moving the grid along,
// and afterwards the grid and the dataset follow each other's current row again.
TEST_F(DocumentItemsDBTest, AfterABatchTheGridOverTheRowsFollowsTheCurrentRowBothWays) {
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) add(*list, QString::fromLatin1(name), 1, 10, "23");
  QTableView view;
  platform::DatasetModel shown;
  shown.setDataset(rows);
  view.setModel(&shown);
  shown.bindSelection(view.selectionModel(), false);
  const SmartRef<IDocumentItems> viewed = held(newDocumentItemsDB(rows, changeEvents, &view));
  rows->moveTo(1);
  int moves = 0;
  QObject::connect(view.selectionModel(), &QItemSelectionModel::currentChanged, [&moves] { ++moves; });
  viewed->recalculate(false);
  EXPECT_EQ(rows->recNo(), 1) << "the batch keeps the current row";
  EXPECT_EQ(view.currentIndex().row(), 1);
  // Following the batch row by row would move it at least once per row.
  EXPECT_LT(moves, rows->recordCount()) << "the rows the batch passed did not move the grid";
  rows->moveTo(2);
  EXPECT_EQ(view.currentIndex().row(), 2) << "the grid follows the dataset";
  view.setCurrentIndex(shown.index(0, 0));
  EXPECT_EQ(rows->recNo(), 0) << "the dataset follows the grid";
}

TEST_F(DocumentItemsDBTest, WaresComeFromTheRegisterWithTheUnitWaresPriceAndTheStockLimit) {
  ware("EKRAN", "Wyświetlacz 6,1\"", 7, 0, 200, 246);
  ware("RESZTKA", "Kabel z końcówki szpuli", 0.5, 0, 4, 4.92);
  ware("BRAK", "Folia ochronna", 0, 0, 10, 12.3);
  ware("USLUGA", "Diagnoza", 0, -1, 50, 61.5);
  ware("BATERIA", "Bateria AA", 40, 0, 2, 2.46);
  // A package of four batteries sells as four batteries at the single battery's price.
  ware("BATERIE4", "Bateria AA, opakowanie 4 szt.", 10, 0, 9, 11.07);
  exec(QStringLiteral("UPDATE TOWARY SET ZESTAW = 4, IDENT2 = 'BATERIA', PKWIU = '27.20.11', OPIS = 'alkaliczne', "
                      "KLASA = 'B', JM = 'opak.' WHERE IDENT = 'BATERIE4'"));
  struct Case {
    const char* ident;
    bool warehouse;
    int kind;
    double quantity;
    double unitNet;
    double net;
  };
  for (const Case& c : {Case{"EKRAN", true, 0, 1, 200, 200},        // enough in stock: one
                        Case{"RESZTKA", true, 0, 0.5, 4, 2},        // below one: what is left
                        Case{"BRAK", true, 0, 0, 10, 0},            // nothing left: quantity 0
                        Case{"BRAK", false, 0, 1, 10, 10},          // no warehouse: no limit
                        Case{"BRAK", true, 11, 1, 10, 10},          // a kind that moves no stock
                        Case{"USLUGA", true, 0, 1, 50, 50},         // stock not tracked
                        Case{"BATERIE4", true, 0, 4, 2, 8}}) {      // package of four
    SCOPED_TRACE(std::string(c.ident) + (c.warehouse ? " warehouse" : "") + " kind " + std::to_string(c.kind));
    Ware::setWarehouseMode(c.warehouse);
    // Both storages fill an item alike.
    auto memory = held(newDocumentItems());
    for (IDocumentItems* l : {memory.get(), list.get()}) {
      SCOPED_TRACE(l == list.get() ? "working table" : "memory");
      l->clear();
      l->getDocumentType().kind = c.kind;
      l->addWare(QString::fromLatin1(c.ident));
      ASSERT_EQ(l->getCount(), 1);
      IItem* item = l->first();
      EXPECT_EQ(item->getIdent(), QString::fromLatin1(c.ident));
      EXPECT_DOUBLE_EQ(item->getIlosc(), c.quantity);
      EXPECT_DOUBLE_EQ(item->getNettoJedn(), c.unitNet);
      EXPECT_DOUBLE_EQ(item->getNetto(), c.net);
      EXPECT_EQ(item->getVat(), QStringLiteral("23"));
      EXPECT_EQ(item->getLp(), 1);
    }
  }
  const IItem* package = list->first();
  EXPECT_EQ(package->getNazwa(), QStringLiteral("Bateria AA, opakowanie 4 szt."));
  EXPECT_EQ(package->getPkwiu(), QStringLiteral("27.20.11"));
  EXPECT_EQ(package->getOpis(), QStringLiteral("alkaliczne"));
  EXPECT_EQ(package->getKlasa(), QStringLiteral("B"));
  EXPECT_EQ(package->getJm(), QStringLiteral("opak."));
  EXPECT_DOUBLE_EQ(package->getBrutto(), 9.84);

  // An ident without a card adds an empty row at the default rate.
  list->clear();
  list->addWare(QStringLiteral("NIEMA"));
  ASSERT_EQ(list->getCount(), 1);
  EXPECT_EQ(list->first()->getNazwa(), QString());
  EXPECT_DOUBLE_EQ(list->first()->getNetto(), 0);
}

TEST_F(DocumentItemsDBTest, TheVatOfTheWaresIsTakenByIdentAndItemsWithoutACardGetTheDefault) {
  ware("KSIAZKA", "Książka", 10, 0, 50, 52.5);
  exec(QStringLiteral("UPDATE TOWARY SET VAT = '5' WHERE IDENT = 'KSIAZKA'"));
  add(*list, QStringLiteral("Książka"), 2, 50, "23", QStringLiteral("KSIAZKA"));
  add(*list, QStringLiteral("Usługa spoza rejestru"), 1, 100, "8");
  list->setVatFromWares();
  EXPECT_EQ(column("VAT"), (QStringList{"5", "23"}));
  EXPECT_EQ(column("KWOTAVAT"), (QStringList{"5", "23"}));
  EXPECT_EQ(column("BRUTTO"), (QStringList{"105", "123"}));
}

TEST_F(DocumentItemsDBTest, ThePrintoutTableHoldsOneRowPerItemWithTheDiscountPerUnit) {
  platform::Dataset* report = module->dataset(QStringLiteral("itemsReport"));
  ASSERT_NE(report, nullptr);
  // A leftover row of an earlier printout is gone afterwards.
  report->open();
  report->append();
  report->setValue(QStringLiteral("LP"), 9);
  report->setValue(QStringLiteral("NAZWA"), QStringLiteral("stara"));
  report->post();

  IItem* cable = add(*list, QStringLiteral("Kabel USB-C"), 2, 20, "23");
  cable->edit();
  cable->setRabatPr(10);
  cable->setPkwiu(QStringLiteral("27.32.13"));
  cable->setOpis(QStringLiteral("1,5 m"));
  cable->setKlasa(QStringLiteral("K"));
  list->recalculate(true);
  // Added after the recalculation: no price before a discount yet, no negative discount.
  add(*list, QStringLiteral("Książka"), 1, 50, "zw.");
  list->fillReportTable(*report);

  QStringList lines;
  for (int row = 0; row < report->recordCount(); ++row) {
    QStringList line;
    for (const char* name : {"LP", "NAZWA", "ILOSC", "VAT", "JM", "NETTO_JEDN", "NETTO", "KWOTAVAT", "BRUTTO",
                             "BRUTTO_JEDN", "PKWIU", "KLASA", "RABATPR", "NETTOPR", "DISCOUNT", "OPIS"}) {
      const QVariant v = report->valueAt(row, report->fieldIndex(QLatin1String(name)));
      line << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
    }
    lines << line.join(u'|');
  }
  EXPECT_EQ(lines, (QStringList{"1|Kabel USB-C|2|23%|szt.|18|36|8.28|44.28|22.14|27.32.13|K|10|20|2|1,5 m",
                                "2|Książka|1|zw.|szt.|50|50|0|50|50|||0|50|0|"}))
      << lines.join(u'\n').toStdString();
}

}  // namespace
