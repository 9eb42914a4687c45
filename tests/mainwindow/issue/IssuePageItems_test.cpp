// The wares and the items grid of the issue tab: adding, removing and moving items, the
// grid's keys, and the ware windows.
#include "IssueTabFixture.h"

#include "core/messages/Messages.h"
#include "records/wares/Ware.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTest>

namespace {

class IssuePageItemsTest : public IssueTabFixture {
 protected:
  void SetUp() override {
    IssueTabFixture::SetUp();
    ware("KABEL", "Kabel HDMI", 100, 0, 10.0, 12.3);
    ware("WTYK", "Wtyk RJ45", 100, 0, 2.0, 2.46);
    exec(QStringLiteral("UPDATE TOWARY SET VAT = '8' WHERE IDENT = 'WTYK'"));
    startWindow();
    nowy();
    shown.clear();
  }
  void addWare(const char* ident) {
    type(box("cbbWystawTowary"), QLatin1String(ident));
    button("btnDodajTowar")->click();
  }
  void selectRows(std::initializer_list<int> rows) {
    QItemSelectionModel* selection = grid()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
      selection->select(grid()->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  void key(QWidget* target, int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, keyCode, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, keyCode, modifiers);
    QApplication::sendEvent(target, &release);
  }
};

// A ware comes in as an item from its card; with stock control on, no more than the stock.
TEST_F(IssuePageItemsTest, AWareIsAddedFromItsCardAndLimitedToTheStock) {
  addWare("KABEL");
  EXPECT_EQ(column("IDENT"), QStringList({"KABEL"}));
  EXPECT_EQ(column("NAZWA"), QStringList({"Kabel HDMI"}));
  EXPECT_EQ(edit("ED_Netto")->text(), QStringLiteral("10,00"));
  EXPECT_EQ(edit("ED_Brutto")->text(), QStringLiteral("12,30"));

  exec(QStringLiteral("UPDATE TOWARY SET MAGAZYN = 0.5 WHERE IDENT = 'WTYK'"));
  Ware::setWarehouseMode(true);
  addWare("WTYK");
  EXPECT_EQ(column("ILOSC"), QStringList({"1", "0.5"}));
  // More than the stock typed into the item: cut to the stock, and told.
  platform::Dataset& rows = *items().getDataSet();
  rows.gotoBookmark(1);
  rows.edit();
  rows.setValue(QStringLiteral("ILOSC"), 2.0);
  button("btnPotwierdzPoz")->click();
  EXPECT_EQ(column("ILOSC"), QStringList({"1", "0.5"}));
  EXPECT_TRUE(shown.contains(message(102, QStringLiteral("0,50")))) << shown.join(QLatin1Char('|')).toStdString();

  // Insert in the ware box and in the grid adds the ware shown.
  type(box("cbbWystawTowary"), QStringLiteral("KABEL"));
  key(box("cbbWystawTowary")->lineEdit(), Qt::Key_Insert);
  key(grid(), Qt::Key_Insert);
  EXPECT_EQ(column("IDENT"), QStringList({"KABEL", "WTYK", "KABEL", "KABEL"}));
  EXPECT_EQ(column("LP"), QStringList({"1", "2", "3", "4"}));
}

// Three rows selected: one question with the count, exactly those rows go, the rest are
// numbered again. No row selected: message 39 and nothing goes; an empty grid asks nothing.
TEST_F(IssuePageItemsTest, RemovingAsksOnceAndRemovesExactlyTheSelectedRows) {
  addItems({1, 2, 3, 4, 5});
  selectRows({0, 2, 4});
  button("btnUsunPoz")->click();
  EXPECT_EQ(shown, QStringList({"Czy na pewno usunąć 3 wybrane pozycje?"}));
  EXPECT_EQ(column("NAZWA"), QStringList({"Pozycja 2", "Pozycja 4"}));
  EXPECT_EQ(column("LP"), QStringList({"1", "2"}));
  EXPECT_EQ(edit("ED_Netto")->text(), QStringLiteral("6,00"));

  shown.clear();
  answer = MessageBoxRequest::Answer::No;
  selectRows({1});
  key(grid(), Qt::Key_Delete);
  EXPECT_EQ(shown, QStringList({"Czy na pewno usunąć wybraną pozycję?"}));
  EXPECT_EQ(column("NAZWA"), QStringList({"Pozycja 2", "Pozycja 4"}));

  shown.clear();
  grid()->selectionModel()->clearSelection();
  button("btnUsunPoz")->click();
  EXPECT_EQ(shown, QStringList({message(39)}));
  EXPECT_EQ(items().getCount(), 2);

  items().clear();
  shown.clear();
  button("btnUsunPoz")->click();
  EXPECT_TRUE(shown.isEmpty());
}

// Delete typed into a cell being edited edits the cell; Enter puts the row into edit, Esc
// takes back what was typed.
TEST_F(IssuePageItemsTest, TheGridKeysEditAndDeleteOnlyOutsideTheCellEditor) {
  addItems({1, 2});
  platform::Dataset& rows = *items().getDataSet();
  const int nameColumn = rows.fieldIndex(QStringLiteral("NAZWA"));
  const QModelIndex cell = grid()->model()->index(0, nameColumn);
  window->show();
  QApplication::setActiveWindow(window.get());
  grid()->setFocus();
  grid()->setCurrentIndex(cell);
  grid()->edit(cell);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(grid()->viewport()->isAncestorOf(editor));
  key(editor, Qt::Key_Delete);
  key(grid(), Qt::Key_Delete);
  EXPECT_TRUE(shown.isEmpty()) << "nothing is removed while a cell is typed into";
  EXPECT_EQ(items().getCount(), 2);
  key(editor, Qt::Key_Escape);
  window->hide();

  rows.first();
  key(grid(), Qt::Key_Return);
  EXPECT_EQ(rows.state(), platform::DatasetState::Edit);
  rows.setValue(QStringLiteral("JM"), QStringLiteral("kg"));
  key(grid(), Qt::Key_Escape);
  EXPECT_EQ(rows.state(), platform::DatasetState::Browse);
  EXPECT_EQ(column("JM"), QStringList({"szt.", "szt."}));
}

// A cell typed into recalculates its item and the totals; the position and the VAT amount
// are not typed into.
TEST_F(IssuePageItemsTest, ACellTypedIntoRecalculatesItsItem) {
  addItems({10, 20});
  QAbstractItemModel* cells = grid()->model();
  platform::Dataset& rows = *items().getDataSet();
  const auto cell = [&](int row, const char* field) { return cells->index(row, rows.fieldIndex(QLatin1String(field))); };
  EXPECT_TRUE(cells->setData(cell(1, "ILOSC"), QStringLiteral("3")));
  EXPECT_EQ(column("NETTO"), QStringList({"10", "60"}));
  EXPECT_EQ(edit("ED_Netto")->text(), QStringLiteral("70,00"));
  EXPECT_TRUE(cells->setData(cell(0, "NETTO_JEDN"), QStringLiteral("12,5")));
  EXPECT_TRUE(cells->setData(cell(0, "VAT"), QStringLiteral("8")));
  rows.moveTo(1);
  EXPECT_EQ(column("KWOTAVAT"), QStringList({"1", "13.8"}));
  EXPECT_EQ(edit("ED_Netto")->text(), QStringLiteral("72,50"));
  EXPECT_EQ(cells->data(cell(0, "NETTO_JEDN"), Qt::EditRole).toString(), QStringLiteral("12,5"));

  // The quantity's own rule reads a text without digits as 0.
  EXPECT_TRUE(cells->setData(cell(0, "ILOSC"), QStringLiteral("dwa")));
  EXPECT_EQ(column("ILOSC"), QStringList({"0", "3"}));
  EXPECT_TRUE(shown.isEmpty());
  for (const char* field : {"LP", "KWOTAVAT"}) EXPECT_FALSE(cells->flags(cell(0, field)) & Qt::ItemIsEditable) << field;
  for (const char* field : {"NAZWA", "ILOSC", "VAT", "OPIS"}) EXPECT_TRUE(cells->flags(cell(0, field)) & Qt::ItemIsEditable) << field;
}

// A text typed into an item cell that the database would not keep as typed is asked about
// before the working item takes it; refused, the cell keeps its text. A bidirectional
// control typed in is dropped.
TEST_F(IssuePageItemsTest, ATypedItemTextOutsideTheCodePageIsAskedAboutFirst) {
  addItems({10});
  QAbstractItemModel* cells = grid()->model();
  platform::Dataset& rows = *items().getDataSet();
  const QModelIndex name = cells->index(0, rows.fieldIndex(QStringLiteral("NAZWA")));
  const QModelIndex unit = cells->index(0, rows.fieldIndex(QStringLiteral("JM")));
  const QString cup = QString::fromUcs4(U"\u2615", 1);
  answer = MessageBoxRequest::Answer::No;
  cells->setData(name, QStringLiteral("Kawa ") + cup);
  EXPECT_EQ(column("NAZWA"), QStringList({"Pozycja 10"}));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.first().contains(QStringLiteral("• Nazwa (rodzaj) towaru lub usługi: „") + cup))
      << shown.first().toStdString();
  answer = MessageBoxRequest::Answer::Yes;
  cells->setData(name, QStringLiteral("Kawa ") + cup);
  EXPECT_EQ(column("NAZWA"), QStringList({"Kawa ?"}));
  shown.clear();
  cells->setData(unit, QStringLiteral("kg") + QChar(0x202E));
  EXPECT_EQ(column("JM"), QStringList({"kg"}));
  EXPECT_TRUE(shown.isEmpty());
}

// A moved item takes every column with it: its ware, its price before discount and its
// discount; the first item does not move up, the last not down.
TEST_F(IssuePageItemsTest, AMovedItemKeepsItsWareAndPriceBeforeDiscount) {
  addWare("KABEL");
  addWare("WTYK");
  items().setDiscount(10);
  tab->btnPotwierdzPozClick();
  const QStringList before = column("NETTOPR");
  platform::Dataset& rows = *items().getDataSet();
  rows.gotoBookmark(1);
  button("btnMoveUp")->click();
  EXPECT_EQ(column("IDENT"), QStringList({"WTYK", "KABEL"}));
  EXPECT_EQ(column("NETTOPR"), QStringList({before[1], before[0]}));
  EXPECT_EQ(column("RABATPR"), QStringList({"10", "10"}));
  EXPECT_EQ(column("LP"), QStringList({"1", "2"}));
  EXPECT_EQ(column("VAT"), QStringList({"8", "23"}));
  EXPECT_EQ(rows.recNo(), 0) << "the moved item stays current";

  button("btnMoveUp")->click();
  EXPECT_EQ(column("IDENT"), QStringList({"WTYK", "KABEL"}));
  rows.gotoBookmark(1);
  button("btnMoveDown")->click();
  EXPECT_EQ(column("IDENT"), QStringList({"WTYK", "KABEL"}));
  // A quantity typed right after is recalculated on its row.
  rows.edit();
  rows.setValue(QStringLiteral("ILOSC"), 3.0);
  EXPECT_EQ(column("ILOSC"), QStringList({"1", "3"}));
  EXPECT_EQ(column("NETTO"), QStringList({"1.8", "27"}));
}

// A correction keeps its rows: Delete sets the quantity to 0 (message 124), a move is refused
// (125). An advance invoice past its first stage refuses every change (57).
TEST_F(IssuePageItemsTest, CorrectionsAndAdvanceContinuationsGuardTheirItems) {
  addItems({1, 2});
  types().correction = 1;
  platform::Dataset& rows = *items().getDataSet();
  rows.gotoBookmark(1);
  button("btnUsunPoz")->click();
  EXPECT_EQ(column("ILOSC"), QStringList({"1", "0"}));
  button("btnMoveUp")->click();
  EXPECT_EQ(column("NAZWA"), QStringList({"Pozycja 1", "Pozycja 2"}));
  EXPECT_EQ(shown, QStringList({message(124), message(125)}));

  shown.clear();
  types().correction = 0;
  types().kind = 6;
  types().advanceStage = 1;
  for (const char* name : {"btnDodajTowar", "btnDodajPoz", "btnUsunPoz", "btnMoveUp", "btnMoveDown"})
    button(name)->click();
  EXPECT_EQ(shown, QStringList(5, message(57)));
  EXPECT_EQ(items().getCount(), 2);
  // The correction of an advance invoice may change them.
  types().correction = 2;
  button("btnDodajPoz")->click();
  EXPECT_EQ(items().getCount(), 3);
}

// The ware windows: the search adds its wares and the ware lists are filled again; the
// editor's ware is shown in the box; the price basis goes with both.
TEST_F(IssuePageItemsTest, TheWareWindowsAddAndShowTheirWares) {
  choose(box("Liczod"), QStringLiteral("brutto"));
  dialogs.onFindWares = [this](IDocumentItems& list) {
    ware("NOWY", "Nowy towar", 5, 0);
    list.addWare(QStringLiteral("WTYK"));
    return true;
  };
  button("btnSzukajTowaryWystaw")->click();
  EXPECT_EQ(column("IDENT"), QStringList({"WTYK"}));
  EXPECT_EQ(edit("ED_Brutto")->text(), QStringLiteral("2,46"));
  EXPECT_GE(box("cbbWystawTowary")->findText(QStringLiteral("NOWY")), 0);

  dialogs.onEditWare = [this](QString& ident) {
    exec(QStringLiteral("UPDATE TOWARY SET IDENT = 'KABEL2', NAZWA = 'Kabel długi' WHERE IDENT = ?"), {ident});
    ident = QStringLiteral("KABEL2");
    return true;
  };
  type(box("cbbWystawTowary"), QStringLiteral("KABEL"));
  key(box("cbbWystawTowary")->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(box("cbbWystawTowary")->currentText(), QStringLiteral("KABEL2"));
  EXPECT_TRUE(box("cbbWystawTowary")->toolTip().startsWith(QStringLiteral("Kabel długi, ")));
  EXPECT_EQ(dialogs.calls, QStringList({"findWares 1", "editWare 1 KABEL"}));
}

}  // namespace
