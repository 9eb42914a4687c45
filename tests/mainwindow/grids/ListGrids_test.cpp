// The events every list of the main window shares, over the shipped database: the note of
// the shown list's current row behind the note buttons and the untitled note column, the
// type-ahead reset, Enter and the double click on the archive's lists, and the double click
// on an order history.
#include "ModalAnswerer.h"
#include "RegisterPagesFixture.h"

#include "core/colors/MemoBox.h"
#include "core/forms/TFormMemoBox.h"
#include "core/grids/DBGrid.h"
#include "database/DataAccess.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/devices/DevicesPage.h"
#include "mainwindow/orders/OrdersPage.h"
#include "mainwindow/registers/PurchasersPage.h"
#include "mainwindow/registers/SellersPage.h"
#include "records/devices/Service.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ListGridsTest : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    commands.set(Command::btnWczytajFakture, [this] { ran << QStringLiteral("btnWczytajFakture"); });
    commands.set(Command::SpeedButton99, [this] { ran << QStringLiteral("SpeedButton99"); });
  }

  QString noteOf(const char* table, const char* keyColumn, const QString& key) {
    return value(QStringLiteral("SELECT NOTATKA FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(keyColumn)),
                 {key})
        .toString();
  }
  // The middle of a cell of the grid, in its viewport.
  static QPoint cellPoint(QTableView* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
  }
  static int noteColumnOf(QTableView* grid) { return gridOf(grid)->findColumnByCaption(QString()); }
  static int firstShownColumn(QTableView* grid) {
    return grid->horizontalHeader()->logicalIndex(0);
  }
  // A double click as the user makes it: a click, then the second press.
  static void doubleClick(QTableView* grid, const QPoint& at) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  }
  void runNoteHandler() { commands.run(Command::sbtnNotatka1); }

  QStringList ran;
};

// The note editor answered with a text and OK, its caption kept.
struct NoteAnswer {
  QString caption;
  void write(TFormMemoBox* form, const QString& text) {
    caption = form->windowTitle();
    form->findChild<QPlainTextEdit*>(QStringLiteral("memoText"))->setPlainText(text);
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
  }
};

// The note button edits the note of the shown register's current row: the editor names the
// purchaser, OK stores the note, and the list is back on the same row, which now shows the
// note picture. Cancelling changes nothing.
TEST_F(ListGridsTest, TheNoteButtonEditsTheNoteOfTheShownListsCurrentRow) {
  for (const char* ident : {"ADAM", "KAROL", "NOWAK"}) purchaser(QLatin1String(ident));
  seller(QStringLiteral("SPRZEDAWCA_A"));
  open<SellersPage>();
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  select(grid, {QStringLiteral("KAROL")}, QStringLiteral("KAROL"));
  ASSERT_TRUE(control<QAbstractButton>("sbtnNotatkaNab")->isEnabled());

  NoteAnswer answer;
  ModalAnswerer<TFormMemoBox> answerer([&](TFormMemoBox* form) { answer.write(form, QStringLiteral("dzwonić rano")); });
  QTest::mouseClick(control<QAbstractButton>("sbtnNotatkaNab"), Qt::LeftButton);
  EXPECT_EQ(answerer.answered(), 1);
  EXPECT_EQ(answer.caption, QStringLiteral("Notatka dla nabywcy: KAROL"));
  EXPECT_EQ(noteOf("KONTRAHENCI", "IDENT", QStringLiteral("KAROL")), QStringLiteral("dzwonić rano"));
  EXPECT_EQ(currentIdentOf(grid), QStringLiteral("KAROL"));
  EXPECT_TRUE(rowHasNote(rowsOf(grid), rowOf(grid, QStringLiteral("KAROL"))));
  EXPECT_TRUE(gridOf(grid)->rowLook(rowsOf(grid), rowOf(grid, QStringLiteral("KAROL"))).note);
  // The picture to look at: the note picture in the untitled last column of KAROL's row.
  QDir().mkpath(QStringLiteral("/tmp/tocarra-grids"));
  host->resize(1024, 700);
  QApplication::processEvents();
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  host->grab().save(QStringLiteral("/tmp/tocarra-grids/PurchasersNote_1024x700.png"));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();

  ModalAnswerer<TFormMemoBox> cancel([](TFormMemoBox* form) {
    form->findChild<QPlainTextEdit*>(QStringLiteral("memoText"))->setPlainText(QStringLiteral("inna"));
    form->reject();
  });
  runNoteHandler();
  EXPECT_EQ(cancel.answered(), 1);
  EXPECT_EQ(noteOf("KONTRAHENCI", "IDENT", QStringLiteral("KAROL")), QStringLiteral("dzwonić rano"));
}

// The handler works on the list of the page shown now; a page without notes (the issue tab)
// opens nothing and says nothing.
TEST_F(ListGridsTest, TheNoteFollowsTheShownPageAndAPageWithoutNotesOpensNothing) {
  purchaser(QStringLiteral("NOWAK"));
  seller(QStringLiteral("SPRZEDAWCA_A"));
  open<PurchasersPage>();
  open<SellersPage>();
  QTableView* sellers = control<QTableView>("DBGrid_Sprzedawcy");
  select(sellers, {QStringLiteral("SPRZEDAWCA_A")}, QStringLiteral("SPRZEDAWCA_A"));

  NoteAnswer answer;
  ModalAnswerer<TFormMemoBox> answerer([&](TFormMemoBox* form) { answer.write(form, QStringLiteral("umowa do 2018")); });
  runNoteHandler();
  EXPECT_EQ(answer.caption, QStringLiteral("Notatka dla sprzedawcy: SPRZEDAWCA_A"));
  EXPECT_EQ(noteOf("SPRZEDAWCY", "IDENT", QStringLiteral("SPRZEDAWCA_A")), QStringLiteral("umowa do 2018"));
  EXPECT_EQ(noteOf("KONTRAHENCI", "IDENT", QStringLiteral("NOWAK")), QString());

  controls::setPageQuietly(pages, 0);
  ModalAnswerer<TFormMemoBox> none([](TFormMemoBox* form) { form->reject(); });
  runNoteHandler();
  EXPECT_EQ(none.answered(), 0);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
}

// A list without rows gives its message for a missing selection and opens nothing.
TEST_F(ListGridsTest, TheNoteOfAnEmptyListGivesTheListsMessage) {
  purchaser(QStringLiteral("NOWAK"));
  open<PurchasersPage>();
  auto* search = control<QLineEdit>("edtWantedPurchaser");
  search->setText(QStringLiteral("nikt taki"));
  QTest::keyClick(search, Qt::Key_Y);
  QApplication::processEvents();
  ASSERT_TRUE(rowsOf(control<QTableView>("DBGrid_Kontrahenci")).isEmpty());

  ModalAnswerer<TFormMemoBox> none([](TFormMemoBox* form) { form->reject(); });
  QTest::mouseClick(control<QAbstractButton>("sbtnNotatkaNab"), Qt::LeftButton);
  EXPECT_EQ(none.answered(), 0);
  EXPECT_EQ(shown, QStringList{QStringLiteral("Rekord nie został wybrany.")});
}

// A release over the rows of the untitled column opens the note of the clicked row; over
// another column it does not. Either empties the type-ahead text.
TEST_F(ListGridsTest, AClickOnTheNoteColumnOpensTheNoteOfTheClickedRow) {
  for (const char* ident : {"ADAM", "KAROL", "NOWAK"}) purchaser(QLatin1String(ident));
  open<PurchasersPage>();
  QTableView* grid = control<QTableView>("DBGrid_Kontrahenci");
  const int noteColumn = noteColumnOf(grid);
  ASSERT_GT(noteColumn, 0);
  const int nowak = rowOf(grid, QStringLiteral("NOWAK"));

  model.typedSearchText.type(QLatin1Char('k'), QDateTime::currentDateTime());
  {
    ModalAnswerer<TFormMemoBox> none([](TFormMemoBox* form) { form->reject(); });
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, nowak, firstShownColumn(grid)));
    EXPECT_EQ(none.answered(), 0);
  }
  EXPECT_EQ(model.typedSearchText.text(), QString());
  EXPECT_EQ(currentIdentOf(grid), QStringLiteral("NOWAK"));

  NoteAnswer answer;
  ModalAnswerer<TFormMemoBox> answerer([&](TFormMemoBox* form) { answer.write(form, QStringLiteral("VIP")); });
  const int adam = rowOf(grid, QStringLiteral("ADAM"));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellPoint(grid, adam, noteColumn));
  EXPECT_EQ(answerer.answered(), 1);
  EXPECT_EQ(answer.caption, QStringLiteral("Notatka dla nabywcy: ADAM"));
  EXPECT_EQ(noteOf("KONTRAHENCI", "IDENT", QStringLiteral("ADAM")), QStringLiteral("VIP"));
  EXPECT_EQ(gridOf(grid)->selectedRows(), QList<int>{rowOf(grid, QStringLiteral("ADAM"))});
}

// On the archive, Enter and a double click on a document list reopen the selected
// document; the cash receipts reopen on Enter only, and keep their notes by ID, shown in the
// list's untitled note column.
TEST_F(ListGridsTest, TheArchiveListsReopenOnEnterAndDoubleClickAndCashReceiptsKeepNotesById) {
  purchaser(QStringLiteral("NOWAK"));
  invoiceOf(QStringLiteral("NOWAK"));
  exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA, MIEJSCE) VALUES ('KP/7/2017', 'FV/NOWAK', 100, "
                      "'2017-03-01', 'Tarnów')"));
  ArchivePage& archive = open<ArchivePage>();
  // The page registers its own reopening under that name: the test's recording takes it back.
  commands.set(Command::btnWczytajFakture, [this] { ran << QStringLiteral("btnWczytajFakture"); });
  auto* subPages = archive.findChild<QTabWidget*>(QStringLiteral("ZakladkiArchiwum"));
  QTableView* invoices = control<QTableView>("dbgrdLumeno0");
  QTableView* receipts = control<QTableView>("dbgrdLumeno6");
  for (QTableView* grid : {invoices, receipts}) {
    platform::Dataset& rows = rowsOf(grid);
    if (!rows.isOpen()) rows.open();
    rows.refresh();
    ASSERT_FALSE(rows.isEmpty()) << grid->objectName().toStdString();
  }

  controls::setPageQuietly(subPages, 0);
  QApplication::processEvents();
  QTest::keyClick(invoices, Qt::Key_Return);
  EXPECT_EQ(ran.size(), 1);
  doubleClick(invoices, cellPoint(invoices, 0, firstShownColumn(invoices)));
  EXPECT_EQ(ran, (QStringList{QStringLiteral("btnWczytajFakture"), QStringLiteral("btnWczytajFakture")}));

  ran.clear();
  controls::setPageQuietly(subPages, 8);
  doubleClick(receipts, cellPoint(receipts, 0, firstShownColumn(receipts)));
  EXPECT_TRUE(ran.isEmpty());
  QTest::keyClick(receipts, Qt::Key_Enter);
  EXPECT_EQ(ran, QStringList{QStringLiteral("btnWczytajFakture")});

  NoteAnswer answer;
  ModalAnswerer<TFormMemoBox> answerer([&](TFormMemoBox* form) { answer.write(form, QStringLiteral("gotówka")); });
  runNoteHandler();
  EXPECT_EQ(answer.caption, QStringLiteral("Notatka dla dokumentu: KP/7/2017"));
  EXPECT_EQ(noteOf("KP", "ID", QStringLiteral("KP/7/2017")), QStringLiteral("gotówka"));
  // The list shows it as the picture in its untitled note column.
  EXPECT_GT(noteColumnOf(receipts), 0);
  EXPECT_TRUE(gridOf(receipts)->rowLook(rowsOf(receipts), rowsOf(receipts).recNo()).note);
}

// A double click on a device's order history previews the order through the orders tab when
// the orders list shows it, with the list on that order and the order selected; an order
// the list's filter hides opens nothing.
TEST_F(ListGridsTest, TheOrderHistoryPreviewsAnOrderTheOrdersListShows) {
  for (const char* number : {"Z/1/2017", "Z/2/2017"})
    exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, SP_WYSYLKI, "
                        "ZAPLACONA) VALUES (?, 'SPRZEDAWCA', 'NOWAK', '2017-03-01', 'DEV-1', 1)"),
         {QLatin1String(number)});
  open<OrdersPage>();
  open<DevicesPage>();
  // The orders tab registers its own preview: the stand-in comes back in its place.
  commands.set(Command::SpeedButton99, [this] { ran << QStringLiteral("SpeedButton99"); });
  QTableView* orders = control<QTableView>("dbgrdArchiwum20");
  QTableView* history = control<QTableView>("dbgridRepairArchives");
  // The orders list shows only the first order.
  ASSERT_TRUE(DataAccessI::openQuery(DatasetKind::Zlecenia,
                                     QStringLiteral("SELECT * FROM ZLECENIA WHERE NR_LUMENO = 'Z/1/2017'")));
  Service::showOrders(QStringLiteral("DEV-1"));
  QApplication::processEvents();
  const auto historyRowOf = [&](const char* number) {
    const platform::Dataset* rows = qobject_cast<platform::DatasetModel*>(history->model())->dataset();
    for (int row = 0; row < rows->recordCount(); ++row)
      if (rows->valueAt(row, rows->fieldIndex(QStringLiteral("NR_LUMENO"))).toString() == QLatin1String(number))
        return row;
    return -1;
  };
  ASSERT_GE(historyRowOf("Z/2/2017"), 0);

  doubleClick(history, cellPoint(history, historyRowOf("Z/2/2017"), 0));
  EXPECT_TRUE(ran.isEmpty());

  doubleClick(history, cellPoint(history, historyRowOf("Z/1/2017"), 0));
  EXPECT_EQ(ran, QStringList{QStringLiteral("SpeedButton99")});
  platform::Dataset& list = rowsOf(orders);
  EXPECT_EQ(list.asString(QStringLiteral("NR_LUMENO")), QStringLiteral("Z/1/2017"));
  EXPECT_EQ(gridOf(orders)->selectedRows(), QList<int>{list.recNo()});
}

}  // namespace
