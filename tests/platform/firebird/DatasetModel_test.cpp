#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DataSource.h"
#include "platform/firebird/DatasetModel.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace platform;

TEST(DatasetModel, FollowsTheDatasetAndKeepsTheCurrentRowInStep) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("model.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER, KWOTA NUMERIC(18,4))"));
  db->defaultTransaction().commit();
  for (int i = 0; i < 30; ++i) db->execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {i, i + 0.5});
  Dataset q(QStringLiteral("q"), db.get());
  q.setFetchBlockSize(10);
  q.fieldDef(QStringLiteral("KWOTA")).displayFormat = QStringLiteral("#0.00");
  q.setSql(QStringLiteral("SELECT * FROM T ORDER BY ID"));
  DatasetModel model;
  model.setDataset(&q);
  QTableView view;
  view.setModel(&model);
  model.bindSelection(view.selectionModel());
  q.open();
  EXPECT_EQ(model.rowCount(), 10);
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.data(model.index(3, 1)).toString(), QStringLiteral("3,50"));
  EXPECT_TRUE(model.canFetchMore({}));

  q.next();
  q.next();
  EXPECT_EQ(view.selectionModel()->currentIndex().row(), 2);
  view.selectionModel()->setCurrentIndex(model.index(7, 0), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(q.recNo(), 7);
  q.last();
  EXPECT_EQ(model.rowCount(), 30);
  EXPECT_EQ(view.selectionModel()->currentIndex().row(), 29);
  q.close();
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(DatasetModel, FollowsItsDataSourceThroughADetachAndAttach) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("source.fdb"));
  Dataset q(QStringLiteral("q"), db.get());
  q.setSql(QStringLiteral("SELECT 1 AS A FROM RDB$DATABASE"));
  q.open();
  DataSource source(QStringLiteral("dsQ"), &q);
  DatasetModel model;
  model.bindDataSource(&source);
  EXPECT_EQ(model.rowCount(), 1);
  source.setDataset(nullptr);
  EXPECT_EQ(model.rowCount(), 0);
  source.setDataset(&q);
  EXPECT_EQ(model.rowCount(), 1);
}
