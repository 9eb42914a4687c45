// The service-orders tab over the shipped database: the seller and buyer filter, sorting
// and refresh, deleting orders with their items, the done flag, and the reopening of an
// order through the issue tab's loader (a recording stand-in).
#include "RegisterPagesFixture.h"
#include "columns/ShownTitles.h"

#include "FakeMailService.h"

#include "database/DataModuleEvents.h"
#include "database/TFormDatabase.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/orders/OrdersPage.h"
#include "core/messages/Messages.h"
#include "records/sellers/MailServiceSenderData.h"
#include "mainwindow/sorting/Sorting.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The data module's list events reach the page as the main window hands them on.
class OrdersEvents final : public IDataModuleEvents {
 public:
  OrdersPage* page = nullptr;
  void showPaidState(DatasetKind list, bool paid) override {
    if (page && list == DatasetKind::Zlecenia) page->showPaidState(paid);
  }
  void showPaidAmounts(const QString&, const QString&) override {}
  void showPurchaseRrButtons(bool) override {}
  void showOrderSellerInfo(const QString& text) override {
    if (page) page->showOrderSellerInfo(text);
  }
  void showOrders(const QString&) override {}
  bool itemsTakeStock() override { return false; }
  void recalculateDocument() override {}
  void applyDiscountToCurrent() override {}
  void confirmItem() override {}
};

class OrdersPageTest : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    model.sorting = newSorting(*ini);
    module->setEvents(&events);
    seller(QStringLiteral("ALFA"));
    seller(QStringLiteral("BETA"));
    purchaser(QStringLiteral("KOWALSKI"));
    purchaser(QStringLiteral("NOWAK"));
  }
  void TearDown() override {
    module->setEvents(nullptr);
    RegisterPagesFixture::TearDown();
  }

  // An order with two items; done orders have ZAPLACONA 0.
  void order(const QString& number, const QString& sellerIdent, const QString& buyer, double gross, bool done = false,
             const QString& info = QString()) {
    exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, BRUTTO, DATA_WYST, DATA_PL, "
                        "ZAPLACONA, INFOSPRZEDAWCA, TYTUL) VALUES (?, ?, ?, ?, '2017-03-10', '2017-03-17', ?, ?, "
                        "'Naprawa')"),
         {number, sellerIdent, buyer, gross, done ? 0 : 1, info});
    for (int lp = 1; lp <= 2; ++lp)
      exec(QStringLiteral("INSERT INTO POZYCJE_ZLECENIA (NR_LUMENO, LP, NAZWA, ILOSC, VAT, BRUTTO) "
                          "VALUES (?, ?, 'Wymiana matrycy', 1, '23', 61.5)"),
           {number, lp});
  }
  QStringList numbered(int count) {
    QStringList numbers;
    for (int n = 1; n <= count; ++n) numbers << QStringLiteral("ZL %1/03/2017").arg(n);
    return numbers;
  }

  OrdersPage& openOrders(const QSize& size = QSize(1024, 700)) {
    OrdersPage& page = open<OrdersPage>(size);
    events.page = &page;
    return page;
  }
  // The shown page goes, so that the next one opened is the only one with its controls.
  void closeOrders() {
    events.page = nullptr;
    delete pages->widget(pages->count() - 1);
  }
  QTableView* list() const { return control<QTableView>("dbgrdArchiwum20"); }
  QStringList listed() const {
    platform::Dataset& rows = rowsOf(list());
    QStringList numbers;
    const int column = rows.fieldIndex(QStringLiteral("NR_LUMENO"));
    for (int row = 0; row < rows.recordCount(); ++row) numbers << rows.valueAt(row, column).toString().trimmed();
    return numbers;
  }
  int rowOfNumber(const QString& number) const { return int(listed().indexOf(number)); }
  // Selects the orders alone and makes the first of them the current row.
  void selectOrders(const QStringList& numbers) {
    platform::DataGrid* grid = gridOf(list());
    grid->clearSelection();
    rowsOf(list()).moveTo(rowOfNumber(numbers.first()));
    for (const QString& number : numbers) grid->setRowSelected(rowOfNumber(number), true);
  }
  int orders(const QString& number) { return count(QStringLiteral("ZLECENIA WHERE NR_LUMENO = ?"), {number}); }
  int orderItems(const QString& number) {
    return count(QStringLiteral("POZYCJE_ZLECENIA WHERE NR_LUMENO = ?"), {number});
  }
  QString doneFlag(const QString& number) {
    return value(QStringLiteral("SELECT ZAPLACONA FROM ZLECENIA WHERE NR_LUMENO = ?"), {number}).toString();
  }
  QStringList reopened() const { return issueTab.argumentsOf(QStringLiteral("reopenServiceOrder")); }

  OrdersEvents events;
};

// With the filter on, a buyer typed or chosen narrows the list to that buyer's orders and
// leaves the seller filter as it was; with the filter off the boxes are disabled and the
// list shows every order.
TEST_F(OrdersPageTest, TheSellerAndBuyerBoxesNarrowTheListOnlyWhileTheFilterIsOn) {
  order(QStringLiteral("ZL 1/03/2017"), QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
  order(QStringLiteral("ZL 2/03/2017"), QStringLiteral("ALFA"), QStringLiteral("NOWAK"), 200);
  order(QStringLiteral("ZL 3/03/2017"), QStringLiteral("BETA"), QStringLiteral("KOWALSKI"), 300);
  openOrders();
  auto* filter = control<QCheckBox>("checkFiltruj20");
  auto* buyers = control<QComboBox>("cbbNabywca20");
  auto* sellers = control<QComboBox>("cbbSprzedawca20");
  EXPECT_FALSE(buyers->isEnabled());
  EXPECT_EQ(listed().size(), 3);

  filter->click();
  EXPECT_TRUE(buyers->isEnabled());
  QTest::keyClicks(buyers->lineEdit(), QStringLiteral("KOWALSKI"));
  EXPECT_EQ(listed(), QStringList({"ZL 1/03/2017", "ZL 3/03/2017"}));
  sellers->setCurrentIndex(sellers->findText(QStringLiteral("BETA")));
  emit sellers->textActivated(QStringLiteral("BETA"));
  EXPECT_EQ(listed(), QStringList({"ZL 3/03/2017"}));
  EXPECT_EQ(buyers->currentText(), QStringLiteral("KOWALSKI"));
  // A name of no stored seller adds no condition.
  sellers->setEditText(QString());
  QTest::keyClicks(sellers->lineEdit(), QStringLiteral("XYZ"));
  EXPECT_EQ(listed(), QStringList({"ZL 1/03/2017", "ZL 3/03/2017"}));

  // Showing the tab again refills the boxes and keeps the texts the filter holds.
  sellers->setEditText(QStringLiteral("ALFA"));
  emit sellers->textActivated(QStringLiteral("ALFA"));
  static_cast<OrdersPage*>(pages->currentWidget())->refreshShown();
  EXPECT_EQ(sellers->currentText(), QStringLiteral("ALFA"));
  EXPECT_EQ(listed(), QStringList({"ZL 1/03/2017"}));

  filter->click();
  for (const char* name : {"cbbOkres20", "cbbSprzedawca20", "cbbNabywca20", "sortDateOd20", "sortDateDo20"})
    EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
  EXPECT_EQ(listed().size(), 3);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// A column title sorts by its field; the refresh keeps that order, the bold title and the
// current order.
TEST_F(OrdersPageTest, SortingByAColumnSurvivesTheRefreshWhichKeepsTheCurrentOrder) {
  order(QStringLiteral("ZL 1/03/2017"), QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 300);
  order(QStringLiteral("ZL 2/03/2017"), QStringLiteral("ALFA"), QStringLiteral("NOWAK"), 100);
  order(QStringLiteral("ZL 3/03/2017"), QStringLiteral("BETA"), QStringLiteral("KOWALSKI"), 200);
  openOrders();
  QHeaderView* header = list()->horizontalHeader();
  int grossColumn = -1;
  for (int section = 0; section < header->count(); ++section)
    if (GridColumns::fieldOfSection(list(), section) == QLatin1String("BRUTTO")) grossColumn = section;
  ASSERT_GE(grossColumn, 0);
  emit header->sectionClicked(grossColumn);
  EXPECT_EQ(listed(), QStringList({"ZL 2/03/2017", "ZL 3/03/2017", "ZL 1/03/2017"}));
  rowsOf(list()).moveTo(rowOfNumber(QStringLiteral("ZL 3/03/2017")));
  exec(QStringLiteral("UPDATE ZLECENIA SET BRUTTO = 50 WHERE NR_LUMENO = 'ZL 1/03/2017'"));

  QTest::mouseClick(control<QAbstractButton>("btnZleceniaRefresh"), Qt::LeftButton);
  EXPECT_EQ(listed(), QStringList({"ZL 1/03/2017", "ZL 2/03/2017", "ZL 3/03/2017"}));
  EXPECT_EQ(rowsOf(list()).asString(QStringLiteral("NR_LUMENO")).trimmed(), QStringLiteral("ZL 3/03/2017"));
  EXPECT_TRUE(rowsOf(list()).isSelected(rowsOf(list()).recNo()));
  EXPECT_TRUE(list()->model()->headerData(grossColumn, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

// The list and the current order's items show their fields under Polish titles.
TEST_F(OrdersPageTest, TheListAndTheItemsShowPolishTitles) {
  order(QStringLiteral("100000/12/2016"), QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
  openOrders();
  rowsOf(list()).moveTo(0);
  QApplication::processEvents();
  expectPolishTitles(list(), QStringLiteral("NR_LUMENO"));
  expectPolishTitles(control<QTableView>("dbgrdWystawionePozycjeZlecenia"));
}

// Several orders go after one question whose count takes the Polish plural; each goes
// with its items, and the others stay.
TEST_F(OrdersPageTest, DeletingSelectedOrdersAsksWithThePluralAndTakesTheirItems) {
  struct Case {
    int selected;
    const char* question;
  };
  for (const Case& c : {Case{3, "Czy na pewno usunąć 3 wybrane pozycje?"}, Case{5, "Czy na pewno usunąć 5 wybranych pozycji?"}}) {
    SCOPED_TRACE(c.selected);
    exec(QStringLiteral("DELETE FROM POZYCJE_ZLECENIA"));
    exec(QStringLiteral("DELETE FROM ZLECENIA"));
    const QStringList numbers = numbered(6);
    for (const QString& number : numbers) order(number, QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
    openOrders();
    shown.clear();
    selectOrders(numbers.mid(0, c.selected));
    QTest::mouseClick(control<QAbstractButton>("btnZleceniaDelete"), Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), QString::fromUtf8(c.question));
    for (const QString& number : numbers.mid(0, c.selected)) {
      EXPECT_EQ(orders(number), 0) << number.toStdString();
      EXPECT_EQ(orderItems(number), 0) << number.toStdString();
    }
    EXPECT_EQ(listed(), numbers.mid(c.selected));
    for (const QString& number : numbers.mid(c.selected)) EXPECT_EQ(orderItems(number), 2) << number.toStdString();
    EXPECT_EQ(gridOf(list())->selectedCount(), 1);
    closeOrders();
  }
}

// "No" deletes nothing; the Delete key deletes the current order though nothing was marked.
TEST_F(OrdersPageTest, TheDeleteKeyMarksTheCurrentOrderAndNoKeepsEverything) {
  for (const QString& number : numbered(3)) order(number, QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
  openOrders();
  gridOf(list())->clearSelection();
  rowsOf(list()).moveTo(rowOfNumber(QStringLiteral("ZL 2/03/2017")));
  answers = {false};
  QTest::keyClick(list(), Qt::Key_Delete);
  EXPECT_EQ(shown, QStringList({QStringLiteral("Czy na pewno usunąć wybraną pozycję?")}));
  EXPECT_EQ(listed().size(), 3);
  QTest::keyClick(list(), Qt::Key_Delete);
  EXPECT_EQ(orders(QStringLiteral("ZL 2/03/2017")), 0);
  EXPECT_EQ(listed(), QStringList({"ZL 1/03/2017", "ZL 3/03/2017"}));
  EXPECT_TRUE(reopened().isEmpty());
}

// An order whose items cannot be deleted stays whole and message 127 tells it; the orders
// deleted before it stay deleted.
TEST_F(OrdersPageTest, AnOrderWhoseItemsCannotBeDeletedStaysWholeWithMessage127) {
  const QStringList numbers = numbered(3);
  for (const QString& number : numbers) order(number, QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
  exec(QStringLiteral("CREATE EXCEPTION E_ITEMS_KEPT 'items kept'"));
  exec(QStringLiteral("CREATE TRIGGER T_ITEMS_KEPT FOR POZYCJE_ZLECENIA BEFORE DELETE AS BEGIN "
                      "IF (OLD.NR_LUMENO = 'ZL 2/03/2017') THEN EXCEPTION E_ITEMS_KEPT; END"));
  openOrders();
  shown.clear();
  selectOrders(numbers);
  QTest::mouseClick(control<QAbstractButton>("btnZleceniaDelete"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({QStringLiteral("Czy na pewno usunąć 3 wybrane pozycje?"), message(127)}));
  EXPECT_EQ(orders(QStringLiteral("ZL 1/03/2017")), 0);
  EXPECT_EQ(orders(QStringLiteral("ZL 2/03/2017")), 1);
  EXPECT_EQ(orderItems(QStringLiteral("ZL 2/03/2017")), 2);
  EXPECT_EQ(orders(QStringLiteral("ZL 3/03/2017")), 1);
  EXPECT_EQ(listed(), QStringList({"ZL 2/03/2017", "ZL 3/03/2017"}));
}

// "Zrealizowane" writes the flag of every selected order when the user changes it with
// the mouse or the keyboard; the list showing an order's state, and a press released off
// the box, write nothing.
TEST_F(OrdersPageTest, TheDoneFlagIsWrittenOnTheUsersChangesOnly) {
  order(QStringLiteral("ZL 1/03/2017"), QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100, false, QStringLiteral("Klient czeka"));
  order(QStringLiteral("ZL 2/03/2017"), QStringLiteral("ALFA"), QStringLiteral("NOWAK"), 200, false);
  order(QStringLiteral("ZL 3/03/2017"), QStringLiteral("BETA"), QStringLiteral("NOWAK"), 300, true);
  openOrders();
  auto* done = control<QCheckBox>("checkZaplacona20");
  const auto flags = [this] {
    return QStringList{doneFlag(QStringLiteral("ZL 1/03/2017")), doneFlag(QStringLiteral("ZL 2/03/2017")),
                       doneFlag(QStringLiteral("ZL 3/03/2017"))};
  };

  // Moving through the list shows each order's state and information.
  gridOf(list())->selectFirstRow();
  EXPECT_FALSE(done->isChecked());
  EXPECT_EQ(control<QPlainTextEdit>("memoInfoSprzedawca")->toPlainText(), QStringLiteral("Klient czeka"));
  gridOf(list())->selectLastRow();
  EXPECT_TRUE(done->isChecked());
  EXPECT_EQ(flags(), QStringList({"1", "1", "0"}));

  selectOrders({QStringLiteral("ZL 1/03/2017"), QStringLiteral("ZL 2/03/2017")});
  QApplication::processEvents();
  EXPECT_FALSE(done->isChecked());
  QTest::mouseClick(done, Qt::LeftButton, {}, QPoint(4, done->height() / 2));
  EXPECT_EQ(flags(), QStringList({"0", "0", "0"}));
  EXPECT_TRUE(done->isChecked());
  EXPECT_EQ(gridOf(list())->selectedCount(), 2);

  done->setFocus();
  QTest::keyClick(done, Qt::Key_Space);
  EXPECT_EQ(flags(), QStringList({"1", "1", "0"}));

  // Pressed on the box and released off it: no change, nothing written.
  QTest::mousePress(done, Qt::LeftButton, {}, QPoint(4, done->height() / 2));
  QTest::mouseRelease(done, Qt::LeftButton, {}, QPoint(done->width() + 50, done->height() + 50));
  EXPECT_EQ(flags(), QStringList({"1", "1", "0"}));
  EXPECT_FALSE(done->isChecked());
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// "Popraw", its menu entry, a double click and Enter hand the current order's number to
// the issue tab's loader; with no order the user is told nothing was chosen.
TEST_F(OrdersPageTest, ReopeningHandsTheCurrentNumberToTheLoaderOr89WithoutARow) {
  openOrders();
  QTest::mouseClick(control<QAbstractButton>("btnLoadZlecenie"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({message(89)}));
  EXPECT_TRUE(reopened().isEmpty());

  order(QStringLiteral("ZL 1/03/2017"), QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
  order(QStringLiteral("ZL 2/03/2017"), QStringLiteral("ALFA"), QStringLiteral("NOWAK"), 200);
  QTest::mouseClick(control<QAbstractButton>("btnZleceniaRefresh"), Qt::LeftButton);
  QTest::mouseClick(control<QAbstractButton>("btnLoadZlecenie"), Qt::LeftButton);
  gridOf(list())->selectFirstRow();
  QTest::keyClick(list(), Qt::Key_Return);
  auto* popup = host->findChild<QMenu*>(QStringLiteral("PopupMenu2"));
  ASSERT_NE(popup, nullptr);
  for (QAction* action : popup->actions())
    if (action->objectName() == QLatin1String("Popraw1")) action->trigger();
  list()->setFocus();
  const QRect firstRow = list()->visualRect(list()->model()->index(1, 1));
  QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, firstRow.center());
  QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, firstRow.center());
  EXPECT_EQ(reopened(), QStringList({"ZL 2/03/2017,interactive", "ZL 1/03/2017,interactive",
                                     "ZL 1/03/2017,interactive", "ZL 2/03/2017,interactive"}));
  EXPECT_EQ(shown.size(), 1);

  // "Wczytaj jako fakturę" and its menu entry make a new invoice from the current order.
  QTest::mouseClick(control<QAbstractButton>("SpeedButton112"), Qt::LeftButton);
  for (QAction* action : popup->actions())
    if (action->objectName() == QLatin1String("WystawjakonowfaktureVAT1")) action->trigger();
  EXPECT_EQ(issueTab.argumentsOf(QStringLiteral("issueInvoiceFromServiceOrder")),
            QStringList({"ZL 2/03/2017,interactive", "ZL 2/03/2017,interactive"}));
  EXPECT_EQ(reopened().size(), 4) << "the order itself is not reopened";

  // "Nowe zlecenie" starts a new document on the issue tab and shows that tab.
  QTest::mouseClick(control<QAbstractButton>("SpeedButton1"), Qt::LeftButton);
  EXPECT_TRUE(issueTab.calls.contains(QStringLiteral("btnNowaClick")));
  EXPECT_EQ(pages->currentIndex(), 0);
}

// The orders tab at both window sizes: empty, with ten orders, and with long names. The
// pictures go to TOCARRA_SCREENSHOTS when it is set.
TEST_F(OrdersPageTest, TheTabFitsBothWindowSizes) {
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  if (!folder.isEmpty()) QDir().mkpath(folder);
  const QString longName = QStringLiteral("Przedsiębiorstwo Usługowo-Handlowe Bardzo Długa Nazwa Spółka z o.o.");
  for (const char* state : {"empty", "rows", "long"}) {
    if (QLatin1String(state) == QLatin1String("rows"))
      for (const QString& number : numbered(10)) order(number, QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 123.45);
    if (QLatin1String(state) == QLatin1String("long"))
      order(QStringLiteral("ZL 1234/03/2017/SERWIS/A"), QStringLiteral("BETA"), QStringLiteral("NOWAK"), 98765.43,
            false, longName + QLatin1Char(' ') + longName);
    for (const QSize size : {QSize(1024, 700), QSize(1280, 800)}) {
      openOrders(size);
      QApplication::processEvents();
      for (const char* name : {"btnLoadZlecenie", "SpeedButton102", "GroupBox21", "checkZaplacona20", "sbtnNotatkaZlecenia",
                               "memoInfoSprzedawca", "dbgrdWystawionePozycjeZlecenia"}) {
        auto* widget = control<QWidget>(name);
        const QRect inHost(widget->mapTo(host.get(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(host->rect().contains(inHost)) << name << " at " << size.width();
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name << " at " << size.width();
      }
      EXPECT_GE(list()->height(), 150) << size.width();
      if (!folder.isEmpty())
        host->grab().save(QStringLiteral("%1/orders_%2_%3x%4.png").arg(folder, QLatin1String(state)).arg(size.width()).arg(size.height()));
      closeOrders();
    }
  }
}

// The outputs of the order list: the preview of the current order alone; print, PDF and
// mail ask once and run over the selected orders through the issue tab, which is put back
// (its currency ticks left as the orders set them); a mailing of several sellers sends
// nothing; several purchasers each get their own order; nothing selected: 89.
TEST_F(OrdersPageTest, TheOutputsRunTheSelectedOrdersThroughTheIssueTab) {
  order(QStringLiteral("ZL 1/03/2017"), QStringLiteral("ALFA"), QStringLiteral("KOWALSKI"), 100);
  order(QStringLiteral("ZL 2/03/2017"), QStringLiteral("ALFA"), QStringLiteral("NOWAK"), 100);
  order(QStringLiteral("ZL 3/03/2017"), QStringLiteral("BETA"), QStringLiteral("KOWALSKI"), 100);
  exec(QStringLiteral("UPDATE KONTRAHENCI SET EMAIL2 = LOWER(IDENT) || '@firma.pl'"));
  FakeMailService mail;
  model.mailService = &mail;
  OrdersPage& page = openOrders();
  QStringList dialogs;
  page.setMailDialog([&dialogs](const MailServiceSenderData&, bool several, const QString& recipient) {
    dialogs << QStringLiteral("%1,%2").arg(int(several)).arg(recipient);
    return true;
  });
  issueTab.reopens = true;
  issueTab.buildDocument = [this] {
    return std::make_unique<NumberedDocument>(reopened().last().section(u',', 0, 0));
  };
  const QString one = QStringLiteral("ZL 1/03/2017"), two = QStringLiteral("ZL 2/03/2017"),
                three = QStringLiteral("ZL 3/03/2017");
  const QStringList putBack{QStringLiteral("btnNowaClick"), QStringLiteral("writeBackWystawSettings(0)")};
  struct Case {
    const char* name;
    const char* trigger;  // a handler, or a menu entry
    QStringList selected;
    QStringList outputs;  // "number:mode" in order
    QStringList messages;
    QStringList dialogs;
    QStringList sent;
  };
  const Case cases[] = {
      {"preview", "SpeedButton99", {one, two}, {one + ":preview"}, {}, {}, {}},
      {"print from the menu", "Drukuj1", {one, two}, {one + ":print", two + ":print"},
       {"Czy wydrukować 2 wybrane pozycje?"}, {}, {}},
      {"two sellers", "SpeedButton102", {one, three}, {}, {"Czy wysłać 2 wybrane pozycje?", getMessage(143).text}, {},
       {}},
      {"two purchasers",
       "Wylijemail1",
       {one, two},
       {},
       {"Czy wysłać 2 wybrane pozycje?"},
       {"1,kowalski@firma.pl"},
       {one + ">kowalski@firma.pl/KOWALSKI/1", two + ">nowak@firma.pl/NOWAK/1"}},
  };
  for (const Case& c : cases) {
    selectOrders(c.selected);
    issueTab.calls.clear();
    shown.clear();
    dialogs.clear();
    mail.sentDocuments.clear();
    if (auto* entry = host->findChild<QAction*>(QLatin1String(c.trigger))) {
      ASSERT_TRUE(entry->isEnabled()) << c.name;
      entry->trigger();
    } else {
      ASSERT_TRUE(control<QWidget>(c.trigger)->isEnabled()) << c.name;
      control<QAbstractButton>(c.trigger)->click();
    }
    QStringList outputs;
    QString lastReopened;
    for (const QString& call : issueTab.calls) {
      if (call.startsWith(QLatin1String("reopenServiceOrder("))) lastReopened = call.mid(19).section(u',', 0, 0);
      if (call.startsWith(QLatin1String("DrukujWystaw(")))
        outputs << lastReopened + QLatin1Char(':') + call.mid(13).chopped(1);
    }
    EXPECT_EQ(outputs, c.outputs) << c.name;
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(dialogs, c.dialogs) << c.name;
    QStringList sent;
    for (const auto& document : mail.sentDocuments)
      sent << QStringLiteral("%1>%2/%3/%4").arg(document.number, document.address, document.ident).arg(document.attach);
    EXPECT_EQ(sent, c.sent) << c.name;
    EXPECT_TRUE(issueTab.calls.mid(issueTab.calls.size() - 2) == putBack) << c.name;
    EXPECT_TRUE(model.interactiveMode) << c.name;
  }
  gridOf(list())->clearSelection();
  shown.clear();
  issueTab.calls.clear();
  control<QAbstractButton>("SpeedButton100")->click();
  EXPECT_EQ(shown, QStringList{getMessage(89).text});
  EXPECT_TRUE(issueTab.calls.isEmpty());
  model.mailService = nullptr;
}

}  // namespace
