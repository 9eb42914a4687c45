// The archive's commands that feed the issue tab, run in the whole window over the shipped
// database: stored invoices issued again as new ones with their PDFs, a duplicate and a
// payment demand taken from the tab, and a service order's items added to the document being
// made.

#include "IssuingFixture.h"
#include "archive/RecordingArchiveDialogs.h"

#include "database/TFormDatabase.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/commands/CommandTable.h"
#include "platform/widgets/DataGrid.h"

#include <QTabWidget>
#include <QTableView>

namespace {

class IssuePageArchiveCommandsTest : public IssuingFixture {
 protected:
  void SetUp() override {
    IssuingFixture::SetUp();
    startIssuing();
    // The tab keeps its items after a save unless told; these tests start each one anew.
    button("checkCzysc")->setChecked(false);
  }
  void run(Command command) { window->commands().run(command); }
  // The archive shown on its basic list, with every stored invoice selected.
  ArchivePage& archiveWithAllSelected() {
    control<QTabWidget>("ZakladkaMain")->setCurrentIndex(TFormMain::PageArchiwum);
    auto* archive = window->findChild<ArchivePage*>();
    archive->setDialogs(&archiveDialogs);
    control<QTabWidget>("ZakladkiArchiwum")->setCurrentIndex(0);
    archive->ZakladkiArchiwumChange();
    platform::DataGrid* grid = platform::DataGrid::of(archive->gridOf(0));
    for (int row = 0; row < grid->dataset()->recordCount(); ++row) grid->setRowSelected(row, true);
    return *archive;
  }
  QStringList storedNumbers() {
    QStringList numbers;
    for (int n = 1; n <= 9; ++n)
      if (invoices(QStringLiteral("%1/03/2017").arg(n)) == 1) numbers << QStringLiteral("%1/03/2017").arg(n);
    return numbers;
  }
  RecordingArchiveDialogs archiveDialogs;
};

// Three stored invoices issued again with "save and PDF": three new documents under new
// numbers, three PDF files, the list showing them, an empty new document on the tab and the
// tab in the user's hands again.
TEST_F(IssuePageArchiveCommandsTest, ThreeInvoicesIssuedAgainAsPdfsGetNewNumbers) {
  for (double net : {100.0, 200.0, 300.0}) {
    newInvoice(QStringLiteral("ZGODA"), {{net, "23"}});
    button("btnZapisz")->click();
  }
  ASSERT_EQ(storedNumbers(), QStringList({"1/03/2017", "2/03/2017", "3/03/2017"}));
  ArchivePage& archive = archiveWithAllSelected();
  archiveDialogs.newDocumentAnswer = 2;
  shown.clear();
  run(Command::btnWystawNowa);
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("newDocumentChoice(3,0)")});
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
  EXPECT_EQ(storedNumbers(),
            QStringList({"1/03/2017", "2/03/2017", "3/03/2017", "4/03/2017", "5/03/2017", "6/03/2017"}));
  // Each new one carries the items of the one it was made of.
  for (const auto& [stored, made] : {std::pair{"1/03/2017", "4/03/2017"}, std::pair{"3/03/2017", "6/03/2017"}})
    EXPECT_EQ(count(QStringLiteral("LUMENO a JOIN LUMENO b ON a.BRUTTO = b.BRUTTO WHERE a.NR_LUMENO = ? AND "
                                   "b.NR_LUMENO = ?"),
                    {QLatin1String(stored), QLatin1String(made)}),
              1)
        << made;
  EXPECT_EQ(pdfFiles().size(), 3) << pdfFiles().join(u' ').toStdString();
  EXPECT_EQ(platform::DataGrid::of(archive.gridOf(0))->dataset()->recordCount(), 6);
  EXPECT_EQ(items().getCount(), 0);
  EXPECT_EQ(number(), QStringLiteral("7/03/2017"));
  EXPECT_TRUE(model().interactiveMode);

  // Cancelled: nothing stored, nothing written.
  archiveWithAllSelected();
  archiveDialogs.newDocumentAnswer = 7;
  run(Command::btnWystawNowa);
  EXPECT_EQ(invoices(), 6);
  EXPECT_EQ(pdfFiles().size(), 3);
}

// A duplicate reopens the stored invoice on the tab with "duplikat" ticked; a payment demand
// is asked with the place of issue the tab shows.
TEST_F(IssuePageArchiveCommandsTest, ADuplicateIsTickedOnTheTabAndADemandTakesItsPlace) {
  newInvoice(QStringLiteral("ZGODA"), {{100.0, "23"}});
  button("btnZapisz")->click();
  ASSERT_EQ(storedNumbers(), QStringList{QStringLiteral("1/03/2017")});
  ASSERT_FALSE(button("checkDuplikat")->isChecked());
  archiveWithAllSelected();
  run(Command::btnDuplicate);
  EXPECT_EQ(number(), QStringLiteral("1/03/2017"));
  EXPECT_TRUE(button("checkDuplikat")->isChecked());

  edit("ED_MiejscWyst")->setText(QStringLiteral("Wieliczka"));
  archiveWithAllSelected();
  archiveDialogs.opened.clear();
  run(Command::btnWezwanie);
  EXPECT_EQ(archiveDialogs.opened, QStringList{QStringLiteral("paymentDemand(1/03/2017 Wieliczka)")});
}

// An order of two items added to a tab of three: five items numbered 1 to 5, the order's
// after the tab's, each with its gross unit price and its discount as the former one.
TEST_F(IssuePageArchiveCommandsTest, AnOrdersItemsFollowTheTabsItems) {
  newInvoice(QStringLiteral("ZGODA"), {{10.0, "23"}, {20.0, "23"}, {30.0, "23"}});
  exec(QStringLiteral("INSERT INTO ZLECENIA (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_PL) "
                      "VALUES ('ZL 1/2017', 'SERWIS', 'ZGODA', '2017-03-02', '2017-03-16')"));
  const char* insert =
      "INSERT INTO POZYCJE_ZLECENIA (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO, NETTO_JEDN, KWOTAVAT, BRUTTO, "
      "PKWIU, KLASA, RABATPR) VALUES ('ZL 1/2017', ?, ?, ?, '23', 'szt.', ?, ?, ?, ?, '', '', ?)";
  exec(QLatin1String(insert), {7, QStringLiteral("Ekran"), 3, 30, 10, 6.9, 36.9, 5});
  exec(QLatin1String(insert), {3, QStringLiteral("Robocizna"), 0, 100, 100, 23, 123, 0});
  platform::Dataset* orders = FormDatabase->dataset(QStringLiteral("Q_Zlecenia"));
  ASSERT_NE(orders, nullptr);
  if (!orders->isOpen()) orders->open();
  orders->refresh();
  ASSERT_TRUE(orders->locate(QStringLiteral("NR_LUMENO"), QStringLiteral("ZL 1/2017")));
  shown.clear();
  run(Command::WczytajtowarydozakadkiWystaw1);
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
  EXPECT_EQ(column("LP"), QStringList({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(column("NAZWA"), QStringList({"Pozycja 1", "Pozycja 2", "Pozycja 3", "Robocizna", "Ekran"}));
  EXPECT_EQ(column("RABATOLD").mid(3), QStringList({"0", "5"}));
}

}  // namespace
