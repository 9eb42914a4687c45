#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DataSource.h"
#include "platform/firebird/DatasetModel.h"

#include <QHeaderView>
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

// A list read again with the same fields keeps the view's columns (no reset: the header
// keeps what the user arranged) and tells the view of its rows: more, fewer or as many, the
// current row in step, also where the same statement runs again with other values; rows the
// user had selected are no longer selected, as after a reset (other rows may stand there
// now). Other fields reset the view.
TEST(DatasetModel, AListReadAgainWithTheSameFieldsKeepsTheColumns) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("reopen.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(20))"));
  db->defaultTransaction().commit();
  for (int i = 0; i < 40; ++i) db->execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {i, QStringLiteral("N%1").arg(i)});
  struct Case {
    const char* what;
    QString sql;
    QVariantList params;
    int rows;
    bool reset;
  };
  const QString opened = QStringLiteral("SELECT ID, NAZWA FROM T WHERE ID < ? ORDER BY ID");
  const Case cases[] = {
      {"the same statement", opened, {30}, 30, false},
      {"the same statement, fewer", opened, {12}, 12, false},
      {"more", QStringLiteral("SELECT ID, NAZWA FROM T ORDER BY ID"), {}, 40, false},
      {"none", QStringLiteral("SELECT ID, NAZWA FROM T WHERE ID < 0 ORDER BY ID"), {}, 0, false},
      {"other fields", QStringLiteral("SELECT NAZWA, ID FROM T WHERE ID < 30 ORDER BY ID"), {}, 30, true},
  };
  for (bool windowed : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(windowed ? "windowed, " : "sequential, ") + c.what);
      Dataset q(QStringLiteral("q"), db.get());
      q.setFetchBlockSize(100);
      if (windowed) {
        q.setKeyFields({QStringLiteral("ID")});
        q.setWindowRows(300);
      }
      q.setSql(opened);
      q.setParams({30});
      q.open();
      DatasetModel model;
      model.setDataset(&q);
      QTableView view;
      view.setModel(&model);
      // As a grid binds it: the current row is followed, the selection is the user's.
      model.bindSelection(view.selectionModel(), false);
      q.moveTo(5);
      view.selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
      view.selectionModel()->select(model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
      view.horizontalHeader()->moveSection(1, 0);
      int resets = 0;
      QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

      q.reopen(c.sql, c.params);
      q.last();
      EXPECT_EQ(resets > 0, c.reset);
      EXPECT_EQ(model.rowCount(), c.rows);
      EXPECT_EQ(view.verticalHeader()->count(), c.rows);
      if (!c.reset) EXPECT_EQ(view.horizontalHeader()->logicalIndex(0), 1);
      EXPECT_EQ(view.selectionModel()->currentIndex().row(), c.rows - 1);
      EXPECT_TRUE(view.selectionModel()->selectedRows().isEmpty());
      if (c.rows > 0)
        EXPECT_EQ(model.data(model.index(c.rows - 1, q.fieldIndex(QStringLiteral("ID")))).toInt(), c.rows - 1);
    }
  }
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

// An editable model writes a typed text into its row through the field's text rules and
// posts it when another row is chosen; a number is edited in full; a text the field does not
// take is refused, told and leaves the row as it was; read-only fields take nothing.
TEST(DatasetModel, TypedCellsGoIntoTheirRowsThroughTheFieldsTextRules) {
  TestDatabaseHome home;
  auto db = home.createDatabase(QStringLiteral("edit.fdb"));
  db->execute(QStringLiteral("CREATE TABLE T (LP INTEGER, NAZWA VARCHAR(20), KWOTA NUMERIC(18,4))"));
  db->defaultTransaction().commit();
  for (int i = 1; i <= 2; ++i) db->execute(QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"), {i, QStringLiteral("p%1").arg(i), 1.2345});
  Dataset q(QStringLiteral("q"), db.get());
  q.setTableName(QStringLiteral("T"));
  q.setCachedUpdates(true);
  q.fieldDef(QStringLiteral("KWOTA")).displayFormat = QStringLiteral("#0.00");
  DatasetModel model;
  model.setDataset(&q);
  QTableView view;
  view.setModel(&model);
  model.bindSelection(view.selectionModel());
  q.open();
  const QModelIndex amount = model.index(1, 2);
  EXPECT_FALSE(model.flags(amount) & Qt::ItemIsEditable) << "not editable until asked";
  EXPECT_FALSE(model.setData(amount, QStringLiteral("2")));
  model.setEditable(true, {QStringLiteral("LP")});
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(amount) & Qt::ItemIsEditable);
  EXPECT_EQ(model.data(amount).toString(), QStringLiteral("1,23"));
  EXPECT_EQ(model.data(amount, Qt::EditRole).toString(), QStringLiteral("1,2345"));

  // Left unchanged, the cell keeps its four decimals and the row stays as it was.
  EXPECT_TRUE(model.setData(amount, QStringLiteral("1,2345")));
  EXPECT_EQ(q.state(), DatasetState::Browse);
  EXPECT_TRUE(model.setData(amount, QStringLiteral("7,5")));
  EXPECT_EQ(q.recNo(), 1);
  EXPECT_EQ(q.state(), DatasetState::Edit);
  EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("KWOTA")), 7.5);
  view.selectionModel()->setCurrentIndex(model.index(0, 1), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(q.state(), DatasetState::Browse) << "posted when another row is chosen";

  QStringList refused;
  QObject::connect(&model, &DatasetModel::editRefused,
                   [&refused](const QString& field, const QString& text) { refused << field + QLatin1Char(':') + text; });
  EXPECT_FALSE(model.setData(amount, QStringLiteral("dużo")));
  EXPECT_EQ(refused, QStringList({QStringLiteral("KWOTA:dużo")}));
  EXPECT_EQ(q.state(), DatasetState::Browse);
  EXPECT_DOUBLE_EQ(q.valueAt(1, 2).toDouble(), 7.5);
  EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("nowa")));
  EXPECT_EQ(q.asString(QStringLiteral("NAZWA")), QStringLiteral("nowa"));
}
