#include "mainwindow/columns/GridColumns.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A model whose column headers are field names, as the dataset model's are.
std::unique_ptr<QStandardItemModel> fields(const QStringList& names) {
  auto model = std::make_unique<QStandardItemModel>(1, int(names.size()));
  model->setHorizontalHeaderLabels(names);
  return model;
}

// Fields that come and go as a dataset's do: the model announces its reset only after the
// dataset was closed or opened again, so the reset begins with the new fields in place
// while the header still shows the old sections.
class ClosingFields : public QAbstractTableModel {
 public:
  explicit ClosingFields(QStringList names) : names_(std::move(names)) {}
  void setOpen(bool open) {
    open_ = open;
    beginResetModel();
    endResetModel();
  }
  // The connection went away under the dataset: its fields are gone without a reset.
  void loseConnection() { open_ = false; }
  // Opened again on a new connection, whose table may give its fields in another order.
  void reopen(QStringList names) {
    names_ = std::move(names);
    setOpen(true);
  }
  int rowCount(const QModelIndex& = {}) const override { return open_ ? 1 : 0; }
  int columnCount(const QModelIndex& = {}) const override { return open_ ? int(names_.size()) : 0; }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !open_) return {};
    return names_.value(section);
  }

 private:
  QStringList names_;
  bool open_ = true;
};

QStringList shownOrder(const QTableView& view) {
  QStringList order;
  const QHeaderView* header = view.horizontalHeader();
  for (int visual = 0; visual < header->count(); ++visual) {
    const int section = header->logicalIndex(visual);
    if (!header->isSectionHidden(section)) order << GridColumns::fieldOfSection(&view, section);
  }
  return order;
}

TEST(ColumnFile, WritesAndReadsTheColumnsInOrder) {
  const GridColumnList columns = {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa (rodzaj) towaru lub usługi"), 280, true},
                                  {QStringLiteral("LP"), QStringLiteral("Lp."), 36, true},
                                  {QStringLiteral("OPIS"), QStringLiteral("Opis"), 0, false}};
  EXPECT_EQ(readColumnFile(writeColumnFile(columns)), columns);
  EXPECT_TRUE(readColumnFile(writeColumnFile({})).empty());
}

TEST(ColumnFile, RefusesWhatIsNotOurs) {
  const char* const files[] = {
      "",                                                                          // empty
      "object TColumns\n  item FieldName = 'LP' end",                              // another program's stream
      "{\"format\":\"something-else\",\"version\":1,\"columns\":[]}",               // another format
      "{\"format\":\"tocarra-grid-columns\",\"version\":2,\"columns\":[]}",         // a later version
      "{\"format\":\"tocarra-grid-columns\",\"version\":1}",                        // no columns
      "{\"format\":\"tocarra-grid-columns\",\"version\":1,\"columns\":[{\"title\":\"x\",\"width\":5,\"visible\":true}]}",
      "{\"format\":\"tocarra-grid-columns\",\"version\":1,\"columns\":[{\"field\":\"LP\",\"width\":\"5\",\"visible\":true}]}",
  };
  for (const char* text : files) EXPECT_THROW(readColumnFile(QByteArray(text)), ColumnFileError) << text;
}

TEST(GridColumns, LaysTheCollectionOntoTheFieldsAndReadsTheUsersChangesBack) {
  QTableView view;
  auto model = fields({QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("ILOSC"), QStringLiteral("OPIS")});
  view.setModel(model.get());
  GridColumns* grid = GridColumns::attach(&view);
  EXPECT_EQ(shownOrder(view), (QStringList{"LP", "NAZWA", "ILOSC", "OPIS"}));  // no collection: every field

  grid->setColumns({{QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 200, true},
                    {QStringLiteral("LP"), QStringLiteral("Lp."), 30, true},
                    {QStringLiteral("OPIS"), QStringLiteral("Opis"), 90, false},
                    {QStringLiteral("GONE"), QStringLiteral("Gone"), 50, true}});
  // ILOSC is not in the collection, OPIS is hidden, GONE is no field of the dataset.
  EXPECT_EQ(shownOrder(view), (QStringList{"NAZWA", "LP"}));
  EXPECT_EQ(view.horizontalHeader()->sectionSize(0), 30);
  EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 200);

  // The user widens LP and moves it first.
  view.horizontalHeader()->resizeSection(0, 44);
  view.horizontalHeader()->moveSection(view.horizontalHeader()->visualIndex(0), 0);
  const GridColumnList kept = grid->columns();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0], (GridColumn{QStringLiteral("LP"), QStringLiteral("Lp."), 44, true}));
  EXPECT_EQ(kept[1].field, QStringLiteral("NAZWA"));
  EXPECT_EQ(kept[2], (GridColumn{QStringLiteral("OPIS"), QStringLiteral("Opis"), 90, false}));

  // A reopened dataset gets the same arrangement again.
  model->setHorizontalHeaderLabels({QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("ILOSC"),
                                    QStringLiteral("OPIS")});
  auto reopened = fields({QStringLiteral("OPIS"), QStringLiteral("ILOSC"), QStringLiteral("NAZWA"), QStringLiteral("LP")});
  view.setModel(reopened.get());
  GridColumns::attach(&view);
  EXPECT_EQ(shownOrder(view), (QStringList{"LP", "NAZWA"}));
}

// A dataset closed and opened again (a reconnect) keeps the designed order, the hidden
// columns and the fields left out; the user's own changes survive it as well.
TEST(GridColumns, AClosedAndReopenedDatasetKeepsTheArrangement) {
  QTableView view;
  ClosingFields model({QStringLiteral("IDENT"), QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("VAT"),
                       QStringLiteral("PKWIU"), QStringLiteral("OPIS")});
  view.setModel(&model);
  GridColumns* grid = GridColumns::attach(&view, {{QStringLiteral("LP"), QStringLiteral("Lp."), 36, true},
                                                   {QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 200, true},
                                                   {QStringLiteral("PKWIU"), QStringLiteral("PKWiU"), 80, true},
                                                   {QStringLiteral("VAT"), QStringLiteral("VAT"), 50, true},
                                                   {QStringLiteral("OPIS"), QStringLiteral("Opis"), 150, false}});
  const QStringList designed = {"LP", "NAZWA", "PKWIU", "VAT"};
  ASSERT_EQ(shownOrder(view), designed);
  const GridColumnList before = grid->columns();

  for (int reconnect = 0; reconnect < 2; ++reconnect) {
    model.setOpen(false);
    model.setOpen(true);
    EXPECT_EQ(shownOrder(view), designed) << reconnect;
    EXPECT_EQ(grid->columns(), before) << reconnect;
  }

  // The user widens NAZWA; a reconnect keeps that too.
  view.horizontalHeader()->resizeSection(2, 260);
  const GridColumnList changed = grid->columns();
  model.setOpen(false);
  model.setOpen(true);
  EXPECT_EQ(grid->columns(), changed);
  EXPECT_EQ(view.horizontalHeader()->sectionSize(2), 260);

  // A connection lost and made again to a database whose table orders its fields
  // differently: the header's old sections no longer name the fields they show, so the
  // arrangement is laid onto the new fields by name, not read back from the old sections.
  model.loseConnection();
  model.reopen({QStringLiteral("OPIS"), QStringLiteral("PKWIU"), QStringLiteral("VAT"), QStringLiteral("NAZWA"),
                QStringLiteral("LP"), QStringLiteral("IDENT")});
  EXPECT_EQ(shownOrder(view), designed);
  EXPECT_EQ(grid->columns(), changed);
}

// What the user changes on the header is kept as it happens: a list read again closes its
// dataset before the model announces the reset, when the header can no longer tell its
// fields, so a column moved or widened just before would go back to its place.
TEST(GridColumns, AColumnTheUserMovedOrWidenedStaysThroughAReopening) {
  struct Case {
    const char* what;
    std::function<void(QHeaderView&)> change;
    QStringList order;
    int nazwaWidth;
  };
  const Case cases[] = {
      {"moved", [](QHeaderView& h) { h.moveSection(h.visualIndex(2), 0); }, {"NAZWA", "LP", "PKWIU"}, 200},
      {"widened", [](QHeaderView& h) { h.resizeSection(2, 260); }, {"LP", "NAZWA", "PKWIU"}, 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTableView view;
    ClosingFields model({QStringLiteral("IDENT"), QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("PKWIU")});
    view.setModel(&model);
    GridColumns* grid = GridColumns::attach(&view, {{QStringLiteral("LP"), QStringLiteral("Lp."), 36, true},
                                                     {QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 200, true},
                                                     {QStringLiteral("PKWIU"), QStringLiteral("PKWiU"), 80, true}});
    c.change(*view.horizontalHeader());
    model.setOpen(false);
    model.setOpen(true);
    EXPECT_EQ(shownOrder(view), c.order);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(2), c.nazwaWidth);
    EXPECT_EQ(grid->columns().at(std::size_t(c.order.indexOf(QStringLiteral("NAZWA")))).width, c.nazwaWidth);
  }
}

TEST(GridColumns, KeepsItsCollectionWhileTheGridShowsNoFields) {
  QTableView view;
  const GridColumnList designed = {{QStringLiteral("LP"), QStringLiteral("Lp."), 36, true}};
  GridColumns* grid = GridColumns::attach(&view, designed);
  EXPECT_EQ(grid->columns(), designed);
  const GridColumnList stored = {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 120, false}};
  grid->setColumns(stored);
  EXPECT_EQ(grid->columns(), stored);
  EXPECT_EQ(GridColumns::attach(&view), grid);
  EXPECT_EQ(grid->designTime(), designed);
}

}  // namespace
