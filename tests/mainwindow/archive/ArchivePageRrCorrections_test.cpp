// The RR corrections on the archive page over the shipped database: the list "Korygujące RR"
// (deleting with the question and the counter stepped back, a failed delete, the filter, the
// search and the order) and "Faktura korygująca" on the purchase list, with the issue tab
// stood in for.
#include "RegisterPagesFixture.h"

#include "mainwindow/archive/ArchivePage.h"
#include "mainwindow/columns/GridColumns.h"
#include "mainwindow/sorting/Sorting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Stores one purchase document and a chosen number of corrections to it in a real database, drives
// the archive page's controls, then compares the list, the tables and the recorded messages with
// each other. Corrections normally have to be stored before openList(), because the list is read
// there; rows added later need the refresh button. Selection and checks go through the number
// built by rrNumber(), which links a correction's header to its items. Questions and messages both
// land in shown, so a test can check their order and that nothing else was said.
class ArchivePageRrCorrectionsTest : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    // The lists' filter settings, as the window makes them.
    model.sorting = newSorting(*ini);
    model.sorting->init();
    seller(QStringLiteral("SPRZEDAWCA"));
    purchaser(QStringLiteral("ROLNIK"));
    // Monthly numbers "n/MM/YYYY" with the RR corrections' suffix; the next one would be 6.
    exec(QStringLiteral("UPDATE OR INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC, NR_KORYGUJACE_RR) "
                        "VALUES ('standard', '#N/#MM/#YYYY', 1, 6) MATCHING (ID_NUMERACJI)"));
    // The number RR/7/2017 and the kind 33 return in the expected calls of the correction button
    // tests, so changing either here breaks those expectations.
    exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, RODZAJ, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA) "
                        "VALUES ('RR/7/2017', 33, '2017-03-02', 'SPRZEDAWCA', 'ROLNIK')"));
  }

  // The month is fixed, so a correction issued in February still carries 03. The trigger in the
  // failed delete test spells out the result for 2, "2/03/2017/RR/KOR", and has to change together
  // with this pattern.
  static QString rrNumber(int n) { return QStringLiteral("%1/03/2017/RR/KOR").arg(n); }
  // A correction of RR/7/2017 with two items, "Pszenica n" and "Owies".
  void correction(int n, const QString& issued = QStringLiteral("2017-03-10")) {
    exec(QStringLiteral("INSERT INTO LUMENO_KORYG_RR (NR_F_KORYG, NR_LUMENO, DATA_WYST, ID_SPRZEDAWCY, ID_KONTRAHENTA, "
                        "BRUTTO) VALUES (?, 'RR/7/2017', ?, 'SPRZEDAWCA', 'ROLNIK', ?)"),
         {rrNumber(n), issued, 100.0 * n});
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE_KORYG_RR (NR_F_KORYG, LP, NAZWA, ILOSC) VALUES (?, 1, ?, 1)"),
         {rrNumber(n), QStringLiteral("Pszenica %1").arg(n)});
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE_KORYG_RR (NR_F_KORYG, LP, NAZWA, ILOSC) VALUES (?, 2, 'Owies', 1)"),
         {rrNumber(n)});
  }
  // The page on sub-page "Korygujące RR" with its list loaded.
  ArchivePage& openList(const QSize& size = QSize(1024, 640)) {
    ArchivePage& page = open<ArchivePage>(size);
    control<QTabWidget>("ZakladkiArchiwum")->setCurrentIndex(10);
    // Setting the tab index is not relied on to fill the list: the load is asked for here, and
    // pending events are then handled before a test reads the rows.
    page.periodChange(archivetab::RrCorrections);
    QApplication::processEvents();
    return page;
  }
  QTableView* grid() const { return control<QTableView>("dbgrdKorygujaceRR"); }
  QStringList listed() const {
    platform::Dataset& rows = rowsOf(grid());
    QStringList numbers;
    for (int row = 0; row < rows.recordCount(); ++row)
      numbers << rows.valueAt(row, rows.fieldIndex(QStringLiteral("NR_F_KORYG"))).toString();
    // Sorting makes the result independent of the grid's own order. It is a text sort, so 10 would
    // come before 2; expected lists written in numeric order hold for single-digit numbers.
    numbers.sort();
    return numbers;
  }
  // Selection and current row are set separately, since the page's actions may look at either. A
  // number that is not listed is passed over silently, leaving the selection smaller than asked
  // for.
  void selectNumbers(const QList<int>& ns, int current) {
    platform::DataGrid* helper = gridOf(grid());
    platform::Dataset& rows = rowsOf(grid());
    const int column = rows.fieldIndex(QStringLiteral("NR_F_KORYG"));
    helper->clearSelection();
    for (int row = 0; row < rows.recordCount(); ++row) {
      const QString number = rows.valueAt(row, column).toString();
      for (int n : ns)
        if (number == rrNumber(n)) helper->setRowSelected(row, true);
      if (number == rrNumber(current)) rows.moveTo(row);
    }
  }
  int stored(int n) { return count(QStringLiteral("LUMENO_KORYG_RR WHERE NR_F_KORYG = ?"), {rrNumber(n)}); }
  // Items are counted apart from the header, so that a delete leaving orphaned items, or losing
  // the items of a kept correction, is noticed. An untouched correction gives 2.
  int items(int n) { return count(QStringLiteral("WYST_POZYCJE_KORYG_RR WHERE NR_F_KORYG = ?"), {rrNumber(n)}); }
  int rrCounter() {
    return value(QStringLiteral("SELECT NR_KORYGUJACE_RR FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt();
  }
  // Checks just that the picture could be written; its content is not compared with anything.
  void grab(const QString& name) {
    const QString folder = QDir::tempPath() + QStringLiteral("/tocarra-archive");
    QDir().mkpath(folder);
    QApplication::processEvents();
    EXPECT_TRUE(host->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
  }
};

TEST_F(ArchivePageRrCorrectionsTest, ThreeSelectedCorrectionsGoWithTheirItemsAndTheCounterStepsBack) {
  for (int n = 1; n <= 5; ++n) correction(n);
  openList();
  // Takes the two highest numbers and one from the middle. With 1 and 3 left, the counter goes
  // from 6 to 4, and the gap at 2 is not filled.
  selectNumbers({2, 4, 5}, 4);
  control<QAbstractButton>("btnKorygujaceRRDelete")->click();

  // No answer was prepared, and the deletions below show that the question then counts as
  // confirmed. The text names the number of selected rows, not the current one.
  EXPECT_EQ(shown, QStringList{QStringLiteral("Czy na pewno usunąć 3 wybrane pozycje?")});
  for (int n : {2, 4, 5}) {
    EXPECT_EQ(stored(n), 0) << n;
    EXPECT_EQ(items(n), 0) << n;
  }
  for (int n : {1, 3}) {
    EXPECT_EQ(stored(n), 1) << n;
    EXPECT_EQ(items(n), 2) << n;
  }
  EXPECT_EQ(listed(), (QStringList{rrNumber(1), rrNumber(3)}));
  EXPECT_EQ(gridOf(grid())->selectedCount(), 1);
  // 3 is the highest number still used: 4 is the next one again.
  EXPECT_EQ(rrCounter(), 4);
  // The purchase document that was corrected must outlive its corrections.
  EXPECT_EQ(count(QStringLiteral("ZAKUPOWE WHERE NR_LUMENO = 'RR/7/2017'")), 1);
}

TEST_F(ArchivePageRrCorrectionsTest, AFailedItemDeleteKeepsThatCorrectionAndTellsIt) {
  for (int n = 1; n <= 3; ++n) correction(n);
  exec(QStringLiteral("CREATE EXCEPTION E_ITEMS_KEPT 'items kept'"));
  // Raising an exception before the delete makes the database refuse it for the items of
  // correction 2 alone, while 1 and 3 could still be deleted.
  exec(QStringLiteral("CREATE TRIGGER T_ITEMS_KEPT FOR WYST_POZYCJE_KORYG_RR BEFORE DELETE AS BEGIN "
                      "IF (OLD.NR_F_KORYG = '2/03/2017/RR/KOR') THEN EXCEPTION E_ITEMS_KEPT; END"));
  openList();
  selectNumbers({1, 2, 3}, 3);
  control<QAbstractButton>("btnKorygujaceRRDelete")->click();

  // Stops the test here if the second message is missing, because shown[1] is read next.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1], QStringLiteral("Wystąpił błąd podczas usuwania dokumentu."));
  EXPECT_EQ(stored(2), 1);
  EXPECT_EQ(items(2), 2);
  // The list shows what is stored; after a failure the counter stays.
  QStringList left;
  // The expected list is built from the table, so the test leaves open whether 1 and 3 were
  // deleted; it requires just that the list and the table agree.
  for (int n = 1; n <= 3; ++n)
    if (stored(n) == 1) left << rrNumber(n);
  EXPECT_EQ(listed(), left);
  EXPECT_EQ(rrCounter(), 6);
}

TEST_F(ArchivePageRrCorrectionsTest, DeleteKeyAsksForTheCurrentRowAndNoKeepsIt) {
  correction(1);
  correction(2);
  openList();
  // With no row selected the key has to fall back to the current row, hence the singular question.
  gridOf(grid())->clearSelection();
  answers = {false};
  grid()->setFocus();
  QTest::keyClick(grid(), Qt::Key_Delete);
  EXPECT_EQ(shown, QStringList{QStringLiteral("Czy na pewno usunąć wybraną pozycję?")});
  EXPECT_EQ(count(QStringLiteral("LUMENO_KORYG_RR")), 2);
  EXPECT_EQ(rrCounter(), 6);
}

TEST_F(ArchivePageRrCorrectionsTest, AnEmptyListHasNothingToDelete) {
  openList();
  control<QAbstractButton>("btnKorygujaceRRDelete")->click();
  // One message in total: the refusal comes without the delete question being asked first.
  EXPECT_EQ(shown, QStringList{QStringLiteral("Dokument nie został wybrany.")});
}

TEST_F(ArchivePageRrCorrectionsTest, TheFilterAppliesTheDatesOnlyWhileTicked) {
  correction(1, QStringLiteral("2017-02-20"));
  correction(2);
  correction(3);
  openList();
  auto* period = control<QComboBox>("cbbPeriodKorygujaceRR");
  period->setCurrentIndex(3);  // "Bieżący miesiąc"
  // Changing the index from code does not emit activated, which Qt reserves for a user's choice,
  // so the signal is sent by hand.
  emit period->activated(3);
  auto* filter = control<QCheckBox>("chkFiltrujKorygujaceRR");
  EXPECT_FALSE(control<QDateEdit>("dtpSortBeginningKorygujaceRR")->isEnabled());
  EXPECT_EQ(listed().size(), 3);

  filter->click();
  // This list's filter and order settings are kept under 9, although its sub-page has index 10.
  EXPECT_TRUE(model.sorting->getPreferences(9).getFilterOn());
  EXPECT_TRUE(control<QDateEdit>("dtpSortBeginningKorygujaceRR")->isEnabled());
  EXPECT_TRUE(period->isEnabled());
  EXPECT_EQ(control<QDateEdit>("dtpSortBeginningKorygujaceRR")->date(), QDate(2017, 3, 1));
  // The current month begins on 1 March 2017 here, so the correction of 20 February drops out and
  // the two of 10 March stay.
  EXPECT_EQ(listed(), (QStringList{rrNumber(2), rrNumber(3)}));
  EXPECT_EQ(gridOf(grid())->selectedCount(), 1);

  filter->click();
  EXPECT_FALSE(control<QDateEdit>("dtpSortEndingKorygujaceRR")->isEnabled());
  EXPECT_EQ(listed().size(), 3);
}

TEST_F(ArchivePageRrCorrectionsTest, TheSearchFindsByNumberOrByItemAndClearingShowsAll) {
  for (int n = 1; n <= 3; ++n) correction(n);
  openList();
  auto* field = control<QLineEdit>("edtWantedKorygRR");
  struct Case {
    const char* radio;
    const char* text;
    QStringList numbers;
  };
  // "Owies" is an item of all three corrections and must list each of them once. "Pszenica" under
  // the number button finds nothing, which proves that the item names are not searched as well.
  const Case cases[] = {
      {"rbNumberKorygRR", "2/03", {rrNumber(2)}},
      {"rbItemKorygRR", "Pszenica 3", {rrNumber(3)}},
      {"rbItemKorygRR", "Owies", {rrNumber(1), rrNumber(2), rrNumber(3)}},
      {"rbNumberKorygRR", "Pszenica", {}},
  };
  for (const Case& c : cases) {
    control<QRadioButton>(c.radio)->click();
    field->clear();
    // Every key released searches anew.
    QTest::keyClicks(field, QString::fromUtf8(c.text));
    EXPECT_EQ(listed(), c.numbers) << c.radio << " " << c.text;
  }
  // The last case left the list empty, so three rows here can come only from the button's own
  // reload.
  control<QAbstractButton>("btnCleanSearchKorygRR")->click();
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_EQ(listed().size(), 3);
}

TEST_F(ArchivePageRrCorrectionsTest, ATitleClickOrdersTheListAndRefreshStaysOnTheCorrection) {
  for (int n = 1; n <= 3; ++n) correction(n);
  openList();
  QHeaderView* titles = grid()->horizontalHeader();
  int grossColumn = -1;
  // The column is looked up by its field, so the test does not depend on the column layout. If it
  // is absent, -1 remains and the assertion ends the test before a click is sent.
  for (int section = 0; section < titles->count(); ++section)
    if (GridColumns::fieldOfSection(grid(), section).compare(QStringLiteral("BRUTTO"), Qt::CaseInsensitive) == 0)
      grossColumn = section;
  ASSERT_GE(grossColumn, 0);
  emit titles->sectionClicked(grossColumn);
  EXPECT_EQ(getSortConfig(9).getOrder().toUpper(), QStringLiteral("BRUTTO"));
  EXPECT_TRUE(grid()->model()->headerData(grossColumn, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

  // Correction 2 has gross 200 between 100 and 300, so it is the middle row in either direction; a
  // refresh that jumped to the first or last row would fail.
  selectNumbers({2}, 2);
  control<QAbstractButton>("btnKorygujaceRRRefresh")->click();
  EXPECT_EQ(rowsOf(grid()).asString(QStringLiteral("NR_F_KORYG")), rrNumber(2));
  EXPECT_EQ(gridOf(grid())->selectedRows().size(), 1);
}

TEST_F(ArchivePageRrCorrectionsTest, TheCorrectionButtonStopsWhenNothingWasReopened) {
  ArchivePage& page = open<ArchivePage>();
  page.periodChange(archivetab::Purchase);
  gridOf(control<QTableView>("dbgrdLumeno7"))->selectCurrentRow();

  issueTab.reopens = false;
  page.btnCorrectionRRClick();
  // The recorded arguments are the sub-page index 3, the document number and 1 for interactive
  // mode. With the reopening refused, no turning into a correction may follow.
  EXPECT_EQ(issueTab.calls, QStringList{QStringLiteral("reopenStoredDocument(3 RR/7/2017 1)")});

  issueTab.calls.clear();
  issueTab.reopens = true;
  page.btnCorrectionRRClick();
  EXPECT_EQ(issueTab.calls, (QStringList{QStringLiteral("reopenStoredDocument(3 RR/7/2017 1)"),
                                         QStringLiteral("turnIntoRrCorrection(RR/7/2017 33)")}));
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ArchivePageRrCorrectionsTest, TheCorrectionButtonNeedsOneSelectedPurchase) {
  // Removes the purchase stored by SetUp() before the page opens, so its list is loaded empty.
  exec(QStringLiteral("DELETE FROM ZAKUPOWE"));
  ArchivePage& page = open<ArchivePage>();
  page.periodChange(archivetab::Purchase);
  page.btnCorrectionRRClick();
  EXPECT_EQ(shown, QStringList{QStringLiteral("Dokument nie został wybrany.")});
  EXPECT_TRUE(issueTab.calls.isEmpty());
}

// Pictures of the sub-page, empty and with many rows, at both window sizes (looked at by eye).
TEST_F(ArchivePageRrCorrectionsTest, SubPagePictures) {
  openList(QSize(1024, 700));
  grab(QStringLiteral("KorygujaceRR-empty-1024x700"));
  for (int n = 1; n <= 40; ++n) correction(n);
  // The sub-page is shown as the archive shows it once its table holds a correction.
  control<QTabWidget>("ZakladkiArchiwum")->setTabVisible(10, true);
  control<QTabWidget>("ZakladkiArchiwum")->setCurrentIndex(10);
  // The list was read while the table was still empty, so the 40 new rows appear only after this
  // reload.
  control<QAbstractButton>("btnKorygujaceRRRefresh")->click();
  grab(QStringLiteral("KorygujaceRR-rows-1024x700"));
  host->resize(1280, 800);
  grab(QStringLiteral("KorygujaceRR-rows-1280x800"));
}

}  // namespace
