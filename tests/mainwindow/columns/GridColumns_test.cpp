#include "mainwindow/columns/GridColumns.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A model whose column headers are field names, as the dataset model's are.
std::unique_ptr<QStandardItemModel> fields(const QStringList& names) {
  auto model = std::make_unique<QStandardItemModel>(1, int(names.size()));
  model->setHorizontalHeaderLabels(names);
  return model;
}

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
