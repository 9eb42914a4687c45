// The archive page over the shipped database: the sub-pages' switching (buttons, hints,
// filter boxes, history), the reopening's dispatch and selection check, the refresh that
// keeps the current document, the duplicate, the correcting note and the envelopes.
#include "ArchivePageFixture.h"

#include "database/TFormDatabase.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/columns/GridColumns.h"
#include "platform/firebird/Dataset.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

const QString kNotSelected = QStringLiteral("Dokument nie został wybrany.");

class ArchivePageTest : public ArchivePageFixture {};

// Each sub-page shows its own buttons below the lists: "Popraw dokument" everywhere but on
// the cash receipts, "Wystaw jako nową" on the sales, purchase and export lists, "Wystaw
// fakturę" with a hint of its own on the goods releases and the pro forma, "Nota
// Korygująca" on the purchase list; the four outputs always. Every visit is remembered.
TEST_F(ArchivePageTest, EachSubTabShowsItsButtonsAndIsRecordedInTheHistory) {
  openArchive();
  struct Case {
    int index;
    bool asNew, reopen, purchaseNote;
    const char* invoiceHint;  // null: "Wystaw fakturę" hidden
  };
  const Case cases[] = {
      {0, true, true, false, nullptr},
      {1, false, true, false, "Wystaw fakturę VAT z faktur zbiorczych oraz WZ dla wybranego kontrahenta"},
      {2, false, true, false, "Wystaw fakturę VAT z faktur pro-forma dla wybranego kontrahenta"},
      {3, true, true, true, nullptr},
      {4, false, true, false, nullptr},
      {5, false, true, false, nullptr},
      {6, true, true, false, nullptr},
      {7, false, true, false, nullptr},
      {8, false, false, false, nullptr},
      {9, false, true, false, nullptr},
      {10, false, true, false, nullptr},
  };
  for (const Case& c : cases) {
    showSubTab(c.index);
    EXPECT_EQ(visible("btnWystawNowa"), c.asNew) << c.index;
    EXPECT_EQ(visible("btnWczytajFakture"), c.reopen) << c.index;
    EXPECT_EQ(visible("btnNotaKorygZakupowe"), c.purchaseNote) << c.index;
    EXPECT_EQ(visible("btnWystawFakture"), c.invoiceHint != nullptr) << c.index;
    if (c.invoiceHint)
      EXPECT_EQ(control<QPushButton>("btnWystawFakture")->toolTip(), QString::fromUtf8(c.invoiceHint)) << c.index;
    for (const char* output : {"btnShowArchiveDocument", "btnPrintArchiveDocument", "btnPDFArchiveDocument",
                               "btnEmailArchiveDocument"})
      EXPECT_TRUE(visible(output)) << c.index << output;
    ASSERT_TRUE(model.tabHistory.currentIndex().has_value());
    EXPECT_EQ(model.tabHistory.entries().front(), (TabHistory::Entry{archive::kArchivePage, c.index}));
  }
  EXPECT_EQ(int(model.tabHistory.entries().size()), TabHistory::kCapacity);
  EXPECT_EQ(model.tabHistory.entries().back(), (TabHistory::Entry{archive::kArchivePage, 1}));
  EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

// The filter boxes of the sub-pages that have them are refilled on every visit, the chosen
// seller kept while it still exists; the corrections have none.
TEST_F(ArchivePageTest, SwitchingRefillsTheFilterBoxesKeepingTheChosenSeller) {
  openArchive();
  seller(QStringLiteral("DRUGI"));
  showSubTab(archivetab::Basic);
  auto* sellers = control<QComboBox>("cbbSprzedawca0");
  auto* purchasers = control<QComboBox>("cbbNabywca0");
  EXPECT_EQ(sellers->itemText(0), QString());
  EXPECT_GE(sellers->findText(QStringLiteral("DRUGI")), 1);
  EXPECT_GE(purchasers->findText(QStringLiteral("INNY")), 1);
  sellers->setCurrentIndex(sellers->findText(QStringLiteral("DRUGI")));
  showSubTab(archivetab::Corrections);
  EXPECT_EQ(archive->findChild<QComboBox*>(QStringLiteral("cbbSprzedawca4")), nullptr);
  purchaser(QStringLiteral("NOWY"));
  showSubTab(archivetab::Basic);
  EXPECT_EQ(sellers->currentText(), QStringLiteral("DRUGI"));
  EXPECT_GE(purchasers->findText(QStringLiteral("NOWY")), 1);
  const std::pair<int, const char*> others[] = {{archivetab::Release, "cbbSprzedawca1"},         {archivetab::ProForma, "cbbSprzedawca2"},
                                                {archivetab::Purchase, "cbbSprzedawca3"},   {archivetab::Advance, "cbbSprzedawca5"},
                                                {archivetab::Export, "cbbSprzedawca6"}, {archivetab::Foreign, "cbbSprzedawca10"}};
  for (const auto& [index, box] : others) {
    showSubTab(index);
    EXPECT_GE(control<QComboBox>(box)->findText(QStringLiteral("DRUGI")), 1) << box;
  }
}

// A failing reload shows its own reason, not the start-up state's message, and the sub-page
// stays shown.
TEST_F(ArchivePageTest, AFailedSwitchShowsItsReason) {
  openArchive();
  commands.set(ListCommand::Reload, archivetab::Advance, [] { throw std::runtime_error("lista niedostępna"); });
  showSubTab(archivetab::Advance);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.front().contains(QStringLiteral("lista niedostępna"))) << shown.front().toStdString();
  EXPECT_EQ(subTabs->currentIndex(), archivetab::Advance);
}

// "Popraw dokument": the notes go to their own editor, the cash receipts and an empty or
// (while the user drives the tab) multiple selection answer 89; otherwise the issue tab
// reopens the current document of the shown sub-page, in the tab's mode.
TEST_F(ArchivePageTest, ReopeningDispatchesBySubTabAndChecksTheSelection) {
  for (const char* number : {"FV/1", "FV/2", "FV/3"}) document(QLatin1String(number));
  document(QStringLiteral("KOR/1"), QStringLiteral("NABYWCA"), QStringLiteral("SPRZEDAWCA"), "LUMENO_KORYG",
           "NR_F_KORYG");
  exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES ('KP 1', 'FV/1', 10, '2017-03-01')"));
  openArchive();
  // The notes' editor stood in for, in place of the page's own handler.
  int notesOpened = 0;
  commands.set(Command::loadArchiveNote, [&notesOpened] { ++notesOpened; });
  struct Case {
    const char* name;
    int subTab;
    QStringList selected;
    const char* current;
    bool interactive;
    const char* reopened;  // null: nothing reopened
    bool refused;          // message 89
  };
  const Case cases[] = {
      {"one invoice", 0, {"FV/2"}, "FV/2", true, "0 FV/2 1", false},
      {"nothing selected", 0, {}, "FV/2", true, nullptr, true},
      {"several, user", 0, {"FV/1", "FV/3"}, "FV/3", true, nullptr, true},
      {"several, batch", 0, {"FV/1", "FV/3"}, "FV/1", false, "0 FV/1 0", false},
      {"correction", 4, {"KOR/1"}, "KOR/1", true, "4 KOR/1 1", false},
      {"cash receipt", 8, {"KP 1"}, "KP 1", true, nullptr, true},
  };
  for (const Case& c : cases) {
    issueTab.calls.clear();
    shown.clear();
    showSubTab(c.subTab);
    model.interactiveMode = c.interactive;
    const ArchiveSubTab& tab = *archive::subTab(c.subTab);
    selectNumbers(archive->gridOf(c.subTab), c.selected, QLatin1String(c.current), QLatin1String(tab.numberColumn));
    QTest::mouseClick(control<QPushButton>("btnWczytajFakture"), Qt::LeftButton);
    const QStringList reopened = issueTab.argumentsOf(QStringLiteral("reopenStoredDocument"));
    EXPECT_EQ(reopened, c.reopened ? QStringList{QLatin1String(c.reopened)} : QStringList()) << c.name;
    EXPECT_EQ(shown, c.refused ? QStringList{kNotSelected} : QStringList()) << c.name;
  }
  model.interactiveMode = true;
  showSubTab(archivetab::CorrectingNotes);
  commands.run(Command::btnWczytajFakture);
  EXPECT_EQ(notesOpened, 1);
  EXPECT_TRUE(issueTab.argumentsOf(QStringLiteral("reopenStoredDocument")).isEmpty());
}

// A duplicate is the document reopened with "duplikat" ticked; when nothing was reopened
// the tab is not marked.
TEST_F(ArchivePageTest, ADuplicateTicksDuplikatOnlyWhenTheDocumentWasReopened) {
  document(QStringLiteral("FV/7"));
  openArchive();
  showSubTab(archivetab::Basic);
  selectNumbers(archive->gridOf(0), {QStringLiteral("FV/7")}, QStringLiteral("FV/7"));
  issueTab.reopens = false;
  QTest::mouseClick(control<QPushButton>("btnDuplicate"), Qt::LeftButton);
  EXPECT_FALSE(issueTab.calls.contains(QStringLiteral("markAsDuplicate")));
  issueTab.reopens = true;
  QTest::mouseClick(control<QPushButton>("btnDuplicate"), Qt::LeftButton);
  EXPECT_EQ(issueTab.calls.count(QStringLiteral("markAsDuplicate")), 1);
  EXPECT_EQ(issueTab.argumentsOf(QStringLiteral("reopenStoredDocument")),
            QStringList({QStringLiteral("0 FV/7 1"), QStringLiteral("0 FV/7 1")}));
}

// The refresh keeps the current document, the grid standing on its row and the items pane
// showing its items; one deleted meanwhile leaves the last row current.
TEST_F(ArchivePageTest, TheRefreshReturnsToTheDocumentThatWasCurrent) {
  for (const char* number : {"FV/1", "FV/2", "FV/3"}) document(QLatin1String(number));
  exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES ('FV/2', 1, 'Towar FV/2')"));
  openArchive();
  showSubTab(archivetab::Basic);
  QTableView* grid = archive->gridOf(0);
  selectNumbers(grid, {QStringLiteral("FV/2")}, QStringLiteral("FV/2"));
  document(QStringLiteral("FV/4"));
  commands.run(ListCommand::Refresh, archivetab::Basic);
  QApplication::processEvents();
  EXPECT_EQ(rowsOf(grid).recordCount(), 4);
  EXPECT_EQ(rowsOf(grid).asString(QStringLiteral("NR_LUMENO")).trimmed(), QStringLiteral("FV/2"));
  EXPECT_EQ(gridOf(grid)->selectedRows(), QList<int>{rowsOf(grid).recNo()});
  EXPECT_EQ(grid->currentIndex().row(), rowsOf(grid).recNo());
  platform::Dataset& items = *FormDatabase->dataset(QStringLiteral("wystawionePozycje"));
  ASSERT_TRUE(items.isOpen() && items.hasCurrentRow());
  EXPECT_EQ(items.asString(QStringLiteral("NAZWA")).trimmed(), QStringLiteral("Towar FV/2"));
  exec(QStringLiteral("DELETE FROM LUMENO WHERE NR_LUMENO = 'FV/2'"));
  archive->refreshShownList();
  EXPECT_EQ(rowsOf(grid).recordCount(), 3);
  EXPECT_TRUE(shown.isEmpty());
}

// The refresh reads the list again in place: every row in its order with the new one, the
// document that was current still current and alone selected, and the columns as the user
// left them (the number column dragged elsewhere, the buyer's widened).
TEST_F(ArchivePageTest, TheRefreshKeepsTheRowsAndTheColumnsTheUserArranged) {
  for (const char* number : {"FV/1", "FV/2", "FV/3"}) document(QLatin1String(number));
  openArchive();
  showSubTab(archivetab::Basic);
  QTableView* grid = archive->gridOf(0);
  QHeaderView* header = grid->horizontalHeader();
  const auto sectionOf = [&](const char* field) {
    for (int section = 0; section < header->count(); ++section)
      if (GridColumns::fieldOfSection(grid, section) == QLatin1String(field)) return section;
    return -1;
  };
  const int number = sectionOf("NR_LUMENO"), buyer = sectionOf("ID_KONTRAHENTA");
  ASSERT_GE(number, 0);
  ASSERT_GE(buyer, 0);
  const int movedTo = header->visualIndex(buyer);
  header->moveSection(header->visualIndex(number), movedTo);
  header->resizeSection(buyer, 333);
  selectNumbers(grid, {QStringLiteral("FV/1"), QStringLiteral("FV/2")}, QStringLiteral("FV/2"));
  document(QStringLiteral("FV/4"));

  control<QPushButton>("btnLumenoPRefresh")->click();
  QApplication::processEvents();

  QStringList shownNumbers;
  for (int row = 0; row < grid->model()->rowCount(); ++row)
    shownNumbers << grid->model()->index(row, number).data().toString().trimmed();
  EXPECT_EQ(shownNumbers, (QStringList{"FV/1", "FV/2", "FV/3", "FV/4"}));
  EXPECT_EQ(rowsOf(grid).asString(QStringLiteral("NR_LUMENO")).trimmed(), QStringLiteral("FV/2"));
  EXPECT_EQ(grid->currentIndex().row(), 1);
  EXPECT_EQ(gridOf(grid)->selectedRows(), QList<int>{1});
  EXPECT_EQ(header->visualIndex(number), movedTo);
  EXPECT_EQ(header->sectionSize(buyer), 333);
  const GridColumnList columns = GridColumns::of(grid)->columns();
  const auto buyerColumn = std::find_if(columns.begin(), columns.end(), [](const GridColumn& c) { return c.field == "ID_KONTRAHENTA"; });
  ASSERT_NE(buyerColumn, columns.end());
  EXPECT_EQ(buyerColumn->width, 333);
}

// The selection check marks the current row when asked; an empty list answers 89.
TEST_F(ArchivePageTest, TheSelectionCheckAnswers89ForAnEmptyList) {
  document(QStringLiteral("FV/1"));
  openArchive();
  showSubTab(archivetab::Basic);
  gridOf(archive->gridOf(0))->clearSelection();
  EXPECT_TRUE(archive->checkGridSelection(true));
  showSubTab(archivetab::Export);
  EXPECT_FALSE(archive->checkGridSelection(true));
  EXPECT_EQ(shown, QStringList{kNotSelected});
}

// The correcting note: on the purchase list in purchase mode from its current row, from any
// other sub-page of the current sales invoice; a seller no longer stored opens nothing.
TEST_F(ArchivePageTest, TheCorrectingNoteTakesTheSalesOrThePurchaseInvoice) {
  document(QStringLiteral("FV/1"));
  document(QStringLiteral("FV/2"), QStringLiteral("INNY"));
  document(QStringLiteral("ZAK/1"), QStringLiteral("INNY"), QStringLiteral("SPRZEDAWCA"), "ZAKUPOWE");
  openArchive();
  showSubTab(archivetab::Basic);
  selectNumbers(archive->gridOf(0), {QStringLiteral("FV/1"), QStringLiteral("FV/2")}, QStringLiteral("FV/1"));
  showSubTab(archivetab::Export);
  commands.run(Command::btnNotaKorygujaca);
  showSubTab(archivetab::Purchase);
  selectNumbers(archive->gridOf(3), {QStringLiteral("ZAK/1")}, QStringLiteral("ZAK/1"));
  QTest::mouseClick(control<QPushButton>("btnNotaKorygZakupowe"), Qt::LeftButton);
  EXPECT_EQ(archiveDialogs.opened, QStringList({QStringLiteral("correctingNote(FV/1,0,NABYWCA)"),
                                                QStringLiteral("correctingNote(ZAK/1,1,INNY)")}));
  exec(QStringLiteral("UPDATE ZAKUPOWE SET ID_SPRZEDAWCY = 'NIEZNANY'"));
  commands.run(ListCommand::Refresh, archivetab::Purchase);
  archiveDialogs.opened.clear();
  commands.run(Command::btnNotaKorygujaca);
  EXPECT_TRUE(archiveDialogs.opened.isEmpty());
  EXPECT_FALSE(shown.isEmpty());
}

// Envelopes: one row opens the dialog preset with its parties; several give one envelope
// per row in the order of the selection, leaving out, and naming, the rows whose purchaser
// is no longer stored; none answers 89.
TEST_F(ArchivePageTest, EnvelopesSkipRowsWhosePartyIsMissingAndSayWhich) {
  document(QStringLiteral("FV/1"));
  document(QStringLiteral("FV/2"), QStringLiteral("INNY"));
  document(QStringLiteral("FV/3"), QStringLiteral("USUNIETY"));
  document(QStringLiteral("FV/4"));
  openArchive();
  showSubTab(archivetab::Basic);
  QTableView* grid = archive->gridOf(0);
  selectNumbers(grid, {QStringLiteral("FV/2")}, QStringLiteral("FV/2"));
  EXPECT_TRUE(archive->printEnvelopesOfShownList());
  selectNumbers(grid, {QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3"), QStringLiteral("FV/4")},
                QStringLiteral("FV/1"));
  archive->printEnvelopesOfShownList();
  EXPECT_EQ(archiveDialogs.opened,
            QStringList({QStringLiteral("envelope(SPRZEDAWCA,INNY,-- wszyscy --)"),
                         QStringLiteral("envelopeList(Firma SPRZEDAWCA>Firma NABYWCA;Firma SPRZEDAWCA>Firma INNY;"
                                        "Firma SPRZEDAWCA>Firma NABYWCA)")}));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.front().contains(QStringLiteral("FV/3"))) << shown.front().toStdString();
  EXPECT_FALSE(shown.front().contains(QStringLiteral("FV/4")));
  shown.clear();
  gridOf(grid)->clearSelection();
  archive->printEnvelopesOfShownList();
  EXPECT_EQ(shown, QStringList{kNotSelected});
  // The purchase list prints none: the toolbar then starts from the issue tab.
  showSubTab(archivetab::Purchase);
  EXPECT_FALSE(archive->printEnvelopesOfShownList());
}

// The page at both window sizes on a few sub-pages, for the eye.
// Every sub-page's note button and every list menu's "Dodaj notatkę" edit the note of the
// shown list through the one note handler.
TEST_F(ArchivePageTest, NoteButtonsAndMenuEntriesRunTheOneNoteHandler) {
  int notes = 0;
  commands.set(Command::sbtnNotatka1, [&notes] { ++notes; });
  openArchive();
  for (int n = 1; n <= 10; ++n) {
    auto* button = control<QPushButton>(QStringLiteral("sbtnNotatka%1").arg(n).toLatin1().constData());
    ASSERT_NE(button, nullptr) << n;
    showSubTab(n - 1);
    EXPECT_TRUE(button->isVisible() && button->isEnabled()) << n;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_EQ(notes, 10);
  int entries = 0;
  for (QMenu* menu : host.get()->findChildren<QMenu*>())
    for (QAction* action : menu->actions())
      if (action->text() == QStringLiteral("Dodaj notatkę") && action->objectName().endsWith(QLatin1String("Notatka"))) {
        action->trigger();
        ++entries;
      }
  EXPECT_GT(entries, 0);
  EXPECT_EQ(notes, 10 + entries);
}

TEST_F(ArchivePageTest, GrabsOfTheArchivePage) {
  for (int n = 1; n <= 30; ++n) document(QStringLiteral("FV/%1/2017").arg(n), n % 2 ? QStringLiteral("NABYWCA") : QStringLiteral("INNY"));
  const QString folder = QDir::tempPath() + QStringLiteral("/tocarra-archive-frame");
  QDir().mkpath(folder);
  openArchive();
  for (const QSize size : {QSize(1024, 700), QSize(1280, 800)}) {
    host->resize(size);
    for (const int index : {archivetab::Basic, archivetab::Release, archivetab::Purchase, archivetab::CashReceipts}) {
      showSubTab(index);
      const QString file = folder + QStringLiteral("/archive-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(index);
      EXPECT_TRUE(host->grab().save(file)) << file.toStdString();
    }
  }
}

}  // namespace
